/*
 * Walks a guide from point to point and halts him whenever the one he leads is too far away. Each
 * update asks in a fixed order whether guiding is on, whether the guided character is in range,
 * whether a cinematic holds the guide, and only then what the route wants. RouteWalk keeps the
 * current point and its wait. Losing the guided character starts a delayed routine on the tree,
 * which shares the in-range flag with the update.
 */
#include "game/characters/ai/tasks/route_guide.h"

#include "engine/behaviour/behaviour_tree.h"
#include "game/characters/character_component.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/level_objects/routes/patrol_route.h"

namespace AiTasks {

namespace {

constexpr float LOST_GUIDED_DELAY = 1;  // seconds

}  // namespace

void RouteGuide::Describe(Type<RouteGuide>& type) {
    type.Field("abstractCharacterController", &RouteGuide::abstractCharacterController);
}

void RouteGuide::OnStart() {
    if (!abstractCharacterController) abstractCharacterController = GetComponent<AbstractCharacterController>();
    abstractCharacterController->StopMovement();
    characterWillBeGuided = characterComponent->characterWillBeGuided;
}

Behaviour::Status RouteGuide::OnUpdate() {
    if (!characterComponent->isGuiding) return Behaviour::Status::Running;
    const float distance = characterWillBeGuided
                               ? Distance(characterWillBeGuided->GetTransform().Position(), GetTransform().Position())
                               : UNLIMITED;
    if (distance > characterComponent->maxDistanceToGuide) {
        abstractCharacterController->StopMovement();
        // The flag is still true only on the first update out of range, so one loss starts one
        // routine, however long it lasts.
        if (characterComponent->OnLostGuided && guidedWasInRange) {
            if (!isFirstActivation) callOnLostGuided.Stop();
            callOnLostGuided = GetTree().StartRoutine("CallOnLostGuided", CallOnLostGuided());
        }
        guidedWasInRange = false;
        isFirstActivation = false;
        return Behaviour::Status::Running;
    }
    guidedWasInRange = true;
    isFirstActivation = false;

    if (characterComponent->isInCinematicMode) {
        abstractCharacterController->StopMovement();
        return Behaviour::Status::Running;
    }
    const Ref<PatrolRoute> route = characterComponent->routeToGuide;
    if (!route) return Behaviour::Status::Running;
    if (walk.IsUnderWay(*abstractCharacterController, GetTransform().Position())) return Behaviour::Status::Running;

    // Unlike a patrol, a guide does not turn back: at a route's end he stays with the point he is at.
    Ref<PatrolPoint> newPrevious;
    const Ref<PatrolPoint> next = route->FindNextPoint(GetTransform().Position(), walk.previousPoint, newPrevious);
    // Without a previous point the comparison is skipped; otherwise two empty points would match
    // and the route's end would go unnoticed.
    if (!(walk.previousPoint && next == walk.previousPoint)) {
        walk.nextPoint = next;
        walk.previousPoint = newPrevious;
    }
    if (walk.nextPoint) {
        walk.SetOut(*abstractCharacterController);
    } else {
        if (characterComponent->OnEndedGuide && !abstractCharacterController->IsInAutoMove()) {
            // Clearing isGuiding makes later updates return at the top, so the end is not
            // announced again.
            characterComponent->OnEndedGuide();
            characterComponent->isGuiding = false;
        }
    }
    return Behaviour::Status::Running;
}

Routine RouteGuide::CallOnLostGuided() {
    co_await Seconds(LOST_GUIDED_DELAY);
    // A character lost at second 10 and back in range at 10.6 causes no call at 11.
    if (!guidedWasInRange) characterComponent->OnLostGuided();
}

}  // namespace AiTasks
