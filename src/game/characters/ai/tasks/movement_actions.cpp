/*
 * Steers an agent by giving its character controller short orders, each wrapped in a
 * behaviour-tree task. StopMove, StopAI and Move give one order and finish in the same update,
 * IdleTask and SeekTarget keep answering Running, and GoToLocation runs until its place is reached
 * or missing. The walking itself is left to the controller: after AutoMove a task only compares
 * positions. Between updates, GoToLocation can also be halted and set going again by the events of
 * its detection component.
 */
#include "game/characters/ai/tasks/movement_actions.h"

#include "game/characters/controllers/character_base_controller.h"
#include "game/characters/controllers/player_detection_component.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"

namespace AiTasks {

void IdleTask::Describe(Type<IdleTask>& /*type*/) {}

void IdleTask::OnStart() {
    if (characterController) characterController->StopMovement();
}

void StopMove::Describe(Type<StopMove>& /*type*/) {}

void StopMove::OnCreate() {
    characterController = GetComponent<AbstractCharacterController>();
}

Behaviour::Status StopMove::OnUpdate() {
    characterController->StopMovement();
    return Behaviour::Status::Success;
}

void StopAI::Describe(Type<StopAI>& /*type*/) {}

Behaviour::Status StopAI::OnUpdate() {
    GetComponent<CharacterBaseController>()->StopMovement();
    return Behaviour::Status::Success;
}

void Move::Describe(Type<Move>& /*type*/) {}

void Move::OnCreate() {
    characterController = GetComponent<AbstractCharacterController>();
}

Behaviour::Status Move::OnUpdate() {
    if (!characterController) return Behaviour::Status::Failure;
    // The destination lies one direction vector ahead of the agent: from (2, 0, 3) with direction
    // (0, 0, 1) it is (2, 0, 4).
    characterController->AutoMove(GetTransform().Position() + characterController->GetCurrentIntendedMoveDirection());
    return Behaviour::Status::Success;
}

void GoToLocation::Describe(Type<GoToLocation>& type) {
    type.Field("location", &GoToLocation::location);
}

void GoToLocation::OnCreate() {
    character = GetComponent<Character>();
    characterController = GetComponent<AbstractCharacterController>();
    detection = GetObject().GetComponentInChildren<PlayerDetectionComponent>();
    if (detection) {
        // These replace whatever else listened.
        detection->onFoundPlayer.Set(this, &GoToLocation::OnFoundPlayer);
        detection->onPlayerExit.Set(this, &GoToLocation::OnPlayerExit);
    }
}

void GoToLocation::OnStart() {
    if (const Ref<Transform> place = Get(location)) characterController->AutoMove(place, false);
}

Behaviour::Status GoToLocation::OnUpdate() {
    const Ref<Transform> place = Get(location);
    if (!place) return Behaviour::Status::Failure;
    distanceToLocation = Distance(place->Position(), character->GetTransform().Position());
    // isPaused plays no part here, so a halted agent goes on answering Running, and still succeeds
    // if it stands less than 1 unit from the place.
    if (distanceToLocation < 1) {
        characterController->StopMovement();
        return Behaviour::Status::Success;
    }
    return Behaviour::Status::Running;
}

void GoToLocation::OnEnd() {
    characterController->StopMovement();
}

void GoToLocation::OnFoundPlayer(Ref<Transform> /*player*/) {
    if (isPaused) return;
    isPaused = true;
    characterController->StopMovement();
}

void GoToLocation::OnPlayerExit() {
    if (!isPaused) return;
    isPaused = false;
    // The pause ended the walk in the controller, so it has to be ordered again from where the
    // agent stands now.
    if (const Ref<Transform> place = Get(location)) characterController->AutoMove(place, false);
}

void SeekTarget::Describe(Type<SeekTarget>& type) {
    type.Field("target", &SeekTarget::target);
}

void SeekTarget::OnCreate() {
    BaseAction::OnCreate();
    enemyComponent = GetComponent<EnemyComponent>();
    // The player is only a fallback for an unset target. Without a player instance at this moment
    // the target stays empty, and OnUpdate orders no walk until there is one.
    if (!target && PlayerComponent::instance) SetTarget(&PlayerComponent::instance->GetTransform());
}

void SeekTarget::OnStart() {
    if (!enemyComponent) return;
    enemyComponent->ClearCurrentFlankSpot();
    enemyComponent->SetLockTarget({});
}

Behaviour::Status SeekTarget::OnUpdate() {
    // A new walk is ordered only when the target has moved, so one that stands still leaves the
    // current walk undisturbed.
    if (target && target->Position() != lastPlayerTargetPosition) {
        lastPlayerTargetPosition = target->Position();
        characterController->AutoMove(lastPlayerTargetPosition);
    }
    return Behaviour::Status::Running;
}

}  // namespace AiTasks
