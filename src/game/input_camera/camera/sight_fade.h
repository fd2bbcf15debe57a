#pragma once

#include "engine/base/math.h"

/// An alpha that runs from one value to another at a speed set by their distance, shared by the fading sights.
struct SightFade {
    static constexpr float TRANSPARENT_ALPHA = 0.3f;
    static constexpr float SPEED = 8;  // times the distance, per second

    void Reset(float fromAlpha, float toAlpha) {
        from = fromAlpha;
        to = toAlpha;
        time = 0;
        amount = std::abs(toAlpha - fromAlpha) * SPEED;
    }
    bool IsRunning() const { return time < 1; }
    /// The alpha after this frame's share.
    float Advance(float deltaTime) {
        time += amount * deltaTime;
        return Lerp(from, to, time);
    }

    float from = 1;
    float to = 1;
    float time = 0;    // from 0 to 1
    float amount = 0;  // of the time, per second
};
