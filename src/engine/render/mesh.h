#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/gpu/gpu_object.h"

struct Vertex {
    Vec3 position;
    Vec3 normal = WORLD_UP;
    Color color;
    Vec2 uv;              // (0, 0) is a texture's lower left corner
    float glow = 0;       // at 1 it keeps its colour whatever the light
    float joint = 0;      // which matrix moves it, when several meshes are drawn as one
    int dye = 0;          // which colour of a Dyes component it takes, from 1
    bool isSolid = true;  // a mesh collider takes the triangles whose corners all are
};

/// Triangles, whose corners run clockwise as seen from the front. Fill the arrays, then call Commit.
class Mesh {
public:
    /// Empties the arrays and keeps their memory.
    void Clear();
    /// The corners must make a convex outline.
    void AddPolygon(std::span<const Vertex> corners);
    /// Adds a moved copy; one that is mirrored keeps facing outwards.
    void Append(const Mesh& other, const Mat4& matrix = {});
    /// Gives each vertex the direction of the triangles it belongs to.
    void CalculateNormals();
    /// Makes changes to the arrays take effect. Throws, and drops the triangles, if an index is out of range.
    void Commit();

    const Bounds& LocalBounds() const { return bounds; }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    /// Differs between any two commits, of whichever mesh.
    uint64_t Version() const { return version; }

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // three for each triangle
    /// Where in `indices` the second, third and later materials take over.
    std::vector<uint32_t> materialStarts;

private:
    friend class Device;

    Bounds bounds;
    uint64_t version = 0;
    mutable GpuMesh gpu;
};

/// The box around a box that the matrix has moved.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);
/// Whether the matrix turns a left hand into a right one.
bool IsMirroring(const Mat4& matrix);
