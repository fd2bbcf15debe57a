#pragma once

#include "engine/core.h"
#include "game/characters/combat/attack_result.h"

class Character;
class CharacterComponent;

/// The rules of a hit: what becomes of a blow, and the damage that comes to. It keeps no state.
class CombatService : public Component, public Singleton<CombatService> {
public:
    using AttackResult = ::AttackResult;

    static void Describe(Type<CombatService>& type);

    static bool IsDefenceless(Ref<CharacterComponent> target, bool isProjectile);
    static bool IsStealthKill(Ref<CharacterComponent> target);
    static bool IsRearAttack(Ref<CharacterComponent> actor, Ref<CharacterComponent> target);
    static float ModifyDamageByToughness(float damage, Ref<CharacterComponent> target, AttackResult attackResult);
    /// The attacker's strike-down power finishes a defender whose health is below its threshold.
    static bool StrikesDown(const CharacterComponent& attacker, const CharacterComponent& defender);

    /// The situation decides first; failing that, a roll of both sides.
    AttackResult DefineAttackResult(Ref<CharacterComponent> attacker, Ref<CharacterComponent> defender,
                                    bool isProjectile) const;
    /// Before toughness.
    float CalculateFinalDamageAppliedAttackResult(Ref<Character> attacker, Ref<Character> defender,
                                                  AttackResult modifier, float weaponDamage) const;
    /// The same, but without limit when the attacker's strike-down power finishes a weakened defender.
    float DamageOfBlow(CharacterComponent& attacker, CharacterComponent& defender, AttackResult result,
                       float weaponDamage) const;

private:
    void OnCreate() override { ClaimInstance(); }

    // The margins of the roll, from the attacker's best to his worst.
    int criticalRange = 100;
    int hitRange = 0;
    int blockRange = -25;
    int parryRange = -75;

    int rearDamageMultiplyer = 5;
    float criticalFactor = 1;
    int stunDefensePenalty = 25;  // off the roll of a defender who was just parried
    float defenseParryPowerFactor = 1;
};
