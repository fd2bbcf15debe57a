#pragma once

#include "engine/render/camera_shaker.h"

/// The game's jolts of the camera, for `CameraShaker::Shake`.
namespace CameraShakePresets {

/// A plain blow.
inline CameraShake NormalHit() {
    return {.magnitude = 1.85f,
            .roughness = 6,
            .fadeInTime = 0.05f,
            .fadeOutTime = 0.6f,
            .randomStart = true,
            .positionInfluence = Vec3{0.05f},
            .rotationInfluence = {1, 0, 0}};
}
/// A critical blow: sharp, short, and always the same.
inline CameraShake PowerfulHit() {
    return {.magnitude = 3,
            .roughness = 7,
            .fadeInTime = 0.01f,
            .fadeOutTime = 0.15f,
            .randomStart = false,
            .positionInfluence = Vec3{0.15f},
            .rotationInfluence = {1, 0, 0}};
}
/// A blow that met a guard or a parry.
inline CameraShake DefendedHit() {
    return {.magnitude = 0.6f,
            .roughness = 3,
            .fadeInTime = 0.15f,
            .fadeOutTime = 1.0f,
            .randomStart = true,
            .positionInfluence = Vec3{0.5f},
            .rotationInfluence = {1, 0, 0}};
}

}  // namespace CameraShakePresets
