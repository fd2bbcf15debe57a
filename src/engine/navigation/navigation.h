#pragma once

#include "engine/core.h"

/// A set of navigation areas: bit n stands for the area of index n.
using AreaMask = int;

/// A navigation area as a field; content gives its name.
struct AreaIndex {
    int value = 0;
};

void ReadValue(AreaIndex& area, const DataNode& node);

struct NavPath {
    std::vector<Vec3> corners;  // the ends included
    bool isComplete = false;    // if not, it ends as near to the goal as one can get
};

/// Questions about the scene's navigation mesh. In a scene without a `NavSurface` they find nothing.
namespace Navigation {

inline constexpr int WALKABLE = 0;
inline constexpr int NOT_WALKABLE = 1;  // there is no mesh in it, whatever a mask says
inline constexpr int JUMP = 2;
inline constexpr AreaMask ALL_AREAS = -1;

/// "Walkable", "Not walkable", "Jump", or one of navigation.xml.
std::optional<int> FindArea(std::string_view name);

/// The nearest point of the mesh within that distance, at the height of the ground.
std::optional<Vec3> Sample(Vec3 point, float maxDistance, AreaMask areas = ALL_AREAS);
/// Where a straight walk is stopped; nothing when it gets through. One that starts off the mesh is stopped at once.
std::optional<Vec3> Raycast(Vec3 from, Vec3 to, AreaMask areas = ALL_AREAS);
/// Nothing when either end is more than two units off the mesh.
std::optional<NavPath> FindPath(Vec3 from, Vec3 to, AreaMask areas = ALL_AREAS);

}  // namespace Navigation
