#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/base/ref.h"

class SceneObject;

/// Is told when a transform's world pose may have changed, so that a system need not ask every transform.
class PoseWatcher {
public:
    /// Comes once, and again only after the pose has been read. It must neither read nor write a transform.
    virtual void OnPoseChanged() = 0;

protected:
    ~PoseWatcher() = default;

private:
    friend class Transform;

    PoseWatcher* nextWatcher = nullptr;
};

/// Where an object is. "Local" is relative to its parent; everything else is in the world.
class Transform : public Object {
public:
    explicit Transform(SceneObject& object) : object(object) {}

    SceneObject& GetObject() const { return object; }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const { return WorldPose().rotation; }
    /// Exact unless a rotated object has an unevenly scaled ancestor.
    Vec3 Scale() const { return WorldPose().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Forward() const { return Rotation() * WORLD_FORWARD; }
    Vec3 Right() const { return Rotation() * WORLD_RIGHT; }
    Vec3 Up() const { return Rotation() * WORLD_UP; }

    /// Moves by an offset in the world.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    /// Turns about the object's own axes.
    void Rotate(Quat turn) { SetLocalRotation(glm::normalize(localRotation * turn)); }
    /// Does nothing when the object stands on the point.
    void LookAt(Vec3 point, Vec3 up = WORLD_UP);

    /// From the object's space to the world.
    const Mat4& Matrix() const { return WorldPose().matrix; }
    Vec3 PointToWorld(Vec3 point) const { return Vec3(Matrix() * Vec4(point, 1)); }
    Vec3 PointToLocal(Vec3 point) const;
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    /// Turned and scaled, not moved.
    Vec3 VectorToWorld(Vec3 vector) const { return Vec3(Matrix() * Vec4(vector, 0)); }
    Vec3 DirectionToLocal(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    /// Stays the same as long as the world pose does, so a system can tell cheaply what may have moved.
    std::uint32_t Version() const { return WorldPose().version; }
    /// A watcher watches one transform, and must be removed before it is destroyed.
    void AddWatcher(PoseWatcher& watcher);
    void RemoveWatcher(PoseWatcher& watcher);

private:
    friend class Hierarchy;
    friend class SceneObject;
    friend class StepSmoother;

    struct Pose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
    };

    /// The local pose before the latest physics step, for the parts of it which that step was the last to write.
    struct BeforeStep {
        Vec3 position;
        Quat rotation;
        bool hasPosition = false;
        bool hasRotation = false;
    };

    const Pose& WorldPose() const {
        if (isStale) Recompute();
        return worldPose;
    }
    const Transform* Parent() const;
    void Recompute() const;
    void MarkStale();

    SceneObject& object;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable bool isStale = true;  // then so are all descendants
    mutable Pose worldPose;
    BeforeStep beforeStep;
    PoseWatcher* firstWatcher = nullptr;
};
