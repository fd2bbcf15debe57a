#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

float FramePacer::WaitForNextFrame(int framesPerSecond) {
    using namespace std::chrono_literals;
    const auto period = SteadyClock::duration(1s) / std::max(framesPerSecond, 1);
    // Counting from when the last frame was due keeps oversleeping from adding up; a late frame is not made up for.
    due = std::max(due + period, SteadyClock::now());
    std::this_thread::sleep_until(due);

    const SteadyClock::time_point now = SteadyClock::now();
    return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}
