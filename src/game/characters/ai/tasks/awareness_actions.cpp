/*
 * Handles the start and the end of an enemy's awareness of the hero. ReactionTime turns the enemy
 * to the target, raises a flag on it, waits, and only then reports the hero as identified; its end
 * takes back the look target and the flag. LostTarget runs on one clock, currentLostTime: first it
 * walks after the hero, then turns at random, and at last clears the awareness. Both take the
 * hero's transform at creation and need an EnemyComponent and a controller on the same agent.
 */
#include "game/characters/ai/tasks/awareness_actions.h"

#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/input_camera/effects/particles_controller.h"

namespace AiTasks {

namespace {

constexpr float EXCLAMATION_HEIGHT_FACTOR = 2.5f;  // times the character's height
constexpr float RECENT_DAMAGE_WHEN_UNAWARE = 10;   // seconds
constexpr float LOOK_AROUND_SPEED = 360;           // degrees per second

}  // namespace

void ReactionTime::Describe(Type<ReactionTime>& type) {
    type.Field("reactionTimeNormal", &ReactionTime::reactionTimeNormal);
    type.Field("reactionTimeOnAttack", &ReactionTime::reactionTimeOnAttack);
    type.Field("targetDetected", &ReactionTime::targetDetected);
}

void ReactionTime::OnCreate() {
    enemyComponent = GetComponent<EnemyComponent>();
    characterController = GetComponent<AbstractCharacterController>();
    currentTime = 0;
    Set(targetDetected,
        PlayerComponent::instance ? Ref<Transform>(&PlayerComponent::instance->GetTransform()) : Ref<Transform>());
}

void ReactionTime::OnStart() {
    if (const Ref<Transform> target = Get(targetDetected)) characterController->SetLookAtObject(&target->GetObject());
    if (ParticlesController::instance) {
        const Transform& transform = GetTransform();
        ParticlesController::instance->CreateParticle(
            ParticlesController::ParticleType::EXCLAMATION_MARK, true,
            transform.Position() + transform.Up() * enemyComponent->getHeight() * EXCLAMATION_HEIGHT_FACTOR);
    }
    enemyComponent->onReactionTime = true;
}

Behaviour::Status ReactionTime::OnUpdate() {
    const Ref<Transform> target = Get(targetDetected);
    if (!target) {
        Log::Error("[ReactionTime] There is no shared target on ReactionTime action.");
        return Behaviour::Status::Failure;
    }
    // An enemy without a reaction time skips the wait and identifies the hero in its first update.
    if (enemyComponent->HasReactionTimeOnEnemyView()) {
        currentTime += Time::Delta();
        // A blow exactly 10 s old still counts as recent. Hit at 100 s, the enemy at 106 s needs
        // 0.3 s by default; at 111 s it needs the full 1 s.
        const bool hitUnawareLately =
            !(Time::Now() - enemyComponent->timeOfLastDamageWhenUnaware > RECENT_DAMAGE_WHEN_UNAWARE);
        if (currentTime < (hitUnawareLately ? reactionTimeOnAttack : reactionTimeNormal)) {
            return Behaviour::Status::Running;
        }
    }
    enemyComponent->OnPlayerIdentification(&target->GetObject());
    return Behaviour::Status::Success;
}

// Undoes what OnStart set, so neither the flag nor the look target outlasts the task.
void ReactionTime::OnEnd() {
    enemyComponent->onReactionTime = false;
    characterController->SetLookAtObject({});
}

void LostTarget::Describe(Type<LostTarget>& /*type*/) {}

void LostTarget::OnCreate() {
    playerTarget = PlayerComponent::instance ? Ref<Transform>(&PlayerComponent::instance->GetTransform()) : nullptr;
    characterController = GetComponent<AbstractCharacterController>();
    enemyComponent = GetComponent<EnemyComponent>();
    currentLostTime = 0;
    timeToNextRotation = 0;
    canSearchForLostTarget = true;
}

void LostTarget::OnStart() {
    enemyComponent->ClearCurrentFlankSpot();
    enemyComponent->SetLockTarget({});
    searchTime = Random::Range(MIN_TIME_SEARCH_TIME, MAX_TIME_SEARCH_TIME);
    timeBetweenRotations = Random::Range(MIN_TIME_BETWEEN_ROTATIONS, MAX_TIME_BETWEEN_ROTATIONS);
    if (characterController->HasLongRangeWeaponAvailable()) {
        // An archer who may not walk with his bow only looks around.
        canSearchForLostTarget = characterController->canMoveWithLongRangeWeapon;
        // Starting the clock at searchTime skips the walking phase but also brings the forgetting
        // nearer: with 5 s drawn, awareness goes after 11 s instead of 16.
        currentLostTime = canSearchForLostTarget ? 0 : searchTime;
    } else {
        canSearchForLostTarget = true;
        currentLostTime = 0;
    }
}

Behaviour::Status LostTarget::OnUpdate() {
    currentLostTime += Time::Delta();
    // Awareness may also end outside this task; then nothing is left to search for.
    if (!enemyComponent->IsAwareOfAnEnemy()) return Behaviour::Status::Success;
    if (currentLostTime >= TIME_UNTIL_LOSE_AWARENESS) {
        enemyComponent->ClearPlayerAwareness();
        currentLostTime = 0;
        timeToNextRotation = 0;
        return Behaviour::Status::Success;
    }
    if (canSearchForLostTarget && currentLostTime < searchTime) {
        // The goal is the hero's present position, and a new walk is ordered only when it differs
        // from the last one sent.
        if (playerTarget && playerTarget->Position() != lastPlayerPosition) {
            lastPlayerPosition = playerTarget->Position();
            characterController->AutoMove(lastPlayerPosition);
        }
    } else if (currentLostTime > timeToNextRotation) {
        // Measured on the same clock as the search: a turn at 5 s with an interval of 2 s lets the
        // next one come just after 7 s.
        timeToNextRotation = currentLostTime + timeBetweenRotations;
        // x is drawn before z: the order of a call's arguments is not fixed.
        const float x = Random::Range(-1.0f, 1.0f);
        const float z = Random::Range(-1.0f, 1.0f);
        characterController->SmoothRotation_OneCall(Vec3(x, 0, z), LOOK_AROUND_SPEED);
        // Ends a walk that the search phase may have left running.
        characterController->StopMovement();
    }
    return Behaviour::Status::Running;
}

}  // namespace AiTasks
