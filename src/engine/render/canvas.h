#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

class Camera;
class Material;
class Texture;

/// Collects flat shapes in world coordinates, which are then drawn in that order over what their camera sees.
/// Shapes in a row with the same texture, material and clip take one draw call.
class Canvas {
public:
    /// A run of indices that is drawn at once.
    struct Batch {
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        std::optional<Rect> clip;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    /// These hold for the shapes that follow, and what they point at must last until the frame is drawn.
    /// No texture is plain white; no material is the shader "overlay". The texture stands in for "_MainTex".
    void SetTexture(const Texture* texture) { next.texture = texture; }
    void SetMaterial(const Material* material) { next.material = material; }
    /// In world x and y.
    void SetClip(const std::optional<Rect>& clip) { next.clip = clip; }

    /// The corners are lower left, upper left, upper right and lower right.
    void AddQuad(const std::array<Vec3, 4>& corners, const Rect& uv, Color color);
    /// Any convex outline, in either direction.
    void AddPolygon(std::span<const Vertex> corners);

    void Clear();
    /// Everything that was added, ready to be drawn.
    const Mesh& Finish();
    std::span<const Batch> Batches() const { return batches; }

private:
    Mesh mesh;
    std::vector<Batch> batches;
    Batch next;
};

/// Something that paints whenever a camera draws; see Camera::AddDrawer.
class CanvasDrawer {
public:
    virtual void Draw(Canvas& canvas, const Camera& camera) = 0;

protected:
    ~CanvasDrawer() = default;
};
