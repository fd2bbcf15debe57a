/*
 * Sets the bar's value from the pointer's place, on a press and during a drag.
 */
#include "engine/ui/slider.h"

void Slider::OnPress(bool isPressed) {
    if (!isPressed) return;
    Pointer::Current()->Capture(*this);
    FollowPointer();
}

void Slider::FollowPointer() {
    const auto [start, end] = Course();
    const Vec2 point = Pointer::Current()->PositionIn(foreground->GetTransform());
    // Projects the pointer onto the course: its start gives 0, its middle 0.5.
    SetValue(Dot(point - start, end - start) / SqrLength(end - start));
}
