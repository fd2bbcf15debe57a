#include "game/characters/ai/tasks/patrol.h"

#include "game/characters/character_component.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/level_objects/routes/patrol_route.h"

namespace AiTasks {

void Patrol::Describe(Type<Patrol>& /*type*/) {}

void Patrol::OnStart() {
    // A patrol stands its whole wait at a point, having turned there when it asks.
    walk = {.waitsOnArrival = true};
    // Whatever walk the search left him on ends here, or he would finish it before he set out.
    characterController->StopMovement();
    characterController->SetPatrolPace(true);
}

Behaviour::Status Patrol::OnUpdate() {
    const Ref<PatrolRoute> route = characterComponent->patrolRoute;
    if (!route) return Behaviour::Status::Failure;
    if (walk.IsUnderWay(*characterController, GetTransform().Position())) return Behaviour::Status::Running;
    // A finished one-shot route answers none, and he stands where it ended.
    walk.nextPoint = route->FindNextPoint(GetTransform().Position(), walk.previousPoint, walk.previousPoint);
    if (walk.nextPoint) walk.SetOut(*characterController);
    return Behaviour::Status::Running;
}

void Patrol::OnEnd() {
    characterController->SetPatrolPace(false);
    // What comes next (noticing the hero, a fight) starts from standing, not from a walk to a point.
    characterController->StopMovement();
}

}  // namespace AiTasks
