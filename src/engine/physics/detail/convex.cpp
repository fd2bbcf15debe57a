/*
 * Measures the gap between two convex solids and moves one along a line until it touches the
 * other. A solid is a bare core plus a radius: the nearest points of the two cores are found
 * first, by direct formulas for two segments or for a point and a box and by Bullet's GJK
 * otherwise, and the radii are taken off afterwards. Sweep repeats that measurement from one
 * position after another until the gap has closed.
 */
#include "engine/physics/detail/convex.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/detail/bullet_math.h"

namespace {

// In world units. Against a curved solid each step closes only part of the gap, so the sweep ends
// at a small remainder instead of waiting for zero.
constexpr float SWEEP_TOLERANCE = 2e-4f;
constexpr int MAX_SWEEP_STEPS = 32;

struct PointPair {
    Vec3 onProbe;
    Vec3 onTarget;
};

/// Shows a core to Bullet, measured from a nearby origin to keep the numbers small.
class CoreShape : public btConvexInternalShape {
public:
    // Both shapes of a query take the probe's centre as origin, so the probe's offset is zero and
    // the target's is the vector between the centres. The convex is held by reference and must
    // outlive the shape.
    CoreShape(const Convex& convex, Vec3 origin) : convex(convex), offset(convex.center - origin) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
    }

    // The radius is left out here because Nearest subtracts it later; adding it in both places
    // would count it twice.
    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return ToBullet(offset + convex.Support(FromBullet(direction)));
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* supports,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) supports[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }

private:
    const Convex& convex;
    Vec3 offset;
};

// Positions on a segment run from -1 to 1, since `half` reaches from the centre to one end. The
// best place on the probe's endless line is clamped to the segment, then the best t for it is
// found, then the best s for that t. With u = (1,0,0), v = (0,1,0) and centres (3,0,0) apart, the
// guess 3 becomes 1, t is 0 and s is 1, which leaves a gap of 2.
PointPair BetweenSegments(const Convex& probe, const Convex& target) {
    const Vec3 u = probe.rotation * probe.half;
    const Vec3 v = target.rotation * target.half;
    const Vec3 apart = target.center - probe.center;
    const float uu = Dot(u, u), vv = Dot(v, v), uv = Dot(u, v);
    // A denominator near zero means parallel segments or one without length; the middle, 0, is
    // then as good a start as any other.
    const auto share = [](float part, float whole) { return whole > 1e-10f ? Clamp(part / whole, -1, 1) : 0.0f; };

    const float guess = share(Dot(apart, u) * vv - Dot(apart, v) * uv, uu * vv - uv * uv);
    const float t = share(guess * uv - Dot(apart, v), vv);
    const float s = share(t * uv + Dot(apart, u), uu);
    return {probe.center + u * s, target.center + v * t};
}

// Clamping in the box's own frame gives its nearest point: with half (1,1,1), a local point
// (3,0.5,0) moves by (-2,0,0). A point inside is not moved, so both results coincide and the gap
// is 0.
PointPair BetweenPointAndBox(Vec3 point, const Convex& box) {
    const Vec3 local = Inverse(box.rotation) * (point - box.center);
    return {point, point + box.rotation * (glm::clamp(local, -box.half, box.half) - local)};
}

PointPair BetweenCores(const Convex& probe, const Convex& target) {
    if (probe.core == Convex::Core::Segment) {
        if (target.core == Convex::Core::Segment) return BetweenSegments(probe, target);
        // Only a probe without length qualifies; a capsule against a box goes on to Bullet.
        if (target.core == Convex::Core::Box && probe.half == Vec3{}) return BetweenPointAndBox(probe.center, target);
    }
    const CoreShape probeShape(probe, probe.center);
    const CoreShape targetShape(target, probe.center);
    const btTransform& identity = btTransform::getIdentity();
    btGjkEpaSolver2::sResults found;
    // Distance gives false when the cores overlap. Two equal points then stand for a gap of zero,
    // which Nearest turns into a zero normal.
    if (!btGjkEpaSolver2::Distance(&probeShape, identity, &targetShape, identity,
                                   ToBullet(probe.center - target.center), found)) {
        return {probe.center, probe.center};
    }
    // The witnesses are measured from the probe's centre, like the shapes, and are moved back into
    // the world here.
    return {probe.center + FromBullet(found.witnesses[0]), probe.center + FromBullet(found.witnesses[1])};
}

}  // namespace

