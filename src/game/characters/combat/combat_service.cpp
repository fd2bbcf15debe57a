/*
 * Decides how a blow ends and how much damage that outcome brings. The situation is asked first: a
 * defenceless target, then an attack from behind; only when neither applies do both sides roll,
 * and the margin between them is held against descending thresholds. The outcome then selects how
 * weapon damage is raised or reduced, and toughness is a separate step for the caller. Apart from
 * the tunable numbers nothing is kept between calls, so the outcome has to be passed back in to
 * get its damage.
 */
#include "game/characters/combat/combat_service.h"

#include "game/characters/character_component.h"
#include "game/characters/combat/weapon_base.h"
#include "game/characters/enemy_component.h"

namespace {

constexpr float REAR_MAX_FACING_ANGLE = 60;   // degrees between the two characters' facings
constexpr float REAR_MIN_BEARING_ANGLE = 90;  // degrees off the attacker's facing, seen from the target

int RollPercent() {
    return Random::Range(1, 101);
}

/// Without a blade there is nothing to take the blow on, so it comes through whole.
float DefendedDamage(const Character& defender, float weaponDamage, float divisorFactor) {
    const Ref<WeaponBase> weapon = defender.GetCurrentMeleeWeapon();
    if (!weapon) return weaponDamage;
    // Defence divides the damage: 60 against a defence power of 2 and a weapon defence of 3 leaves
    // 10. A factor of 2 halves the divisor, so 20 comes through. A divisor below 1 raises the
    // damage.
    return weaponDamage / (defender.defencePower * weapon->GetWeaponData().defense / divisorFactor);
}

}  // namespace

void CombatService::Describe(Type<CombatService>& type) {
    type.Field("criticalRange", &CombatService::criticalRange);
    type.Field("hitRange", &CombatService::hitRange);
    type.Field("blockRange", &CombatService::blockRange);
    type.Field("parryRange", &CombatService::parryRange);
    type.Field("rearDamageMultiplyer", &CombatService::rearDamageMultiplyer);
    type.Field("criticalFactor", &CombatService::criticalFactor);
    type.Field("stunDefensePenalty", &CombatService::stunDefensePenalty);
    type.Field("defenseParryPowerFactor", &CombatService::defenseParryPowerFactor);
}

// A raised guard rules this out at once. A weapon in hand protects only against melee; against a
// projectile the target's own trait decides alone.
bool CombatService::IsDefenceless(Ref<CharacterComponent> target, bool isProjectile) {
    if (target->defensiveModeOn) return false;
    if (isProjectile) return !target->canAvoidDefenselessProjectile;
    if (target->HasCurrentMeleeWeapon()) return false;
    return !target->canAvoidDefenselessMelee;
}

// Only an enemy can be killed this way, and only while it neither knows of a foe nor is in its
// reaction time. A target that is no EnemyComponent is logged and counts as aware.
bool CombatService::IsStealthKill(Ref<CharacterComponent> target) {
    if (target->isPlayer) return false;
    const Ref<EnemyComponent> enemy = target.As<EnemyComponent>();
    if (!enemy) {
        Log::Error("[CombatService] Cannot cast {} as EnemyComponent!", target->GetObject().name);
        return false;
    }
    return !enemy->IsAwareOfAnEnemy() && !enemy->onReactionTime;
}

// Both must face roughly the same way, with the attacker looking towards the target. If the target
// faces north and the attacker stands south of it, also facing north, the angles are 0 and 180, so
// it is a rear attack. Standing in front with the same facing gives 0 and 0, and it is not.
bool CombatService::IsRearAttack(Ref<CharacterComponent> actor, Ref<CharacterComponent> target) {
    if (target->defensiveModeOn) return false;
    const Transform& actorTransform = actor->GetTransform();
    const Transform& targetTransform = target->GetTransform();
    const bool facingAlike = Angle(targetTransform.Forward(), actorTransform.Forward()) <= REAR_MAX_FACING_ANGLE;
    const Vec3 toActor = actorTransform.Position() - targetTransform.Position();
    return facingAlike && Angle(actorTransform.Forward(), toActor) > REAR_MIN_BEARING_ANGLE;
}

