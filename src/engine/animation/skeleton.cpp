#include "engine/animation/skeleton.h"

#include "engine/core.h"

void Skeleton::Bind(SceneObject& root, std::span<const AnimatedJoint> joints) {
    bones.clear();
    for (const AnimatedJoint& joint : joints) {
        Bone& bone = bones.emplace_back();
        if (const auto object =
                joint.name == AnimatedJoint::SELF ? Ref<SceneObject>(root) : root.FindDescendant(joint.name)) {
            Transform& transform = object->GetTransform();
            const auto known = std::ranges::find(everBound, Ref<Transform>(transform), &Bone::transform);
            bone = known != everBound.end()
                       ? *known
                       : everBound.emplace_back(Bone{&joint, transform, transform.LocalPosition(),
                                                     transform.LocalRotation(), transform.LocalScale()});
        }
        bone.joint = &joint;
    }
}

std::vector<int> Skeleton::JointsFrom(std::string_view name) const {
    std::vector<int> found;
    const auto top = std::ranges::find_if(bones, [&](const Bone& bone) { return bone.joint->name == name; });
    const Transform* outermost = top == bones.end() ? nullptr : top->transform.Get();
    for (int i = 0; i < Count(bones); ++i) {
        const Transform* transform = bones[i].transform.Get();
        const bool isWithin = outermost && transform && transform->GetObject().IsWithin(outermost->GetObject());
        if (isWithin || name.empty()) found.push_back(i);
    }
    return found;
}

void Skeleton::Write(const Pose& pose) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        Transform* transform = bone.transform.Get();
        if (!transform) continue;
        if (bone.joint->turns) transform->SetLocalRotation(bone.restRotation * pose[i].turn);
        if (bone.joint->moves) transform->SetLocalPosition(bone.restPosition + pose[i].move);
        if (bone.joint->scales) transform->SetLocalScale(bone.restScale * pose[i].scale);
    }
}

void Skeleton::Read(Pose& pose) const {
    pose.assign(bones.size(), {});
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        const Transform* transform = bone.transform.Get();
        if (!transform) continue;
        pose[i].turn = Inverse(bone.restRotation) * transform->LocalRotation();
        pose[i].move = transform->LocalPosition() - bone.restPosition;
        for (int axis = 0; axis < 3; ++axis) {
            if (bone.restScale[axis] != 0) pose[i].scale[axis] = transform->LocalScale()[axis] / bone.restScale[axis];
        }
    }
}
