/*
 * Keeps a tiled Detour mesh in step with the scenery, marks and connections, and answers searches
 * on it. `Update` compares the new lists with the kept ones, flags the tiles that a difference
 * touches and has `BakeTile` replace those. All tiles start out flagged, so the first call bakes
 * the whole mesh. `Nearest` turns a point into a `NavPlace`, from which rays and routes start.
 * Places lie at the mesh's height until `OnGround` settles them.
 */
#include "engine/navigation/detail/nav_mesh.h"

namespace {

constexpr int MAX_SEARCH_NODES = 4096;
constexpr float FIRST_SEARCH_DISTANCE = 0.25f;  // most points are on the mesh already
constexpr float MAX_SEARCH_DISTANCE = 1000;

/// Detour's own search rates every polygon under the point as equally near; this one measures true distance.
class NearestPlace : public dtPolyQuery {
public:
    NearestPlace(const dtNavMeshQuery& query, Vec3 point) : query(query), point(point) {}

    void process(const dtMeshTile*, dtPoly** polygons, dtPolyRef* references, int count) override {
        for (int i = 0; i < count; ++i) {
            if (polygons[i]->getType() != DT_POLYTYPE_GROUND) continue;
            Vec3 closest;
            query.closestPointOnPoly(references[i], &point.x, &closest.x, nullptr);
            if (!best || SqrDistance(closest, point) < SqrDistance(best->point, point)) best = {references[i], closest};
        }
    }

    std::optional<NavPlace> best;

private:
    const dtNavMeshQuery& query;
    Vec3 point;
};

/// Calls `visit` with what is in only one of the lists.
template <class T, class Visit>
void ForEachDifference(const std::vector<T>& before, const std::vector<T>& after, Visit visit) {
    // Something that moved differs between the lists and is visited twice, once as it was and once
    // as it is now, so both places get baked.
    for (const T& item : before) {
        if (!Contains(after, item)) visit(item);
    }
    for (const T& item : after) {
        if (!Contains(before, item)) visit(item);
    }
}

}  // namespace

NavMesh::NavMesh(const NavSettings& settings, std::vector<NavSolid> solids)
    : baker(settings, std::move(solids)),
      ground(baker.WalkableTriangles()),
      stepHeight(settings.stepHeight),
      isStale(baker.TileCount(), true) {
    dtNavMeshParams params{};
    baker.Describe(params);
    if (dtStatusFailed(mesh.init(&params)) || dtStatusFailed(query.init(&mesh, MAX_SEARCH_NODES))) {
        throw std::runtime_error("the walkable ground is too large for a navigation mesh");
    }
}

void NavMesh::Update(std::vector<NavMark> newMarks, std::vector<NavConnection> newConnections) {
    const auto touch = [&](const Bounds& changed) {
        for (int tile : baker.TilesNear(changed)) isStale[tile] = true;
    };
    ForEachDifference(marks, newMarks, [&](const NavMark& mark) { touch(mark.WorldBounds()); });
    ForEachDifference(connections, newConnections, [&](const NavConnection& connection) {
        touch({connection.start, connection.start});
        touch({connection.end, connection.end});
    });
    // Stored before the baking, since `BakeTile` reads the members.
    marks = std::move(newMarks);
    connections = std::move(newConnections);
    for (int tile = 0; tile < baker.TileCount(); ++tile) {
        if (isStale[tile]) BakeTile(tile);
    }
}

