#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

enum class SwipeDirection { None, Left, Right, Up, Down, UpLeft, UpRight, DownLeft, DownRight, Other };

/// One report about a finger, or about two that pinch. Places are in pixels from the bottom left.
struct Gesture {
    int fingerIndex = 0;
    int fingerCount = 0;                          // fingers on the world, those being lifted included
    Vec2 position{};                              // of a pinch: midway between the fingers
    Vec2 deltaPosition{};                         // since the last frame
    float duration = 0.0f;                        // unscaled seconds since the touch began
    SwipeDirection swipe = SwipeDirection::None;  // None until the finger has left the place where it came down
    Vec2 swipeVector{};                           // from where the touch began
    float twoFingerDistance = 0.0f;
    float pinchDelta = 0.0f;  // by how much that distance changed; never negative
};

/// Raised at the start of a frame, each at most once per finger, for touches that no widget claimed.
struct GestureEvents {
    Event<const Gesture&> OnTouchStart;
    Event<const Gesture&> OnTouchDown;  // every frame between the start and the release
    Event<const Gesture&> OnTouchUp;    // after the tap or swipe end that the release makes
    Event<const Gesture&> OnTap;
    Event<const Gesture&> OnDoubleTap;  // in place of the second OnTap
    Event<const Gesture&> OnHold;       // every frame once a lone finger has rested for a while
    Event<const Gesture&> OnSwipe;      // every frame once a lone finger has moved
    Event<const Gesture&> OnSwipeEnd;
    Event<const Gesture&> OnPinchIn;   // the fingers close, or the wheel turns toward the user
    Event<const Gesture&> OnPinchOut;  // the fingers part, or the wheel turns away
    Event<const Gesture&> OnPinchEnd;
};
