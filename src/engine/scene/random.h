#pragma once

#include "engine/base/random_stream.h"
#include "engine/scene/world.h"

/// The randomness of the game's rules. What is only seen or heard (particles, shakes, the pick of a sound) keeps a
/// `RandomStream` of its own, so that it cannot change how a run goes.
namespace Random {

inline RandomStream& Stream() {
    return Service<RandomStream>();
}
inline void Seed(std::uint64_t seed) {
    Stream() = RandomStream(seed);
}
/// From 0 up to 1.
inline float Value() {
    return Stream().Value();
}
inline float Range(float low, float high) {
    return Stream().Range(low, high);
}
/// The top is excluded.
inline int Range(int low, int high) {
    return Stream().Range(low, high);
}

}  // namespace Random
