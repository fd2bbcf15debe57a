#pragma once

#include "engine/core.h"

/// One of a crowd that watches a fight: most turn after the hero, the others after whoever he has locked on to. Each
/// turns at its own pace, and their idles are put out of step.
class SpectatorLookAt : public Component {
public:
    static constexpr float MIN_ROTATION_SPEED = 0.5f;
    static constexpr float MAX_ROTATION_SPEED = 3;
    static constexpr float MAX_START_DELAY = 1.5f;  // scaled seconds

    static void Describe(Type<SpectatorLookAt>& type);

    float chanceToLookAtPlayer = 0.7f;
    // Drawn when it is created.
    bool lookAtPlayer = false;
    float rotationSpeed = 0;  // the share of the turn taken in a second

private:
    void OnCreate() override;
    void OnFrame() override;

    /// Holds the animator back for the delay.
    Routine StartAnimatorLate(float delay);
};
