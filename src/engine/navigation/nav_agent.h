#pragma once

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"

class NavigationSystem;
class NavLink;
class PathFollower;
struct Walker;

/// A link as an agent crosses it: from `start` to `end`, whichever way round the link was laid.
struct LinkCrossing {
    Ref<NavLink> link;
    Vec3 start;
    Vec3 end;
};

/// Walks its object over the navigation mesh, round other agents and never through them.
///
/// It follows a direct write to its transform. At a link it stops and waits: the game carries the object across and
/// then calls `CompleteLink`. Switched off, or with no mesh within two units, it has no path and takes none.
class NavAgent : public Mover {
public:
    static void Describe(Type<NavAgent>& type);

    NavAgent();
    ~NavAgent() override;

    bool IsOnMesh();

    /// Finds the way at once, to the nearest point of the mesh or as near to that as it can get. False, with nothing
    /// changed, when there is no mesh near. Cheap to repeat for a goal that moves.
    bool SetDestination(Vec3 point);
    /// Drops the path; it brakes from there. A link that it is on must still be completed.
    void ClearPath();
    /// From `SetDestination` until it arrives.
    bool HasPath();
    /// Whether the path ends short of the destination. It goes on when the way opens.
    bool IsPathPartial();
    /// Where the path ends; its own position without one.
    Vec3 PathEnd();
    /// The next corner of the path, the end of the link it is on, or else its own position.
    Vec3 SteeringTarget();
    /// 0 without a path.
    float RemainingDistance();

    /// Of its walk along the path; `Move` does not count.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);

    /// Moves at once by a level offset, sliding along edges and other agents. Off the mesh it just moves the object.
    void Move(Vec3 offset);
    /// Puts it on the mesh nearest to the point, without path, link or velocity. With no mesh near, the object goes to
    /// the point itself and the answer is false.
    bool Warp(Vec3 point);

    bool IsOnLink() const;
    std::optional<LinkCrossing> CurrentLink() const;
    /// Goes on from the end of the link.
    void CompleteLink();

    float speed = 4;          // units per second
    float acceleration = 30;  // units per second squared
    float turnSpeed = 540;    // degrees per second
    float stoppingDistance = 0;
    float radius = 0.4f;  // towards other agents; the mesh has its own towards walls
    float height = 1.8f;
    int priority = 0;        // it makes way for a stuck agent whose priority is no lower
    bool isStopped = false;  // stands still and keeps its path
    AreaMask areaMask = Navigation::ALL_AREAS;

    bool drivesPosition = true;
    bool drivesRotation = true;  // faces the way it walks
    bool drivesUpAxis = true;    // keeps the object upright

private:
    friend class NavigationSystem;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Takes in what has been done to the mesh, the transform and the mask since the last call.
    PathFollower& CatchUp();
    void Advance(float deltaTime);
    void OnMeshChanged();
    void LeaveMesh();
    void PlaceObject();
    void TurnObject(float deltaTime);

    std::vector<AreaIndex> excludedAreas;  // taken out of the mask at creation
    std::unique_ptr<Walker> walker;
    NavigationSystem* system = nullptr;  // while it is switched on
    std::optional<Vec3> lastSeen;        // the object's position as the agent left it
};
