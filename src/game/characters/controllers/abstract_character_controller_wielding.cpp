/*
 * Draws and sheathes the melee weapon as combat mode changes, and rests the left hand on weapons
 * that need both. DrawMeleeWeapon and SheatheMeleeWeapon can each start a routine that keeps
 * raising an animator bool until characterComponent reports the weapon wielded or put away.
 * equippingWeaponState names the request in force, and a routine whose request no longer stands
 * ends at its next check. SetupIk and UpdateIk choose the left hand's target, which OnIkPass then
 * reaches for.
 */
#include "engine/animation/animator.h"
#include "engine/animation/limb_solver.h"
#include "game/characters/character_component.h"
#include "game/characters/combat/weapon_base.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/controllers/anim_hashes.h"

namespace {

constexpr float EQUIPPING_REPEAT = 0.5f;  // seconds between the raises of a request that the clip has not met yet
constexpr std::string_view DRAW_ROUTINE = "DrawWeapon";
constexpr std::string_view SHEATHE_ROUTINE = "SheatheWeapon";

}  // namespace

void AbstractCharacterController::OnCombatModeChange(bool combatOn) {
    animator->SetBool(AnimHashes::InCombat, combatOn);
    if (combatOn) {
        DrawMeleeWeapon();
        VerifyJump();
    } else {
        SheatheMeleeWeapon();
        VerifyJump();
        if (IsDefending()) SetDefense(false);
    }
    UpdateMoveSpeed();
}

void AbstractCharacterController::DrawMeleeWeapon() {
    if (!characterComponent || characterComponent->IsDead()) return;
    if (!characterComponent->HasCurrentMeleeWeapon()) characterComponent->SetAvailableMeleeWeapon();
    const Ref<WeaponBase> weapon = characterComponent->GetCurrentMeleeWeapon();
    if (!weapon) {
        Log::Info("[AbstractCharacterController] No Melee Weapon available to draw on character: {}", GetName());
        return;
    }
    // A character that can attack while drawing gets the weapon in hand at once, with no routine,
    // and gives up the long range weapon first.
    if (characterComponent->CanAttackOnDrawWeapon()) {
        if (longRangeWeaponInUse) ClearLongRangeWeaponInUse();
        characterComponent->Wield(weapon);
        animator->SetTrigger(AnimHashes::AttackQuickDraw);
    } else {
        // Stopped before the restart so that two copies do not pulse the same bool.
        StopRoutines(DRAW_ROUTINE);
        StartRoutine(DRAW_ROUTINE, DrawWeaponAnimAndWieldWeapon(EQUIPPING_REPEAT));
        animator->SetBool(AnimHashes::SheatheSword, false);
    }
    // Setting this after the routine's start is in time, as the routine reads it only after its
    // first wait.
    equippingWeaponState = EquippingWeaponState::DRAWING;
    SetIdleType(weapon->GetWeaponData().weaponClass);
}

void AbstractCharacterController::SheatheMeleeWeapon() {
    if (!characterComponent || characterComponent->IsDead() || !characterComponent->HasCurrentMeleeWeapon()) return;
    StopRoutines(SHEATHE_ROUTINE);
    StartRoutine(SHEATHE_ROUTINE, SheatheWeaponAnimAndUnwieldWeapon(EQUIPPING_REPEAT));
    animator->SetBool(AnimHashes::DrawSword, false);
    equippingWeaponState = EquippingWeaponState::SHEATHING;
}

Routine AbstractCharacterController::DrawWeaponAnimAndWieldWeapon(float time) {
    for (;;) {
        animator->SetBool(AnimHashes::DrawSword, true);
        co_await Seconds(time);
        // With a wait of 0.5, a weapon that becomes wielded at 0.7 seconds has the bool raised at
        // 0 and 0.5 and lowered at 1.0. Losing the current weapon also ends the loop.
        if (equippingWeaponState != EquippingWeaponState::DRAWING || !characterComponent->HasCurrentMeleeWeapon() ||
            characterComponent->IsCurrentMeleeWeaponWielded()) {
            break;
        }
    }
    animator->SetBool(AnimHashes::DrawSword, false);
}

