#include "engine/render/sun_shadows.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/gpu/device.h"

namespace {

// Some two centimetres a texel, so that a shadow at the hero's feet keeps a straight edge under a close camera.
constexpr int MAP_SIZE = 4096;
// All in metres.
constexpr float REACH = 44;  // on the ground, from the middle of the map to its edge
constexpr float DEPTH = 120;
constexpr float AHEAD = 18;  // of the camera, to the middle of the map
constexpr float SLACK = 12;
constexpr float BIAS = 0.04f;
// The least share of REACH that the map spans across the sun's rays: a sun at the horizon would squeeze it to nothing.
constexpr float LEAST_ACROSS = 0.2f;

}  // namespace

void SunShadows::Update(Device& device, const Camera& camera, Quat sunRotation, const StaticScenery& scenery,
                        std::span<Renderer* const> loose) {
    const Vec3 focus = camera.GetTransform().Position() + camera.GetTransform().Forward() * AHEAD;
    if (drawnVersion == scenery.Version() && drawnRotation == sunRotation && Distance(focus, drawnAround) < SLACK)
        return;
    drawnVersion = scenery.Version();
    drawnRotation = sunRotation;
    drawnAround = focus;

    // The map covers the ground within REACH of the focus. Square across the sun's rays, it would reach further along
    // the way the sun shines, by 1 / sin of the sun's height (twice as far in a late afternoon), and draw every caster
    // there: it is narrowed along that way by as much.
    const Vec2 across{Length(Flat(sunRotation * WORLD_RIGHT)), Length(Flat(sunRotation * WORLD_UP))};
    const Vec2 reach = REACH * glm::max(across, Vec2(LEAST_ACROSS));
    // Moving by whole texels keeps the shadows' edges still.
    const Vec2 texelSize = 2.0f * reach / static_cast<float>(MAP_SIZE);
    const Vec3 texel(texelSize, texelSize.x);
    const Vec3 middle = glm::floor(Inverse(sunRotation) * focus / texel) * texel;
    const Vec3 low = middle - Vec3(reach, DEPTH), high = middle + Vec3(reach, DEPTH);
    const Mat4 worldToClip =
        glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * glm::mat4_cast(Inverse(sunRotation));
    worldToShadow = ComposeMatrix({0.5f, 0.5f, 0.5f - BIAS / (2 * DEPTH)}, {}, Vec3(0.5f)) * worldToClip;

    device.TargetShadowMap(MAP_SIZE);
    device.SetFrame({.worldToClip = worldToClip});
    const Frustum frustum(worldToClip);
    for (const StaticScenery::Batch& batch : scenery.Batches()) {
        if (frustum.Touches(batch.mesh.LocalBounds())) device.Draw({.mesh = &batch.mesh, .material = &caster});
    }
    for (const Renderer* renderer : loose) {
        const auto* model = dynamic_cast<const Model*>(renderer);
        if (!model || !model->isStatic || !frustum.Touches(model->WorldBounds())) continue;
        device.Draw({.mesh = &model->GetMesh(), .material = &caster, .matrix = model->GetTransform().Matrix()});
    }
}
