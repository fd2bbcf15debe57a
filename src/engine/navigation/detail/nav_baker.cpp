/*
 * Cuts the bounds of the walkable ground into square tiles and bakes each on its own into Detour
 * tile data. The constructor turns the solids into one list of triangles with an area for each,
 * then files triangles and convex solids under the tiles they can affect. Bake rasterizes one
 * tile, strikes out floors inside solids, applies the marks and runs Recast's steps up to the
 * detail mesh, which Pack hands to Detour. TilesNear also tells which tiles a change touches.
 */
#include "engine/navigation/detail/nav_baker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/navigation.h"

namespace {

constexpr int TILE_CELLS = 64;
constexpr float CELL_HEIGHT = 0.05f;
constexpr float LINK_REACH = 1;     // how far a link's end may lie from the mesh
// In a 32-bit reference this leaves 10 bits for the salt, the fewest Detour accepts.
constexpr int REFERENCE_BITS = 22;  // Detour shares them between tiles and polygons

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Recast keeps 0 for "no floor".
unsigned char RecastArea(int area) {
    // The other indices move up by one, so 0 becomes 1; Pack takes the one off again for its
    // flags.
    return area == Navigation::NOT_WALKABLE ? RC_NULL_AREA : area + 1;
}

void Paint(rcContext& context, const NavMark& mark, rcCompactHeightfield& floors) {
    const Bounds bounds = mark.WorldBounds();
    rcMarkConvexPolyArea(&context, &mark.outline[0].x, Count(mark.outline), bounds.min.y, bounds.max.y,
                         RecastArea(mark.area), floors);
}

/// Links as the parallel arrays that Detour takes.
struct ConnectionArrays {
    explicit ConnectionArrays(std::span<const NavConnection> connections) {
        for (const NavConnection& connection : connections) {
            ends.insert(ends.end(), {connection.start, connection.end});
            reaches.push_back(LINK_REACH);
            // The bit is that of the plain index, as for polygons in Pack: area 2 gives 4 in both
            // places. Index 15 is the last that fits the 16 bits.
            flags.push_back(1 << connection.area);
            areas.push_back(RecastArea(connection.area));
            directions.push_back(connection.twoWay ? DT_OFFMESH_CON_BIDIR : 0);
            ids.push_back(connection.id);
        }
    }

    void Describe(dtNavMeshCreateParams& params) const {
        // There is no first end to point at without links; the zero count in params then stands.
        if (ids.empty()) return;
        params.offMeshConCount = Count(ids);
        params.offMeshConVerts = &ends[0].x;
        params.offMeshConRad = reaches.data();
        params.offMeshConFlags = flags.data();
        params.offMeshConAreas = areas.data();
        params.offMeshConDir = directions.data();
        params.offMeshConUserID = ids.data();
    }

    std::vector<Vec3> ends;
    std::vector<float> reaches;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> directions;
    std::vector<unsigned> ids;
};

// All links may be offered to every tile, since Detour stores a link only in the tile where it
// starts.
NavBaker::TileData Pack(glm::ivec2 place, const rcConfig& config, const rcPolyMesh& polygons,
                        const rcPolyMeshDetail& detail, std::span<const NavConnection> connections) {
    for (int i = 0; i < polygons.npolys; ++i) polygons.flags[i] = 1 << (polygons.areas[i] - 1);

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.tileX = place.x;
    params.tileY = place.y;
    // These bounds are the mesh's own because Recast has taken the border off them, while those in
    // config still include it.
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    // The config counts cells but Detour wants world units: 36 cells of 0.05 become 1.8 again.
    params.walkableHeight = config.walkableHeight * config.ch;
    params.walkableRadius = config.walkableRadius * config.cs;
    params.walkableClimb = config.walkableClimb * config.ch;
    params.buildBvTree = true;
    // The params only point into these arrays, so they must live until Detour has copied them into
    // the tile.
    const ConnectionArrays arrays(connections);
    arrays.Describe(params);

    NavBaker::TileData data;
    // Detour turns down a tile without polygons and leaves data as it was constructed. Otherwise
    // the bytes come from its own allocator and have to go back through dtFree.
    dtCreateNavMeshData(&params, &data.bytes, &data.size);
    return data;
}

}  // namespace

Bounds NavMark::WorldBounds() const {
    return Grown(Convex::Around(outline).WorldBounds(), WORLD_UP * height * 0.5f);
}

