#pragma once

#include "engine/ui/pointer.h"

/// A control for play, worked through its object's `TouchBox` by one finger at a time. It never clicks or scrolls.
class ScreenControl : public Component, public PointerHandler {
protected:
    virtual void OnGrabbed() {}
    /// Also when it is switched off under the finger.
    virtual void OnReleased() = 0;

    Ref<Pointer> holder;

private:
    void OnPress(bool isPressed) override;
    void OnDisable() override { Release(); }
    void Release();
};

/// Reports going down, being held and coming up, with its object's name. An `Anchor` on the object places it.
class ScreenButton : public ScreenControl {
public:
    static void Describe(Type<ScreenButton>& type);

    Event<const std::string&> OnDown;
    Event<const std::string&> OnHeld;  // every frame
    Event<const std::string&> OnUp;
    Calls onDown;
    Calls onHeld;
    Calls onUp;

private:
    void OnGrabbed() override;
    void OnFrame() override;
    void OnReleased() override;
};

/// A stick for the thumb, centred on its object.
class Joystick : public ScreenControl {
public:
    static void Describe(Type<Joystick>& type);

    /// At most 1 long, and exactly zero at rest.
    Vec2 Axis() const { return axis; }

    Event<Vec2> OnMove;  // every frame while it is held
    Event<> OnMoveEnd;
    Ref<Transform> knob;
    float radius = 70;      // layout pixels of travel
    float deadZone = 0.1f;  // of the radius

private:
    void OnFrame() override;
    void OnReleased() override;

    Vec2 axis;
};
