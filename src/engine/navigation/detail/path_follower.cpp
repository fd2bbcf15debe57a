/*
 * Keeps a walker on the mesh and leads it to its destination through a Detour corridor, the
 * polygons from its place to the target. `Plan` fills the corridor with a route, `WalkTowards`
 * moves its near end and `DragDestination` its far end. `FindCorners` has to follow such changes
 * while there is a path, since steering and distances read the cached corners. On the mesh,
 * `position` is the near end settled on the ground. `Review` shortens the way, ends it on arrival
 * or has `TakeLink` carry the place over a link.
 */
#include "engine/navigation/detail/path_follower.h"

namespace {

constexpr float FOOTING_REACH = 2;       // how far a walker is moved to get it onto the mesh
constexpr float DESTINATION_REACH = 10;  // how far a destination is
constexpr float SMALL_SHIFT = 0.75f;     // a destination that moves less needs no new search
constexpr float ARRIVAL_DISTANCE = 0.011f;
constexpr float LINK_DISTANCE = 0.3f;
constexpr float LONGEST_STRIDE = 1;  // Detour follows the surface over only a few polygons at a time
constexpr float SHORTCUT_RANGE = 20;
constexpr int REVIEWS_PER_SHORTCUT = 8;

Vec3 ToVec3(const float* v) {
    return {v[0], v[1], v[2]};
}

float FlatDistance(Vec3 a, Vec3 b) {
    return Length(Flat(a - b));
}

}  // namespace

PathFollower::PathFollower() {
    // The corridor takes only routes shorter than its capacity, so a full one of 512 polygons
    // needs 513.
    corridor.init(NavMesh::MAX_ROUTE + 1);
}

bool PathFollower::PlaceAt(NavMesh* newMesh, Vec3 point) {
    std::optional<NavPlace> place;
    if (newMesh) {
        place = newMesh->Nearest(point, FOOTING_REACH, areas);
        // Any area will do if no allowed one is near; `PassableAreas` then lets the walker out of
        // it.
        if (!place) place = newMesh->Nearest(point, FOOTING_REACH, Navigation::ALL_AREAS);
    }
    mesh = place ? newMesh : nullptr;
    position = place ? mesh->OnGround(*place) : point;
    if (place) corridor.reset(place->polygon, &place->point.x);
    // The reset left a corridor of one polygon, so a kept destination needs a new route from here.
    if (!mesh || !HasPath() || !Plan()) ClearPath();
    return IsOnMesh();
}

void PathFollower::WalkTowards(Vec3 point) {
    const Vec3 offset = Flat(point - position);
    // 2.5 units make 3 strides of 0.83. Each starts from where the last one came to rest, so an
    // edge can deflect or swallow part of the way.
    const int strides = CeilToInt(Length(offset) / LONGEST_STRIDE);
    const dtQueryFilter filter = NavMesh::Filter(PassableAreas());
    for (int i = 0; i < strides; ++i) {
        const Vec3 next = Place().point + offset / static_cast<float>(strides);
        corridor.movePosition(&next.x, &mesh->Query(), &filter);
    }
    position = mesh->OnGround(Place());
    HasPath() ? FindCorners() : ClearPath();
}

void PathFollower::SetAreas(AreaMask newAreas) {
    if (std::exchange(areas, newAreas) != newAreas && HasPath() && !Plan()) ClearPath();
}

void PathFollower::OnMeshChanged() {
    if (!mesh) return;
    if (mesh->AreaOf(Place().polygon) == 0) {
        // Where it stood is still the best place if there is mesh there, even in an area that it may not enter.
        const std::optional<NavPlace> same = mesh->Nearest(position, ARRIVAL_DISTANCE, Navigation::ALL_AREAS);
        if (!same) {
            PlaceAt(mesh, position);
            return;
        }
        corridor.reset(same->polygon, &same->point.x);
    }
    // The polygon underfoot may have survived while others further along the corridor have not.
    if (HasPath() && !Plan()) ClearPath();
}

bool PathFollower::SetDestination(Vec3 point) {
    if (!mesh) return false;
    if (destination == point) return true;
    const std::optional<Vec3> previous = std::exchange(destination, point);
    // A search for something out of reach covers the whole mesh, so it is not repeated for every small shift.
    if (previous && isPartial && Distance(point, plannedFor) < SMALL_SHIFT) return true;
    // Here the shift is measured from the previous destination, as each drag takes the end along.
    // For a partial path it is measured from the last search, so two shifts of 0.5 the same way
    // add up to 1 and cause a new one.
    if (previous && !isPartial && Distance(point, *previous) < SMALL_SHIFT && DragDestination(point)) return true;
    if (Plan()) return true;
    // `HasPath` goes by the destination, so the old one is put back for the earlier path to stay
    // in force.
    destination = previous;
    return false;
}

void PathFollower::ClearPath() {
    destination.reset();
    cornerCount = 0;
    if (!mesh) return;
    const NavPlace place = Place();
    corridor.reset(place.polygon, &place.point.x);
}

