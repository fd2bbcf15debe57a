/*
 * Answers questions about places and paths by asking the system for the current mesh, which may
 * bake it first. Points are snapped to the nearest place on the mesh, worked on there, and lifted
 * back to the height of the ground. Without a mesh the lookups come back empty, except that a walk
 * is stopped at its start.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/detail/area_names.h"
#include "engine/navigation/detail/nav_mesh.h"
#include "engine/navigation/navigation_system.h"

namespace {

constexpr float PATH_END_REACH = 2;
constexpr float RAY_START_REACH = 0.5f;

}  // namespace

void ReadValue(AreaIndex& area, const DataNode& node) {
    const std::optional<int> index = Navigation::FindArea(node.Text());
    if (!index) node.Fail("there is no navigation area \"{}\"", node.Text());
    area.value = *index;
}

namespace Navigation {

std::optional<int> FindArea(std::string_view name) {
    const int index = IndexOf(Service<AreaNames>().names, name);
    return index >= 0 ? std::optional(index) : std::nullopt;
}

std::optional<Vec3> Sample(Vec3 point, float maxDistance, AreaMask areas) {
    const NavMesh* mesh = Service<NavigationSystem>().CurrentMesh();
    const std::optional<NavPlace> place = mesh ? mesh->Nearest(point, maxDistance, areas) : std::nullopt;
    return place ? std::optional(mesh->OnGround(*place)) : std::nullopt;
}

std::optional<Vec3> Raycast(Vec3 from, Vec3 to, AreaMask areas) {
    const NavMesh* mesh = Service<NavigationSystem>().CurrentMesh();
    const std::optional<NavPlace> start = mesh ? mesh->Nearest(from, RAY_START_REACH, areas) : std::nullopt;
    // Off the mesh the walk ends where it began; an empty result would mean that it got through.
    if (!start) return from;
    const std::optional<NavPlace> edge = mesh->Raycast(*start, to, areas);
    return edge ? std::optional(mesh->OnGround(*edge)) : std::nullopt;
}

std::optional<NavPath> FindPath(Vec3 from, Vec3 to, AreaMask areas) {
    NavMesh* mesh = Service<NavigationSystem>().CurrentMesh();
    if (!mesh) return {};
    const std::optional<NavPlace> start = mesh->Nearest(from, PATH_END_REACH, areas);
    const std::optional<NavPlace> goal = mesh->Nearest(to, PATH_END_REACH, areas);
    if (!start || !goal) return {};

    // FindRoute may move `end` when the goal cannot be reached, so completeness is judged by
    // whether it still lies in the goal's polygon.
    NavPlace end = *goal;
    const std::span<const dtPolyRef> route = mesh->FindRoute(*start, end, areas);
    NavPath path{.corners = {}, .isComplete = end.polygon == goal->polygon};
    for (Vec3 corner : mesh->Straighten(start->point, end.point, route)) {
        // Straightened corners can lie off the ground. One with no mesh within half a unit is kept
        // as it is.
        path.corners.push_back(Sample(corner, RAY_START_REACH).value_or(corner));
    }
    return path;
}

}  // namespace Navigation
