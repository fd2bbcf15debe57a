#pragma once

#include "engine/base/math.h"

class Transform;

/// Where the three joints of an arm or a leg are, in any one space.
struct LimbJoints {
    Vec3 root, middle, end;
};

/// What to put before the two bones' rotations, in the space of the joints.
struct LimbTurns {
    Quat upper, lower;
};

/// Brings the end as near to the goal as the bones allow, with the elbow or knee pointing along `bend`.
/// The limb stays a hinge: both bones keep the side they had towards the fold.
LimbTurns SolveLimb(const LimbJoints& limb, Vec3 goal, Vec3 bend);

/// Where a hand or foot should be, in the world. Each weight runs from 0, as animated, to 1.
struct IkGoal {
    Vec3 position;
    float positionWeight = 1;
    Quat rotation;
    float rotationWeight = 0;
    Vec3 hint;  // the point that the elbow or knee turns towards
    float hintWeight = 0;
};

/// Two-bone IK: turns the parent and the grandparent of `end`. Call it from Animator::OnIkPass.
void ReachFor(Transform& end, const IkGoal& goal);
