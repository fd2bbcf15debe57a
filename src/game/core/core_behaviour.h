#pragma once

#include "engine/core.h"

class SpawnerComponent;

/// Base of the game's per-frame components. It rests while it is far from the game camera, and keeps two timers.
class CoreBehaviour : public Component {
public:
    static constexpr float SQR_DISTANCE_TO_CAMERA_THRESHOLD = 2500;
    static constexpr float OPTIMIZATION_CHECK_INTERVAL = 1;  // seconds

    static void Describe(Type<CoreBehaviour>& type);

    /// Measures about once a second, and answers from the last measurement in between.
    bool IsFarAwayFromCamera();

    void resetCustomUpdate() { timerCustomUpdate = 0; }
    void disableCustomUpdate() { useCustomUpdate = false; }
    void enableCustomUpdate(bool resetTime);
    void SetSpawner(Ref<SpawnerComponent> spawnerComponent) { spawner = spawnerComponent; }

    static inline Ref<Transform> gameCamera;  // the camera controller's; without one, nothing is far away

    bool useCustomUpdate = false;
    bool useAbsoluteCustomUpdate = false;
    bool considerDistanceToCamera = true;
    float customUpdateFrequence = 0.2f;  // scaled seconds between the calls of either timer
    Ref<SpawnerComponent> spawner;       // what created this object, if anything

protected:
    virtual void onUpdate() {}
    virtual void onFixedUpdate() {}
    virtual void onCustomUpdate() {}
    virtual void onAbsoluteCustomUpdate() {}

private:
    void OnFrame() final;
    void OnPhysicsStep() final;

    bool IsResting() { return considerDistanceToCamera && IsFarAwayFromCamera(); }
    void AdvanceTimer(float& timer, void (CoreBehaviour::*fire)());

    float optimizationCounter = 0;  // seconds since the last measurement
    float distanceToCamera = 0;     // squared
    float timerCustomUpdate = 0;
    float timerAbsoluteCustomUpdate = 0;
};
