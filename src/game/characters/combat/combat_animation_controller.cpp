/*
 * Carries one blow from contact to consequences. A Hit record is filled by the entry method and
 * passed through fixed steps: settle the result, let both sides react, work out the damage, take
 * it from health or Ki, then show it and count the combo. The order matters, because later steps
 * read what earlier ones wrote into the record, and a block that gives way changes the result
 * halfway. The rules for damage come from CombatService, while HUD, camera and rewards are
 * optional and skipped when absent.
 */
#include "game/characters/combat/combat_animation_controller.h"

#include <cmath>

#include "game/characters/character_component.h"
#include "game/characters/combat/armor.h"
#include "game/characters/combat/combat_service.h"
#include "game/characters/combat/weapon_base.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/ki_powers/ki_power_base.h"
#include "game/characters/special_attacks/special_attack_base.h"
#include "game/core/game_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/input_camera/camera/camera_shake_presets.h"
#include "game/items/equipment_manager.h"
#include "game/services/rewards/timed_reward_manager.h"
#include "game/ui/framework/hud/hud_manager.h"

namespace {

constexpr float PERFECT_PARRY_STUN = 4;  // seconds on the attacker
constexpr float SKILL_STUN = 3;          // seconds, when the attacker's stun skill comes up
// Sets the combo text apart from the damage text, which is drawn over the same target at offset 0.
constexpr float COMBO_TEXT_OFFSET = 0.08f;
constexpr Color WARNING_COLOR{0.9f, 0.12f, 0.1f};

/// The nearest whole number, a half going to the even one. A blow without limit reads as what it is.
std::string DamageText(float damage) {
    // Infinity has to be caught before the cast, since converting it to an integer is undefined.
    // With the default rounding mode 2.5 reads as 2 and 3.5 as 4.
    if (std::isinf(damage)) return "Deathblow!";
    return fmt::format("{}", static_cast<long long>(std::nearbyint(damage)));
}

void ShowText(Ref<SceneObject> target, std::string_view text, FloatingTextType type, float offsetY = 0) {
    if (HudManager::instance) HudManager::instance->CreateFloatingText(target, text, type, offsetY, false);
}

// Takes one point of durability from the melee weapon in hand; an unarmed character has nothing to
// wear.
void WearWeapon(const CharacterComponent& character) {
    if (const Ref<WeaponBase> weapon = character.GetCurrentMeleeWeapon()) weapon->DealDurabilityDamage(1);
}

}  // namespace

// The working record of one blow. It holds references to the controllers and characters, so it
// must not outlive the call that builds it. `stun` starts as the caller's value and may be
// replaced by a skill or special attack; `result` stays NONE until SettleResult has run, and Deal
// may still rewrite it.
struct CombatAnimationController::Hit {
    AbstractCharacterController& actorController;
    AbstractCharacterController& targetController;
    CharacterComponent& attacker;
    CharacterComponent& target;
    Ref<KiPowers::KiPowerBase> kiPower;
    Ref<SpecialAttack::SpecialAttackBase> specialAttack;
    AttackType type = AttackType::COMBAT;
    float projectileDamage = 0;
    float stun = 0;
    AttackResult result = AttackResult::NONE;

    bool IsMelee() const { return projectileDamage <= 0; }
};

void CombatAnimationController::Describe(Type<CombatAnimationController>& type) {
    type.Field("kiRecoverBase", &CombatAnimationController::kiRecoverBase);
    type.Field("dodgeKiCost", &CombatAnimationController::dodgeKiCost);
}