void PathFollower::Review() {
    if (!HasPath() || crossing) return;
    // True at the 1st, 9th and 17th review after a plan. A single corner already lies straight
    // ahead.
    if (++reviews % REVIEWS_PER_SHORTCUT == 1 && cornerCount > 1) {
        const dtQueryFilter filter = NavMesh::Filter(PassableAreas());
        corridor.optimizePathVisibility(&corners[1].x, SHORTCUT_RANGE, &mesh->Query(), &filter);
        FindCorners();
    }
    // Detour's corners stop at the first link, so only the last of them can be one.
    if (cornerCount > 0 && (cornerFlags[cornerCount - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)) {
        if (Distance(Place().point, corners[cornerCount - 1]) < LINK_DISTANCE) TakeLink();
    } else if (!isPartial && DistanceToNearEnd() < ARRIVAL_DISTANCE) {
        // A partial path is kept, so that the walker goes on when the way opens.
        ClearPath();
    }
}

Vec3 PathFollower::PathEnd() const {
    return HasPath() ? mesh->OnGround({corridor.getLastPoly(), ToVec3(corridor.getTarget())}) : position;
}

Vec3 PathFollower::SteeringTarget() const {
    // Detour gives the end corner no polygon, in which case `OnGround` goes by the corner's own
    // height.
    return cornerCount > 0 ? mesh->OnGround({cornerPolygons[0], corners[0]}) : position;
}

float PathFollower::DistanceToNearEnd() const {
    if (!EndsAtLastCorner()) return UNLIMITED;
    float distance = 0;
    for (int i = 0; i < cornerCount; ++i) distance += FlatDistance(i == 0 ? position : corners[i - 1], corners[i]);
    return distance;
}

float PathFollower::RemainingDistance() const {
    if (!HasPath()) return 0;
    Vec3 from = Place().point;
    // The cached corners do if they reach the end; otherwise the whole corridor is straightened.
    const std::span<const Vec3> ahead = EndsAtLastCorner()
                                            ? std::span(corners).first(cornerCount)
                                            : mesh->Straighten(from, ToVec3(corridor.getTarget()),
                                                               std::span(corridor.getPath(), corridor.getPathCount()));
    float distance = 0;
    for (Vec3 corner : ahead) distance += Distance(std::exchange(from, corner), corner);
    return distance;
}

float PathFollower::Clearance(Vec3 direction, float limit) const {
    const std::optional<NavPlace> edge = mesh->Raycast(Place(), position + direction * limit, PassableAreas());
    // No edge means that the whole limit is free.
    return edge ? FlatDistance(edge->point, position) : limit;
}

NavPlace PathFollower::Place() const {
    return {corridor.getFirstPoly(), ToVec3(corridor.getPos())};
}

// A walker that an area has closed around must still be able to walk out of it.
AreaMask PathFollower::PassableAreas() const {
    return areas | mesh->AreaOf(corridor.getFirstPoly());
}

bool PathFollower::Plan() {
    if (!destination) return false;
    const Vec3 target = *destination;
    std::optional<NavPlace> end = mesh->Nearest(target, DESTINATION_REACH, areas);
    if (!end) return false;
    // `FindRoute` moves `end` when it is out of reach, so a changed polygon tells that the path is
    // partial.
    const dtPolyRef wanted = end->polygon;
    const std::span<const dtPolyRef> route = mesh->FindRoute(Place(), *end, PassableAreas());
    // Copied into the corridor at once, for the route lies in a buffer that the mesh fills again
    // at the next call.
    corridor.setCorridor(&end->point.x, route.data(), Count(route));
    isPartial = end->polygon != wanted;
    plannedFor = target;
    reviews = 0;
    FindCorners();
    return true;
}

bool PathFollower::DragDestination(Vec3 point) {
    const dtQueryFilter filter = NavMesh::Filter(areas);
    corridor.moveTargetPosition(&point.x, &mesh->Query(), &filter);
    FindCorners();
    // The target slides along the surface and can be held up by an edge. Falling short sends the
    // caller on to a full search.
    return FlatDistance(ToVec3(corridor.getTarget()), point) < ARRIVAL_DISTANCE;
}

void PathFollower::FindCorners() {
    const dtQueryFilter filter = NavMesh::Filter(areas);
    cornerCount = corridor.findCorners(&corners[0].x, cornerFlags.data(), cornerPolygons.data(), MAX_CORNERS,
                                       &mesh->Query(), &filter);
}

bool PathFollower::EndsAtLastCorner() const {
    // Without corners the walker already stands at the end.
    return cornerCount == 0 || (cornerFlags[cornerCount - 1] & DT_STRAIGHTPATH_END);
}

void PathFollower::TakeLink() {
    const dtPolyRef link = cornerPolygons[cornerCount - 1];
    std::array<dtPolyRef, 2> passed{};
    Vec3 start, end;
    if (!corridor.moveOverOffmeshConnection(link, passed.data(), &start.x, &end.x, &mesh->Query())) return;
    position = mesh->OnGround(Place());
    // `passed[0]` is the polygon before the link, so the start settles on the near side's ground.
    // The corridor, and with it `position`, already begins at the far end.
    crossing = Crossing{mesh->ConnectionId(link), mesh->OnGround({passed[0], start}), position};
    FindCorners();
}
