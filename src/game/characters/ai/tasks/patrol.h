#pragma once

#include "game/characters/ai/tasks/base_action.h"
#include "game/characters/ai/tasks/route_walk.h"

namespace AiTasks {

/// Walks the character's patrol route at the patrol's pace, waiting and turning at each point as the point asks.
/// Each time it starts, after a fight or a search, it sets out again from the nearest point. Fails without a route.
class Patrol : public BaseAction {
public:
    static void Describe(Type<Patrol>& type);

private:
    void OnStart() override;
    Behaviour::Status OnUpdate() override;
    void OnEnd() override;

    RouteWalk walk;
};

}  // namespace AiTasks