// Damage 30 against a toughness of 1.5 leaves 20; a toughness below 1 raises it.
float CombatService::ModifyDamageByToughness(float damage, Ref<CharacterComponent> target,
                                             AttackResult /*attackResult*/) {
    return damage / target->toughness;
}

AttackResult CombatService::DefineAttackResult(Ref<CharacterComponent> attacker, Ref<CharacterComponent> defender,
                                               bool isProjectile) const {
    if (IsDefenceless(defender, isProjectile)) {
        return IsStealthKill(defender) ? AttackResult::STEALTH_KILL : AttackResult::DEFENCELESS;
    }
    if (IsRearAttack(attacker, defender)) return AttackResult::REAR;

    const int attackRoll = RollPercent();
    const int defenceRoll = RollPercent();
    const int penalty = defender->IsOverParryNegativeEffect() ? stunDefensePenalty : 0;
    // With an attack of 70 + 10 against a defence of 50 + 20 the margin is 10. The penalty of 25
    // on a defender who was just parried lifts it to 35.
    const int margin = (attackRoll + attacker->baseAttack) - (defenceRoll + defender->baseDefence - penalty);

    // The attacker's bonus lowers the threshold: subtracting 20 from 100 makes a margin of 80
    // critical.
    if (margin >= criticalRange - attacker->attackerCriticalRangeSubtract) return AttackResult::CRITICAL;
    // With the default ranges, a margin of -10 is a block, -45 a parry and -80 a perfect parry.
    // Players never defend by the roll, and an enemy unable to make defensive moves falls through
    // to the last line.
    if (!defender->isPlayer && margin < hitRange) {
        const Ref<EnemyComponent> enemy = defender.As<EnemyComponent>();
        if (!enemy || enemy->CanPerformDefensiveMoves()) {
            if (margin >= blockRange) return AttackResult::BLOCK;
            return margin < parryRange ? AttackResult::PERFECT_PARRY : AttackResult::PARRY;
        }
    }
    // A raised guard still blocks whatever was not critical, however good the attacker's margin.
    return defender->defensiveModeOn ? AttackResult::BLOCK : AttackResult::NORMAL;
}

float CombatService::CalculateFinalDamageAppliedAttackResult(Ref<Character> attacker, Ref<Character> defender,
                                                             AttackResult modifier, float weaponDamage) const {
    switch (modifier) {
        case AttackResult::REAR: return static_cast<float>(rearDamageMultiplyer) * weaponDamage;
        case AttackResult::PARRY:
        case AttackResult::PERFECT_PARRY: return DefendedDamage(*defender, weaponDamage, defenseParryPowerFactor);
        case AttackResult::BLOCK: {
            const float blocked = DefendedDamage(*defender, weaponDamage, 1);
            // A block that Ki cannot pay for reduces nothing: if 60 is blocked down to 10, a Ki of
            // 10 keeps it at 10, but a Ki of 8 lets the full 60 through.
            return blocked > defender->ki ? weaponDamage : blocked;
        }
        case AttackResult::DEFENCELESS: return attacker->attackerOpportunityFactorMultiplier5 * weaponDamage;
        case AttackResult::CRITICAL: return criticalFactor * attacker->attackerCriticalFactorMultiplier * weaponDamage;
        case AttackResult::STEALTH_KILL: return defender->health + 1;
        case AttackResult::NONE:
        case AttackResult::NORMAL: break;
    }
    return weaponDamage;
}

bool CombatService::StrikesDown(const CharacterComponent& attacker, const CharacterComponent& defender) {
    // The threshold is compared with health, not Ki, and health equal to it is not yet low enough.
    return attacker.isOnStrikeDownMode && defender.health < static_cast<float>(attacker.strikeDownModeKiThreshold);
}

float CombatService::DamageOfBlow(CharacterComponent& attacker, CharacterComponent& defender, AttackResult result,
                                  float weaponDamage) const {
    if (StrikesDown(attacker, defender)) return UNLIMITED;
    return CalculateFinalDamageAppliedAttackResult(attacker, defender, result, weaponDamage);
}
