#pragma once

#include "engine/render/renderer.h"

/// A ribbon through points that turns its face to the camera. The material's texture is stretched along it.
class LineRenderer : public Renderer {
public:
    LineRenderer() : Renderer("unlit") {}
    static void Describe(Type<LineRenderer>& type);

    Bounds WorldBounds() const override;

    std::vector<Vec3> points{{}, {}};
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    bool inWorldSpace = true;

private:
    Vec3 WorldPoint(size_t index) const;
    DrawCall Prepare(const Camera& camera) override;

    Mesh ribbon;
};
