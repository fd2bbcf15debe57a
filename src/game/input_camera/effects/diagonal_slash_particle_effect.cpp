/*
 * Tilts a slash by replacing its local pitch, and logs an error and changes nothing when no
 * transform is set.
 */
#include "game/input_camera/effects/diagonal_slash_particle_effect.h"

void DiagonalSlashParticleEffect::Describe(Type<DiagonalSlashParticleEffect>& type) {
    type.Field("slashTransformToRotate", &DiagonalSlashParticleEffect::slashTransformToRotate);
    type.Field("angleToIncline", &DiagonalSlashParticleEffect::angleToIncline);
    type.Operation("RotateDiagonal", &DiagonalSlashParticleEffect::RotateDiagonal).ParameterNames({"right"});
}

void DiagonalSlashParticleEffect::RotateDiagonal(bool right) {
    if (!slashTransformToRotate) {
        Log::Error("[DiagonalSlashParticleEffect] slashTransformToRotate is null!");
        return;
    }
    // Yaw and roll are read back and kept. The pitch is set, not added, so repeated calls don't
    // build up: 45 gives 45 or -45.
    const Vec3 angles = ToEuler(slashTransformToRotate->LocalRotation());
    slashTransformToRotate->SetLocalRotation(Euler(right ? angleToIncline : -angleToIncline, angles.y, angles.z));
}
