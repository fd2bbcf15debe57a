#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/input/gesture.h"
#include "engine/input/touch.h"

/// Turns each frame's touches into gestures.
class GestureRecognizer {
public:
    /// `deltaTime` is unscaled. `pixelDensity` scales the distances that tell a tap from a swipe.
    void Update(std::span<const Touch> touches, float deltaTime, float pixelDensity);
    /// Reports this frame's turn of the wheel as a pinch; a frame with no notches ends it.
    void UpdateWheel(Vec2 position, float notches);

    GestureEvents events;

private:
    /// What a finger has turned out to be doing.
    enum class Motion { Resting, Holding, Swiping, Accompanied };

    void Report(const Touch& touch, int fingerCount, float pixelDensity);
    void ReportTap(const Gesture& gesture, float pixelDensity);
    void UpdatePinch(const Touch* first, const Touch* second, float pixelDensity);
    void ReportPinch(Gesture gesture, float change);

    std::vector<Motion> motions;  // by finger index
    std::optional<Vec2> lastTapPosition;
    float timeSinceTap = 0.0f;            // seconds
    std::optional<float> fingerDistance;  // pixels, as last reported, while two fingers are down
    std::optional<Gesture> fingerPinch;   // the last report of the pinch under way
    std::optional<Gesture> wheelPinch;
};
