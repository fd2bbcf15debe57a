#pragma once

#include "engine/core.h"
#include "engine/render/draw_call.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

class Camera;

/// Base of all that cameras see in the world.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    /// The first one.
    Material& GetMaterial() { return materials.at(0); }
    const Material& GetMaterial() const { return materials.at(0); }

    virtual Bounds WorldBounds() const = 0;
    /// Whether it is enabled and reaches into the view of a camera. Needs no drawing.
    bool IsVisible() const;

    std::vector<Material> materials;
    int sortingOrder = 0;  // what is seen through is drawn by rising order, and then from far to near

protected:
    explicit Renderer(std::string_view shader) : materials{Material(shader)} {}

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class FramePainter;

    /// Its mesh as that camera is to see it; the materials are filled in by the caller.
    virtual DrawCall Prepare(const Camera& camera) = 0;
};

/// Shows a mesh that code builds, in the object's own space.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() : Renderer("unlit") {}

    Bounds WorldBounds() const override { return Transformed(mesh.LocalBounds(), GetTransform().Matrix()); }

    Mesh mesh;

private:
    DrawCall Prepare(const Camera&) override { return {.mesh = &mesh, .matrix = GetTransform().Matrix()}; }
};
