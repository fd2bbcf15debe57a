#pragma once

#include "engine/core.h"

class Camera;

/// One jolt of the camera, which swells and dies away.
struct CameraShake {
    float magnitude = 1;
    float roughness = 5;   // swings per second
    float fadeInTime = 0;  // seconds
    float fadeOutTime = 0.5f;
    bool randomStart = true;        // otherwise it always takes the same course
    Vec3 positionInfluence{0.15f};  // metres from end to end, for each unit of magnitude
    Vec3 rotationInfluence{1};      // degrees likewise
};

/// Shakes the picture of the camera on or below its object. No object moves, so it cannot disturb what steers the
/// camera.
class CameraShaker : public Component, public Singleton<CameraShaker> {
public:
    void Shake(const CameraShake& shake);
    bool IsShaking() const { return !running.empty(); }

private:
    struct Running {
        CameraShake shake;
        uint32_t seed = 0;
        float elapsed = 0;
    };

    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

    Ref<Camera> camera;
    std::vector<Running> running;
    uint32_t shakesBegun = 0;
};
