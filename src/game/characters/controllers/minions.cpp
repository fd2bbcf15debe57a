/*
 * Turns tutorial minions towards a target and switches that turning on or off for a whole group.
 * The controller gathers its minions once at start, and following or unfollowing just enables or
 * disables their components.
 */
#include "game/characters/controllers/minions.h"

#include "game/characters/controllers/abstract_character_controller.h"

namespace {

constexpr float SECURITY_DISTANCE = 2.1f;
constexpr float LONGEST_WAIT_TO_START = 0.55f;  // seconds

}  // namespace

void MinionFollowComponent::Describe(Type<MinionFollowComponent>& type) {
    type.Base<CoreBehaviour>();
    type.Field("target", &MinionFollowComponent::target);
}

void MinionFollowComponent::OnStart() {
    characterController = GetComponent<AbstractCharacterController>();
    securityDistance = SECURITY_DISTANCE;
    timeToStartMove = Random::Range(0.0f, LONGEST_WAIT_TO_START);
}

void MinionFollowComponent::onUpdate() {
    if (!target) return;
    const Vec3 toTarget = target->GetTransform().Position() - GetTransform().Position();
    distanceToTarget = Length(toTarget);
    // Counts only while there is a target and is never reset, so the random wait is served once,
    // not for each new target.
    currentTime += Time::Delta();
    if (currentTime < timeToStartMove || distanceToTarget < securityDistance) return;
    // Normalized before the height is dropped, so the result can be shorter than one: an offset of
    // (3, 4, 0) gives (0.6, 0, 0).
    Vec3 direction = Normalized(toTarget);
    direction.y = 0;
    characterController->ImmediateRotation(direction);
}

void MinionTutorialController::Describe(Type<MinionTutorialController>& type) {
    type.Base<CoreBehaviour>();
    type.Operation("followPlayer", &MinionTutorialController::followPlayer);
    type.Operation("unfollowPlayer", &MinionTutorialController::unfollowPlayer);
    type.Operation("drawSwords", &MinionTutorialController::drawSwords);
    type.Operation("sheatedSwords", &MinionTutorialController::sheatedSwords);
}

void MinionTutorialController::OnStart() {
    followComponents = GetObject().GetComponentsInChildren<MinionFollowComponent>();
}

void MinionTutorialController::onUpdate() {
    if (!running) return;
    time += Time::Delta();
    // Order sets the time back to zero, so a second order within the second prolongs running.
    if (time > YIELD_TIME_EVENTS) {
        running = false;
        time = 0;
    }
}

void MinionTutorialController::SetFollowing(bool follow) {
    for (const Ref<MinionFollowComponent>& minion : followComponents) {
        // A minion may be gone since the list was gathered.
        if (minion) minion->SetEnabled(follow);
    }
}

void MinionTutorialController::Order(std::string_view action) {
    time = 0;
    running = true;
    Log::Warning("[MinionTutorialController] Weapon {} is not implemented for minions.", action);
}
