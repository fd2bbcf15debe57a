/*
 * Registers the physics components and the material resource, with a check that builds
 * PhysicsRules so that a faulty physics.xml shows up.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/colliders.h"
#include "engine/physics/detail/physics_rules.h"
#include "engine/physics/rigid_body.h"

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, RigidBody>();
    types.AddResource<PhysicsMaterial>();
    types.AddCheck([] { PhysicsRules(); });
}
