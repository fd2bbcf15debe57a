#pragma once

#include <cstdint>

#include "engine/base/math.h"

/// A sequence of random numbers that is the same on every platform for one seed (SplitMix64).
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t NextBits();
    /// From 0 up to 1.
    float Value();
    float Range(float low, float high);
    /// The top is excluded; an empty range gives `low`.
    int Range(int low, int high);
    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();

private:
    std::uint64_t state;
};
