/*
 * Sorts each unclaimed finger into a motion and raises gesture events from it. Update counts the
 * fingers, reports each touch, and then compares the two oldest that are still down for a pinch.
 * UpdateWheel raises the same pinch events but keeps its own state, so the two kinds end
 * independently. The double tap timer advances only in Update, which therefore has to run every
 * frame, also without touches.
 */
#include "engine/input/gesture_recognizer.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr float SWIPE_DISTANCE = 10.0f;          // points a finger may wander and still tap
constexpr float PINCH_DISTANCE = 4.0f;           // points
constexpr float DOUBLE_TAP_DISTANCE = 40.0f;     // points
constexpr float DOUBLE_TAP_TIME = 0.3f;          // seconds
constexpr float HOLD_TIME = 0.5f;                // seconds
constexpr float WHEEL_NOTCH = 100.0f;            // pixels of pinch
constexpr float WHEEL_FINGER_DISTANCE = 300.0f;  // pixels between the fingers that the wheel stands for

SwipeDirection DirectionOf(Vec2 vector) {
    using enum SwipeDirection;
    constexpr std::array ANTICLOCKWISE{Right, UpRight, Up, UpLeft, Left, DownLeft, Down, DownRight};
    // Rounding gives each direction 45 degrees centred on it. The angle yields -4 to 4, and adding
    // 8 before the remainder makes that an index: down left is -3, which becomes 5. Both -4 and 4
    // give Left.
    const long eighths = std::lround(std::atan2(vector.y, vector.x) / (std::numbers::pi_v<float> / 4.0f));
    return ANTICLOCKWISE[static_cast<size_t>((eighths + 8) % 8)];
}

}  // namespace

void GestureRecognizer::Update(std::span<const Touch> touches, float deltaTime, float pixelDensity) {
    timeSinceTap += deltaTime;

    int fingerCount = 0;
    const Touch* first = nullptr;
    const Touch* second = nullptr;
    for (const Touch& touch : touches) {
        if (touch.claimed) continue;
        ++fingerCount;
        // Fingers being lifted count above but cannot pinch, so a pinch ends in the frame of the
        // release.
        if (touch.phase != TouchPhase::Ended && !second) (first ? second : first) = &touch;
    }
    for (const Touch& touch : touches) {
        if (!touch.claimed) Report(touch, fingerCount, pixelDensity);
    }
    UpdatePinch(first, second, pixelDensity);
}

void GestureRecognizer::Report(const Touch& touch, int fingerCount, float pixelDensity) {
    const auto index = static_cast<size_t>(touch.finger);
    if (motions.size() <= index) motions.resize(index + 1);
    Motion& motion = motions[index];
    Gesture gesture{.fingerIndex = touch.finger,
                    .fingerCount = fingerCount,
                    .position = touch.position,
                    .deltaPosition = touch.deltaPosition,
                    .duration = touch.duration,
                    .swipeVector = touch.position - touch.startPosition};

    if (touch.phase == TouchPhase::Began) {
        // Finger indices are reused, so whatever the previous finger left here must be
        // overwritten.
        motion = fingerCount > 1 ? Motion::Accompanied : Motion::Resting;
        events.OnTouchStart(gesture);
        return;
    }

    const bool wasSwiping = motion == Motion::Swiping;
    if (fingerCount > 1) {
        // This lasts until the finger lifts: the one left over from a pinch makes no tap, hold or
        // swipe.
        motion = Motion::Accompanied;
    } else if (motion != Motion::Accompanied && glm::length(gesture.swipeVector) > SWIPE_DISTANCE * pixelDensity) {
        // A holding finger can still start to swipe, but nothing leads back: a swipe that returns
        // to its start remains one.
        motion = Motion::Swiping;
    } else if (motion == Motion::Resting && touch.duration >= HOLD_TIME) {
        motion = Motion::Holding;
    }
    const bool isSwiping = motion == Motion::Swiping;
    const bool ends = touch.phase == TouchPhase::Ended;
    // A swipe that a second finger interrupts is no longer swiping, yet its end still needs a
    // direction.
    if (wasSwiping || isSwiping) gesture.swipe = DirectionOf(gesture.swipeVector);

    if (!ends) events.OnTouchDown(gesture);
    if (!ends && motion == Motion::Holding) events.OnHold(gesture);
    // A flick can be over within a frame; it is still a swipe.
    if (isSwiping && !(ends && wasSwiping)) events.OnSwipe(gesture);
    // A swipe ends by release or, while the finger stays down, by the arrival of another.
    if (isSwiping ? ends : wasSwiping) events.OnSwipeEnd(gesture);
    if (ends && motion == Motion::Resting) ReportTap(gesture, pixelDensity);
    if (ends) events.OnTouchUp(gesture);
}

