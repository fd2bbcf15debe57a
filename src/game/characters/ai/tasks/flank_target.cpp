/*
 * Steers an enemy to its flank spot and keeps it there until it may attack. OnStart makes sure of
 * a spot if it can, and each update moves a smoothed goal after that spot, locks on the hero when
 * near, and then either stands, walks or looks for another spot. The flag
 * onProcessToReachFlankSpot parts walking from standing. The spot itself and the attack grant live
 * in EnemyComponent and can change between updates, so Step reads them afresh. One search timer
 * serves both an enemy without a spot and one whose walk is hindered.
 */
#include "game/characters/ai/tasks/flank_target.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/characters/ai/flank_spot.h"
#include "game/characters/controllers/character_base_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/core/kavrel_collision.h"

namespace AiTasks {

namespace {

constexpr float SPOT_SMOOTHING_TIME = 0.5f;   // seconds
// Squared, so about 1.6 units.
constexpr float LOCK_ON_SQR_DISTANCE = 2.5f;  // to the spot

}  // namespace

void FlankTarget::Describe(Type<FlankTarget>& /*type*/) {}

void FlankTarget::OnCreate() {
    enemyComponent = GetComponent<EnemyComponent>();
    if (!enemyComponent) Log::Error("[FlankTarget] Could not find EnemyComponent component.");
    characterController = GetComponent<CharacterBaseController>();
    if (!characterController) Log::Error("[FlankTarget] Could not find CharacterBaseController component.");
    onProcessToReachFlankSpot = false;
    // Squared distances, about 1.4 to 7.1 units. The value is drawn for each task, so two enemies
    // can set off at different distances.
    thresholdSqrDistanceToFlankSpot =
        Random::Range(MIN_THRESHOLD_SQR_DISTANCE_TO_FLANK_SPOT, MAX_THRESHOLD_SQR_DISTANCE_TO_FLANK_SPOT);
    flankSpotOfPreviousFrame = {};
    target = PlayerComponent::instance;
    timeSinceLastReachedFlankSpot = 0;
    timeOnFlankSpotInMelee = 0;
    if (enemyComponent)
        maxTimeToStayOnSameFlankSpotInMelee = enemyComponent->GetRandomTimeToStayInSameFlankSpotInMelee();
    timeBetweenSearchAFlankSpot = UNLIMITED;
}

void FlankTarget::OnStart() {
    if (enemyComponent->IsDead()) return;
    // A spot still held from before is kept; a new one is asked for only when there is none.
    if (!enemyComponent->currentFlankSpot) enemyComponent->StartFlank(target);
    if (enemyComponent->currentFlankSpot) {
        flankSpotPosition = enemyComponent->currentFlankSpot->GetTransform().Position();
    } else {
        Log::Warning("[FlankTarget] {} could not get any flank spot. Assigning its own position.", GetName());
        flankSpotPosition = GetTransform().Position();
    }
}

// Needs a current flank spot, which Step checks before it calls this. The velocity is added whole,
// one second of walk: a spot at x 10, z 0 with the hero walking 3 along z gives x 10, z 3.
Vec3 FlankTarget::GoalPoint() const {
    const Vec3 spot = enemyComponent->currentFlankSpot->GetTransform().Position();
    Vec3 goal = spot;
    const Ref<AbstractCharacterController> targetController = target ? target->characterController : nullptr;
    if (targetController && !targetController->IsStopped() && targetController->navMeshAgent) {
        // Where the hero will be: ahead of the spot by his walk, unless that runs into something.
        const Vec3 ahead = spot + targetController->navMeshAgent->Velocity();
        if (!Physics::Linecast(spot, ahead, KavrelCollision::BlockSightLayers | KavrelCollision::AllCharactersLayer)) {
            goal = ahead;
        }
    }
    // Taking the enemy's own height lets the smoothed goal settle level with it, so a spot on
    // higher or lower ground does not add to the distance.
    goal.y = GetTransform().Position().y;
    return goal;
}

Behaviour::Status FlankTarget::OnUpdate() {
    const Behaviour::Status status = Step();
    // Recorded here because Step returns from many places. The comparison at the end of Step
    // therefore sees only changes of spot made between two updates.
    flankSpotOfPreviousFrame = enemyComponent->currentFlankSpot;
    return status;
}

Behaviour::Status FlankTarget::Step() {
    if (enemyComponent->IsDead()) return Behaviour::Status::Failure;
    const Ref<FlankSpot> spot = enemyComponent->currentFlankSpot;
    if (!spot) {
        timeBetweenSearchAFlankSpot += Time::Delta();
        // Searches at most about once a second; in the meantime the enemy stands still.
        if (timeBetweenSearchAFlankSpot > MAX_TIME_BETWEEN_SEARCH_FOR_FLANK_SPOT) {
            timeBetweenSearchAFlankSpot = 0;
            if (enemyComponent->TryToSwitchToAnotherFlankSpot()) return Behaviour::Status::Running;
        }
        characterController->StopMovement();
        return Behaviour::Status::Running;
    }

    flankSpotPosition =
        SmoothDamp(flankSpotPosition, GoalPoint(), flankSpotPosSmoothVel, SPOT_SMOOTHING_TIME, Time::Delta());
    const float sqrDistance = SqrLength(flankSpotPosition - GetTransform().Position());
    const bool inRange = characterController->HasSpecialAttackSet() ||
                         (target && enemyComponent->IsWithinRangeOfAttack(&target->GetTransform(), 1));
    // A lock already held is left as it is.
    if ((inRange || sqrDistance < LOCK_ON_SQR_DISTANCE) && !enemyComponent->HasLockTarget()) {
        enemyComponent->SetLockTarget(target);
    }

    const float stopDistance = characterController->GetAutoMoveThresholdStopDistance();
    // Three reasons to stand: the spot is reached, a granted attack is in reach, or the enemy
    // joins a simultaneous attack, wherever it is. Distances are compared squared: a stop distance
    // of 0.5 is met below 0.25.
    if (sqrDistance < stopDistance * stopDistance || (inRange && enemyComponent->authorizedToAttack) ||
        enemyComponent->isPartOfASimultaneousAttack) {
        onProcessToReachFlankSpot = false;
        characterController->StopMovement();
        if (enemyComponent->authorizedToAttack) {
            timeSinceLastReachedFlankSpot = 0;
            return Behaviour::Status::Success;
        }
        timeOnFlankSpotInMelee += Time::Delta();
        // The stay has run out. The timer restarts with a newly drawn limit whether or not another
        // spot was found.
        if (timeOnFlankSpotInMelee > maxTimeToStayOnSameFlankSpotInMelee) {
            enemyComponent->TryToSwitchToAnotherFlankSpot();
            timeOnFlankSpotInMelee = 0;
            maxTimeToStayOnSameFlankSpotInMelee = enemyComponent->GetRandomTimeToStayInSameFlankSpotInMelee();
        }
        timeSinceLastReachedFlankSpot = 0;
        return Behaviour::Status::Running;
    }

    timeSinceLastReachedFlankSpot += Time::Delta();
    if (onProcessToReachFlankSpot) {
        const bool free =
            enemyComponent->ThereIsFreeWalkSpaceTo(flankSpotPosition, KavrelCollision::AllCharactersLayer, false);
        const bool valid = spot->validToUse;
        // The timer adds up the hindered frames. Up to 1 s the enemy keeps trying, or stands if
        // the spot is no longer valid; after that an invalid or blocked spot is exchanged or given
        // up, while a missing path alone only orders the walk again.
        if (!valid || !free || !characterController->HasPath()) {
            timeBetweenSearchAFlankSpot += Time::Delta();
            if (!(timeBetweenSearchAFlankSpot > MAX_TIME_BETWEEN_SEARCH_FOR_FLANK_SPOT)) {
                if (valid) {
                    characterController->AutoMove(flankSpotPosition);
                } else {
                    characterController->StopMovement();
                }
                return Behaviour::Status::Running;
            }
            timeBetweenSearchAFlankSpot = 0;
            if (!valid || !free) {
                if (!enemyComponent->TryToSwitchToAnotherFlankSpot()) {
                    enemyComponent->ClearCurrentFlankSpot();
                    characterController->StopMovement();
                }
                return Behaviour::Status::Running;
            }
        }
        characterController->AutoMove(flankSpotPosition);
        return Behaviour::Status::Running;
    }
    // A standing enemy sets off for a new spot, for leave to close in, for a goal too far away, or
    // after too long off its spot. With a threshold of 9, a goal 4 units away counts 16 and starts
    // the walk. Only the flag is set here; the walk is ordered in a later update.
    if (spot != flankSpotOfPreviousFrame || enemyComponent->authorizedToMeleeDistance ||
        sqrDistance > thresholdSqrDistanceToFlankSpot ||
        timeSinceLastReachedFlankSpot > enemyComponent->intervalTimeForMeleeToMoveToFlank) {
        onProcessToReachFlankSpot = true;
    } else {
        characterController->StopMovement();
    }
    return Behaviour::Status::Running;
}

}  // namespace AiTasks