void NavMesh::BakeTile(int tile) {
    // Cleared even if the bake fails, so a tile that does not fit is tried again only when
    // something near it changes.
    isStale[tile] = false;
    const glm::ivec2 place = baker.TilePlace(tile);
    // The old tile has to go first, because Detour refuses a second one in the same place. If the
    // bake yields nothing, the place stays empty.
    mesh.removeTile(mesh.getTileRefAt(place.x, place.y, 0), nullptr, nullptr);
    const NavBaker::TileData data = baker.Bake(tile, marks, connections);
    // On success the mesh owns the bytes and frees them with the tile; on failure they are still
    // ours to free.
    if (data.bytes && dtStatusFailed(mesh.addTile(data.bytes, data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data.bytes);
        Log::Error("[Navigation] Tile {}, {} does not fit into the mesh.", place.x, place.y);
    }
}

dtQueryFilter NavMesh::Filter(AreaMask areas) {
    dtQueryFilter filter;
    // A polygon passes when it shares at least one flag with the mask, so a mask of 0 matches
    // nothing.
    filter.setIncludeFlags(static_cast<unsigned short>(areas));
    return filter;
}

AreaMask NavMesh::AreaOf(dtPolyRef polygon) const {
    unsigned short flags = 0;
    mesh.getPolyFlags(polygon, &flags);
    return flags;
}

std::optional<NavPlace> NavMesh::Nearest(Vec3 point, float maxDistance, AreaMask areas) const {
    // With a limit of 2, the close surroundings are searched before the large box. The inner call
    // skips this branch, as its limit equals the first distance.
    if (maxDistance > FIRST_SEARCH_DISTANCE) {
        if (const auto close = Nearest(point, FIRST_SEARCH_DISTANCE, areas)) return close;
    }
    const Vec3 extent(std::min(maxDistance, MAX_SEARCH_DISTANCE) + stepHeight);
    const dtQueryFilter filter = Filter(areas);
    NearestPlace search(query, point);
    query.queryPolygons(&point.x, &extent.x, &filter, &search);
    // The box reaches further than the limit, at its corners and by the step height, so the true
    // distance to the ground decides.
    return search.best && Distance(OnGround(*search.best), point) <= maxDistance ? search.best : std::nullopt;
}

Vec3 NavMesh::OnGround(const NavPlace& place) const {
    Vec3 onMesh = place.point;
    // Only the height is taken from the polygon. If the polygon is gone, `onMesh` still holds the
    // point's own height.
    query.closestPointOnPoly(place.polygon, &place.point.x, &onMesh.x, nullptr);
    return ground.Settle({place.point.x, onMesh.y, place.point.z}, 2 * stepHeight);
}

std::optional<NavPlace> NavMesh::Raycast(const NavPlace& from, Vec3 to, AreaMask areas) const {
    const dtQueryFilter filter = Filter(areas);
    std::array<dtPolyRef, MAX_ROUTE> passed;
    float share = 0;
    int count = 0;
    Vec3 normal;
    query.raycast(from.polygon, &from.point.x, &to.x, &filter, &share, &normal.x, passed.data(), &count, MAX_ROUTE);
    // Detour reports a share above 1 when the ray gets to its end without meeting an edge.
    if (share > 1) return {};
    return NavPlace{count > 0 ? passed[count - 1] : from.polygon, Lerp(from.point, to, share)};
}

std::span<const dtPolyRef> NavMesh::FindRoute(const NavPlace& from, NavPlace& to, AreaMask areas) {
    const dtQueryFilter filter = Filter(areas);
    int count = 0;
    // Most walks are straight. A ray finds those sooner than a search, and without its detours by edge midpoints.
    float share = 0;
    Vec3 normal;
    query.raycast(from.polygon, &from.point.x, &to.point.x, &filter, &share, &normal.x, polygons.data(), &count,
                  MAX_ROUTE);
    // The ray counts only if it ended in the wanted polygon: it ignores height, and it may have
    // stopped at an edge.
    if (count == 0 || polygons[count - 1] != to.polygon) {
        query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, polygons.data(), &count,
                       MAX_ROUTE);
    }
    if (count > 0 && mesh.getOffMeshConnectionByRef(polygons[count - 1])) --count;  // a link that leads nowhere
    // The route has at least one polygon, at worst the one it starts from.
    if (count == 0) polygons[count++] = from.polygon;
    if (polygons[count - 1] != to.polygon) {
        // Copied, because the call below writes to `to.point` while it reads what was wanted.
        const Vec3 wanted = to.point;
        to.polygon = polygons[count - 1];
        query.closestPointOnPoly(to.polygon, &wanted.x, &to.point.x, nullptr);
    }
    return std::span(polygons).first(count);
}

std::span<const Vec3> NavMesh::Straighten(Vec3 from, Vec3 to, std::span<const dtPolyRef> route) {
    int count = 0;
    query.findStraightPath(&from.x, &to.x, route.data(), Count(route), &corners[0].x, nullptr, nullptr, &count,
                           MAX_ROUTE);
    return std::span(corners).first(count);
}

unsigned NavMesh::ConnectionId(dtPolyRef polygon) const {
    return mesh.getOffMeshConnectionByRef(polygon)->userId;
}