Routine AbstractCharacterController::SheatheWeaponAnimAndUnwieldWeapon(float time) {
    for (;;) {
        animator->SetBool(AnimHashes::SheatheSword, true);
        co_await Seconds(time);
        if (equippingWeaponState != EquippingWeaponState::SHEATHING || !characterComponent->HasCurrentMeleeWeapon() ||
            !characterComponent->IsCurrentMeleeWeaponWielded()) {
            break;
        }
    }
    animator->SetBool(AnimHashes::SheatheSword, false);
    if (OnSheatheWeapon) OnSheatheWeapon();
}

void AbstractCharacterController::ResetEquippingWeaponState() {
    // NONE matches neither routine, so a running one stops at its next check and does not raise
    // its bool again.
    equippingWeaponState = EquippingWeaponState::NONE;
    animator->SetBool(AnimHashes::DrawSword, false);
    animator->SetBool(AnimHashes::SheatheSword, false);
}

void AbstractCharacterController::SetIdleType(WeaponData::ClassEnum weaponType) {
    // The enum's number goes to the graph twice, as a float and as an integer, so renumbering
    // ClassEnum would change what the graph picks.
    animator->SetFloat(AnimHashes::IdleCombatFloat, static_cast<float>(weaponType));
    animator->SetInteger(AnimHashes::WeaponType, static_cast<int>(weaponType));
}

void AbstractCharacterController::TryToAlternateBetweenMeleeWeapons() {
    if (!IsInCombatAnimation() || !characterComponent) return;
    const Ref<WeaponBase> before = characterComponent->GetCurrentMeleeWeapon();
    characterComponent->AlternateAvailableMeleeWeapon();
    // When the weapon has not changed, the draw animation is not replayed.
    if (characterComponent->GetCurrentMeleeWeapon() == before) return;
    DrawMeleeWeapon();
    UpdateIk();
}

void AbstractCharacterController::OnNewWeaponSet(Ref<WeaponBase> weapon) {
    if (!weapon) return;
    // An attackSpeed of 1.2 and a weapon speed of 0.5 give 0.6.
    animator->SetFloat(AnimHashes::AttackSpeedMultiplier, attackSpeed * weapon->GetWeaponData().speed);
}

void AbstractCharacterController::SetupIk(bool controlActive, float leftHandWeight, float leftElbowWeight) {
    if (!supportsIkControl) return;
    ikControlActive = controlActive;
    ikLeftHandWeight = leftHandWeight;
    ikLeftElbowWeight = leftElbowWeight;
    UpdateIk();
}

void AbstractCharacterController::UpdateIk() {
    if (!ikControlActive) return;
    const Ref<WeaponBase> weapon = characterComponent ? characterComponent->GetCurrentMeleeWeapon() : nullptr;
    if (!weapon) {
        ikControlActive = false;
        return;
    }
    using Class = WeaponData::ClassEnum;
    switch (weapon->GetWeaponData().weaponClass) {
        case Class::TwoHandedSwift: ikLeftHandTarget = ikLeftHandShortTarget; break;
        case Class::Polearm:
        case Class::Spear:
        case Class::TwoHandedBulky: ikLeftHandTarget = ikLeftHandLongTarget; break;
        default:
            // Once switched off here, IK stays off through later weapon changes until SetupIk
            // turns it on again, since UpdateIk returns at once while it is inactive.
            ikControlActive = false;
            ikLeftHandTarget = {};
            break;
    }
}

void AbstractCharacterController::OnIkPass() {
    if (!supportsIkControl || !ikControlActive || !ikLeftHandTarget || !characterComponent ||
        !characterComponent->leftHand) {
        return;
    }
    IkGoal goal{.position = ikLeftHandTarget->Position(),
                .positionWeight = ikLeftHandWeight,
                .rotation = ikLeftHandTarget->Rotation(),
                .rotationWeight = ikLeftHandWeight};
    // The elbow hint is optional; without it the hand's goal still applies.
    if (ikLeftElbowTarget) {
        goal.hint = ikLeftElbowTarget->Position();
        goal.hintWeight = ikLeftElbowWeight;
    }
    ReachFor(characterComponent->leftHand->GetTransform(), goal);
}
