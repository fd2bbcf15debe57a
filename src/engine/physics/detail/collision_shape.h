#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/convex.h"

class btCollisionShape;

/// The geometry of one collider at one scale: a convex solid or a surface of triangles, with a pose in the world.
class CollisionShape {
public:
    explicit CollisionShape(const Convex& solid);
    /// Three corners for each triangle, clockwise from the front. With `wrap` it is the convex solid around them.
    CollisionShape(std::vector<Vec3> triangles, bool wrap);
    ~CollisionShape();

    void Place(Vec3 newPosition, Quat newRotation);
    Vec3 Position() const { return position; }
    Quat Rotation() const { return rotation; }
    const Bounds& WorldBounds() const { return bounds; }
    /// Null for a surface of triangles.
    const Convex* AsConvex() const { return isConvex ? &placed : nullptr; }

    /// The nearest point of this shape, if it is within `reach` of the probe.
    std::optional<SurfacePoint> Nearest(const Convex& probe, float reach) const;
    /// A point within `reach` of both shapes. Two surfaces of triangles never touch.
    std::optional<SurfacePoint> Touch(const CollisionShape& other, float reach) const;
    /// Nothing when the probe starts inside. A bare point passes through triangles from behind.
    std::optional<SurfacePoint> Sweep(const Convex& probe, Vec3 direction, float maxDistance) const;
    /// Adds the surface in world space, three corners for each triangle.
    void AppendTriangles(std::vector<Vec3>& corners) const;

    /// The same shape for the solver, whose origin is SolverOrigin. Made on first use.
    btCollisionShape& SolverShape() const;
    Vec3 SolverOrigin() const { return isConvex ? placed.center : position; }

private:
    struct Solver;

    std::optional<SurfacePoint> SweepTriangles(const Convex& probe, Vec3 direction, float maxDistance) const;
    Convex ToLocal(const Convex& probe) const;
    std::optional<SurfacePoint> ToWorld(std::optional<SurfacePoint> found) const;

    bool isConvex = true;
    Convex local;  // for a surface of triangles, the box around it
    std::vector<Vec3> triangles;
    std::vector<Vec3> hull;

    Vec3 position;
    Quat rotation;
    Convex placed;
    Bounds bounds;
    mutable std::unique_ptr<Solver> solver;
};
