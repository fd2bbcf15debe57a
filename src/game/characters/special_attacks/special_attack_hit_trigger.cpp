/*
 * Keeps a list of the hostile characters inside a move's area and strikes them all when the move
 * asks for it. The enter and exit callbacks maintain the list between hits. Hostility is judged
 * once, on entry, against the performer known at that moment, while death and dodging are looked
 * at again for each hit.
 */
#include "game/characters/special_attacks/special_attack_hit_trigger.h"

#include "engine/physics/collider.h"
#include "game/characters/character_component.h"
#include "game/characters/combat/combat_animation_controller.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/special_attacks/special_attack_base.h"

namespace SpecialAttack {

void SpecialAttackHitTrigger::Describe(Type<SpecialAttackHitTrigger>& type) {
    type.Field("specialAttack", &SpecialAttackHitTrigger::specialAttack);
}

void SpecialAttackHitTrigger::OnCreate() {
    if (!specialAttack) {
        Log::Warning("[SpecialAttackHitTrigger] specialAttack not assigned!");
        specialAttack = GetComponentInParents<SpecialAttackBase>();
    }
    hostilesOnTrigger.clear();
}

void SpecialAttackHitTrigger::OnTriggerEnter(Collider& other) {
    const Ref<CharacterComponent> character = other.GetObject().GetComponent<CharacterComponent>();
    if (!character || character->IsDead() || !specialAttack) return;
    if (!character->IsCharacterHostile(specialAttack->OwnerCharacter())) return;
    // A repeated entry of the same character would otherwise have it struck more than once per
    // hit.
    if (std::ranges::find(hostilesOnTrigger, character) != hostilesOnTrigger.end()) return;
    hostilesOnTrigger.push_back(character);
}

void SpecialAttackHitTrigger::OnTriggerExit(Collider& other) {
    const Ref<CharacterComponent> character = other.GetObject().GetComponent<CharacterComponent>();
    std::erase(hostilesOnTrigger, character);
}

// Without a move, its owner's character and controller, or the combat controller, the whole hit is
// dropped silently.
void SpecialAttackHitTrigger::ApplyHitOnAllHostilesWithin() const {
    if (!specialAttack || !CombatAnimationController::instance) return;
    const Ref<AbstractCharacterController> actor = specialAttack->OwnerController();
    const Ref<CharacterComponent> owner = specialAttack->OwnerCharacter();
    if (!actor || !owner) return;
    // A copy: a hit may kill, and the dead leave the trigger.
    const std::vector<Ref<CharacterComponent>> targets = hostilesOnTrigger;
    for (const Ref<CharacterComponent>& target : targets) {
        // A listed character may have died or been destroyed since it entered, also through an
        // earlier hit of this same loop.
        if (!target || target->IsDead()) continue;
        const Ref<AbstractCharacterController> targetController = target->characterController;
        if (!targetController) continue;
        // All three must hold: a target in its evasion time is still hit if it has
        // canTakeHitOnDodge set or if the move cannot be dodged.
        const bool dodges =
            targetController->IsOnEvasionTime() && !targetController->canTakeHitOnDodge && specialAttack->CanBeDodged();
        if (dodges) continue;
        target->DefineAttackResult(owner, false, 0);
        CombatAnimationController::instance->ApplyAttackHitEffects(actor, targetController, {}, 0, 0, specialAttack);
    }
}

}  // namespace SpecialAttack
