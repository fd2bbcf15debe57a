#pragma once

#include "engine/behaviour/task.h"
#include "engine/core.h"

class AbstractCharacterController;
class CharacterComponent;

// The game's own tasks for the characters' behaviour trees. The trees name them without the namespace.
namespace AiTasks {

/// The base of the actions that act on a target: the agent's two halves, and the target's controller.
class BaseAction : public Behaviour::Task {
public:
    void SetTarget(Ref<Transform> targetParam);

    Ref<Transform> target;

protected:
    void OnCreate() override;

    Ref<CharacterComponent> characterComponent;
    Ref<AbstractCharacterController> characterController;
    Ref<AbstractCharacterController> targetController;
};

}  // namespace AiTasks
