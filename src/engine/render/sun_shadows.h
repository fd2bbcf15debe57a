#pragma once

#include "engine/render/static_scenery.h"

class Camera;
class Device;

/// The shadows of static scenery in front of a camera. They are drawn once, and again only when the camera has gone
/// some way, the sun has turned or the scenery has changed.
class SunShadows {
public:
    /// `loose` are the renderers outside the scenery's batches.
    void Update(Device& device, const Camera& camera, Quat sunRotation, const StaticScenery& scenery,
                std::span<Renderer* const> loose);

    /// To the shadow map's coordinates and depth, each from 0 to 1.
    const Mat4& WorldToShadow() const { return worldToShadow; }

private:
    Material caster{"shadow_caster"};
    Mat4 worldToShadow;
    Vec3 drawnAround;
    Quat drawnRotation;
    int drawnVersion = -1;
};
