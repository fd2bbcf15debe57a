#pragma once

#include "engine/core.h"

class AbstractCharacterController;
class CharacterComponent;
class EnemyComponent;
class Renderer;
class WeaponBase;

/// A ring of radius 1 under a character. It grows to his reach, and turns red while the locked enemy is within it.
class RangeSizeComponent : public Component {
public:
    static constexpr float SCALE_SPEED = 2;
    static constexpr float RANGED_ATTACK_REACH_ADJUSTMENT = 2;
    static constexpr float MELEE_ATTACK_STEP_ADJUSTMENT = 1.5f;  // the lunge

    /// Without a weapon the ring is hidden.
    void UpdateRangeSize(Ref<WeaponBase> weapon, bool isBow = false);
    void OnLongRangePreparation();
    void OnUnprepareLongRangeWeapon();

    float attackRange = 0;  // the reach, and the ring's radius
    bool isEnemyOnRange = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    void FollowLockTarget();
    void SetEnemyOnRange(bool onRange);

    Ref<CharacterComponent> characterComponent;
    Ref<AbstractCharacterController> characterController;
    Ref<Renderer> meshRenderer;
    Ref<CharacterComponent> lockCharacterComponent;  // the lock target seen last
    Ref<EnemyComponent> lockEnemyComponent;
};
