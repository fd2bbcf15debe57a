#pragma once

#include "game/core/core_behaviour.h"

/// Switches a character's animator, colliders, sound and behaviour tree off while it is far from the camera.
class OtimizationComponent : public CoreBehaviour {
public:
    bool inactiveComponents = false;

private:
    void OnStart() override;
    /// It measures the distance itself, so the base's rest is off.
    void onFixedUpdate() override;
    void SetPartsEnabled(bool enabled);

    std::vector<Ref<Component>> parts;  // in the order they are switched
};
