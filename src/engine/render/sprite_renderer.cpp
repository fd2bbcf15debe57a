/*
 * Draws a picture on a unit quad that is built at the first drawing and kept. The size goes into
 * the matrix, so changing it needs no new mesh.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/shapes/primitives.h"

namespace {

/// Pictures are seen from close by, and their smaller copies serve from afar.
constexpr float PIXELS_HIGH = 256;

}  // namespace

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>();
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("color", &SpriteRenderer::color);
    type.Field("size", &SpriteRenderer::size);
    type.Field("facesCamera", &SpriteRenderer::facesCamera);
}

Bounds SpriteRenderer::WorldBounds() const {
    // Half the diagonal in every direction covers the picture however it is turned, also towards a
    // camera: 3 by 4 gives 2.5.
    const Vec3 reach(Length(size * Vec2(GetTransform().Scale())) / 2);
    return {GetTransform().Position() - reach, GetTransform().Position() + reach};
}

DrawCall SpriteRenderer::Prepare(const Camera& camera) {
    if (quad.vertices.empty()) {
        quad = Primitives::Quad(Vec2(1));
        quad.Commit();
    }
    const Transform& own = GetTransform();
    const Quat rotation = facesCamera ? camera.GetTransform().Rotation() : own.Rotation();
    // A sprite 64 pixels high is asked for at scale 4, and one of 512 at 1, never below its own
    // size.
    return {.mesh = &quad,
            .matrix = ComposeMatrix(own.Position(), rotation, own.Scale() * Vec3(size, 1)),
            .texture = sprite ? &sprite->AtScale(std::max(PIXELS_HIGH / sprite->Height(), 1.0f)) : nullptr,
            .tint = color};
}
