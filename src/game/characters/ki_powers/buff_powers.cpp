/*
 * Gives the owner timed boosts. Each routine reads its tables at level - 1, changes the owner's
 * values, shows the HUD icon, waits out the duration, reverses the change if the owner still
 * exists and destroys the power's object. AttachOwner must come before Execute, because the
 * routines use the owner's components untested until the first wait. TigerSlice also listens to
 * the owner's controller and strikes from that event, separately from its routine.
 */
#include "game/characters/ki_powers/buff_powers.h"

#include "engine/physics/physics.h"
#include "game/characters/character_component.h"
#include "game/characters/combat/melee_weapon.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/core/kavrel_collision.h"
#include "game/input_camera/effects/tween_alpha_component.h"

namespace KiPowers {

// TigerSlice.

void TigerSlice::Describe(Type<TigerSlice>& type) {
    type.Base<KiPowerBase>();
    type.Field("duration", &TigerSlice::duration);
    type.Field("damagePercent", &TigerSlice::damagePercent);
    type.Field("extraAttackAngleRange", &TigerSlice::extraAttackAngleRange);
    type.Field("tweenKiEffect", &TigerSlice::tweenKiEffect);
}

void TigerSlice::AttachOwner(Ref<SceneObject> newOwner) {
    // The base call comes first because it fills ownerController, which the subscription needs.
    KiPowerBase::AttachOwner(newOwner);
    if (ownerController) ownerController->OnParryChanceOver.Add(this, &TigerSlice::CharacterAttackParryChanceOver);
}

// Unsubscribes so that the controller does not call into a destroyed power; the owner may already
// be gone by then.
void TigerSlice::OnDestroy() {
    if (ownerController) ownerController->OnParryChanceOver.Remove(this, &TigerSlice::CharacterAttackParryChanceOver);
}

float TigerSlice::GetDamage(AttackResult attackResult) const {
    if (!ownerCharacter) return 0;
    // At level 2 the second factor applies: a weapon damage of 40 with a factor of 0.5 gives 20. A
    // level without an entry throws from at().
    return ownerCharacter->GetCurrentMeleeWeaponDamage(attackResult) * damagePercent.at(level - 1);
}

// Bound from AttachOwner to OnDestroy, this goes on cutting through the grace time. With a
// duration of 10 seconds the wider angle ends at 10, but the cuts end with the object at 12.
void TigerSlice::CharacterAttackParryChanceOver() {
    if (!ownerCharacter) return;
    const Ref<MeleeWeapon> weapon = ownerCharacter->GetCurrentMeleeWeapon().As<MeleeWeapon>();
    if (!weapon) return;
    const std::vector<Ref<Collider>> colliders =
        Physics::OverlapSphere(ownerCharacter->GetTransform().Position(), ownerCharacter->GetMeleeAttackRange(),
                               KavrelCollision::AllCharactersLayer);
    std::vector<Ref<CharacterComponent>> struck;  // a body of several colliders is cut once
    for (const Ref<Collider>& collider : colliders) {
        if (!collider) continue;
        const Ref<CharacterComponent> other = collider->GetObject().GetComponent<CharacterComponent>();
        // The sphere is centred on the owner, so his own collider can be among the results and has
        // to be rejected here.
        if (!other || other == ownerCharacter || ownerCharacter->HasLockTargetOf(other)) continue;
        if (std::ranges::find(struck, other) != struck.end()) continue;
        if (!other->IsCharacterHostile(ownerCharacter)) continue;
        if (!weapon->IsWithinAngleRangeOfCurrentAttackDirection(other->GetTransform())) continue;
        // Recorded only after every test has passed, and before the strike, so another collider of
        // the same body is skipped by the search above.
        struck.push_back(other);
        Strike(other, 0);
    }
}

Routine TigerSlice::RoutineExecute() {
    const int index = level - 1;
    PlayEffect(tweenKiEffect, true);
    // Started as a separate routine so that its delay runs alongside the duration. With a duration
    // of 10 the effect begins to fade at 3 seconds, while the buff lasts 7 more.
    StartRoutine(StopKiFxRoutine({tweenKiEffect}));
    // Added rather than assigned, so overlapping instances sum: 10 and 20 degrees make 30, and 20
    // remain when the first ends.
    ownerCharacter->extraAttackAngleRange += extraAttackAngleRange.at(index);
    ShowOnHud(static_cast<float>(duration.at(index)));
    co_await Seconds(static_cast<float>(duration.at(index)));
    // The owner may have been destroyed during the wait, so he is tested again before the undo.
    if (ownerCharacter) ownerCharacter->extraAttackAngleRange -= extraAttackAngleRange.at(index);
    // The buff is already undone; the object lingers so that the fade has time to play. With a
    // duration of 2 the fade starts at 3 seconds and the object goes at 4.
    co_await Seconds(BUFF_GRACE_TIME);
    Destroy(GetObject());
}

// Executioner.

void Executioner::Describe(Type<Executioner>& type) {
    type.Base<KiPowerBase>();
    type.Field("duration", &Executioner::duration);
    type.Field("criticalRangeSubtract", &Executioner::criticalRangeSubtract);
    type.Field("criticalFactorMultiplier", &Executioner::criticalFactorMultiplier);
    type.Field("tweenAlphaKiEffect", &Executioner::tweenAlphaKiEffect);
    type.Field("brokenEffect", &Executioner::brokenEffect);
}

void Executioner::OnDestroy() {
    // Faded out long before, it would otherwise stay in the world for good.
    if (brokenEffect) Destroy(brokenEffect->GetObject());
}

Routine Executioner::RoutineExecute() {
    const int index = level - 1;
    // The broken ground stays where the blow was called; the fade below still reaches it there.
    if (brokenEffect) brokenEffect->GetObject().SetParent({});
    PlayEffect(tweenAlphaKiEffect, true);
    StartRoutine(StopKiAndBrokenFxRoutine());
    ownerCharacter->attackerCriticalRangeSubtract += criticalRangeSubtract.at(index);
    // A base factor of 1.5 doubled here becomes 3, and dividing by the same entry brings back 1.5.
    // A zero entry would wipe the value out, and no division could restore it.
    ownerCharacter->attackerCriticalFactorMultiplier *= criticalFactorMultiplier.at(index);
    ShowOnHud(duration.at(index));
    co_await Seconds(duration.at(index));
    if (ownerCharacter) {
        ownerCharacter->attackerCriticalRangeSubtract -= criticalRangeSubtract.at(index);
        ownerCharacter->attackerCriticalFactorMultiplier /= criticalFactorMultiplier.at(index);
    }
    co_await Seconds(BUFF_GRACE_TIME);
    Destroy(GetObject());
}

// FallingLeafs.

void FallingLeafs::Describe(Type<FallingLeafs>& type) {
    type.Base<KiPowerBase>();
    type.Field("duration", &FallingLeafs::duration);
    type.Field("attackSpeedMultiplier", &FallingLeafs::attackSpeedMultiplier);
    type.Field("moveSpeedMultiplier", &FallingLeafs::moveSpeedMultiplier);
}

Routine FallingLeafs::RoutineExecute() {
    const int index = level - 1;
    // Both factors are kept in locals, so the undo divides by exactly what was multiplied in.
    const float attack = attackSpeedMultiplier.at(index);
    const float move = moveSpeedMultiplier.at(index);
    ownerController->attackSpeed *= attack;
    ownerController->SetNormalMoveSpeed(ownerController->GetNormalMoveSpeed() * move);
    ownerController->SetCombatMoveSpeed(ownerController->GetCombatMoveSpeed() * move);
    ShowOnHud(duration.at(index));
    co_await Seconds(duration.at(index));
    if (ownerController) {
        ownerController->attackSpeed /= attack;
        // Divides the current speed instead of restoring a saved one, which preserves changes made
        // meanwhile. A speed of 4 raised by 1.5 to 6 and doubled elsewhere to 12 comes back as 8,
        // keeping the doubling.
        ownerController->SetNormalMoveSpeed(ownerController->GetNormalMoveSpeed() / move);
        ownerController->SetCombatMoveSpeed(ownerController->GetCombatMoveSpeed() / move);
    }
    Destroy(GetObject());
}

// KoiStrenght.

void KoiStrenght::Describe(Type<KoiStrenght>& type) {
    type.Base<KiPowerBase>();
    type.Field("duration", &KoiStrenght::duration);
    type.Field("attackPowerMultiplier", &KoiStrenght::attackPowerMultiplier);
    type.Field("graphicObject", &KoiStrenght::graphicObject);
    type.Field("tweenAlphaCarpa1", &KoiStrenght::tweenAlphaCarpa1);
    type.Field("tweenAlphaCarpa2", &KoiStrenght::tweenAlphaCarpa2);
    type.Field("tweenAlphaKiParticleEffect", &KoiStrenght::tweenAlphaKiParticleEffect);
}

void KoiStrenght::OnLateFrame() {
    // Written anew each late frame, this overrides any turn that the graphic has picked up since
    // the last one.
    if (graphicObject) graphicObject->GetTransform().SetRotation(Quat(1, 0, 0, 0));
}

Routine KoiStrenght::RoutineExecute() {
    const int index = level - 1;
    // Unassigned effects may stay in the list, because PlayEffect skips empty ones.
    const std::vector<Ref<TweenAlphaComponent>> effects{tweenAlphaCarpa1, tweenAlphaCarpa2, tweenAlphaKiParticleEffect};
    for (const Ref<TweenAlphaComponent>& effect : effects) PlayEffect(effect, true);
    StartRoutine(StopKiFxRoutine(effects));
    ownerCharacter->attackPowerModifier *= attackPowerMultiplier.at(index);
    ShowOnHud(duration.at(index));
    co_await Seconds(duration.at(index));
    if (ownerCharacter) ownerCharacter->attackPowerModifier /= attackPowerMultiplier.at(index);
    co_await Seconds(BUFF_GRACE_TIME);
    Destroy(GetObject());
}

// StrikeDown.

void StrikeDown::Describe(Type<StrikeDown>& type) {
    type.Base<KiPowerBase>();
    type.Field("duration", &StrikeDown::duration);
    type.Field("enemiesKiThreshold", &StrikeDown::enemiesKiThreshold);
    type.Field("tweenAlphaKiEffect", &StrikeDown::tweenAlphaKiEffect);
}

Routine StrikeDown::RoutineExecute() {
    const int index = level - 1;
    PlayEffect(tweenAlphaKiEffect, true);
    StartRoutine(StopKiFxRoutine({tweenAlphaKiEffect}));
    ownerCharacter->isOnStrikeDownMode = true;
    // Assigned, not accumulated: if a second instance starts with 30 while one with 20 is running,
    // the threshold becomes 30.
    ownerCharacter->strikeDownModeKiThreshold = enemiesKiThreshold.at(index);
    ShowOnHud(duration.at(index));
    co_await Seconds(duration.at(index));
    if (ownerCharacter) {
        ownerCharacter->isOnStrikeDownMode = false;
        ownerCharacter->strikeDownModeKiThreshold = 0;
    }
    co_await Seconds(BUFF_GRACE_TIME);
    Destroy(GetObject());
}

// FoxWits and NoMind.

void FoxWits::Describe(Type<FoxWits>& type) {
    type.Base<KiPowerBase>();
    type.Field("duration", &FoxWits::duration);
    type.Field("defencePowerMultiplier", &FoxWits::defencePowerMultiplier);
    type.Field("tweenAlphaKiEffect", &FoxWits::tweenAlphaKiEffect);
}

Routine FoxWits::RoutineExecute() {
    const int index = level - 1;
    PlayEffect(tweenAlphaKiEffect, true);
    StartRoutine(StopKiFxRoutine({tweenAlphaKiEffect}));
    // The flag does not count instances, whereas the defence factor below multiplies up and is
    // divided out per instance.
    ownerCharacter->isOnAutomaticBlockMode = true;
    ownerCharacter->defencePower *= defencePowerMultiplier.at(index);
    ShowOnHud(duration.at(index));
    co_await Seconds(duration.at(index));
    if (ownerCharacter) {
        ownerCharacter->defencePower /= defencePowerMultiplier.at(index);
        ownerCharacter->isOnAutomaticBlockMode = false;
    }
    co_await Seconds(BUFF_GRACE_TIME);
    Destroy(GetObject());
}

// Adds no fields or routine, so it runs the routine of FoxWits, and its flag and defence factor
// act on the same owner values.
void NoMind::Describe(Type<NoMind>& type) {
    type.Base<FoxWits>();
}

}  // namespace KiPowers
