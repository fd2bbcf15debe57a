/*
 * Forwards pointer events to call lists, splitting hover and press by their flag into two lists
 * each.
 */
#pragma once

#include "engine/ui/pointer.h"

/// Makes the calls that content wires to the pointer's events on its object.
class PointerEvents : public Component, public PointerHandler {
public:
    static void Describe(Type<PointerEvents>& type);

    Calls onHoverOver;
    Calls onHoverOut;
    Calls onPress;
    Calls onRelease;
    Calls onClick;
    Calls onDoubleClick;
    Calls onDragStart;
    Calls onDragEnd;
    Calls onDrop;

private:
    // The overrides can be private because the router calls them through `PointerHandler`, where
    // they are public.
    void OnHover(bool isOver) override { isOver ? onHoverOver() : onHoverOut(); }
    void OnPress(bool isPressed) override { isPressed ? onPress() : onRelease(); }
    void OnClick() override { onClick(); }
    void OnDoubleClick() override { onDoubleClick(); }
    void OnDragStart() override { onDragStart(); }
    void OnDragEnd() override { onDragEnd(); }
    // The calls do not learn which object was dropped.
    void OnDrop(SceneObject& /*dragged*/) override { onDrop(); }
};
