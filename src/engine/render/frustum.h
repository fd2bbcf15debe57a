#pragma once

#include <array>

#include "engine/base/geometry.h"

/// The space that a view takes in.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int axis = 0, plane = 0; axis < 3; ++axis) {
            planes[plane++] = rows[3] + rows[axis];
            planes[plane++] = rows[3] - rows[axis];
        }
    }

    /// May also say yes to a box just outside a corner.
    bool Touches(const Bounds& box) const {
        if (box.IsEmpty()) return false;
        const Vec3 center = box.Center(), half = box.Size() / 2.0f;
        return std::ranges::all_of(planes, [&](const Vec4& plane) {
            return Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
        });
    }

    /// Whether a box of directions from the eye, however far they reach, passes through the view. Only the four sides
    /// count, which meet at the eye.
    bool TouchesDirections(const Bounds& directions, Vec3 eye) const {
        if (directions.IsEmpty()) return false;
        const Vec3 center = directions.Center() + eye, half = directions.Size() / 2.0f;
        return std::all_of(planes.begin(), planes.begin() + 4, [&](const Vec4& plane) {
            return Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};
