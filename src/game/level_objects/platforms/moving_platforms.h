#pragma once

#include "engine/core.h"

class RigidBody;

/// A platform that travels its waypoints at a steady speed, there and back again or round and round. It pauses for
/// a frame on each waypoint, and for two at the ends of a there-and-back.
class PlataformComponent : public Component {
public:
    enum class Movement { PingPong, Loop };

    static void Describe(Type<PlataformComponent>& type);

    Movement movementType = Movement::PingPong;
    std::vector<Ref<Transform>> targetPositions;  // in order
    float velocity = 1;                           // units per second
    Ref<RigidBody> rigid;                         // its own, which carries what stands on it
    int currentIndex = 0;                         // the waypoint it heads for
    bool goToFoward = false;                      // walking the list upward

private:
    void OnCreate() override;
    void OnFrame() override;
    /// Picks the next waypoint once the platform stands on the current one, and tells whether it did.
    bool TurnAtWaypoint(Vec3 position);
};

/// A lift that rises for as long as it is told to go up, and sinks back to where it began when told to go down.
class PlatformUpComponent : public Component {
public:
    static void Describe(Type<PlatformUpComponent>& type);

    void setUp() { up = true; }
    void setDown() { up = false; }

    bool up = false;
    float mainY = 0;  // its height at creation
    float speed = 3;  // units per second

private:
    void OnCreate() override;
    void OnFrame() override;
};
