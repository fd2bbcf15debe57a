#pragma once

#include "game/characters/ai/tasks/base_action.h"

class Character;
class EnemyComponent;
class PlayerDetectionComponent;

// Small actions that walk or stop the agent.

namespace AiTasks {

/// Stands still, for ever.
class IdleTask : public BaseAction {
public:
    static void Describe(Type<IdleTask>& type);

private:
    void OnStart() override;
    Behaviour::Status OnUpdate() override { return Behaviour::Status::Running; }
};

/// Stops the agent and succeeds.
class StopMove : public Behaviour::Task {
public:
    static void Describe(Type<StopMove>& type);

private:
    void OnCreate() override;
    Behaviour::Status OnUpdate() override;

    Ref<AbstractCharacterController> characterController;
};

/// Stops the agent's enemy controller and succeeds.
class StopAI : public Behaviour::Task {
public:
    static void Describe(Type<StopAI>& type);

private:
    Behaviour::Status OnUpdate() override;
};

/// One automatic step along the controller's intended direction.
class Move : public Behaviour::Task {
public:
    static void Describe(Type<Move>& type);

private:
    void OnCreate() override;
    Behaviour::Status OnUpdate() override;

    Ref<AbstractCharacterController> characterController;
};

/// Walks to a place, and waits there while the hero is near.
class GoToLocation : public Behaviour::Task {
public:
    static void Describe(Type<GoToLocation>& type);

    /// Usually a variable of the tree, so that each agent is given its own place.
    Behaviour::Shared<Ref<Transform>> location;

private:
    void OnCreate() override;
    void OnStart() override;
    Behaviour::Status OnUpdate() override;
    void OnEnd() override;

    void OnFoundPlayer(Ref<Transform> player);
    void OnPlayerExit();

    Ref<Character> character;
    Ref<AbstractCharacterController> characterController;
    Ref<PlayerDetectionComponent> detection;  // may be absent
    float distanceToLocation = 0;
    bool isPaused = false;
};

/// Follows the target wherever it goes, for ever.
class SeekTarget : public BaseAction {
public:
    static void Describe(Type<SeekTarget>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    Behaviour::Status OnUpdate() override;

    Ref<EnemyComponent> enemyComponent;
    Vec3 lastPlayerTargetPosition;
};

}  // namespace AiTasks
