#pragma once

#include "engine/behaviour/task.h"
#include "engine/core.h"

class CharacterBaseController;
class EnemyComponent;
class FlankSpot;
class PlayerComponent;

namespace AiTasks {

/// Walks an enemy to its flank spot, locks it on the hero, and succeeds once it is granted an attack within reach.
/// It fails only for a dead enemy.
class FlankTarget : public Behaviour::Task {
public:
    static constexpr float MIN_THRESHOLD_SQR_DISTANCE_TO_FLANK_SPOT = 2;
    static constexpr float MAX_THRESHOLD_SQR_DISTANCE_TO_FLANK_SPOT = 50;
    static constexpr float MAX_TIME_BETWEEN_SEARCH_FOR_FLANK_SPOT = 1;  // seconds

    static void Describe(Type<FlankTarget>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    Behaviour::Status OnUpdate() override;
    Behaviour::Status Step();

    /// The spot, led by the hero's walk unless something stands in the way, at the enemy's height.
    Vec3 GoalPoint() const;

    float thresholdSqrDistanceToFlankSpot = 0;  // beyond it a standing enemy walks again
    bool onProcessToReachFlankSpot = false;     // walking
    float timeSinceLastReachedFlankSpot = 0;
    Ref<EnemyComponent> enemyComponent;
    Ref<CharacterBaseController> characterController;
    Ref<FlankSpot> flankSpotOfPreviousFrame;
    Ref<PlayerComponent> target;
    float timeOnFlankSpotInMelee = 0;
    float maxTimeToStayOnSameFlankSpotInMelee = 0;
    float timeBetweenSearchAFlankSpot = UNLIMITED;  // the first search is at once
    Vec3 flankSpotPosition;                         // smoothed, where the enemy walks to
    Vec3 flankSpotPosSmoothVel;
};

}  // namespace AiTasks
