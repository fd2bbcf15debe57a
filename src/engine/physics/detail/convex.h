#pragma once

#include <optional>
#include <span>

#include "engine/base/geometry.h"

/// A convex solid: a core, grown on all sides by a radius. Cheap to make and to copy.
struct Convex {
    enum class Core { Segment, Box, Points };

    /// A point when the radius is 0.
    static Convex Sphere(Vec3 center, float radius) { return Capsule(center, center, radius); }
    static Convex Capsule(Vec3 from, Vec3 to, float radius);
    static Convex Box(Vec3 center, Vec3 size);
    /// The points are borrowed.
    static Convex Around(std::span<const Vec3> points);

    bool IsPoint() const { return core == Core::Segment && half == Vec3{} && radius == 0; }
    /// The point of the core that lies farthest in a direction, measured from `center`.
    Vec3 Support(Vec3 direction) const;
    Bounds WorldBounds() const;
    /// The same solid, given that it was described in a frame with this pose.
    Convex Placed(Vec3 framePosition, Quat frameRotation) const;

    Core core = Core::Segment;
    Vec3 center;
    Quat rotation;
    Vec3 half;  // from the centre to one end of the segment, or to a corner of the box
    float radius = 0;
    std::span<const Vec3> points;
};

/// A place on the surface of one solid, as seen from another.
struct SurfacePoint {
    float distance = 0;  // across the gap, or along the sweep
    Vec3 point;
    Vec3 normal;
};

/// Where `target` is nearest to `probe`. The distance is 0 or less when they overlap.
SurfacePoint Nearest(const Convex& probe, const Convex& target);
/// Where `probe`, moved along a direction of length 1, first touches `target`. Nothing when they overlap at the start.
std::optional<SurfacePoint> Sweep(Convex probe, Vec3 direction, float maxDistance, const Convex& target);

inline Bounds Grown(const Bounds& bounds, Vec3 margin) {
    return {bounds.min - margin, bounds.max + margin};
}
