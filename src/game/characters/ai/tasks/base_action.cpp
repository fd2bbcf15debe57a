/*
 * Finds the agent's own components at creation and keeps the target's controller in step with the
 * target, so a change of target must go through SetTarget; an empty target empties both.
 */
#include "game/characters/ai/tasks/base_action.h"

#include "game/characters/character_component.h"
#include "game/characters/controllers/abstract_character_controller.h"

namespace AiTasks {

void BaseAction::OnCreate() {
    characterComponent = GetComponent<CharacterComponent>();
    characterController = GetComponent<AbstractCharacterController>();
}

void BaseAction::SetTarget(Ref<Transform> targetParam) {
    target = targetParam;
    targetController = target ? target->GetObject().GetComponent<AbstractCharacterController>() : nullptr;
}

}  // namespace AiTasks
