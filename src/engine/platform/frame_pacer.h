#pragma once

#include <chrono>

/// Measures real frames and holds them to a rate.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last call.
    float WaitForNextFrame(int framesPerSecond);

private:
    using SteadyClock = std::chrono::steady_clock;

    SteadyClock::time_point lastFrame = SteadyClock::now();
    SteadyClock::time_point due = lastFrame;
};
