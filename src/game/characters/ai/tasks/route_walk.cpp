/*
 * Follows one leg of a route: SetOut orders the walk and restarts the wait, and IsUnderWay then
 * advances that wait once the point is reached.
 */
#include "game/characters/ai/tasks/route_walk.h"

#include "game/characters/controllers/abstract_character_controller.h"
#include "game/level_objects/routes/patrol_route.h"

namespace AiTasks {

bool RouteWalk::IsUnderWay(const AbstractCharacterController& controller, Vec3 position) {
    if (controller.IsInAutoMove()) {
        // Both sides are squared, so a limit of 2 means about 1.41 units.
        if (!nextPoint || SqrLength(nextPoint->GetTransform().Position() - position) > SQRDISTANCE_TO_REACH_POINT) {
            return true;
        }
        if (waitsOnArrival && waitTime > 0) return true;
    }
    timer += Time::Delta();
    return !(timer > waitTime);
}

void RouteWalk::SetOut(AbstractCharacterController& controller) {
    timer = 0;
    waitTime = nextPoint->waitTime;
    controller.AutoMove(&nextPoint->GetTransform(), nextPoint->matchOrientation);
}

}  // namespace AiTasks
