#pragma once

#include "engine/core.h"
#include "engine/render/material.h"

class CanvasDrawer;

/// Looks along its object's +z. Screen points are in pixels and viewport points run from 0 to 1, both from the lower
/// left; the z of either is the distance in front of the camera.
class Camera : public Component {
public:
    /// What lies behind everything it sees. With `Depth`, that is the picture of the cameras before it.
    enum class Clear { Sky, Color, Depth };

    static void Describe(Type<Camera>& type);

    /// The first enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();
    /// The first enabled camera that sees the layer.
    static Ref<Camera> ForLayer(int layer);

    Vec2 PixelSize() const;
    float Aspect() const;
    Mat4 Projection() const;
    Mat4 WorldToClip() const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vec3 ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    Vec3 ViewportToScreenPoint(Vec3 point) const { return point * Vec3(PixelSize(), 1); }
    Vec3 ScreenToViewportPoint(Vec3 point) const { return point / Vec3(PixelSize(), 1); }
    /// It starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    /// What it draws into in place of the screen; empty unless `targetSize` is set.
    const Resource<Texture>& Target();

    /// Drawers paint over its picture in the order they were added. One that is destroyed drops out by itself.
    void AddDrawer(Ref<CanvasDrawer> drawer);
    void RemoveDrawer(Ref<CanvasDrawer> drawer);

    bool orthographic = false;
    float fieldOfView = 60;  // degrees, from bottom to top
    /// Degrees from left to right that a narrow screen still shows, by seeing more from bottom to top; 0 is no least.
    float minHorizontalFieldOfView = 0;
    float orthographicSize = 1;  // half the height it takes in
    float nearPlane = 0.3f;
    float farPlane = 250;
    float depth = 0;  // cameras draw by rising depth, those with a target first
    LayerMask cullingMask = LayerMask::All();
    Clear clear = Clear::Sky;
    Color background = Color::BLACK;  // also where there is no sky
    Vec2 targetSize;                  // pixels
    /// Full-screen passes: its picture is copied through each, as that material's main texture.
    std::vector<Material> passes;
    /// Keeps the depth of what is solid for the shaders of what is seen through, as `sceneDepth`: water fades where
    /// it meets the ground. It costs a copy of the picture's depth, so a perspective camera takes it only when asked.
    bool depthTexture = false;
    /// Moves the picture, in the camera's own space, and leaves the conversions alone.
    Mat4 shake;

private:
    friend class FramePainter;

    void OnEnable() override;
    void OnDisable() override;

    Resource<Texture> target;
    std::vector<Ref<CanvasDrawer>> drawers;
    std::array<std::unique_ptr<Texture>, 2> workspace;
};