// Both controllers must be set and have a character component, as they are dereferenced without a
// check. The returned result is the one left after Deal, so a caller can see NORMAL for a blow
// that was first settled as a block.
AttackResult CombatAnimationController::ApplyAttackHitEffects(
    Ref<AbstractCharacterController> actorController, Ref<AbstractCharacterController> targetController,
    Ref<KiPowers::KiPowerBase> kiPower, float stunDurationToApplyInTheTarget, float projectileDamage,
    Ref<SpecialAttack::SpecialAttackBase> specialAttack) const {
    CharacterComponent& target = *targetController->GetCharacterComponent();
    // A body takes no further blows: leaving here keeps a second hit from reporting the same kill
    // again or giving the attacker Ki.
    if (target.IsDead()) return AttackResult::NONE;
    // A Ki power takes precedence if a special attack is passed as well. With neither it is a
    // COMBAT blow, and that includes ordinary projectiles.
    Hit hit{.actorController = *actorController,
            .targetController = *targetController,
            .attacker = *actorController->GetCharacterComponent(),
            .target = target,
            .kiPower = kiPower,
            .specialAttack = specialAttack,
            .type = kiPower         ? AttackType::KIPOWER
                    : specialAttack ? AttackType::SPECIAL_ATTACK
                                    : AttackType::COMBAT,
            .projectileDamage = projectileDamage,
            .stun = stunDurationToApplyInTheTarget};

    SettleResult(hit);
    React(hit);
    // This roll comes after React and replaces the stun the caller passed in; if it fails, that
    // stun stands. The type check comes first because only a special attack is sure to have the
    // pointer set.
    if (hit.type == AttackType::SPECIAL_ATTACK && Random::Value() < specialAttack->GetStunChance()) {
        hit.stun = specialAttack->GetStunDuration();
    }

    // Armour wears by the damage before toughness, while the target pays the amount after it. With
    // damage 30 and toughness 1.5, the armour is charged 30 and the target 20.
    const float damage = DamageOf(hit);
    if (const Ref<Armor> armor = target.GetArmor()) armor->DealDurabilityDamage(damage);
    const float finalDamage = CombatService::ModifyDamageByToughness(damage, target, hit.result);

    // The shake has to come before Deal: a block that fails still shakes as a defended hit, while
    // the text and the combo below see it as NORMAL.
    Shake(hit.result);
    Deal(hit, finalDamage);
    hit.targetController.ReceiveAttack(hit.stun, hit.attacker);
    DrawUiFeedbackForAttack(hit.result, target, finalDamage);
    if (target.IsDead()) {
        hit.targetController.Die();
        if (GameManager::instance) GameManager::instance->NotifyKill(actorController, targetController, false, false);
    }
    // A share of the attacker's total, whatever the result was: at 5 percent, a total of 200 gives
    // back 10.
    hit.attacker.AddKi(kiRecoverBase / 100 * hit.attacker.totalKi);
    if (hit.type == AttackType::COMBAT) CountCombo(hit);
    return hit.result;
}

// Decides the result from what the target is doing now, and falls back on the result stored for
// this attacker beforehand. A Ki power skips all of this, so it can be neither blocked nor
// parried.
void CombatAnimationController::SettleResult(Hit& hit) {
    if (hit.type == AttackType::KIPOWER) {
        hit.result = AttackResult::NORMAL;
        return;
    }
    // The first match wins, so a target able to do both kinds of parry gets the perfect one.
    // Projectiles are stopped by a raised guard only if the target can block them, and the two
    // parry checks are for melee alone. The automatic block has no such limit.
    SceneObject& attackerObject = hit.attacker.GetObject();
    // NOLINTNEXTLINE(bugprone-branch-clone): a guard comes before a parry, and a parry before the automatic block
    if (hit.targetController.IsDefending() && (hit.IsMelee() || hit.target.canBlockProjectile)) {
        hit.result = AttackResult::BLOCK;
    } else if (hit.IsMelee() && hit.target.CanPerfectParry(attackerObject)) {
        hit.result = AttackResult::PERFECT_PARRY;
    } else if (hit.IsMelee() && hit.target.CanParry(attackerObject)) {
        hit.result = AttackResult::PARRY;
    } else if (hit.targetController.CanAutomaticBlock()) {
        hit.result = AttackResult::BLOCK;
    } else {
        hit.result = hit.target.GetPreDefinedAttackedResult(hit.attacker);
    }
    // A defence that the special attack does not allow becomes a plain hit; a refused parry does
    // not fall back to a block.
    if (hit.type == AttackType::SPECIAL_ATTACK) {
        if (IsParry(hit.result) && !hit.specialAttack->CanBeParried()) hit.result = AttackResult::NORMAL;
        if (hit.result == AttackResult::BLOCK && !hit.specialAttack->CanBeBlocked()) hit.result = AttackResult::NORMAL;
    }
    // NONE would match no case in the later steps, so a result that was never defined is logged
    // and treated as a plain hit.
    if (hit.result == AttackResult::NONE) {
        Log::Warning("[CombatAnimationController] attackResult should not be NONE on ApplyAttackHitEffects function.");
        hit.result = AttackResult::NORMAL;
    }
}

// Applies what the result means for the two fighters before any damage is worked out. A parry
// punishes the attacker, and only a perfect one stuns him as well. Defended blows return early, so
// they never reach the stun skill below.
void CombatAnimationController::React(Hit& hit) {
    switch (hit.result) {
        case AttackResult::BLOCK:
            hit.targetController.DefendHit(hit.actorController);
            WearWeapon(hit.target);
            return;
        case AttackResult::PERFECT_PARRY:
            hit.actorController.GotParried();
            hit.actorController.ApplyStunEffect(PERFECT_PARRY_STUN);
            return;
        case AttackResult::PARRY: hit.actorController.GotParried(); return;
        default: break;
    }
    WearWeapon(hit.target);
    // The skill stun needs an ordinary blow with a NORMAL result on a target not already stunned,
    // so a stun cannot be renewed by this skill while it lasts.
    if (hit.type == AttackType::COMBAT && hit.result == AttackResult::NORMAL && !hit.targetController.IsStunned() &&
        Random::Range(1, 101) < hit.attacker.skillStun) {
        hit.stun = SKILL_STUN;
    }
}

