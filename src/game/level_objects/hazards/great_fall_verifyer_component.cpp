#include "game/level_objects/hazards/great_fall_verifyer_component.h"

#include "engine/physics/collider.h"
#include "game/characters/character_component.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/core/game_manager.h"
#include "game/core/tags.h"

void GreatFallVerifyerComponent::Describe(Type<GreatFallVerifyerComponent>& /*type*/) {}

void GreatFallVerifyerComponent::OnTriggerEnter(Collider& other) {
    SceneObject& object = other.GetObject();
    if (!HasTag(object, Tags::Player) && !HasTag(object, Tags::Enemy)) return;
    const Ref<CharacterComponent> character = object.GetComponent<CharacterComponent>();
    const Ref<AbstractCharacterController> controller = object.GetComponent<AbstractCharacterController>();
    if (!character || !controller) {
        Log::Info(
            "[GreatFallVerifyerComponent] Could not get CharacterComponent and AbstractCharacterController from {}",
            object.name);
        return;
    }
    // One who is dead already, struck down on the ledge or fallen into two volumes in one step, dies only once:
    // a second death would drop his loot again or start a second defeat.
    if (character->IsDead()) return;
    character->DealDamage(UNLIMITED, {}, true);
    controller->Die();
    if (const Ref<GameManager> gameManager = GameManager::instance)
        gameManager->NotifyKill({}, controller, false, true);
}
