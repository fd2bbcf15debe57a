/*
 * Describes the body's fields, keeps it in the solver's list while it is enabled, and turns
 * explosions into ordinary forces.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_system.h"

void RigidBody::Describe(Type<RigidBody>& type) {
    type.CreatedFirst();
    type.Field("mass", &RigidBody::mass);
    type.Field("drag", &RigidBody::drag);
    type.Field("angularDrag", &RigidBody::angularDrag);
    type.Field("useGravity", &RigidBody::useGravity);
    type.Field("isKinematic", &RigidBody::isKinematic);
}

void RigidBody::AddExplosionForce(float strength, Vec3 origin, float radius) {
    const Vec3 offset = GetTransform().Position() - origin;
    const Vec3 away = Normalized(offset);
    // With strength 100 and radius 4, a body 1 away gets 75 and one 4 away gets nothing.
    AddForce((away == Vec3{} ? WORLD_UP : away) * strength * InverseLerp(radius, 0, Length(offset)));
}

void RigidBody::OnEnable() {
    Service<PhysicsSystem>().bodies.Add(*this);
}

void RigidBody::OnDisable() {
    Service<PhysicsSystem>().bodies.Remove(*this);
}
