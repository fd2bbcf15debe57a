/*
 * Lets one pointer hold a control from press to release and reports to the derived class, which
 * raises its events each frame while `holder` is set.
 */
#include "engine/ui/screen_controls.h"

void ScreenControl::OnPress(bool isPressed) {
    const Ref<Pointer> pointer = Pointer::Current();
    // A second finger is ignored while the first holds on, and so is its release.
    if (isPressed && !holder) {
        holder = pointer;
        holder->Capture(*this);
        OnGrabbed();
    } else if (!isPressed && pointer == holder) {
        Release();
    }
}

void ScreenControl::Release() {
    // Emptying `holder` first means that a release after switching off is not reported twice.
    if (std::exchange(holder, nullptr)) OnReleased();
}

void ScreenButton::Describe(Type<ScreenButton>& type) {
    type.Field("onDown", &ScreenButton::onDown);
    type.Field("onHeld", &ScreenButton::onHeld);
    type.Field("onUp", &ScreenButton::onUp);
}

void ScreenButton::OnGrabbed() {
    OnDown(GetName());
    onDown();
}

void ScreenButton::OnFrame() {
    if (!holder) return;
    OnHeld(GetName());
    onHeld();
}

void ScreenButton::OnReleased() {
    OnUp(GetName());
    onUp();
}

void Joystick::Describe(Type<Joystick>& type) {
    type.Field("knob", &Joystick::knob);
    type.Field("radius", &Joystick::radius);
    type.Field("deadZone", &Joystick::deadZone);
}

void Joystick::OnFrame() {
    if (!holder) return;
    const Vec2 tilt = ClampLength(holder->PositionIn(GetTransform()) / radius, 1);
    if (knob) knob->SetLocalPosition(Vec3(tilt * radius, 0));
    // Tilt is measured from the edge of the dead zone: with 0.1, a tilt of 0.55 gives 0.5.
    axis = Normalized(tilt) * InverseLerp(deadZone, 1, Length(tilt));
    OnMove(axis);
}

void Joystick::OnReleased() {
    if (knob) knob->SetLocalPosition({});
    axis = {};
    OnMoveEnd();
}
