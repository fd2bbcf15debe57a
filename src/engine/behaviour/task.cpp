#include "engine/behaviour/task.h"

#include "engine/behaviour/behaviour_tree.h"

namespace Behaviour {

Status Task::Tick() {
    // Once a task has switched its own tree off, the tick unwinds without running another.
    if (ownerTree->mustAbort) return Status::Running;
    if (!std::exchange(isTaskRunning, true)) OnStart();
    const Status status = ownerTree->mustAbort ? Status::Running : OnUpdate();
    if (status != Status::Running) Abort();
    return status;
}

void Task::Abort() {
    if (!std::exchange(isTaskRunning, false)) return;
    AbortChildren();
    ownerTree->Guarded([this] { OnEnd(); });
}

SceneObject& Task::GetObject() const {
    return ownerTree->GetObject();
}

Argument& Task::VariableAt(int index) const {
    return ownerTree->variables[index].value;
}

void Composite::AbortChildren() {
    for (const std::unique_ptr<Task>& child : children) child->Abort();
}

}  // namespace Behaviour
