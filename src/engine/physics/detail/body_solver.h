#pragma once

#include "engine/physics/detail/collider_index.h"

class ContactTracker;
class PhysicsRules;

/// Moves the rigid bodies that are not kinematic.
///
/// Bullet's world holds only the solid ones among them and stand-ins for the colliders that they are near, so a scene
/// in which nothing falls does not pay for it.
class BodySolver {
public:
    BodySolver(ColliderIndex& index, const PhysicsRules& rules, ContactTracker& contacts);
    ~BodySolver();

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Step(float deltaTime);

private:
    struct Body;
    struct Dynamics;

    void GatherParts();
    void MatchShape(Body& body);
    void Accelerate(Body& body, float deltaTime) const;
    void Load(Body& body);
    void PlaceStandIns(Body& body, float deltaTime);
    void PlaceStandIn(ColliderProxy& proxy, float deltaTime);
    void RemoveUnusedStandIns();
    void Advance(Body& body, float deltaTime);
    Vec3 LimitFlight(const Body& body, Vec3 flight);
    void Unload(Body& body);

    ColliderIndex& index;
    const PhysicsRules& rules;
    ContactTracker& contacts;
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<std::shared_ptr<StandIn>> standIns;
    std::unique_ptr<Dynamics> dynamics;  // made on first use, and so destroyed before what is in it
    int stepNumber = 0;
};
