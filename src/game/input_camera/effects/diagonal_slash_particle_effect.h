#pragma once

#include "engine/core.h"

/// Tilts a slash effect to one side or the other, for a cut that runs down to the right or to the left.
class DiagonalSlashParticleEffect : public Component {
public:
    static void Describe(Type<DiagonalSlashParticleEffect>& type);

    /// Sets the slash's own pitch to `angleToIncline` for a cut to the right, and to the opposite for one to the left.
    void RotateDiagonal(bool right);

    Ref<Transform> slashTransformToRotate;
    float angleToIncline = 45;  // degrees
};
