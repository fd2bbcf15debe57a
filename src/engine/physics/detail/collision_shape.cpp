/*
 * Answers distance, touch and sweep queries for one collider's geometry and lends the same
 * geometry to Bullet's solver. Convex solids are tested directly in world space. For a surface of
 * triangles the probe is carried into local space, Bullet's tree picks the triangles worth
 * testing, and the result is carried back. Place must run before any query, since it sets the
 * pose, the placed solid and the bounds. The Bullet shape is built on first use, and queries on
 * surfaces need it as much as the solver does.
 */
#include "engine/physics/detail/collision_shape.h"

#include <array>
#include <numeric>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include "engine/base/lists.h"
#include "engine/physics/detail/bullet_math.h"

// Members are destroyed from last to first, so the shape goes before the triangle array it reads,
// and that before the indices.
struct CollisionShape::Solver {
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btCollisionShape> shape;
};

namespace {

constexpr float SOLVER_MARGIN = 0.01f;

template <class Visit>
class TriangleVisitor : public btTriangleCallback {
public:
    explicit TriangleVisitor(Visit visit) : visit(visit) {}

    void processTriangle(btVector3* corners, int, int) override {
        const std::array points{FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])};
        visit(Convex::Around(points));
    }

private:
    Visit visit;
};

class FirstTriangle : public btTriangleRaycastCallback {
public:
    FirstTriangle(Vec3 from, Vec3 to) : btTriangleRaycastCallback(ToBullet(from), ToBullet(to), kF_FilterBackfaces) {}

    // The returned fraction becomes the new limit of the ray, so later reports are nearer ones and
    // the last normal kept belongs to the nearest triangle.
    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        normal = FromBullet(hitNormal);
        return fraction;
    }

    std::optional<Vec3> normal;
};

/// Adds the faces of the convex solid around the points, and returns its corners.
std::vector<Vec3> AppendHull(std::span<const Vec3> points, std::vector<Vec3>& triangles) {
    btConvexHullComputer hull;
    hull.compute(&points[0].x, sizeof(Vec3), Count(points), 0, 0);
    std::vector<Vec3> corners;
    corners.reserve(hull.vertices.size());
    for (int i = 0; i < hull.vertices.size(); ++i) corners.push_back(FromBullet(hull.vertices[i]));
    for (int face = 0; face < hull.faces.size(); ++face) {
        const auto* edge = &hull.edges[hull.faces[face]];
        const int first = edge->getSourceVertex();
        // Cuts the face into a fan around its first corner. A face 0, 1, 2, 3 gives 0, 1, 2 and 0,
        // 2, 3; the edge back to 0 ends the loop.
        for (edge = edge->getNextEdgeOfFace(); edge->getTargetVertex() != first; edge = edge->getNextEdgeOfFace()) {
            for (int corner : {first, edge->getSourceVertex(), edge->getTargetVertex()}) {
                triangles.push_back(corners[corner]);
            }
        }
    }
    return corners;
}

/// Enough points of the solid's surface to stand in for it.
std::vector<Vec3> Outline(const Convex& solid) {
    const bool isBox = solid.core == Convex::Core::Box;
    // A box gets 4 spokes at 45, 135, 225 and 315 degrees for each of 2 pitches, which is one
    // direction towards each of its 8 corners. Other solids get 12 spokes at 6 pitches, 72 points.
    const int spokes = isBox ? 4 : 12;
    const std::vector<float> pitches =
        isBox ? std::vector{-45.0f, 45.0f} : std::vector{-80.0f, -40.0f, -1.0f, 1.0f, 40.0f, 80.0f};
    std::vector<Vec3> points;
    for (float pitch : pitches) {
        for (int spoke = 0; spoke < spokes; ++spoke) {
            const Vec3 outwards = Euler(pitch, (spoke + 0.5f) * 360 / spokes, 0) * WORLD_FORWARD;
            points.push_back(solid.center + solid.Support(outwards) + outwards * solid.radius);
        }
    }
    return points;
}