void GestureRecognizer::ReportTap(const Gesture& gesture, float pixelDensity) {
    // The timer runs from the last tap's release, so taking off this press leaves the gap between
    // them. A finger that lands 0.2 s after that release and stays for 0.25 s gives 0.45 - 0.25 =
    // 0.2, a double tap.
    const bool isSecond = lastTapPosition && timeSinceTap - gesture.duration <= DOUBLE_TAP_TIME &&
                          glm::distance(*lastTapPosition, gesture.position) <= DOUBLE_TAP_DISTANCE * pixelDensity;
    timeSinceTap = 0.0f;
    if (isSecond) {
        // Forgetting the place makes a third quick tap a single one again.
        lastTapPosition.reset();
        events.OnDoubleTap(gesture);
    } else {
        lastTapPosition = gesture.position;
        events.OnTap(gesture);
    }
}

void GestureRecognizer::UpdatePinch(const Touch* first, const Touch* second, float pixelDensity) {
    if (!second) {
        fingerDistance.reset();
        // Filled only once a pinch was reported, so fingers that never passed the threshold raise
        // no end.
        if (const auto last = std::exchange(fingerPinch, std::nullopt)) events.OnPinchEnd(*last);
        return;
    }

    const float distance = glm::distance(first->position, second->position);
    if (!fingerDistance) fingerDistance = distance;
    const float change = distance - *fingerDistance;
    // Until the pinch starts, the distance stays at its first value, so slow movement adds up. At
    // density 2 the threshold is 8 pixels: from 200, a distance of 205 reports nothing and 209
    // reports 9. After that every change counts, so 210 reports 1.
    if (std::abs(change) <= (fingerPinch ? 0.0f : PINCH_DISTANCE * pixelDensity)) return;

    fingerDistance = distance;
    fingerPinch = Gesture{.fingerIndex = first->finger,
                          .fingerCount = 2,
                          .position = (first->position + second->position) / 2.0f,
                          .deltaPosition = (first->deltaPosition + second->deltaPosition) / 2.0f,
                          .duration = second->duration,
                          .twoFingerDistance = distance};
    ReportPinch(*fingerPinch, change);
}

void GestureRecognizer::UpdateWheel(Vec2 position, float notches) {
    if (notches == 0.0f) {
        if (const auto last = std::exchange(wheelPinch, std::nullopt)) events.OnPinchEnd(*last);
        return;
    }
    wheelPinch = Gesture{.fingerCount = 2, .position = position, .twoFingerDistance = WHEEL_FINGER_DISTANCE};
    ReportPinch(*wheelPinch, notches * WHEEL_NOTCH);
}

// The gesture is a copy, so the stored pinch keeps a pinchDelta of 0, and OnPinchEnd passes that
// on. Both callers rule out a change of zero.
void GestureRecognizer::ReportPinch(Gesture gesture, float change) {
    gesture.pinchDelta = std::abs(change);
    (change > 0.0f ? events.OnPinchOut : events.OnPinchIn)(gesture);
}
