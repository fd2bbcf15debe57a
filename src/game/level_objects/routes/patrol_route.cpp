/*
 * Picks the next point of a patrol from where a walker stands, and steers a koi along such a
 * route. The route keeps no record of its walkers: position and previous point come in as
 * arguments, and the point now stood at goes back through the reference. The koi stores both
 * results, swims towards its current point each frame, and asks again when close enough.
 */
#include "game/level_objects/routes/patrol_route.h"

void PatrolPoint::Describe(Type<PatrolPoint>& type) {
    type.Field("waitTime", &PatrolPoint::waitTime);
    type.Field("matchOrientation", &PatrolPoint::matchOrientation);
}

void PatrolRoute::Describe(Type<PatrolRoute>& type) {
    type.Field("patrolPoints", &PatrolRoute::patrolPoints);
    type.Field("iterationType", &PatrolRoute::iterationType);
    type.Field("defaultOrder", &PatrolRoute::defaultOrder);
}

Ref<PatrolPoint> PatrolRoute::FindNextPoint(Vec3 currentPosition, Ref<PatrolPoint> prevPoint,
                                            Ref<PatrolPoint>& newPrevPoint) const {
    const int count = static_cast<int>(patrolPoints.size());
    int nearest = -1;
    int previous = -1;
    float nearestSqrDistance = 0;
    for (int index = 0; index < count; ++index) {
        const Ref<PatrolPoint>& point = patrolPoints[index];
        if (!point) continue;
        if (prevPoint && point == prevPoint) previous = index;
        const Vec3 offset = point->GetTransform().Position() - currentPosition;
        const float sqrDistance = glm::dot(offset, offset);
        if (nearest < 0 || sqrDistance < nearestSqrDistance) {
            nearest = index;
            nearestSqrDistance = sqrDistance;
        }
    }
    newPrevPoint = {};
    if (nearest < 0) return {};
    // Away from every point, the walker is sent to the nearest one. The limit is squared: 2 means
    // about 1.41 units.
    if (nearestSqrDistance >= SQR_DISTANCE_TO_BE_AT_POINT) return patrolPoints[nearest];

    const int current = nearest;
    OrderEnum order = defaultOrder;
    // The direction of a ping-pong is read from the last two points. With four points, going from
    // 2 to 3 is Increasing, and the candidate 4 passes the end and becomes 2; standing there with
    // 3 behind gives Decreasing and 1.
    if (iterationType == IterationTypeEnum::Ping_Pong && previous >= 0 && previous != current) {
        order = current > previous ? OrderEnum::Increasing : OrderEnum::Decreasing;
    }
    int candidate = order == OrderEnum::Increasing ? current + 1 : current - 1;
    bool finished = false;
    if (candidate < 0) {
        if (iterationType == IterationTypeEnum::Ping_Pong)
            candidate = 1;
        else if (iterationType == IterationTypeEnum::Loop)
            candidate = count - 1;
        else
            finished = true;
    } else if (candidate > count - 1) {
        if (iterationType == IterationTypeEnum::Ping_Pong)
            candidate = count - 2;
        else if (iterationType == IterationTypeEnum::Loop)
            candidate = 0;
        else
            finished = true;
    }
    newPrevPoint = patrolPoints[current];
    if (finished) return {};
    // On a route of one point, ping-pong yields 1 or -1, and the clamp brings it back to 0.
    return patrolPoints[std::clamp(candidate, 0, count - 1)];
}

void KoiMovement::Describe(Type<KoiMovement>& type) {
    type.Field("patrolRoute", &KoiMovement::patrolRoute);
    type.Field("speed", &KoiMovement::speed);
}

void KoiMovement::OnStart() {
    if (patrolRoute) {
        currentPatrolPoint = patrolRoute->FindNextPoint(GetTransform().Position(), {}, previousPatrolPoint);
    }
}

void KoiMovement::OnFrame() {
    if (!currentPatrolPoint || !patrolRoute) return;
    Transform& transform = GetTransform();
    const Vec3 toPoint = currentPatrolPoint->GetTransform().Position() - transform.Position();
    // Exactly on the point there is no direction to normalise, so the rotation is kept.
    if (glm::dot(toPoint, toPoint) > 0) {
        transform.SetRotation(
            RotateTowards(transform.Rotation(), LookRotation(Normalized(toPoint)), LERP_ROTATION_RATE * Time::Delta()));
    }
    // It swims where it faces, not straight at the point, so its path curves while it is still
    // turning.
    transform.Translate(transform.Forward() * speed * Time::Delta());
    const Vec3 remaining = currentPatrolPoint->GetTransform().Position() - transform.Position();
    // A squared 0.5 is about 0.71 units, within the route's own 1.41, so if this point is the
    // nearest the route answers with the one after it. An empty answer halts the koi at the early
    // return above.
    if (glm::dot(remaining, remaining) < SQRDISTANCE_TO_REACH_POINT) {
        const Ref<PatrolPoint> from = previousPatrolPoint;
        currentPatrolPoint = patrolRoute->FindNextPoint(transform.Position(), from, previousPatrolPoint);
    }
}
