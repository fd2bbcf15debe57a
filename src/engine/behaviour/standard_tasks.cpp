/*
 * Decides how the standard tasks pass ticks on to their children and combine the results. What a
 * task must remember between ticks is in members that `OnStart` sets anew for each run.
 * `Task::Tick` calls `Abort` after any result but `Running`, so a composite that finishes also
 * ends the children it left running.
 */
#include "engine/behaviour/standard_tasks.h"

#include "engine/scene/time.h"

namespace Behaviour {

Status Series::OnUpdate() {
    // `current` outlives the tick: if the second child is running, the next tick resumes there and
    // does not repeat the first.
    for (; current < children.size(); ++current) {
        const Status status = children[current]->Tick();
        if (status != goesOnAfter) return status;
    }
    return goesOnAfter;
}

std::string_view When::CheckChildCount(int count) const {
    return count >= 2 ? "" : "it needs at least one guard, and then the task to run";
}

Status When::OnUpdate() {
    return !testsOwnGuards || GuardsHold() ? children.back()->Tick() : Status::Failure;
}

bool When::GuardsHold() {
    for (std::size_t i = 0; i + 1 < children.size(); ++i) {
        if (children[i]->Tick() == Status::Success) continue;
        // A guard that is still running counts as not holding. It is ended here because under a
        // `Priority` this task may not be running itself, and then its own `Abort` would not reach
        // the guard.
        children[i]->Abort();
        return false;
    }
    return true;
}

void Priority::OnCreate() {
    for (const std::unique_ptr<Task>& child : children) {
        // Null entries are kept so that the indexes match those of `children`.
        When* const when = guarded.emplace_back(dynamic_cast<When*>(child.get()));
        // Otherwise the guards would be ticked twice, by the `Priority` and again by the `When`.
        if (when) when->testsOwnGuards = false;
    }
}

Status Priority::OnUpdate() {
    for (std::size_t chosen = 0; chosen < children.size(); ++chosen) {
        if (guarded[chosen] && !guarded[chosen]->GuardsHold()) continue;
        // The old branch ends before the new one starts, so that its cleaning up cannot undo the new one's work.
        for (std::size_t other = 0; other < children.size(); ++other) {
            if (other != chosen) children[other]->Abort();
        }
        return children[chosen]->Tick();
    }
    return Status::Failure;
}

Status Parallel::OnUpdate() {
    Status result = Status::Success;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Another `Tick` would start the finished child afresh.
        if (hasSucceeded[i]) continue;
        const Status status = children[i]->Tick();
        if (status == Status::Failure) return status;
        hasSucceeded[i] = status == Status::Success;
        if (status == Status::Running) result = status;
    }
    return result;
}

std::string_view Decorator::CheckChildCount(int count) const {
    return count == 1 ? "" : "it needs exactly one task inside";
}

Status Not::OnUpdate() {
    const Status status = TickChild();
    if (status == Status::Running) return status;
    return status == Status::Success ? Status::Failure : Status::Success;
}

Status Loop::OnUpdate() {
    TickChild();
    // The child's result is dropped. Having ended, it goes through its `OnStart` again on the next
    // tick.
    return Status::Running;
}

void Delay::Describe(Type<Delay>& type) {
    type.Field("seconds", &Delay::seconds);
}

void Delay::OnStart() {
    // Fixed at the start, so changing the variable behind `seconds` during the wait has no effect.
    end = Service<Timeline>().now + Get(seconds);
}

Status Delay::OnUpdate() {
    return Service<Timeline>().now >= end ? Status::Success : Status::Running;
}

void IsTrue::Describe(Type<IsTrue>& type) {
    type.Field("variable", &IsTrue::variable);
}

void SetBool::Describe(Type<SetBool>& type) {
    type.Field("variable", &SetBool::variable);
    type.Field("value", &SetBool::value);
}

Status SetBool::OnUpdate() {
    Set(variable, value);
    return Status::Success;
}

}  // namespace Behaviour
