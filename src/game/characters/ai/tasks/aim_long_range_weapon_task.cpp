/*
 * Runs an archer's cycle of waiting, drawing, aiming and shooting as one task that stays Running
 * across shots. OnUpdate moves between STAND_BY and AIMING, and OnEnd lowers the weapon if the
 * task stops in the middle of aiming. The time of the last shot outlives a run, so restarting the
 * task does not shorten the wait between shots.
 */
#include "game/characters/ai/tasks/aim_long_range_weapon_task.h"

#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/player_component.h"

namespace AiTasks {

void AimLongRangeWeaponTask::Describe(Type<AimLongRangeWeaponTask>& type) {
    type.Field("timeBetweenShots", &AimLongRangeWeaponTask::timeBetweenShots);
    type.Field("maxTimeAiming", &AimLongRangeWeaponTask::maxTimeAiming);
}

void AimLongRangeWeaponTask::OnCreate() {
    BaseAction::OnCreate();
    // The hero is looked up only once. If there is none at this point, each update ends at once
    // with Success.
    playerComponent = PlayerComponent::instance;
    if (playerComponent) SetTarget(&playerComponent->GetTransform());
    // Puts the last shot infinitely far back, so the first draw does not wait for
    // timeBetweenShots.
    timeOfLastShoot = -UNLIMITED;
    timeAiming = 0;
    currentAimingStep = LongRangeAimingStep::STAND_BY;
}

void AimLongRangeWeaponTask::OnStart() {
    characterController->StopMovement();
    characterController->ClearAttackState();
    characterController->ResetEquippingWeaponState();
    characterComponent->SetLockTarget({});
}

Behaviour::Status AimLongRangeWeaponTask::OnUpdate() {
    if (!playerComponent || playerComponent->IsDead()) return Behaviour::Status::Success;
    switch (currentAimingStep) {
        case LongRangeAimingStep::STAND_BY:
            if (Time::Now() - timeOfLastShoot > timeBetweenShots) {
                currentAimingStep = LongRangeAimingStep::AIMING;
                characterController->StartLongRangePreparation();
            }
            return Behaviour::Status::Running;
        case LongRangeAimingStep::AIMING:
            characterController->AimLongRangeWeapon(
                playerComponent->GetTransform().Position() - GetTransform().Position(), false);
            timeAiming += Time::Delta();
            // The aiming time is a minimum, not a deadline. With the default of 3 seconds and a
            // hero hidden until second 5, the archer keeps aiming and shoots on the first frame
            // after that when the sight line, the target and the weapon all pass.
            if (timeAiming > maxTimeAiming && characterController->HasLongRangeTargetOnSight() &&
                characterController->IsLongRangeTargetOnSightAnEnemy() &&
                characterController->IsLongRangeWeaponReady()) {
                characterController->ShootLongRangeWeapon();
                timeOfLastShoot = Time::Now();
                timeAiming = 0;
                // Going back to STAND_BY before returning matters when the weapon has run out: the
                // Failure ends the task, and OnEnd then finds nothing to lower.
                currentAimingStep = LongRangeAimingStep::STAND_BY;
                return characterController->HasLongRangeWeaponAvailable() ? Behaviour::Status::Running
                                                                          : Behaviour::Status::Failure;
            }
            return Behaviour::Status::Running;
        default: Log::Error("[AimLongRangeWeaponTask] Invalid aiming step."); return Behaviour::Status::Failure;
    }
}

void AimLongRangeWeaponTask::OnEnd() {
    // Only an interrupted aim needs undoing. The aiming time is cleared so that the next run has
    // to aim for the full time again, while timeOfLastShoot stays as it was, since no shot was
    // made.
    if (currentAimingStep != LongRangeAimingStep::AIMING) return;
    characterController->UnprepareLongRangeWeapon();
    timeAiming = 0;
    currentAimingStep = LongRangeAimingStep::STAND_BY;
}

}  // namespace AiTasks
