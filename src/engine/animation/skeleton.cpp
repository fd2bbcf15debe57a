/*
 * Ties the joints of a clip set to an object's transforms and converts between local transforms
 * and offsets from rest. Bind comes first and fixes the order of the bones; Write and Read then go
 * by that order, so index i means the same joint in a pose and here. Write puts an offset on top
 * of the rest pose, and Read takes the rest pose away again.
 */
#include "engine/animation/skeleton.h"

#include "engine/core.h"

JointPose LocalPoseOf(const Transform& transform) {
    return {transform.LocalRotation(), transform.LocalPosition(), transform.LocalScale()};
}

void Skeleton::Bind(SceneObject& root, std::span<const AnimatedJoint> joints) {
    bones.clear();
    for (const AnimatedJoint& joint : joints) {
        // Added even when the object lacks the joint, to keep the indices in step with the pose.
        // It points into `joints`, which must outlive the binding.
        Bone& bone = bones.emplace_back(Bone{.joint = &joint});
        const Ref<SceneObject> object = joint.name == AnimatedJoint::SELF ? root : root.FindDescendant(joint.name);
        if (!object) continue;
        bone.transform = object->GetTransform();
        bone.rest = joint.rest ? *joint.rest : RestOf(*bone.transform);
    }
}

JointPose Skeleton::RestOf(Transform& transform) {
    // By a later Bind the transform may already be posed by a clip, so the rest pose found the
    // first time is used again.
    const auto known = std::ranges::find(everBound, Ref<Transform>(transform), &Bone::transform);
    if (known != everBound.end()) return known->rest;
    everBound.push_back({.transform = transform, .rest = LocalPoseOf(transform)});
    return everBound.back().rest;
}

std::vector<int> Skeleton::JointsFrom(std::string_view name) const {
    std::vector<int> found;
    const auto top = std::ranges::find_if(bones, [&](const Bone& bone) { return bone.joint->name == name; });
    const Transform* outermost = top == bones.end() ? nullptr : top->transform.Get();
    for (int i = 0; i < Count(bones); ++i) {
        const Transform* transform = bones[i].transform.Get();
        const bool isWithin = outermost && transform && transform->GetObject().IsWithin(outermost->GetObject());
        // An unknown name finds nothing. An empty one takes in joints without a transform too.
        if (isWithin || name.empty()) found.push_back(i);
    }
    return found;
}

void Skeleton::Write(const Pose& pose) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        Transform* transform = bone.transform.Get();
        if (!transform) continue;
        // Only the parts that the clips drive are written; the others keep what game code gave
        // them.
        if (bone.joint->turns) transform->SetLocalRotation(bone.rest.turn * pose[i].turn);
        if (bone.joint->moves) transform->SetLocalPosition(bone.rest.move + pose[i].move);
        if (bone.joint->scales) transform->SetLocalScale(bone.rest.scale * pose[i].scale);
    }
}

void Skeleton::Read(Pose& pose) const {
    // Joints without a transform keep this default offset.
    pose.assign(bones.size(), {});
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        const Transform* transform = bone.transform.Get();
        if (!transform) continue;
        pose[i].turn = Inverse(bone.rest.turn) * transform->LocalRotation();
        pose[i].move = transform->LocalPosition() - bone.rest.move;
        for (int axis = 0; axis < 3; ++axis) {
            // A rest scale of 2 that now stands at 3 gives 1.5. On an axis that rests at 0 no
            // factor can be found, so it stays 1.
            if (bone.rest.scale[axis] != 0) pose[i].scale[axis] = transform->LocalScale()[axis] / bone.rest.scale[axis];
        }
    }
}
