/*
 * Runs one agent's own copy of a shared tree. `OnStart` copies the variables and builds the tasks,
 * `OnFrame` ticks the root, and `OnDisable` aborts it. When a task disables the component from
 * inside a tick, the abort waits until that tick has unwound.
 */
#include "engine/behaviour/behaviour_tree.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"

using Behaviour::Task;
using Behaviour::Variable;

void BehaviourTree::Describe(Type<BehaviourTree>& type) {
    type.Field("tree", &BehaviourTree::tree);
    type.Field("initialValues", &BehaviourTree::initialValues).Inline();
}

const std::vector<Variable>& BehaviourTree::Variables() {
    PrepareVariables();
    return variables;
}

const Argument* BehaviourTree::FindVariable(std::string_view name) {
    const int index = Behaviour::FindVariable(Variables(), name);
    return index < 0 ? nullptr : &variables[index].value;
}

void BehaviourTree::SetVariable(std::string_view name, Argument value) {
    const int index = Behaviour::FindVariable(Variables(), name);
    // The type must stay as declared, because tasks read the variable with `std::get` for that
    // type.
    if (index < 0 || variables[index].value.index() != value.index()) {
        Log::Error("[BehaviourTree] The tree of {} has no variable \"{}\" of that type", GetObject().Path(), name);
        return;
    }
    variables[index].value = std::move(value);
}

void BehaviourTree::OnStart() {
    if (!tree) return;
    PrepareVariables();
    root = Build(tree->root);
}

void BehaviourTree::OnFrame() {
    if (!root) return;
    isTicking = true;
    Guarded([this] { root->Tick(); });
    isTicking = false;
    // Cleared for the next run, since `Task::Tick` does nothing while it is set.
    if (std::exchange(mustAbort, false)) root->Abort();
}

void BehaviourTree::OnDisable() {
    if (isTicking) {
        mustAbort = true;
    } else if (root) {
        root->Abort();
    }
}

// On first use, since other components may ask before this one has started or while its object is inactive.
void BehaviourTree::PrepareVariables() {
    // The flag is set before the loop below because `SetVariable` comes back here through
    // `Variables`; otherwise the two would recurse without end.
    if (!tree || std::exchange(hasVariables, true)) return;
    variables = tree->variables;
    for (const Variable& initial : initialValues) SetVariable(initial.name, initial.value);
}

std::unique_ptr<Task> BehaviourTree::Build(const Behaviour::TreeDefinition::Node& node) {
    std::unique_ptr<Task> task = node.type->Create<Task>();
    node.type->CopyFields(*task, *node.prototype);
    task->ownerTree = this;
    for (const auto& child : node.children) static_cast<Behaviour::Composite&>(*task).children.push_back(Build(child));
    // Runs after the children are built, as `Priority` and `Parallel` size their lists by them
    // here.
    Guarded([&] { task->OnCreate(); });
    return task;
}
