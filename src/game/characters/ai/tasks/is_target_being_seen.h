#pragma once

#include "engine/behaviour/task.h"
#include "engine/core.h"

class AbstractCharacterController;
class CharacterComponent;
class PlayerComponent;

namespace AiTasks {

/// An enemy's perception of the hero: an aware ally near by, two view cones that his stealth narrows, a line of sight
/// for the far one, hearing of his run, and a short memory.
class IsTargetBeingSeen : public Behaviour::Condition {
public:
    static constexpr float ALLY_ALERT_RADIUS = 8;
    static constexpr float EYE_HEIGHT_FACTOR = 1.67f;  // times the character's height

    static void Describe(Type<IsTargetBeingSeen>& type);

    float minTimeToConsiderNotSeen = 1;  // seconds of memory

private:
    void OnCreate() override;
    bool Holds() override;

    bool IsAlertedByAlly() const;
    /// Between the agent's forward and the hero, in degrees.
    float OffAxisAngle() const;
    bool SeesPlayer() const;
    bool HearsPlayer() const;

    Ref<CharacterComponent> characterComponent;
    float farDistanceView = 15;
    float closeDistanceView = 2;
    float farAngleOfView = 180;  // degrees, the whole cone
    float closeAngleOfView = 360;
    Ref<PlayerComponent> enemyToCheck;
    Ref<AbstractCharacterController> enemyToCheckController;
    float lastTimeSeenTarget = -UNLIMITED;
};

}  // namespace AiTasks
