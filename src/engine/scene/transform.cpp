/*
 * Keeps an object's local pose and derives its world pose only when that is read. Setters write
 * the local value and mark the transform and its descendants stale; the next read recomputes
 * through the parents. Position and rotation setters first let StepSmoother record the old value,
 * so they must call it before they write.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/step_smoother.h"

void Transform::SetLocalPosition(Vec3 position) {
    if (position == localPosition) return;
    StepSmoother::BeforeMoving(*this);
    localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    StepSmoother::BeforeTurning(*this);
    localRotation = rotation;
    MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale) return;
    localScale = scale;
    MarkStale();
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(glm::normalize(parent ? Inverse(parent->Rotation()) * rotation : rotation));
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    if (!Approximately(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

Vec3 Transform::PointToLocal(Vec3 point) const {
    // The outermost ancestor undoes its pose first, then each one down to this. At position 10
    // with scale 2 and no rotation, 14 becomes 2. An axis with scale 0 gives 0 instead of a
    // division by zero.
    if (const Transform* parent = Parent()) point = parent->PointToLocal(point);
    point = Inverse(localRotation) * (point - localPosition);
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] != 0 ? point[axis] / localScale[axis] : 0;
    return point;
}

void Transform::AddWatcher(PoseWatcher& watcher) {
    watcher.nextWatcher = std::exchange(firstWatcher, &watcher);
}

void Transform::RemoveWatcher(PoseWatcher& watcher) {
    // Points at the link to change, so the first watcher needs no special case. A watcher that is
    // not in the list changes nothing.
    PoseWatcher** link = &firstWatcher;
    while (*link && *link != &watcher) link = &(*link)->nextWatcher;
    if (*link) *link = watcher.nextWatcher;
}

const Transform* Transform::Parent() const {
    return object.parent ? &object.parent->transform : nullptr;
}

void Transform::Recompute() const {
    Pose pose{ComposeMatrix(localPosition, localRotation, localScale), localRotation, localScale,
              worldPose.version + 1};
    if (const Transform* parent = Parent()) {
        // This brings a stale parent up to date first, so no transform is marked fresh below a
        // stale one. MarkStale relies on that.
        const Pose& outer = parent->WorldPose();
        pose = {outer.matrix * pose.matrix, outer.rotation * pose.rotation, outer.scale * pose.scale, pose.version};
    }
    worldPose = pose;
    isStale = false;
}

void Transform::MarkStale() {
    // If it was stale already, so are its descendants, and the watchers have been told.
    if (std::exchange(isStale, true)) return;
    for (PoseWatcher* watcher = firstWatcher; watcher; watcher = watcher->nextWatcher) watcher->OnPoseChanged();
    for (const auto& child : object.children) child->transform.MarkStale();
}