std::unique_ptr<btCollisionShape> MakeSolverShape(const Convex& solid) {
    const Vec3 half = glm::abs(solid.half);
    if (solid.core == Convex::Core::Segment) {
        // Bullet's capsule height runs between the centres of the two round ends, so the radius is
        // not part of it. A segment without length falls through to the sphere.
        if (half.x > 0) return std::make_unique<btCapsuleShapeX>(solid.radius, 2 * half.x);
        if (half.y > 0) return std::make_unique<btCapsuleShape>(solid.radius, 2 * half.y);
        if (half.z > 0) return std::make_unique<btCapsuleShapeZ>(solid.radius, 2 * half.z);
        return std::make_unique<btSphereShape>(solid.radius);
    }
    if (solid.core == Convex::Core::Box) {
        // Keeps a flat box from having no thickness: a half extent of 0 becomes 0.01.
        return std::make_unique<btBoxShape>(ToBullet(glm::max(half, SOLVER_MARGIN)));
    }
    auto hull = std::make_unique<btConvexHullShape>(&solid.points[0].x, Count(solid.points), sizeof(Vec3));
    hull->setMargin(SOLVER_MARGIN);
    // The constructor worked out the cached box with Bullet's default margin, so it has to be done
    // again after the margin changes.
    hull->recalcLocalAabb();
    return hull;
}

void KeepNearer(std::optional<SurfacePoint>& best, const std::optional<SurfacePoint>& candidate) {
    if (candidate && (!best || candidate->distance < best->distance)) best = candidate;
}

}  // namespace

CollisionShape::CollisionShape(const Convex& solid) : local(solid) {}

CollisionShape::CollisionShape(std::vector<Vec3> corners, bool wrap) : isConvex(wrap) {
    if (wrap) {
        hull = AppendHull(corners, triangles);
        local = Convex::Around(hull);
    } else {
        triangles = std::move(corners);
        // For a surface, this box serves only to give Place its bounds. Once turned it can be
        // looser than the triangles themselves, but it still encloses them.
        const Bounds around = Convex::Around(triangles).WorldBounds();
        local = Convex::Box(around.Center(), around.Size());
    }
}

CollisionShape::~CollisionShape() = default;

void CollisionShape::Place(Vec3 newPosition, Quat newRotation) {
    position = newPosition;
    rotation = newRotation;
    placed = local.Placed(position, rotation);
    bounds = placed.WorldBounds();
}

std::optional<SurfacePoint> CollisionShape::Nearest(const Convex& probe, float reach) const {
    std::optional<SurfacePoint> best;
    if (isConvex) {
        best = ::Nearest(probe, placed);
    } else {
        // Moving the probe is cheaper than moving every triangle, and Bullet's tree is built in
        // local space.
        const Convex localProbe = ToLocal(probe);
        // Triangles outside this box are further away than the reach, so leaving them out cannot
        // change the answer.
        const Bounds near = Grown(localProbe.WorldBounds(), Vec3(reach));
        TriangleVisitor visitor([&](const Convex& triangle) { KeepNearer(best, ::Nearest(localProbe, triangle)); });
        static_cast<btConcaveShape&>(SolverShape())
            .processAllTriangles(&visitor, ToBullet(near.min), ToBullet(near.max));
        best = ToWorld(best);
    }
    return best && best->distance <= reach ? best : std::nullopt;
}

std::optional<SurfacePoint> CollisionShape::Touch(const CollisionShape& other, float reach) const {
    // Distances are quickest to find with the rounded one as the probe.
    if (other.isConvex && (!isConvex || other.local.core == Convex::Core::Segment)) return Nearest(other.placed, reach);
    // Either this one is convex and probes the other, or both are surfaces, and a surface cannot
    // serve as a probe.
    return isConvex ? other.Nearest(placed, reach) : std::nullopt;
}