// A Ki power brings its own damage and bypasses the weapon rules. A special attack scales the
// ordinary damage: 40 with a multiplier of 1.5 gives 60.
float CombatAnimationController::DamageOf(const Hit& hit) const {
    switch (hit.type) {
        case AttackType::KIPOWER: return hit.kiPower->GetDamage(hit.result);
        case AttackType::SPECIAL_ATTACK:
            return DefineCombatDamage(hit.attacker, hit.target, hit.result, hit.projectileDamage) *
                   hit.specialAttack->GetDamageMultiplier();
        case AttackType::COMBAT: break;
    }
    return DefineCombatDamage(hit.attacker, hit.target, hit.result, hit.projectileDamage);
}

float CombatAnimationController::DefineCombatDamage(Ref<CharacterComponent> actor, Ref<CharacterComponent> target,
                                                    AttackResult attackResult, float projectileDamage) const {
    const bool isMelee = projectileDamage <= 0;
    // A player's melee damage is read from what the target has stored for him, so neither the
    // strike-down check nor the result passed in plays a part here.
    if (isMelee && actor->isPlayer) return target->GetPreDefinedDamage(actor);
    // Before the weapon is weighed: an unarmed finisher has no blade to ask.
    if (CombatService::StrikesDown(*actor, *target)) return UNLIMITED;
    const float weaponDamage = isMelee ? actor->GetCurrentMeleeWeaponDamage(attackResult) : projectileDamage;
    // Without the service no modifier applies, and the weapon's or projectile's own damage stands.
    if (!CombatService::instance) return weaponDamage;
    return CombatService::instance->CalculateFinalDamageAppliedAttackResult(actor, target, attackResult, weaponDamage);
}

void CombatAnimationController::Shake(AttackResult result) {
    if (!CameraShaker::instance) return;
    // While time runs at another speed than normal, the camera is left still.
    if (TimeScaleManager::instance && !TimeScaleManager::instance->IsCurrentlyOnNormalSpeedType()) return;
    switch (result) {
        case AttackResult::PARRY:
        case AttackResult::PERFECT_PARRY:
        case AttackResult::BLOCK: CameraShaker::instance->Shake(CameraShakePresets::DefendedHit()); return;
        case AttackResult::CRITICAL: CameraShaker::instance->Shake(CameraShakePresets::PowerfulHit()); return;
        case AttackResult::NORMAL: CameraShaker::instance->Shake(CameraShakePresets::NormalHit()); return;
        // Rear attacks, stealth kills and blows on the defenceless do not shake the camera.
        default: return;
    }
}

// Decides whether Ki or health pays. A parry costs only Ki, even when there is less of it than the
// damage. A block holds while Ki covers the damage: with damage 30, a Ki of 30 holds and a Ki of
// 20 gives way.
void CombatAnimationController::Deal(Hit& hit, float damage) {
    CharacterComponent& target = hit.target;
    const bool canBreakDefensiveMode = hit.type != AttackType::COMBAT;
    if (IsParry(hit.result) || (hit.result == AttackResult::BLOCK && target.ki >= damage)) {
        target.SubtractKi(damage);
        return;
    }
    // The guard gives way: it is lowered, and the blow costs equipment, health and Ki alike.
    // Rewriting the result makes the text show the damage and the combo count it as landed.
    if (hit.result == AttackResult::BLOCK) {
        DrawWarningText(target.GetObject(), "Defense Failed!");
        hit.targetController.SetDefense(false);
        DealEquipmentsDurabilityDamage(target);
        target.DealDamage(damage, hit.attacker.GetObject(), canBreakDefensiveMode);
        target.SubtractKi(damage);
        hit.result = AttackResult::NORMAL;
        return;
    }
    DealEquipmentsDurabilityDamage(target);
    target.DealDamage(damage, hit.attacker.GetObject(), canBreakDefensiveMode);
}

