#pragma once

namespace SpecialAttack {

/// Names a signature move.
enum class SpecialAttackType {
    NONE,
    SWIFT_STRIKES,
    SWIFT_STRIKES_BOSS,
    THRUST,
    THRUST_BOSS,
    SMITE,
    SMITE_BOSS,
    SPIN,
    SPIN_BOSS,
    SMASH,
};

/// How a move's hit event finds its targets. Only the weapon's reach and the area are found there.
enum class SpecialAttackHitDetection { NONE, MELEE_STRIKE, MISSILE_STRIKE, AREA_DAMAGE };

}  // namespace SpecialAttack
