#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/navigation/detail/nav_mesh.h"

/// One walker's place on the mesh and the way from there to its destination.
class PathFollower {
public:
    /// The link that the walker has come to. Until it is crossed, the walker's place is the far end.
    struct Crossing {
        unsigned connection = 0;
        Vec3 start;
        Vec3 end;
    };

    PathFollower();

    /// Stands on the mesh at the nearest point, keeping the destination. Leaves the mesh when there is none near.
    bool PlaceAt(NavMesh* newMesh, Vec3 point);
    /// Goes towards a point, sliding along the edges of the mesh.
    void WalkTowards(Vec3 point);
    void SetAreas(AreaMask newAreas);
    /// Finds its footing and its way again after tiles have been baked anew.
    void OnMeshChanged();

    bool SetDestination(Vec3 point);
    void ClearPath();
    /// Cuts detours out of the way ahead, ends the path on arrival, and takes up a link on coming to it.
    void Review();
    void FinishCrossing() { crossing.reset(); }

    bool IsOnMesh() const { return mesh != nullptr; }
    Vec3 Position() const { return position; }
    bool HasPath() const { return destination.has_value(); }
    bool IsPartial() const { return HasPath() && isPartial; }
    Vec3 PathEnd() const;
    Vec3 NextCorner() const { return cornerCount > 0 ? corners[0] : position; }
    /// The next corner at the height of the ground.
    Vec3 SteeringTarget() const;
    bool IsEndInSight() const { return HasPath() && cornerCount <= 1 && EndsAtLastCorner(); }
    /// Over level ground. Infinite while the end is more than a few corners away, or beyond a link.
    float DistanceToNearEnd() const;
    float RemainingDistance() const;
    /// How far it could walk in a direction, up to `limit`.
    float Clearance(Vec3 direction, float limit) const;
    const std::optional<Crossing>& CurrentCrossing() const { return crossing; }

private:
    static constexpr int MAX_CORNERS = 4;

    NavPlace Place() const;
    AreaMask PassableAreas() const;
    bool Plan();
    bool DragDestination(Vec3 point);
    void FindCorners();
    bool EndsAtLastCorner() const;
    void TakeLink();

    NavMesh* mesh = nullptr;
    dtPathCorridor corridor;
    AreaMask areas = Navigation::ALL_AREAS;
    Vec3 position;  // on the ground
    std::optional<Vec3> destination;
    Vec3 plannedFor;  // the destination at the last search
    bool isPartial = false;
    int reviews = 0;
    std::optional<Crossing> crossing;

    int cornerCount = 0;
    std::array<Vec3, MAX_CORNERS> corners;
    std::array<unsigned char, MAX_CORNERS> cornerFlags{};
    std::array<dtPolyRef, MAX_CORNERS> cornerPolygons{};
};
