/*
 * Passes control between nested coroutines and ties their waits to the run that drives them.
 * Awaiting a routine switches straight into it, and its end switches back. A wait parks the
 * innermost coroutine with the run, and timed waits compare the clock with an end fixed at
 * construction.
 */
#include "engine/scene/routine.h"

#include "engine/scene/routine_scheduler.h"
#include "engine/scene/time.h"

namespace {

/// Sixty frames of a sixtieth must make a second, however the floats round.
constexpr double TOLERANCE = 1e-6;

}  // namespace

Routine::~Routine() {
    if (coroutine) coroutine.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Coroutine caller) const {
    // The inner routine's own waits suspend through this pointer, so it must be set before the
    // body starts.
    coroutine.promise().run = caller.promise().run;
    coroutine.promise().caller = caller;
    return coroutine;
}

void Routine::await_resume() const {
    if (coroutine.promise().exception) std::rethrow_exception(coroutine.promise().exception);
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Coroutine finished) const noexcept {
    const std::coroutine_handle<> caller = finished.promise().caller;
    // The outermost routine has no caller, so control returns to whoever resumed it.
    return caller ? caller : std::noop_coroutine();
}

void Wait::await_suspend(Routine::Coroutine waiting) {
    waiting.promise().run->Suspend(waiting, *this, phase);
}

// If sixty steps add up to 0.99999999, `Seconds(1)` begun at 0 still ends there, as its end is
// 0.999999.
Seconds::Seconds(float duration) : Wait(Phase::Frame), end(Service<Timeline>().now + duration - TOLERANCE) {}

bool Seconds::IsOver() {
    return Service<Timeline>().now >= end;
}

RealSeconds::RealSeconds(float duration) : Wait(Phase::Frame), end(Service<Timeline>().real + duration - TOLERANCE) {}

bool RealSeconds::IsOver() {
    return Service<Timeline>().real >= end;
}

void RoutineHandle::Stop() const {
    if (run) run->Stop();
}
