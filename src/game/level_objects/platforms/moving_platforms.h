#pragma once

#include "engine/core.h"

class RigidBody;

/// A platform that travels its waypoints at a steady speed, there and back again or round and round. It pauses for
/// a frame on each waypoint, and for two at the ends of a there-and-back, or rests there for `waitTime`. What it
/// carries moves with it.
class PlataformComponent : public Component {
public:
    enum class Movement { PingPong, Loop };

    static void Describe(Type<PlataformComponent>& type);

    /// Moves the rider by each of its own steps, until it lets him go.
    void Carry(Ref<Transform> rider);
    void Release(const Transform& rider);
    /// Resting on a waypoint it has come to.
    bool IsResting() const { return restsFor > 0; }

    Movement movementType = Movement::PingPong;
    std::vector<Ref<Transform>> targetPositions;  // in order
    float velocity = 1;                           // units per second
    Ref<RigidBody> rigid;                         // its own, which carries what stands on it
    int currentIndex = 0;                         // the waypoint it heads for
    bool goToFoward = false;                      // walking the list upward
    float waitTime = 0;                           // seconds of rest on each waypoint
    std::vector<Ref<Transform>> riders;

private:
    void OnCreate() override;
    void OnFrame() override;
    /// Picks the next waypoint once the platform stands on the current one, and tells whether it did.
    bool TurnAtWaypoint(Vec3 position);

    float restsFor = 0;     // seconds
    bool hasMoved = false;  // since it last came to rest
};

/// On a navigation link across a gap that a waypoint platform ferries over: a character who comes to the link waits
/// until the platform rests at his end, steps on, rides it over and steps off at the other end. The platform needs a
/// `waitTime`.
class PlatformCrossing : public Component {
public:
    static void Describe(Type<PlatformCrossing>& type);

    /// Whether the platform lies at that end of the link, near enough to step on or off.
    bool IsAt(Vec3 end) const;
    /// Whether it rests there, to be stepped on.
    bool WaitsAt(Vec3 end) const { return IsAt(end) && platform->IsResting(); }

    Ref<PlataformComponent> platform;
    float reach = 2.5f;  // units, level, from the platform's middle to the link's end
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
