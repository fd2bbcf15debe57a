#pragma once

#include "engine/core.h"
#include "game/characters/combat/attack_result.h"
#include "game/ui/framework/hud/hud_types.h"

class AbstractCharacterController;
class CharacterComponent;

namespace KiPowers {
class KiPowerBase;
}
namespace SpecialAttack {
class SpecialAttackBase;
}

/// Applies one hit. Every damaging contact in the game comes through here.
class CombatAnimationController : public Component, public Singleton<CombatAnimationController> {
public:
    enum class AttackType { COMBAT, KIPOWER, SPECIAL_ATTACK };

    static void Describe(Type<CombatAnimationController>& type);

    /// Gives the final result, `NONE` for a target that was dead already. A `projectileDamage` above 0 marks a
    /// projectile. Unless it is a Ki power's hit, the target must have defined its result for this attacker before.
    AttackResult ApplyAttackHitEffects(Ref<AbstractCharacterController> actorController,
                                       Ref<AbstractCharacterController> targetController,
                                       Ref<KiPowers::KiPowerBase> kiPower, float stunDurationToApplyInTheTarget,
                                       float projectileDamage,
                                       Ref<SpecialAttack::SpecialAttackBase> specialAttack) const;
    /// Before toughness.
    float DefineCombatDamage(Ref<CharacterComponent> actor, Ref<CharacterComponent> target, AttackResult attackResult,
                             float projectileDamage) const;

    static void DealEquipmentsDurabilityDamage(Ref<CharacterComponent> target);
    /// What the HUD shows over the target of a blow.
    struct Feedback {
        std::string text;
        FloatingTextType type = FloatingTextType::DamegeText;
        CombatSpriteType sprite = CombatSpriteType::NONE;
    };

    /// The damage is written as the nearest whole number, a half going to the even one.
    static Feedback FeedbackForAttack(AttackResult attackResult, const CharacterComponent& target, float damage);
    /// Empty below two hits.
    static std::string ComboHitsText(int comboHits);
    static void DrawUiFeedbackForAttack(AttackResult attackResult, Ref<CharacterComponent> target, float damage);
    static void DrawUiFeedbackForComboHitsCounter(Ref<SceneObject> target, int comboHits);
    /// A red text over someone whose defence gave way or could not be paid for.
    static void DrawWarningText(Ref<SceneObject> target, std::string_view text);

    float kiRecoverBase = 5;  // percent of the attacker's total Ki, regained with every hit
    float dodgeKiCost = 5;    // percent of total Ki

private:
    struct Hit;

    void OnCreate() override { ClaimInstance(); }

    static void SettleResult(Hit& hit);
    static void React(Hit& hit);
    float DamageOf(const Hit& hit) const;
    static void Shake(AttackResult result);
    static void Deal(Hit& hit, float damage);
    static void CountCombo(const Hit& hit);
};
