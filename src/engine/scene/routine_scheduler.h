#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

class Component;
class RoutineScheduler;

/// One started routine. Its coroutine is deleted at the end of the frame, so it can be stopped from inside.
class RoutineRun : public Object {
public:
    enum class Kind { Routine, DelayedCall };

    RoutineRun(RoutineScheduler& scheduler, Component& owner, Kind kind, std::string_view name, Routine routine);

    void Suspend(std::coroutine_handle<> point, Wait& awaited, Wait::Phase awaitedPhase);
    void Stop();

private:
    friend class RoutineScheduler;

    /// Resumes the routine if its wait is over.
    void Continue();

    RoutineScheduler& scheduler;
    Component& owner;
    Kind kind;
    std::string name;
    Routine routine;
    std::coroutine_handle<> resumePoint;
    Wait* wait = nullptr;
    Wait::Phase phase = Wait::Phase::Frame;
    std::int64_t earliestPass = 0;
    bool isStopped = false;
};

/// Resumes routines in the order they were started. A service.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, RoutineRun::Kind kind, std::string_view name, Routine routine);
    /// Without a name, all of that kind.
    void Stop(const Component& owner, RoutineRun::Kind kind, std::optional<std::string_view> name = {});
    void Resume(Wait::Phase phase);
    /// Deletes the routines that have ended.
    void Sweep();

private:
    friend class RoutineRun;

    /// The number of the phase's latest pass. For the frame phase that is the frame, even before the pass, so that a
    /// wait begun earlier in a frame does not end in the same one.
    std::int64_t PassOf(Wait::Phase phase) const;

    std::vector<std::unique_ptr<RoutineRun>> runs;
    std::array<std::int64_t, 2> passes{};
};
