/*
 * Adds to the shared controller what an enemy needs: a queued special attack and word to its
 * spawner on death. DefineIfNextAttackIsSpecialAttack fills the queue, and the next
 * AttackAnimation plays that move in place of a plain blow.
 */
#include "game/characters/controllers/character_base_controller.h"

#include "game/characters/character_component.h"
#include "game/characters/combat/melee_weapon.h"
#include "game/characters/special_attacks/special_attack_controller.h"
#include "game/level_objects/spawners/spawner_component.h"

void CharacterBaseController::Describe(Type<CharacterBaseController>& type) {
    type.Base<AbstractCharacterController>();
    type.Operation("releaseArrow", &CharacterBaseController::releaseArrow);
}

void CharacterBaseController::OnStart() {
    initialize();
    nextSpecialAttackSet = nullptr;
}

// The old entry is dropped first, so a failed test leaves nothing queued. A type that passes its
// criteria but has no data also counts as a failure.
bool CharacterBaseController::DefineIfNextAttackIsSpecialAttack() {
    nextSpecialAttackSet = nullptr;
    if (!characterComponent || !characterComponent->HasLockTarget() || !specialAttackController) return false;
    const SpecialAttack::SpecialAttackType type = specialAttackController->RunSpecialAttacksTestCriterias(
        this, characterComponent, characterComponent->LockTarget()->GetTransform());
    if (type == SpecialAttack::SpecialAttackType::NONE) return false;
    nextSpecialAttackSet = specialAttackController->GetSpecialAttackDataOf(type);
    return nextSpecialAttackSet != nullptr;
}

void CharacterBaseController::AttackAnimation(AttackDirection attackDirection) {
    AbstractCharacterController::AttackAnimation(attackDirection);
    if (IsStunned()) return;
    const Ref<WeaponBase> weapon = SoundMeleeWeapon();
    // Without a melee weapon in hand neither a plain nor a special attack starts.
    if (!weapon.As<MeleeWeapon>()) return;
    if (HasSpecialAttackSet()) {
        // The queue stays: the scheduler clears it when the move is done.
        specialAttackController->StartSpecialAttack(nextSpecialAttackSet->specialAttackType);
        return;
    }
    TriggerAttack(*weapon, attackDirection);
}

void CharacterBaseController::Die() {
    AbstractCharacterController::Die();
    // Comes after the base's own handling of the death; a character without a spawner skips it.
    if (spawner) spawner->NotifyThatObjectIsDone(GetObject());
}

void CharacterBaseController::releaseArrow() {
    Log::Info("[CharacterBaseController] releaseArrow method is not implemented.");
}
