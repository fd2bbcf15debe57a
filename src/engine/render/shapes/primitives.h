#pragma once

#include <span>

#include "engine/render/mesh.h"

/// White faces that share no vertices, so that they come out flat once their normals are calculated.
namespace Primitives {

/// The faces of a box, as bits of a mask.
enum BoxFace : unsigned { BOX_LEFT = 1, BOX_RIGHT = 2, BOX_BOTTOM = 4, BOX_TOP = 8, BOX_BACK = 16, BOX_FRONT = 32 };

/// Centred. The top face may have another size than the bottom one and be shifted along x and z. The faces of
/// `open` are left out: those that another shape or the ground hides from every side.
Mesh Box(Vec3 size, Vec2 topSize, Vec2 topShift, unsigned open = 0);
/// Centred and facing -z, with the whole texture on it.
Mesh Quad(Vec2 size);
/// An outline of (radius, height) points, from the bottom up, turned about y. A full turn has a flat side towards +z.
Mesh Lathe(std::span<const Vec2> outline, int sides, float arcDegrees = 360);
Mesh Sphere(float radius, int sides, int rings);
/// An outline in the xy plane, which must not cross itself, thickened along z to both sides.
Mesh Extrusion(std::span<const Vec2> outline, float depth);
/// A rod through the points, with closed ends.
Mesh Tube(std::span<const Vec3> points, float startRadius, float endRadius, int sides);

/// A tiled, hipped roof with hollow slopes; its eaves are at height 0 and its ridge runs along x.
struct RoofPlan {
    Vec3 size{4, 1.2f, 3};
    float ridge = 2;    // length; the roof's whole width makes a gable, 0 a pyramid
    float curl = 0.3f;  // how far the corners turn up
    float thickness = 0.12f;
    float tileWidth = 0.4f;
    Color tileColor{0.29f, 0.35f, 0.44f};
    Color trimColor{0.18f, 0.21f, 0.27f};
    Color underColor{0.42f, 0.31f, 0.22f};
};
Mesh Roof(const RoofPlan& plan);

}  // namespace Primitives
