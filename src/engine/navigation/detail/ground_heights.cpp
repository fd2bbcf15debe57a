/*
 * Finds the ground height at a point from loose triangles, sorted into a level grid. The
 * constructor lists each triangle in every cell its bounding box touches, so Settle tests only the
 * triangles of the one cell its point falls in. Both use CellOf, which clamps points outside to
 * the nearest cell.
 */
#include "engine/navigation/detail/ground_heights.h"

#include "engine/base/lists.h"

namespace {

constexpr float CELL_SIZE = 2;
constexpr float EDGE_TOLERANCE = 1e-4f;  // so that no point slips between two triangles

Bounds BoundsOf(std::span<const Vec3> points) {
    Bounds bounds;
    for (Vec3 point : points) bounds.Include(point);
    return bounds;
}

// Twice the signed area seen from above; Settle only takes ratios, so the winding cancels out.
float Area(Vec3 a, Vec3 b) {
    return a.z * b.x - a.x * b.z;
}

}  // namespace

GroundHeights::GroundHeights(std::vector<Vec3> triangleCorners) : corners(std::move(triangleCorners)) {
    if (corners.empty()) return;
    const Bounds all = BoundsOf(corners);
    origin = all.min;
    // The extra cell takes in the far edge: 5 units make 2 + 1 cells.
    cellCount = glm::ivec2(all.Size().x / CELL_SIZE, all.Size().z / CELL_SIZE) + 1;
    cells.resize(static_cast<size_t>(cellCount.x) * cellCount.y);
    for (int first = 0; first < Count(corners); first += 3) {
        const Bounds bounds = BoundsOf(std::span(corners).subspan(first, 3));
        const glm::ivec2 low = CellOf(bounds.min), high = CellOf(bounds.max);
        for (int z = low.y; z <= high.y; ++z) {
            for (int x = low.x; x <= high.x; ++x) cells[z * cellCount.x + x].push_back(first);
        }
    }
}

Vec3 GroundHeights::Settle(Vec3 point, float reach) const {
    if (cells.empty()) return point;
    const glm::ivec2 cell = CellOf(point);
    float highest = -UNLIMITED;
    for (int first : cells[cell.y * cellCount.x + cell.x]) {
        const Vec3 a = corners[first];
        const Vec3 ab = corners[first + 1] - a, ac = corners[first + 2] - a, ap = point - a;
        const float u = Area(ap, ac) / Area(ab, ac);
        const float v = Area(ab, ap) / Area(ab, ac);
        if (u < -EDGE_TOLERANCE || v < -EDGE_TOLERANCE || u + v > 1 + EDGE_TOLERANCE) continue;
        const float height = a.y + ab.y * u + ac.y * v;
        // With a reach of 0.3, a point at 1 takes 1.2 over 0.9 and ignores a floor at 4.
        if (std::abs(height - point.y) <= reach) highest = std::max(highest, height);
    }
    return {point.x, std::isfinite(highest) ? highest : point.y, point.z};
}

glm::ivec2 GroundHeights::CellOf(Vec3 point) const {
    const Vec3 cell = (point - origin) / CELL_SIZE;
    return glm::clamp(glm::ivec2(FloorToInt(cell.x), FloorToInt(cell.z)), glm::ivec2(0), cellCount - 1);
}
