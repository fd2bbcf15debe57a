/*
 * Keeps the started routines in one list and drives them phase by phase. A start runs the body up
 * to its first pause, which records where to resume and the earliest pass that may do so. Stopping
 * marks a run and lowers its owner's count, but the memory stays until the sweep, which must not
 * come while a run is executing.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/scene/component.h"
#include "engine/scene/time.h"

RoutineRun::RoutineRun(RoutineScheduler& scheduler, Component& owner, Kind kind, std::string_view name, Routine routine)
    : scheduler(scheduler), owner(owner), kind(kind), name(name), routine(std::move(routine)) {
    this->routine.coroutine.promise().run = this;
    resumePoint = this->routine.coroutine;
    ++owner.routineCount;
}

void RoutineRun::Suspend(std::coroutine_handle<> point, Wait& awaited, Wait::Phase awaitedPhase) {
    resumePoint = point;
    wait = &awaited;
    phase = awaitedPhase;
    // A pause begun during end-of-frame pass 7 gets 8, so the loop still running for pass 7 leaves
    // it alone.
    earliestPass = scheduler.PassOf(phase) + 1;
}

void RoutineRun::Stop() {
    // A run may be stopped from inside and again as it ends, yet must lower the owner's count
    // once.
    if (std::exchange(isStopped, true)) return;
    --owner.routineCount;
    Expire();
}

void RoutineRun::Continue() {
    try {
        // `isStopped` is read after `IsOver`, because the condition may itself stop this run.
        if (wait && (!wait->IsOver() || isStopped)) return;
        // The wait usually lives in the coroutine's frame and may be gone after resuming, so the
        // pointer is dropped first.
        wait = nullptr;
        resumePoint.resume();
        if (!routine.coroutine.done()) return;
        Stop();
        // Rethrows what escaped the body so that the catch below logs it; the second `Stop` there
        // does nothing.
        routine.await_resume();
    } catch (...) {
        Stop();
        owner.LogException();
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, RoutineRun::Kind kind, std::string_view name, Routine routine) {
    RoutineRun& run = *runs.emplace_back(std::make_unique<RoutineRun>(*this, owner, kind, name, std::move(routine)));
    run.Continue();
    return RoutineHandle(run);
}

void RoutineScheduler::Stop(const Component& owner, RoutineRun::Kind kind, std::optional<std::string_view> name) {
    if (owner.routineCount == 0) return;
    for (const auto& run : runs) {
        if (&run->owner == &owner && run->kind == kind && (!name || run->name == *name)) run->Stop();
    }
}

void RoutineScheduler::Resume(Wait::Phase phase) {
    ++passes[static_cast<int>(phase)];
    const std::int64_t pass = PassOf(phase);
    // By index: a routine may start others.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // The list holds pointers, so this reference stays valid when a new run makes it grow.
        RoutineRun& run = *runs[i];
        if (!run.isStopped && run.phase == phase && run.earliestPass <= pass) run.Continue();
    }
}

void RoutineScheduler::Sweep() {
    std::erase_if(runs, [](const auto& run) { return run->isStopped; });
}

std::int64_t RoutineScheduler::PassOf(Wait::Phase phase) const {
    return phase == Wait::Phase::Frame ? Time::FrameCount() : passes[static_cast<int>(phase)];
}
