#pragma once

#include <vector>

#include "engine/input/devices.h"
#include "engine/input/gesture_recognizer.h"
#include "engine/scene/world.h"

/// Opens each frame: reads the devices, offers new touches to the claimants, and reports the rest as gestures.
class InputSystem : public System {
public:
    void BeginFrame() override;

    Devices devices;
    GestureRecognizer recognizer;
    std::vector<TouchClaimant*> claimants;  // asked from the back
};
