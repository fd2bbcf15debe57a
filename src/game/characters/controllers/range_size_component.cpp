/*
 * Sizes, shows and colours the ring from weapon and bow events and from the character's lock
 * target. The events set attackRange and the ring's visibility through UpdateRangeSize. Each frame
 * then eases the scale towards attackRange and compares the locked enemy's distance with it. While
 * the ring is hidden, the frame does neither.
 */
#include "game/characters/controllers/range_size_component.h"

#include "engine/render/renderer.h"
#include "game/characters/combat/long_range_weapon.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/enemy_component.h"

namespace {

constexpr Color IN_REACH{1, 0, 0};

}  // namespace

void RangeSizeComponent::OnCreate() {
    meshRenderer = GetComponent<Renderer>();
    characterComponent = GetComponentInParents<CharacterComponent>();
    characterController = GetComponentInParents<AbstractCharacterController>();
    if (characterComponent) {
        UpdateRangeSize(characterComponent->GetCurrentMeleeWeapon());
        // The event brings only the weapon, so the lambda leaves isBow at its default of false.
        characterComponent->OnNewMeleeWeaponSet.Add(this, [this](Ref<WeaponBase> weapon) { UpdateRangeSize(weapon); });
    }
    if (characterController) {
        characterController->OnLongRangePreparationAction.Add(this, &RangeSizeComponent::OnLongRangePreparation);
        characterController->OnClearLongRangeWeapon.Add(this, &RangeSizeComponent::OnUnprepareLongRangeWeapon);
    }
}

// Sets the target size only, and OnFrame does the growing. A bow of range 10 gives 10 + 2 = 12,
// and a melee range of 2 gives 2 + 1.5 = 3.5.
void RangeSizeComponent::UpdateRangeSize(Ref<WeaponBase> weapon, bool isBow) {
    if (!meshRenderer) return;
    const Ref<LongRangeWeapon> bow = isBow ? characterComponent->GetLongRangeWeaponAvailable() : Ref<LongRangeWeapon>();
    if (!weapon || (isBow && !bow)) {
        meshRenderer->SetEnabled(false);
        return;
    }
    attackRange = isBow ? bow->GetWeaponData().range + RANGED_ATTACK_REACH_ADJUSTMENT
                        : characterComponent->GetMeleeAttackRange() + MELEE_ATTACK_STEP_ADJUSTMENT;
    meshRenderer->SetEnabled(true);
}

void RangeSizeComponent::OnLongRangePreparation() {
    const Ref<LongRangeWeapon> bow = characterComponent->GetLongRangeWeaponAvailable();
    // With no bow available this passes null, which hides the ring.
    UpdateRangeSize(bow, true);
}

void RangeSizeComponent::OnUnprepareLongRangeWeapon() {
    if (meshRenderer) meshRenderer->SetEnabled(false);
}

void RangeSizeComponent::OnFrame() {
    if (!characterComponent || !meshRenderer || !meshRenderer->IsEnabled()) return;
    Transform& ring = GetTransform();
    // Closes a share of the remaining gap: with a frame of 0.02 seconds the share is 0.04, so a
    // scale of 1 heading for 3.5 becomes 1.1. The reach test uses attackRange itself and doesn't
    // wait for the ring to grow.
    ring.SetLocalScale(Lerp(ring.LocalScale(), Vec3(attackRange), SCALE_SPEED * Time::Delta()));
    FollowLockTarget();
}

void RangeSizeComponent::FollowLockTarget() {
    const Ref<CharacterComponent> target = characterComponent->LockTarget();
    if (target && target != lockCharacterComponent) {
        // The old enemy's indicator is reset before the pointer moves on, while it can still be
        // reached.
        if (lockEnemyComponent) lockEnemyComponent->ChangeLockTargetIndicatorState(false);
        // Not red for the new one until it is found within reach.
        isEnemyOnRange = false;
        meshRenderer->GetMaterial().SetColor(Color::WHITE);
        lockCharacterComponent = target;
        lockEnemyComponent = target.As<EnemyComponent>();
    }
    // A target that is not an EnemyComponent leaves lockEnemyComponent null, so the ring stays
    // white for it.
    if (!target || !lockEnemyComponent) {
        isEnemyOnRange = false;
        meshRenderer->GetMaterial().SetColor(Color::WHITE);
        return;
    }
    // Squares spare the root: a reach of 3.5 is compared as 12.25. An enemy exactly at the edge is
    // out of reach.
    const float sqrDistance = SqrDistance(lockEnemyComponent->GetTransform().Position(), GetTransform().Position());
    SetEnemyOnRange(sqrDistance < attackRange * attackRange);
}

// Only a change gets past the first line, so material and indicator aren't set anew in each frame.
// The caller has made sure that lockEnemyComponent is set.
void RangeSizeComponent::SetEnemyOnRange(bool onRange) {
    if (onRange == isEnemyOnRange) return;
    isEnemyOnRange = onRange;
    meshRenderer->GetMaterial().SetColor(onRange ? IN_REACH : Color::WHITE);
    lockEnemyComponent->ChangeLockTargetIndicatorState(onRange);
}
