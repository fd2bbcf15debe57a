#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/progress_bar.h"

/// A bar whose value follows the pointer on its object's `TouchBox`.
class Slider : public ProgressBar, public PointerHandler {
private:
    void OnPress(bool isPressed) override;
    void OnDrag(Vec2 /*delta*/) override { FollowPointer(); }
    void FollowPointer();
};
