#pragma once

#include "engine/core.h"

/// A point of a route. The route does not read its two values; those who walk it do.
class PatrolPoint : public Component {
public:
    static void Describe(Type<PatrolPoint>& type);

    float waitTime = 0;  // seconds
    bool matchOrientation = false;
};

/// Points in order, and which comes next for a walker.
class PatrolRoute : public Component {
public:
    enum class IterationTypeEnum { Ping_Pong, Loop, One_Shot };
    enum class OrderEnum { Increasing, Decreasing };

    static constexpr float SQR_DISTANCE_TO_BE_AT_POINT = 2;

    static void Describe(Type<PatrolRoute>& type);

    /// The next point from where the walker stands, given the point it came from; none once a one-shot route is done.
    /// `newPrevPoint` gets the point it stands at, none when it is at none.
    Ref<PatrolPoint> FindNextPoint(Vec3 currentPosition, Ref<PatrolPoint> prevPoint,
                                   Ref<PatrolPoint>& newPrevPoint) const;

    std::vector<Ref<PatrolPoint>> patrolPoints;
    IterationTypeEnum iterationType = IterationTypeEnum::Ping_Pong;
    OrderEnum defaultOrder = OrderEnum::Increasing;
};

/// A koi that swims a route for ever, turning gently.
class KoiMovement : public Component {
public:
    static constexpr float LERP_ROTATION_RATE = 80;  // degrees per second
    static constexpr float SQRDISTANCE_TO_REACH_POINT = 0.5f;

    static void Describe(Type<KoiMovement>& type);

    Ref<PatrolRoute> patrolRoute;
    float speed = 1;  // units per second

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<PatrolPoint> currentPatrolPoint;
    Ref<PatrolPoint> previousPatrolPoint;
};