Convex Convex::Capsule(Vec3 from, Vec3 to, float radius) {
    Convex capsule;
    capsule.center = (from + to) * 0.5f;
    capsule.half = (to - from) * 0.5f;
    capsule.radius = radius;
    return capsule;
}

Convex Convex::Box(Vec3 center, Vec3 size) {
    Convex box;
    box.core = Core::Box;
    box.center = center;
    // Negative sizes are made positive, because BetweenPointAndBox clamps between -half and half
    // and needs them in that order.
    box.half = glm::abs(size) * 0.5f;
    return box;
}

// The points are relative to `center` and must not be empty, as Support takes the largest of them.
Convex Convex::Around(std::span<const Vec3> points) {
    Convex hull;
    hull.core = Core::Points;
    hull.points = points;
    return hull;
}

// The direction is turned into the solid's own frame, where signs alone pick the end or corner.
// For a box with half (1,2,3), the local direction (0.5,-1,4) gives (1,-2,3).
Vec3 Convex::Support(Vec3 direction) const {
    const Vec3 local = Inverse(rotation) * direction;
    if (core == Core::Segment) return rotation * (half * Sign(Dot(local, half)));
    if (core == Core::Box) return rotation * (half * Vec3{Sign(local.x), Sign(local.y), Sign(local.z)});
    return rotation * std::ranges::max(points, {}, [&](Vec3 point) { return Dot(point, local); });
}

Bounds Convex::WorldBounds() const {
    Bounds bounds{center, center};
    if (core == Core::Segment) return Grown(bounds, glm::abs(rotation * half) + radius);
    const glm::mat3 axes = glm::mat3_cast(rotation);
    if (core == Core::Box) {
        // The reach along a world axis is the sum of what each box axis adds to it: a cube with
        // half (1,1,1), turned 45 degrees about z, reaches 1.414 along x.
        return Grown(bounds, glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z);
    }
    bounds = {};
    for (Vec3 point : points) bounds.Include(center + axes * point);
    return bounds;
}

Convex Convex::Placed(Vec3 framePosition, Quat frameRotation) const {
    Convex placed = *this;
    placed.center = framePosition + frameRotation * center;
    placed.rotation = frameRotation * rotation;
    return placed;
}

// The normal points from the target to the probe. Spheres of radius 1 and 2 with centres 5 apart
// give a distance of 2. Once the cores meet, the distance is minus the sum of the radii, however
// deep they are.
SurfacePoint Nearest(const Convex& probe, const Convex& target) {
    const auto [onProbe, onTarget] = BetweenCores(probe, target);
    const float apart = Distance(onProbe, onTarget);
    const Vec3 normal = apart > 0 ? (onProbe - onTarget) / apart : Vec3{};
    return {apart - probe.radius - target.radius, onTarget + normal * target.radius, normal};
}

std::optional<SurfacePoint> Sweep(Convex probe, Vec3 direction, float maxDistance, const Convex& target) {
    SurfacePoint gap = Nearest(probe, target);
    if (gap.distance <= 0) return {};

    // The target lies wholly behind the plane through its nearest point, so advancing to that plane never skips it.
    const Vec3 start = probe.center;
    float travelled = 0;
    for (int step = 0; step < MAX_SWEEP_STEPS; ++step) {
        const Vec3 normal = gap.normal;
        const float closing = -Dot(direction, normal);
        // A probe that moves along the plane or away from it can never reach the target behind it.
        if (closing < 1e-6f) return {};
        // The gap is measured along the normal, the travel along the direction: a gap of 3
        // approached at 60 degrees to the normal closes at 0.5, so the probe advances by 6.
        travelled += gap.distance / closing;
        if (travelled > maxDistance) return {};
        probe.center = start + direction * travelled;
        gap = Nearest(probe, target);
        // Cores that meet have no direction between them, so the plane's stands in.
        if (gap.distance <= SWEEP_TOLERANCE) return SurfacePoint{travelled, gap.point, normal};
    }
    return {};
}
