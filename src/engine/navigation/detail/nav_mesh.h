#pragma once

#include <optional>

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/detail/ground_heights.h"
#include "engine/navigation/detail/nav_baker.h"
#include "engine/navigation/navigation.h"

/// A point of the mesh with the polygon it lies in. Its height is the mesh's, not yet the ground's.
struct NavPlace {
    dtPolyRef polygon = 0;
    Vec3 point;
};

/// The baked mesh of a scene and the queries on it.
class NavMesh {
public:
    static constexpr int MAX_ROUTE = 512;  // polygons

    NavMesh(const NavSettings& settings, std::vector<NavSolid> solids);

    /// Bakes the tiles that are new, or that differ with these marks and connections.
    void Update(std::vector<NavMark> newMarks, std::vector<NavConnection> newConnections);

    static dtQueryFilter Filter(AreaMask areas);
    /// Zero when the polygon has been baked away.
    AreaMask AreaOf(dtPolyRef polygon) const;
    std::optional<NavPlace> Nearest(Vec3 point, float maxDistance, AreaMask areas) const;
    Vec3 OnGround(const NavPlace& place) const;
    /// Where the straight walk towards `to` meets the edge of the mesh.
    std::optional<NavPlace> Raycast(const NavPlace& from, Vec3 to, AreaMask areas) const;
    /// The polygons to pass, valid until the next call. When `to` is out of reach it is moved to where they end.
    std::span<const dtPolyRef> FindRoute(const NavPlace& from, NavPlace& to, AreaMask areas);
    /// The corners of the shortest line along a route, its ends included. Valid until the next call.
    std::span<const Vec3> Straighten(Vec3 from, Vec3 to, std::span<const dtPolyRef> route);
    unsigned ConnectionId(dtPolyRef polygon) const;

    dtNavMeshQuery& Query() { return query; }

private:
    void BakeTile(int tile);

    NavBaker baker;
    GroundHeights ground;
    float stepHeight;
    std::vector<NavMark> marks;
    std::vector<NavConnection> connections;
    std::vector<bool> isStale;  // by tile

    dtNavMesh mesh;
    dtNavMeshQuery query;
    std::array<dtPolyRef, MAX_ROUTE> polygons{};
    std::array<Vec3, MAX_ROUTE> corners;
};