// A defended blow ends the attacker's run and any other extends it. It must run after Deal, so
// that a broken guard counts as a landed hit.
void CombatAnimationController::CountCombo(const Hit& hit) {
    CharacterComponent& attacker = hit.attacker;
    if (IsDefended(hit.result)) {
        attacker.ClearHitsCounter();
    } else {
        attacker.RegisterAttackHit();
    }
    DrawUiFeedbackForComboHitsCounter(hit.target.GetObject(), attacker.comboHitsCounter);
    const AttackResult result = hit.result;
    // Only these three results reset the target's strike counter; rear attacks and stealth kills
    // leave it as it is.
    if (result == AttackResult::NORMAL || result == AttackResult::DEFENCELESS || result == AttackResult::CRITICAL) {
        hit.target.ClearStrikeCounter();
    }
}

// Takes one point from the item in the first helm, shoulder and armour slot, and drops what has
// broken. The weapon loses nothing here, since its wear is charged elsewhere, but it is dropped if
// that wear broke it.
void CombatAnimationController::DealEquipmentsDurabilityDamage(Ref<CharacterComponent> target) {
    const Ref<EquipmentManager> equipment = target->equipment;
    if (!equipment) return;
    const auto firstItemOf = [&](ItemData::SlotTypeEnum slotType) -> Ref<Item> {
        const std::vector<int> slots = equipment->GetSlotsAbleToHoldItem(slotType, false);
        // A character may have no slot of this kind, and then an empty reference stands for no
        // item.
        return slots.empty() ? Ref<Item>() : equipment->GetItemAt(slots.front());
    };
    using Slot = ItemData::SlotTypeEnum;
    for (const Slot worn : {Slot::Helm, Slot::Shoulder, Slot::Armor}) {
        const Ref<Item> item = firstItemOf(worn);
        // What never wears has no record of it, and is left as it is.
        if (!item || !item->attritionData) continue;
        AttritionData& attrition = *item->attritionData;
        attrition.SetCurrentDurability(attrition.GetCurrentDurability() - 1);
        item->DropBrokenItem();
    }
    if (const Ref<Item> weapon = firstItemOf(Slot::Weapon)) weapon->DropBrokenItem();
}

CombatAnimationController::Feedback CombatAnimationController::FeedbackForAttack(AttackResult attackResult,
                                                                                 const CharacterComponent& target,
                                                                                 float damage) {
    const std::string number = DamageText(damage);
    switch (attackResult) {
        case AttackResult::REAR: return {"Rear Attack!\n" + number};
        case AttackResult::PARRY: return {"Parry!", FloatingTextType::Parry};
        case AttackResult::PERFECT_PARRY: return {"Perfect Parry!", FloatingTextType::Parry};
        case AttackResult::BLOCK: return {"Block!"};
        case AttackResult::DEFENCELESS: return {"Defenseless!\n" + number};
        case AttackResult::CRITICAL: return {number, FloatingTextType::DamegeText, CombatSpriteType::Critical};
        case AttackResult::STEALTH_KILL: return {number, FloatingTextType::DamegeText, CombatSpriteType::StealthKill};
        default: break;
    }
    // A plain hit lands here, and reads as a counter attack while the target still suffers from
    // having been parried.
    return {target.IsOverParryNegativeEffect() ? "Counter Attack!\n" + number : number};
}

std::string CombatAnimationController::ComboHitsText(int comboHits) {
    if (comboHits < 2) return {};
    // Two hits give "2 hits", and three or more add the ultra combo.
    return comboHits == 2 ? fmt::format("{} hits", comboHits) : fmt::format("{} hits! Ultra combo!", comboHits);
}

void CombatAnimationController::DrawUiFeedbackForAttack(AttackResult attackResult, Ref<CharacterComponent> target,
                                                        float damage) {
    // Leaving here without a HUD also skips the stealth task step at the end, which hangs on the
    // chosen sprite.
    if (!HudManager::instance) return;
    SceneObject& object = target->GetObject();
    const Feedback feedback = FeedbackForAttack(attackResult, *target, damage);
    ShowText(object, feedback.text, feedback.type);
    if (feedback.sprite != CombatSpriteType::NONE) HudManager::instance->CreateCombateSprite(object, feedback.sprite);
    if (feedback.sprite == CombatSpriteType::StealthKill) {
        if (const Ref<TimedRewardManager> rewards = TimedRewardManager::instance) rewards->TriggerStealthTaskStep();
    }
}

void CombatAnimationController::DrawUiFeedbackForComboHitsCounter(Ref<SceneObject> target, int comboHits) {
    const std::string text = ComboHitsText(comboHits);
    if (!text.empty()) ShowText(target, text, FloatingTextType::Parry, COMBO_TEXT_OFFSET);
}

void CombatAnimationController::DrawWarningText(Ref<SceneObject> target, std::string_view text) {
    if (HudManager::instance)
        HudManager::instance->CreateFloatingText(target, text, WARNING_COLOR, FloatingTextType::Parry, 0, false);
}
