/*
 * Slides a puzzle's rocks in whole steps as objects enter its plates. A plate calls Move, which
 * shifts only the targets of the rocks on its axis; OnFrame then glides each rock toward its
 * target and switches the obstacle of its solved place. Both work through targetPositon, which
 * Initialize sets first.
 */
#include "game/level_objects/gates/puzzle_nightmare_controller.h"

#include "engine/navigation/nav_features.h"
#include "engine/physics/collider.h"

void PuzzleNightmareController::Rock::Describe(Type<Rock>& type) {
    type.Field("rockTransform", &Rock::rockTransform);
    type.Field("finalTransform", &Rock::finalTransform);
    type.Field("inverseMovement", &Rock::inverseMovement);
    type.Field("movementAxis", &Rock::movementAxis);
    type.Field("speed", &Rock::speed);
    type.Field("movementDisplacement", &Rock::movementDisplacement);
    type.Field("maxDisplacement", &Rock::maxDisplacement);
}

Vec3 PuzzleNightmareController::Rock::Axis() const {
    switch (movementAxis) {
        case MovementAxis::X: return WORLD_RIGHT;
        case MovementAxis::Y: return WORLD_UP;
        case MovementAxis::Z: return WORLD_FORWARD;
    }
    return {};
}

Vec3 PuzzleNightmareController::Rock::GetDisplacement() const {
    const Vec3 step = Axis() * movementDisplacement;
    return inverseMovement ? -step : step;
}

void PuzzleNightmareController::Rock::Initialize() {
    // Both transforms are used unchecked and have to be set; the obstacle may be missing.
    obstacle = finalTransform->GetObject().GetComponent<NavObstacle>();
    CalculateInitialPosition();
}

void PuzzleNightmareController::Rock::CalculateInitialPosition() {
    const Vec3 axis = Axis();
    // Only the distance along the axis counts. With steps of 1 and a reach of 2, a rock put 1.4
    // along starts at 1, and one put 5 along starts at 2. The division below needs a
    // movementDisplacement other than 0.
    const float along = Dot(rockTransform->Position() - finalTransform->Position(), axis);
    const float away = Clamp(along, -maxDisplacement, maxDisplacement);
    // The designer's side of the solved place is kept, whichever way the steps go.
    const float steps = Round(away / movementDisplacement);
    targetPositon = axis * movementDisplacement * steps;
    rockTransform->SetPosition(finalTransform->PointToWorld(targetPositon));
}

void PuzzleNightmareController::Rock::TryStep(Vec3 step) {
    // The step is added to the target, not to the rock's present position, so steps taken while it
    // still glides add up. With a reach of 2, going from 2 to 3 is refused whole; the small
    // tolerance absorbs rounding right at the limit.
    const Vec3 candidate = targetPositon + step;
    const float away = Distance(finalTransform->Position(), finalTransform->PointToWorld(candidate));
    if (away - maxDisplacement <= DISTANCE_OFFSET) targetPositon = candidate;
}

void PuzzleNightmareController::Rock::UpdatePosition() {
    const Vec3 target = finalTransform->PointToWorld(targetPositon);
    rockTransform->SetPosition(MoveTowards(rockTransform->Position(), target, speed * Time::Delta()));
    // Measured from the rock itself, not its target, so the place stays blocked until the rock
    // really gets there.
    const bool isAway = Distance(rockTransform->Position(), finalTransform->Position()) > DISTANCE_OFFSET;
    if (obstacle) obstacle->SetEnabled(isAway);
}

void PuzzleNightmareController::Describe(Type<PuzzleNightmareController>& type) {
    type.Field("rocks", &PuzzleNightmareController::rocks);
    type.Operation("Move", &PuzzleNightmareController::Move);
}

void PuzzleNightmareController::OnCreate() {
    for (Rock& rock : rocks) rock.Initialize();
}

void PuzzleNightmareController::OnFrame() {
    for (Rock& rock : rocks) rock.UpdatePosition();
}

// A rock that refuses its step does not hold up the others. An inverse rock goes against them:
// with playForward false its step of -1 is negated to +1.
void PuzzleNightmareController::Move(MovementAxis movementAxis, bool playForward) {
    for (Rock& rock : rocks) {
        if (rock.movementAxis != movementAxis) continue;
        if (playForward) {
            rock.MoveForward();
        } else {
            rock.MoveBack();
        }
    }
}

void PuzzlePressurePlateComponent::Describe(Type<PuzzlePressurePlateComponent>& type) {
    type.Field("movementAxis", &PuzzlePressurePlateComponent::movementAxis);
    type.Field("playForward", &PuzzlePressurePlateComponent::playForward);
    type.Field("layerMask", &PuzzlePressurePlateComponent::layerMask);
}

void PuzzlePressurePlateComponent::OnCreate() {
    controller = GetComponentInParents<PuzzleNightmareController>();
}

void PuzzlePressurePlateComponent::OnTriggerEnter(Collider& other) {
    if (controller && layerMask.Has(other.GetLayer())) controller->Move(movementAxis, playForward);
}
