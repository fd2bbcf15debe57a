#include "game/characters/controllers/character_base_controller.h"

#include "game/characters/character_component.h"
#include "game/characters/combat/melee_weapon.h"
#include "game/level_objects/spawners/spawner_component.h"

void CharacterBaseController::Describe(Type<CharacterBaseController>& type) {
    type.Base<AbstractCharacterController>();
    type.Operation("releaseArrow", &CharacterBaseController::releaseArrow);
}

void CharacterBaseController::OnStart() {
    initialize();
    nextSpecialAttackSet = nullptr;
}

bool CharacterBaseController::DefineIfNextAttackIsSpecialAttack() {
    nextSpecialAttackSet = nullptr;
    if (!characterComponent || !characterComponent->HasLockTarget() || !specialAttackController) return false;
    // TODO(fight): the special-attack controller tests its criteria against the lock target's transform; a type
    // other than NONE queues that type's record here, and the answer is whether there was one.
    return false;
}

void CharacterBaseController::AttackAnimation(AttackDirection attackDirection) {
    AbstractCharacterController::AttackAnimation(attackDirection);
    if (IsStunned()) return;
    const Ref<WeaponBase> weapon = SoundMeleeWeapon();
    if (!weapon.As<MeleeWeapon>()) return;
    if (HasSpecialAttackSet()) {
        // TODO(fight): the special-attack controller starts the queued type, which plays its animation; the queue
        // stays as it is.
        return;
    }
    TriggerAttack(*weapon, attackDirection);
}

void CharacterBaseController::Die() {
    AbstractCharacterController::Die();
    if (spawner) spawner->NotifyThatObjectIsDone(GetObject());
}

void CharacterBaseController::releaseArrow() {
    Log::Info("[CharacterBaseController] releaseArrow method is not implemented.");
}
