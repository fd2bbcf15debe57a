/*
 * Enters the tree component, the standard tasks and the tree resource in the registry, where
 * `TreeReader` looks up the task elements.
 */
#include "engine/behaviour/behaviour_types.h"

#include "engine/behaviour/behaviour_tree.h"
#include "engine/behaviour/standard_tasks.h"
#include "engine/data/type_registry.h"

void RegisterBehaviourTypes(TypeRegistry& types) {
    using namespace Behaviour;
    types.Add<BehaviourTree>();
    types.Add<Sequence, Selector, When, Priority, Parallel, Not, Succeed, Loop, Delay, IsTrue, SetBool>();
    types.AddResource<TreeDefinition>();
}
