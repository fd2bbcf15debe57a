/*
 * Turns a component's requests into calls on the scene's services: its switch goes to the
 * dispatcher, routines and delayed calls go to the scheduler, and destruction goes to the
 * hierarchy. Delayed calls are routines too, told apart by their kind, so either group can be
 * stopped by itself.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/data/type.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/time.h"

namespace {

Routine CallOnce(float delay, Callback<void()> call) {
    co_await Seconds(delay);
    call();
}

Routine CallRepeatedly(float delay, float period, Callback<void()> call) {
    const Timeline& timeline = Service<Timeline>();
    // Counting from the time each call was due keeps the period from drifting with the frames.
    for (double due = timeline.now + delay;; due += period) {
        // With a period of 1, a call due at 10 that runs at 10.02 is followed by a wait of 0.98.
        // The subtraction is done in double, and only the remainder is narrowed to float.
        co_await Seconds(static_cast<float>(due - timeline.now));
        call();
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    // Before creation only the flag is stored; Reconcile reads it once the object is active.
    if (std::exchange(isSwitchedOn, enabled) != enabled && lifeStage.isCreated) Service<Dispatcher>().Reconcile(*this);
}

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
    // Removing a single component leaves its object active, so the component's own life is checked
    // as well.
    if (!ownerObject->IsActiveInHierarchy() || !GetObjectId().IsAlive()) {
        Log::Error("[{}] A routine cannot start on the inactive object {}", typeInfo->name, ownerObject->Path());
        return {};
    }
    return Service<RoutineScheduler>().Start(*this, RoutineRun::Kind::Routine, name, std::move(routine));
}

void Component::StopRoutines(std::string_view name) {
    Service<RoutineScheduler>().Stop(*this, RoutineRun::Kind::Routine, name);
}

void Component::StopAllRoutines() {
    Service<RoutineScheduler>().Stop(*this, RoutineRun::Kind::Routine);
}

RoutineHandle Component::CallAfter(float delay, Callback<void()> call) {
    // Hierarchy::Expire cancels the calls of a component as it dies, so one added afterwards would
    // miss that.
    if (!GetObjectId().IsAlive()) return {};
    return Service<RoutineScheduler>().Start(*this, RoutineRun::Kind::DelayedCall, {},
                                             CallOnce(delay, std::move(call)));
}

RoutineHandle Component::CallEvery(float firstDelay, float period, Callback<void()> call) {
    if (!GetObjectId().IsAlive()) return {};
    return Service<RoutineScheduler>().Start(*this, RoutineRun::Kind::DelayedCall, {},
                                             CallRepeatedly(firstDelay, period, std::move(call)));
}

void Component::CancelCalls() {
    Service<RoutineScheduler>().Stop(*this, RoutineRun::Kind::DelayedCall);
}

void Component::LogException() const {
    try {
        // Rethrowing recovers the type of the exception being handled; outside a catch block this
        // would end the program.
        throw;
    } catch (const std::exception& error) {
        Log::Error("[{}] Exception on {}: {}", typeInfo->name, ownerObject->Path(), error.what());
    }
}

void Destroy(Ref<Component> component, float delay) {
    if (component) Service<Hierarchy>().DestroyLater(component, delay);
}

void DestroyNow(Ref<Component> component) {
    if (component) Service<Hierarchy>().Destroy(*component);
}
