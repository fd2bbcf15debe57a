#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/navigation/nav_settings.h"
#include "engine/physics/detail/collision_shape.h"

struct dtNavMeshParams;
struct rcCompactHeightfield;
struct rcConfig;
class rcContext;

/// A piece of the scenery that the mesh is baked from.
struct NavSolid {
    std::unique_ptr<CollisionShape> shape;
    bool isWalkable = true;  // if not, it is only in the way
};

/// An upright prism that gives the mesh inside it an area.
struct NavMark {
    bool operator==(const NavMark& other) const { return outline == other.outline && area == other.area; }
    Bounds WorldBounds() const;

    std::vector<Vec3> outline;  // convex, around the middle of its height
    float height = 0;
    int area = 0;
};

struct NavConnection {
    bool operator==(const NavConnection&) const = default;

    Vec3 start;
    Vec3 end;
    int area = 0;
    bool twoWay = true;
    unsigned id = 0;
};

/// Turns scenery into square tiles of navigation mesh, each of which can be baked again by itself.
class NavBaker {
public:
    /// The receiver frees it with dtFree. Null when there is nowhere to stand in the tile.
    struct TileData {
        unsigned char* bytes = nullptr;
        int size = 0;
    };

    NavBaker(const NavSettings& settings, std::vector<NavSolid> solids);

    int TileCount() const { return tileCount.x * tileCount.y; }
    glm::ivec2 TilePlace(int tile) const { return {tile % tileCount.x, tile / tileCount.x}; }
    /// The tiles that change with what is inside the bounds.
    std::vector<int> TilesNear(const Bounds& changed) const;
    void Describe(dtNavMeshParams& params) const;
    std::vector<Vec3> WalkableTriangles() const;

    /// Later marks paint over earlier ones, but none brings back what one has removed.
    TileData Bake(int tile, std::span<const NavMark> marks, std::span<const NavConnection> connections) const;

private:
    struct Tile {
        std::vector<int> triangles;
        std::vector<int> solids;
    };

    rcConfig TileConfig(int tile) const;
    bool Rasterize(rcContext& context, const rcConfig& config, const Tile& tile, rcCompactHeightfield& floors) const;
    void RemoveBuriedFloors(const Tile& tile, rcCompactHeightfield& floors) const;
    int RadiusCells() const;
    int BorderCells() const { return RadiusCells() + 2; }
    float TileSize() const;

    NavSettings settings;
    std::vector<NavSolid> solids;
    std::vector<Vec3> corners;
    std::vector<unsigned char> triangleAreas;
    Bounds bounds;
    glm::ivec2 tileCount{0};
    std::vector<Tile> tiles;
};
