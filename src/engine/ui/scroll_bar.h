#pragma once

#include "engine/ui/scroll_view.h"

/// Turns the widget on its object into the track of a scroll view's thumb. It is hidden while all content fits.
class ScrollBar : public UiComponent, public PointerHandler {
public:
    static void Describe(Type<ScrollBar>& type);

    void Arrange() override;
    void PassDown(Layering& layering, int order) const override;

    Ref<ScrollView> scrollView;
    Ref<Widget> thumb;  // a child

private:
    void OnPress(bool isPressed) override;
    void OnDrag(Vec2 delta) override;
    /// Moves the view as far as the thumb would by that offset.
    void MoveThumb(Vec2 offset) const;

    bool isNeeded = false;
};
