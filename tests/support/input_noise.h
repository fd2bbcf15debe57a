#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/base/math.h"
#include "engine/base/random_stream.h"

class TestInput;
class TestWorld;

/// A careless player with a seed: taps and holds anywhere, swipes in the eight directions, the game's keys, Escape,
/// the window losing the focus or going to the background and coming back, and the window resized between 4:3 and
/// 21:9. The same seed makes the same noise in the same scene.
class InputNoise {
public:
    using Duration = std::chrono::duration<double>;

    InputNoise(TestWorld& world, TestInput& input, std::uint64_t seed) : world(world), input(input), random(seed) {}

    /// One gesture, key or window event after another, with the frames between them, for at least that long of game
    /// time, or until the program is asked to quit. Says how long it ran. Nothing is held down when it returns.
    Duration Run(Duration duration);
    /// The window back at the shape that it had when the noise began, and with the focus.
    void Settle();

private:
    /// One of them, and a short rest.
    void Act();
    Vec2 AnyPlace();
    void Resize();
    void GoAway(bool toTheBackground);

    TestWorld& world;
    TestInput& input;
    RandomStream random;
    std::optional<Vec2> firstSize;
};