std::optional<SurfacePoint> CollisionShape::Sweep(const Convex& probe, Vec3 direction, float maxDistance) const {
    if (isConvex) return ::Sweep(probe, direction, maxDistance, placed);
    // A probe with some extent that already touches the surface reports nothing. A bare point has
    // no inside to start from and skips the test.
    if (!probe.IsPoint() && Nearest(probe, 0)) return {};
    // No hit can lie beyond this, so a huge or infinite distance is cut to a usable ray. With
    // centres 10 apart, bounds of 2 and a probe of 1 along each axis, it is 10 + 5.2 = 15.2.
    const float farSide = Distance(probe.center, bounds.Center()) + Length(bounds.Size() + probe.WorldBounds().Size());
    return ToWorld(SweepTriangles(ToLocal(probe), Inverse(rotation) * direction, std::min(maxDistance, farSide)));
}

std::optional<SurfacePoint> CollisionShape::SweepTriangles(const Convex& probe, Vec3 direction,
                                                           float maxDistance) const {
    // The cast holds only for a surface of triangles; Sweep has already dealt with convex shapes.
    auto& tree = static_cast<btBvhTriangleMeshShape&>(SolverShape());
    const Vec3 from = probe.center;
    const Vec3 to = from + direction * maxDistance;
    if (probe.IsPoint()) {
        FirstTriangle first(from, to);
        tree.performRaycast(&first, ToBullet(from), ToBullet(to));
        if (!first.normal) return {};
        // The fraction is relative to the shortened ray: 0.25 of a distance of 8 is 2.
        const float distance = first.m_hitFraction * maxDistance;
        return SurfacePoint{distance, from + direction * distance, *first.normal};
    }
    std::optional<SurfacePoint> best;
    TriangleVisitor visitor([&](const Convex& triangle) {
        // Each hit shortens the sweeps that follow, so later triangles only count if they are
        // nearer.
        KeepNearer(best, ::Sweep(probe, direction, best ? best->distance : maxDistance, triangle));
    });
    const Bounds around = probe.WorldBounds();
    // Bullet wants the probe's box relative to the start of the ray, hence the subtraction.
    tree.performConvexcast(&visitor, ToBullet(from), ToBullet(to), ToBullet(around.min - from),
                           ToBullet(around.max - from));
    return best;
}

void CollisionShape::AppendTriangles(std::vector<Vec3>& corners) const {
    const size_t first = corners.size();
    // Only shapes made from a plain solid have no triangles of their own; theirs are made from an
    // outline, anew on each call.
    if (triangles.empty()) AppendHull(Outline(local), corners);
    corners.insert(corners.end(), triangles.begin(), triangles.end());
    // Corners that were in the list before this call are already in world space and must not be
    // moved again.
    for (Vec3& corner : std::span(corners).subspan(first)) corner = position + rotation * corner;
}

btCollisionShape& CollisionShape::SolverShape() const {
    if (solver) return *solver->shape;
    solver = std::make_unique<Solver>();
    if (isConvex) {
        solver->shape = MakeSolverShape(local);
    } else {
        solver->indices.resize(triangles.size());
        // Corners are not shared, so the indices simply count up: 0, 1, 2 for the first triangle
        // and 3, 4, 5 for the second. Bullet keeps pointers to both lists, so neither may be
        // resized afterwards.
        std::iota(solver->indices.begin(), solver->indices.end(), 0);
        // Bullet only reads the corners.
        solver->triangles = std::make_unique<btTriangleIndexVertexArray>(
            Count(triangles) / 3, solver->indices.data(), 3 * sizeof(int), Count(triangles),
            const_cast<float*>(&triangles[0].x), sizeof(Vec3));
        solver->shape = std::make_unique<btBvhTriangleMeshShape>(solver->triangles.get(), true);
    }
    return *solver->shape;
}

Convex CollisionShape::ToLocal(const Convex& probe) const {
    // This is the inverse of the pose: for an unturned shape at x = 5, a probe at x = 7 ends up at
    // x = 2.
    return probe.Placed(Inverse(rotation) * -position, Inverse(rotation));
}

std::optional<SurfacePoint> CollisionShape::ToWorld(std::optional<SurfacePoint> found) const {
    if (!found) return {};
    // A pose does not stretch anything, so the distance stays as it is, and the normal is turned
    // but not shifted.
    return SurfacePoint{found->distance, position + rotation * found->point, rotation * found->normal};
}
