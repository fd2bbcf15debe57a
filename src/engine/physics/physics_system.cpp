/*
 * Balances the index, moves the bodies, then finds contacts where they ended.
 */
#include "engine/physics/physics_system.h"

void PhysicsSystem::StepPhysics() {
    colliders.Balance();
    bodies.Step(Time::Delta());
    contacts.Step(colliders, rules);
}
