#pragma once

#include "engine/physics/collider.h"

/// Lets its object fall, fly and bounce, with the colliders on and below it as its shape.
///
/// Its fields and its transform may be written at any time. However fast it goes, it skips no collider.
class RigidBody : public Mover {
public:
    static void Describe(Type<RigidBody>& type);

    bool IsSimulated() const { return !isKinematic && IsActiveAndEnabled(); }

    /// Acts during the next physics step only.
    void AddForce(Vec3 newtons) { force += newtons; }
    /// A force away from `origin` that fades to nothing at `radius`; upwards for a body right on the origin.
    void AddExplosionForce(float strength, Vec3 origin, float radius);
    /// Moves a kinematic body so that it pushes and carries the bodies that touch it.
    void MoveTo(Vec3 position) { GetTransform().SetPosition(position); }

    float mass = 1;             // kilograms
    float drag = 0;             // per second
    float angularDrag = 0.05f;  // per second
    bool useGravity = true;
    bool isKinematic = false;  // moved only through its transform
    Vec3 velocity;
    Vec3 angularVelocity;  // radians per second

private:
    friend class BodySolver;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 force;
};
