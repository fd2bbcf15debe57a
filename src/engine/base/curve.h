#pragma once

#include <initializer_list>
#include <vector>

/// A value over time: cubic between its keys, level beyond the first and the last, and 0 without any.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;

    std::vector<Key> keys;  // by rising time
};
