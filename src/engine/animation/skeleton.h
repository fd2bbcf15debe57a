#pragma once

#include <span>
#include <vector>

#include "engine/animation/pose.h"
#include "engine/base/ref.h"

class SceneObject;
class Transform;

JointPose LocalPoseOf(const Transform& transform);

/// The transforms of one object that the joints of a clip set stand for. A joint the object lacks is passed over.
class Skeleton {
public:
    /// Unless the joint has a rest pose, a transform rests in the pose it has when it is first bound.
    void Bind(SceneObject& root, std::span<const AnimatedJoint> joints);
    /// The joints at or below the one of that name; all for an empty name.
    std::vector<int> JointsFrom(std::string_view name) const;

    void Write(const Pose& pose) const;
    void Read(Pose& pose) const;

private:
    struct Bone {
        const AnimatedJoint* joint = nullptr;
        Ref<Transform> transform;
        JointPose rest;
    };

    JointPose RestOf(Transform& transform);

    std::vector<Bone> bones;
    std::vector<Bone> everBound;
};
