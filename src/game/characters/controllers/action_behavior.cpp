/*
 * Gathers the components that a scripted action needs on both sides, its own and its target's, and
 * halts the movement of a character whose DeadBehavior starts.
 */
#include "game/characters/controllers/action_behavior.h"

#include "game/characters/character.h"
#include "game/characters/controllers/character_base_controller.h"

void ActionBehavior::setTarget(Ref<SceneObject> tgt) {
    target = tgt;
    character = GetComponent<Character>();
    characterController = GetComponent<CharacterBaseController>();
    // A null target empties targetController too.
    targetController = tgt ? tgt->GetComponent<CharacterBaseController>() : nullptr;
}

void DeadBehavior::OnStart() {
    if (const Ref<CharacterBaseController> controller = GetComponent<CharacterBaseController>()) {
        controller->StopMovement();
    }
}
