#pragma once

#include "engine/ui/pointer.h"

/// A control for play: it reports going down, being held and coming up, with its object's name, and never clicks or
/// scrolls. Each finger can hold its own. An `Anchor` on the object places it.
class ScreenButton : public Component, public PointerHandler {
public:
    static void Describe(Type<ScreenButton>& type);

    bool IsHeld() const { return static_cast<bool>(holder); }

    Event<const std::string&> OnDown;
    Event<const std::string&> OnHeld;  // every frame
    Event<const std::string&> OnUp;    // also when it is switched off under the finger
    Calls onDown;
    Calls onHeld;
    Calls onUp;

private:
    void OnPress(bool isPressed) override;
    void OnFrame() override;
    void OnDisable() override { Release(); }
    void Release();

    Ref<Pointer> holder;
};

/// A stick for the thumb, centred on its object and worked through its `TouchBox`.
class Joystick : public Component, public PointerHandler {
public:
    static void Describe(Type<Joystick>& type);

    /// At most 1 long, and exactly zero at rest.
    Vec2 Axis() const { return axis; }

    Event<Vec2> OnMove;  // every frame while it is held
    Event<> OnMoveEnd;   // also when it is switched off under the finger
    Ref<Transform> knob;
    float radius = 70;      // layout pixels of travel
    float deadZone = 0.1f;  // of the radius

private:
    void OnPress(bool isPressed) override;
    void OnFrame() override;
    void OnDisable() override { Release(); }
    void Release();

    Ref<Pointer> holder;
    Vec2 axis;
};
