#pragma once

#include <span>
#include <vector>

#include "engine/base/geometry.h"

/// The true height of the walkable ground. The baked mesh is only good to a hand's width, which feet would show.
class GroundHeights {
public:
    GroundHeights() = default;
    /// Three corners for each triangle.
    explicit GroundHeights(std::vector<Vec3> corners);

    /// Moves a point of the baked mesh up or down onto the highest ground within `reach` of it, if there is any.
    Vec3 Settle(Vec3 point, float reach) const;

private:
    glm::ivec2 CellOf(Vec3 point) const;

    std::vector<Vec3> corners;
    Vec3 origin;
    glm::ivec2 cellCount{0};
    std::vector<std::vector<int>> cells;  // the first corner of each triangle that may cover the cell
};
