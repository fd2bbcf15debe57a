#pragma once

#include "game/characters/combat/weapon_base.h"

class LongRangeProjectile;

/// A bow, or a stack of things to throw. It holds a projectile from its preparation to the shot.
class LongRangeWeapon : public WeaponBase {
public:
    static constexpr float PROJECTILE_BASE_SPEED = 7;  // units per second

    void OnPreparation();
    /// One frame's share of turning the held projectile.
    void UpdateAiming(Vec3 aimingForward);
    void OnUnpreparation();
    /// The last one of a stack takes the weapon with it.
    void Shoot(Vec3 initialPosition, Vec3 direction);
    bool HasAmmunition();

    Ref<Item> dependenceItem;  // the ammunition found last
    Ref<LongRangeProjectile> longRangeProjectile;

private:
    void Launch(Vec3 initialPosition, Vec3 direction);
    void RunOut();
};
