/*
 * Sums the jolts under way into one matrix and hands it to the camera's `shake` each late frame.
 * Shake just queues a jolt, so it shows from the next OnLateFrame on.
 */
#include "engine/render/camera_shaker.h"

#include "engine/render/camera.h"
#include "engine/render/shapes/noise.h"

void CameraShaker::Shake(const CameraShake& shake) {
    running.push_back({shake, shake.randomStart ? ++shakesBegun : 0});
}

void CameraShaker::OnCreate() {
    ClaimInstance();
    camera = GetComponentInChildren<Camera>(Search::IncludeInactive);
}

void CameraShaker::OnLateFrame() {
    for (Running& each : running) each.elapsed += Time::Delta();
    // Ended jolts go before strengths are worked out, so a `fadeOutTime` of 0 is never divided by.
    std::erase_if(running,
                  [](const Running& each) { return each.elapsed >= each.shake.fadeInTime + each.shake.fadeOutTime; });

    Vec3 position, angles;
    for (const auto& [shake, seed, elapsed] : running) {
        // With no fade-in and 0.5 s of fade-out, a jolt 0.25 s old has strength 1 - 0.25 / 0.5 =
        // 0.5.
        const float strength = elapsed < shake.fadeInTime ? elapsed / shake.fadeInTime
                                                          : 1 - (elapsed - shake.fadeInTime) / shake.fadeOutTime;
        Vec3 swing;
        for (int axis = 0; axis < 3; ++axis) swing[axis] = Noise::Smooth({elapsed * shake.roughness * 2, axis}, seed);
        swing *= shake.magnitude * strength / 2;
        position += swing * shake.positionInfluence;
        angles += swing * shake.rotationInfluence;
    }
    if (camera) camera->shake = ComposeMatrix(position, Euler(angles), Vec3(1));
}

void CameraShaker::OnDisable() {
    running.clear();
    if (camera) camera->shake = {};
}
