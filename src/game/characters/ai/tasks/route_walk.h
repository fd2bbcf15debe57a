#pragma once

#include "engine/core.h"

class AbstractCharacterController;
class PatrolPoint;

namespace AiTasks {

/// A walk along a route, point by point, as the tasks that follow routes share it: the point the walker makes for,
/// the one it was last at, and the wait there. Which point comes next is the task's to ask of the route.
struct RouteWalk {
    static constexpr float SQRDISTANCE_TO_REACH_POINT = 2;

    /// Whether the walker is still on its way to the next point or waiting at it. The wait counts from coming within
    /// reach, or with `waitsOnArrival` from having stopped there; a point without a wait is walked through.
    bool IsUnderWay(const AbstractCharacterController& controller, Vec3 position);
    /// Walks to the next point, to wait there its time and to turn to its orientation when it asks.
    void SetOut(AbstractCharacterController& controller);

    Ref<PatrolPoint> nextPoint;
    Ref<PatrolPoint> previousPoint;
    float timer = 0;     // seconds of the wait so far
    float waitTime = 0;  // at the next point
    bool waitsOnArrival = false;
};

}  // namespace AiTasks
