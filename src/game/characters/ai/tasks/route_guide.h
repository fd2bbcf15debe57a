#pragma once

#include "game/characters/ai/tasks/base_action.h"

class AbstractCharacterController;
class CharacterComponent;
class PatrolPoint;

namespace AiTasks {

/// Leads a character along the guide's route, waiting for him when he falls behind.
class RouteGuide : public BaseAction {
public:
    static constexpr float SQRDISTANCE_TO_REACH_POINT = 2;

    static void Describe(Type<RouteGuide>& type);

    Ref<AbstractCharacterController> abstractCharacterController;  // the agent's when not set

private:
    void OnStart() override;
    Behaviour::Status OnUpdate() override;

    Routine CallOnLostGuided();

    Ref<CharacterComponent> characterWillBeGuided;
    Ref<PatrolPoint> nextPoint;
    Ref<PatrolPoint> previousPoint;
    float timer = 0;
    float waitTime = 0;
    bool guidedWasInRange = true;
    bool isFirstActivation = true;
    RoutineHandle callOnLostGuided;
};

}  // namespace AiTasks
