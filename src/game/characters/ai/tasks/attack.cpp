/*
 * Carries one melee blow from its warning to the end of its animation. OnStart picks the
 * direction, shows the warning and reports to AIManager; OnUpdate then waits out the warning,
 * starts the animation, waits for the attack to begin and follows it until it stops. OnEnd clears
 * the attack state however the task ended.
 */
#include "game/characters/ai/tasks/attack.h"

#include "game/characters/ai/ai_manager.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"

namespace AiTasks {

// There are no fields for a scene to set; the warning time comes from a constant in OnCreate.
void Attack::Describe(Type<Attack>& /*type*/) {}

void Attack::OnCreate() {
    BaseAction::OnCreate();
    playerComponent = PlayerComponent::instance;
    if (playerComponent) SetTarget(&playerComponent->GetTransform());
    // Every enemy gives the hero the same time to read its warning.
    timeToAttack = TIME_TO_ATTACK;
    currentAttackStep = AttackStep::NONE;
}

void Attack::OnStart() {
    // With no direction available, the one set before stays in place and the attack still goes
    // ahead.
    if (const std::optional<AttackDirection> direction =
            characterController->PickRandomAvailableAttackDirectionForCurrentWeapon()) {
        characterController->previousSetAttackDirection = *direction;
    } else {
        Log::Error(
            "[Attack] Trying to melee attack, but there is no available attack direction for the current weapon.");
    }
    // The warning: from here the hero can read the blow that comes in `timeToAttack`.
    characterController->OnPlanToAttack();
    characterController->StopMovement();
    currentAttackStep = AttackStep::PLAN_TO_ATTACK;
    currentTime = 0;
    // The start is reported with the warning, not with the swing, so the scheduler's stamp lies
    // timeToAttack or slightly more before the animation.
    if (AIManager::instance) AIManager::instance->AIJustStartedAttack(GetComponent<EnemyComponent>());
}

Behaviour::Status Attack::OnUpdate() {
    // Success means only that the hero is dead. A blow played to its end against a living hero
    // also returns Failure, so a tree must not read Failure as a blow that never came.
    const auto ended = [this] {
        return playerComponent && playerComponent->IsDead() ? Behaviour::Status::Success : Behaviour::Status::Failure;
    };
    // Tested before any step, so losing the attack state during the warning stops the blow before
    // its animation starts.
    if (!characterComponent->IsSetToAnAttackState()) return ended();
    switch (currentAttackStep) {
        case AttackStep::PLAN_TO_ATTACK:
            currentTime += Time::Delta();
            if (currentTime > timeToAttack) {
                characterController->AttackAnimationWithPreviousSetDirection();
                if (characterController->IsNormalAttackAnimationSet() ||
                    characterController->IsSpecialAttackAnimationSet()) {
                    currentAttackStep = AttackStep::SET_TO_ATTACK;
                } else {
                    Log::Error("[Attack] Attack animation is not set!");
                    // This update still returns Running; if the attack state holds, the next one
                    // reaches the default case and fails there.
                    currentAttackStep = AttackStep::NONE;
                }
            }
            return Behaviour::Status::Running;
        case AttackStep::SET_TO_ATTACK:
            // The animation is set before IsAttacking turns true. Without this step in between,
            // PLAYING_ATTACK could see false on its first update and end the blow before it began.
            if (characterController->IsAttacking()) currentAttackStep = AttackStep::PLAYING_ATTACK;
            return Behaviour::Status::Running;
        case AttackStep::PLAYING_ATTACK:
            if (characterController->IsAttacking()) return Behaviour::Status::Running;
            return ended();
        default:
            Log::Error("[Attack] CurrentAttackStep {} not expected. Review attack logic.", EnumName(currentAttackStep));
            return Behaviour::Status::Failure;
    }
}

void Attack::OnEnd() {
    currentAttackStep = AttackStep::NONE;
    characterController->ClearAttackState();
}

}  // namespace AiTasks
