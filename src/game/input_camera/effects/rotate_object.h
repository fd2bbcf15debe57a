#pragma once

#include "engine/core.h"

/// Spins its object about its own axes while it is enabled, as a thrown star does in flight.
class RotateObject : public Component {
public:
    static void Describe(Type<RotateObject>& type);

    // Degrees per second; one that is not above 0 leaves its axis alone.
    float rotationSpeedX = 0;
    float rotationSpeedY = 0;
    float rotationSpeedZ = 0;

private:
    void OnFrame() override;
};