NavBaker::NavBaker(const NavSettings& settings, std::vector<NavSolid> scenery)
    : settings(settings), solids(std::move(scenery)) {
    const float minUpwards = std::cos(settings.maxSlope * DEGREES_TO_RADIANS);
    for (const NavSolid& solid : solids) {
        const size_t first = corners.size();
        solid.shape->AppendTriangles(corners);
        for (size_t i = first; i < corners.size(); i += 3) {
            const Vec3 normal = Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
            // Comparing with the normal's length saves normalizing it: at 45 degrees, y must
            // exceed 0.707 of the length. Undersides fail, and so do triangles without area, as 0
            // is not above 0. Those that fail are kept, since they still block the way and the
            // headroom.
            const bool walkable = solid.isWalkable && normal.y > minUpwards * Length(normal);
            triangleAreas.push_back(walkable ? RecastArea(Navigation::WALKABLE) : RC_NULL_AREA);
        }
    }
    // Only walkable ground counts, so scenery beyond it adds no tiles. Without any, the list of
    // tiles stays empty.
    for (Vec3 corner : WalkableTriangles()) bounds.Include(corner);
    if (bounds.IsEmpty()) return;
    // The room above the highest floor must be part of the volume, or a low ceiling there would be
    // clipped away and not block it.
    bounds = Grown(bounds, WORLD_UP * (settings.agentHeight + settings.stepHeight));
    tileCount = {CeilToInt(bounds.Size().x / TileSize()), CeilToInt(bounds.Size().z / TileSize())};

    tiles.resize(TileCount());
    for (int triangle = 0; triangle < Count(triangleAreas); ++triangle) {
        Bounds around;
        for (Vec3 corner : std::span(corners).subspan(3 * static_cast<size_t>(triangle), 3)) around.Include(corner);
        for (int tile : TilesNear(around)) tiles[tile].triangles.push_back(triangle);
    }
    for (int solid = 0; solid < Count(solids); ++solid) {
        // RemoveBuriedFloors needs shapes that have an inside; the others count by their triangles
        // alone.
        if (!solids[solid].shape->AsConvex()) continue;
        for (int tile : TilesNear(solids[solid].shape->WorldBounds())) tiles[tile].solids.push_back(solid);
    }
}

std::vector<int> NavBaker::TilesNear(const Bounds& changed) const {
    std::vector<int> found;
    if (tiles.empty()) return found;
    // A tile also rasterizes a border of its neighbours' ground. With tiles of 16 and a border of
    // 1.25, a change from x 15 to 15.5 reaches 16.75 and so concerns tiles 0 and 1.
    const Bounds reach = Grown(changed, Vec3(BorderCells() * settings.cellSize));
    const Vec3 low = (reach.min - bounds.min) / TileSize();
    const Vec3 high = (reach.max - bounds.min) / TileSize();
    for (int z = std::max(FloorToInt(low.z), 0); z <= std::min(FloorToInt(high.z), tileCount.y - 1); ++z) {
        for (int x = std::max(FloorToInt(low.x), 0); x <= std::min(FloorToInt(high.x), tileCount.x - 1); ++x) {
            found.push_back(z * tileCount.x + x);
        }
    }
    return found;
}

void NavBaker::Describe(dtNavMeshParams& params) const {
    // A power of two uses its share of the bits fully: 100 tiles become 128, or 7 bits, and leave
    // 15 bits for 32768 polygons in each.
    const unsigned maxTiles = std::bit_ceil<unsigned>(std::max(TileCount(), 2));
    rcVcopy(params.orig, &bounds.min.x);
    // Without tiles the bounds never took in a point, so their minimum is no origin.
    if (tiles.empty()) std::ranges::fill(params.orig, 0);
    params.tileWidth = params.tileHeight = TileSize();
    params.maxTiles = maxTiles;
    params.maxPolys = (1 << REFERENCE_BITS) / maxTiles;
}

std::vector<Vec3> NavBaker::WalkableTriangles() const {
    std::vector<Vec3> walkable;
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        if (triangleAreas[corner / 3] != RC_NULL_AREA) walkable.push_back(corners[corner]);
    }
    return walkable;
}

