#pragma once

#include "engine/core.h"
#include "engine/physics/physics_material.h"

class CollisionShape;
struct ColliderProxy;

/// Gives its object a shape that casts find, bodies bump into and other colliders touch.
///
/// Two colliders report contacts when their layers meet and at least one of them can move: it is on or below a
/// `Mover`, or has been moved since it was switched on. Those of one mover never touch each other. The hooks go to
/// each collider's object and to that of its rigid body. Switching a collider off ends its contacts without an exit.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    const std::string& GetTag() const { return GetObject().tag; }
    int GetLayer() const { return GetObject().layer; }

    // These work whether or not the collider is switched on.
    Bounds WorldBounds() const;
    /// The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// A copy of its geometry where it stands now; null when it has none.
    std::unique_ptr<CollisionShape> Snapshot() const;

    bool isTrigger = false;  // reports what enters it and stops nothing
    Resource<PhysicsMaterial> material;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Call it when something that MakeShape reads has changed.
    void Reshape();

private:
    friend class ColliderIndex;
    friend class Mover;

    /// In the object's space, stretched by its scale in the world.
    virtual std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) const = 0;
    std::shared_ptr<const CollisionShape> CurrentShape() const;

    std::unique_ptr<ColliderProxy> proxy;  // while it is switched on
};

/// A contact between two colliders that are not triggers.
struct Collision {
    SceneObject& GetObject() const { return other.GetObject(); }

    Collider& other;
    Vec3 point;  // for an exit, where they last touched
};

/// A component that moves its object, and with it the colliders on and below that object.
class Mover : public Component {
protected:
    void OnCreate() override { NotifyColliders(); }
    void OnDestroy() override { NotifyColliders(); }

private:
    void NotifyColliders() const;
};
