#pragma once

#include "engine/behaviour/task.h"
#include "engine/core.h"

class AbstractCharacterController;
class EnemyComponent;

namespace AiTasks {

/// The pause between noticing the hero and knowing him, under an exclamation mark.
class ReactionTime : public Behaviour::Task {
public:
    static void Describe(Type<ReactionTime>& type);

    float reactionTimeNormal = 1;       // seconds
    float reactionTimeOnAttack = 0.3f;  // within 10 s of a blow taken unaware
    Behaviour::Shared<Ref<Transform>> targetDetected;

private:
    void OnCreate() override;
    void OnStart() override;
    Behaviour::Status OnUpdate() override;
    void OnEnd() override;

    Ref<EnemyComponent> enemyComponent;
    Ref<AbstractCharacterController> characterController;
    float currentTime = 0;  // only reset at creation, so it keeps growing over runs
};

/// Searches where the hero was last seen, looks around, and forgets him after a while.
class LostTarget : public Behaviour::Task {
public:
    static constexpr float TIME_UNTIL_LOSE_AWARENESS = 16;  // seconds
    static constexpr float MIN_TIME_SEARCH_TIME = 3;
    static constexpr float MAX_TIME_SEARCH_TIME = 8;
    static constexpr float MIN_TIME_BETWEEN_ROTATIONS = 1;
    static constexpr float MAX_TIME_BETWEEN_ROTATIONS = 5;

    static void Describe(Type<LostTarget>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    Behaviour::Status OnUpdate() override;

    Ref<Transform> playerTarget;
    Ref<AbstractCharacterController> characterController;
    Ref<EnemyComponent> enemyComponent;
    float currentLostTime = 0;
    float timeToNextRotation = 0;
    float searchTime = 0;
    float timeBetweenRotations = 0;
    bool canSearchForLostTarget = true;
    Vec3 lastPlayerPosition;
};

}  // namespace AiTasks
