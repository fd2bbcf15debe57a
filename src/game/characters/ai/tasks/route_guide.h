#pragma once

#include "game/characters/ai/tasks/base_action.h"
#include "game/characters/ai/tasks/route_walk.h"

class AbstractCharacterController;
class CharacterComponent;

namespace AiTasks {

/// Leads a character along the guide's route, waiting for him when he falls behind.
class RouteGuide : public BaseAction {
public:
    static constexpr float SQRDISTANCE_TO_REACH_POINT = RouteWalk::SQRDISTANCE_TO_REACH_POINT;

    static void Describe(Type<RouteGuide>& type);

    Ref<AbstractCharacterController> abstractCharacterController;  // the agent's when not set

private:
    void OnStart() override;
    Behaviour::Status OnUpdate() override;

    Routine CallOnLostGuided();

    Ref<CharacterComponent> characterWillBeGuided;
    RouteWalk walk;
    bool guidedWasInRange = true;
    bool isFirstActivation = true;
    RoutineHandle callOnLostGuided;
};

}  // namespace AiTasks
