#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "engine/base/color.h"

class Material;
class Mesh;
class Texture;

/// Triangles of one mesh, to be drawn with one material.
struct DrawCall {
    static constexpr size_t MAX_JOINTS = 40;

    bool IsTransparent() const;

    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 matrix;
    std::span<const Mat4> joints;      // stand in for the matrix
    const Texture* texture = nullptr;  // stands in for the material's main one
    Color tint;                        // multiplies the material's colour
    uint32_t firstIndex = 0;
    uint32_t indexCount = std::numeric_limits<uint32_t>::max();
    bool onTop = false;  // hidden by nothing, whatever its shader says
};

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};
