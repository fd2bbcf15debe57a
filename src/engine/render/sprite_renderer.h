#pragma once

#include "engine/render/renderer.h"

/// A picture in the world, centred in its object's xy plane. Without a sprite it is a plain rectangle.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() : Renderer("unlit") {}
    static void Describe(Type<SpriteRenderer>& type);

    Bounds WorldBounds() const override;

    Resource<Texture> sprite;
    Color color;
    Vec2 size{1};
    bool facesCamera = false;

private:
    DrawCall Prepare(const Camera& camera) override;

    Mesh quad;
};
