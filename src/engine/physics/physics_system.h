#pragma once

#include "engine/physics/detail/body_solver.h"
#include "engine/physics/detail/contact_tracker.h"
#include "engine/physics/detail/physics_rules.h"

/// Moves the bodies and reports the contacts in each physics step. Game code asks `Physics` instead.
class PhysicsSystem : public System {
public:
    void StepPhysics() override;

    PhysicsRules rules;
    ColliderIndex colliders;
    ContactTracker contacts;
    BodySolver bodies{colliders, rules, contacts};
};
