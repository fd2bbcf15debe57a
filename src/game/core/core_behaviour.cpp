/*
 * Holds back a component's frame and physics callbacks while it is far from the game camera,
 * unless it opts out of the distance check. A frame runs onUpdate first, then whichever of the two
 * timers is switched on; both share one period.
 */
#include "game/core/core_behaviour.h"

void CoreBehaviour::Describe(Type<CoreBehaviour>& type) {
    type.Field("useCustomUpdate", &CoreBehaviour::useCustomUpdate);
    type.Field("useAbsoluteCustomUpdate", &CoreBehaviour::useAbsoluteCustomUpdate);
    type.Field("considerDistanceToCamera", &CoreBehaviour::considerDistanceToCamera);
    type.Field("customUpdateFrequence", &CoreBehaviour::customUpdateFrequence);
}

bool CoreBehaviour::IsFarAwayFromCamera() {
    if (!gameCamera) return false;
    optimizationCounter += Time::Delta();
    if (optimizationCounter > OPTIMIZATION_CHECK_INTERVAL) {
        optimizationCounter = 0;
        distanceToCamera = SqrDistance(gameCamera->Position(), GetTransform().Position());
    }
    // Both sides are squared, so 2500 means 50 units, and exactly 50 still counts as near.
    return distanceToCamera > SQR_DISTANCE_TO_CAMERA_THRESHOLD;
}

void CoreBehaviour::enableCustomUpdate(bool resetTime) {
    useCustomUpdate = true;
    if (resetTime) resetCustomUpdate();
}

void CoreBehaviour::OnFrame() {
    // Timers stand still during a rest and go on from the same value afterwards.
    if (IsResting()) return;
    onUpdate();
    if (useCustomUpdate) AdvanceTimer(timerCustomUpdate, &CoreBehaviour::onCustomUpdate);
    if (useAbsoluteCustomUpdate) AdvanceTimer(timerAbsoluteCustomUpdate, &CoreBehaviour::onAbsoluteCustomUpdate);
}

void CoreBehaviour::OnPhysicsStep() {
    if (!IsResting()) onFixedUpdate();
}

void CoreBehaviour::AdvanceTimer(float& timer, void (CoreBehaviour::*fire)()) {
    timer += Time::Delta();
    if (timer < customUpdateFrequence) return;
    (this->*fire)();
    // The excess is dropped: with a 0.2 second period and 0.15 second frames, the call comes at
    // 0.30.
    timer = 0;
}
