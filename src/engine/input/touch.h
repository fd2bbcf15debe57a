#pragma once

#include "engine/base/math.h"

/// A touch spends exactly one frame in Began and one in Ended, however short it was.
enum class TouchPhase { Began, Held, Ended };

/// A finger on the screen, or the mouse with its left button down. Places are in pixels from the bottom left.
struct Touch {
    int finger = 0;  // the lowest index that was free when it came down
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 startPosition{};
    Vec2 deltaPosition{};   // since the last frame
    float duration = 0.0f;  // unscaled seconds since it came down
    bool claimed = false;   // a TouchClaimant took it, so it makes no gestures
};

/// Something drawn over the world that may keep a touch or a turn of the wheel from reaching it.
class TouchClaimant {
public:
    /// Asked once, as a touch begins; true keeps it from the gestures. A claimant follows the touches it took through
    /// Input::Touches(), also those that it lets make gestures.
    virtual bool ClaimTouch(const Touch& touch) = 0;
    /// Asked when the wheel turns; `notches` is positive away from the user.
    virtual bool ClaimWheel(Vec2 position, float notches) = 0;

protected:
    ~TouchClaimant() = default;
};