NavBaker::TileData NavBaker::Bake(int tile, std::span<const NavMark> marks,
                                  std::span<const NavConnection> connections) const {
    if (tiles[tile].triangles.empty()) return {};
    const rcConfig config = TileConfig(tile);
    rcContext context(false);

    const Owned<rcCompactHeightfield> floors(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    if (!Rasterize(context, config, tiles[tile], *floors) || floors->spanCount == 0) return {};
    RemoveBuriedFloors(tiles[tile], *floors);
    // Walkers keep their distance from what is removed, but go right up to the border of another area.
    for (const NavMark& mark : marks) {
        if (mark.area == Navigation::NOT_WALKABLE) Paint(context, mark, *floors);
    }
    // This clears the floor within the radius of any span without an area, so buried floors and
    // removed marks must be gone by now.
    rcErodeWalkableArea(&context, config.walkableRadius, *floors);
    for (const NavMark& mark : marks) {
        // Where marks overlap, the later one wins. Recast paints only spans that still have an
        // area, so eroded floor does not come back.
        if (mark.area != Navigation::NOT_WALKABLE) Paint(context, mark, *floors);
    }

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Each step reads what the one before it has built, and the first failure skips the rest.
    const bool built =
        rcBuildDistanceField(&context, *floors) &&
        rcBuildRegions(&context, *floors, config.borderSize, config.minRegionArea, config.mergeRegionArea) &&
        rcBuildContours(&context, *floors, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
        rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) &&
        rcBuildPolyMeshDetail(&context, *polygons, *floors, config.detailSampleDist, config.detailSampleMaxError,
                              *detail);
    if (!built) {
        Log::Error("[Navigation] Could not bake the mesh near x {}, z {}.", config.bmin[0], config.bmin[2]);
        return {};
    }
    return Pack(TilePlace(tile), config, *polygons, *detail, connections);
}

rcConfig NavBaker::TileConfig(int tile) const {
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = CELL_HEIGHT;
    config.walkableHeight = RoundToInt(settings.agentHeight / config.ch);
    config.walkableClimb = RoundToInt(settings.stepHeight / config.ch);
    config.walkableRadius = RadiusCells();
    config.borderSize = BorderCells();
    // Erosion and regions near the seam depend on the ground next door, which the border supplies
    // before it is cut off. A border of 5 cells makes 74.
    config.width = config.height = TILE_CELLS + 2 * config.borderSize;
    // Smaller islands are dropped, except where they touch the border and may go on in the next
    // tile.
    config.minRegionArea = 8;  // cells
    config.mergeRegionArea = 400;
    config.maxSimplificationError = 1.1f;  // cells
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = 6 * config.cs;
    config.detailSampleMaxError = 3 * config.ch;

    const Vec3 place(TilePlace(tile).x, 0, TilePlace(tile).y);
    // The volume starts a border's width early: with cells of 0.25 and a border of 5, the tile
    // from 16 to 32 covers 14.75 to 33.25.
    const Vec3 low = bounds.min + place * TileSize() - Flat(Vec3(config.borderSize * config.cs));
    const Vec3 high = low + Vec3(config.width * config.cs, bounds.Size().y, config.height * config.cs);
    rcVcopy(config.bmin, &low.x);
    rcVcopy(config.bmax, &high.x);
    return config;
}

bool NavBaker::Rasterize(rcContext& context, const rcConfig& config, const Tile& tile,
                         rcCompactHeightfield& floors) const {
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch)) {
        return false;
    }
    for (int triangle : tile.triangles) {
        const Vec3* corner = &corners[3 * static_cast<size_t>(triangle)];
        rcRasterizeTriangle(&context, &corner[0].x, &corner[1].x, &corner[2].x, triangleAreas[triangle], *field,
                            config.walkableClimb);
    }
    // The order matters: the first filter makes low steps walkable, and the other two must be able
    // to take that back at a ledge or under a low ceiling.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *field);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *field);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *field);
    return rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *field, floors);
}

// Recast sees only surfaces, so it would leave a room inside every block that is taller than a walker.
void NavBaker::RemoveBuriedFloors(const Tile& tile, rcCompactHeightfield& floors) const {
    const Vec3 origin(floors.bmin[0], floors.bmin[1], floors.bmin[2]);
    const Vec3 cell(floors.cs, floors.ch, floors.cs);
    for (int index : tile.solids) {
        const CollisionShape& solid = *solids[index].shape;
        // Inside a lower block the headroom filter has already removed the floor.
        if (solid.WorldBounds().Size().y < settings.agentHeight) continue;
        const glm::ivec3 low = glm::max((solid.WorldBounds().min - origin) / cell, 0.0f);
        const glm::ivec3 high = (solid.WorldBounds().max - origin) / cell;
        for (int z = low.z; z <= std::min(high.z, floors.height - 1); ++z) {
            for (int x = low.x; x <= std::min(high.x, floors.width - 1); ++x) {
                const rcCompactCell& column = floors.cells[z * floors.width + x];
                for (unsigned span = column.index; span < column.index + column.count; ++span) {
                    const Vec3 feet = origin + Vec3(x + 0.5f, floors.spans[span].y, z + 0.5f) * cell;
                    const Vec3 waist = feet + WORLD_UP * (settings.agentHeight / 2);
                    // The waist tells a floor inside from one on top, where the feet would touch
                    // the block in both cases. For a block 2 high and a walker of 1.8, the
                    // ground's waist at 0.9 is inside and the top's at 2.9 is not. The box is the
                    // cheaper test and goes first.
                    if (solid.WorldBounds().Contains(waist) && solid.Nearest(Convex::Sphere(waist, 0), 0)) {
                        floors.areas[span] = RC_NULL_AREA;
                    }
                }
            }
        }
    }
}

// Rounded up so that walkers never come too close: 0.3 in cells of 0.25 gives 2.
int NavBaker::RadiusCells() const {
    return CeilToInt(settings.agentRadius / settings.cellSize);
}

// A whole number of cells, so that the cells of neighbouring tiles line up at the seam.
float NavBaker::TileSize() const {
    return TILE_CELLS * settings.cellSize;
}
