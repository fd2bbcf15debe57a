/*
 * Moves the engine's time scale between normal speed, timed slow motion, a counted pause and a
 * debug value. Requests set the mode and target in `speed`; Apply records a scale there and hands
 * it to the engine, either at once or step by step from OnFrame. A pause swaps the whole of
 * `speed` out and back, so what it interrupts can resume. OnCreate has to run first, because every
 * change of scale multiplies the physics step read there.
 */
#include "game/core/time_scale_manager.h"

#include "game/core/game_manager.h"

namespace {

constexpr float TRANSITION_RATE = 2;  // units of scale per real second

}  // namespace

void TimeScaleManager::Describe(Type<TimeScaleManager>& type) {
    type.Operation("Pause", &TimeScaleManager::Pause);
    type.Operation("ForceUnpause", &TimeScaleManager::ForceUnpause);
    type.Operation("StartAlternateTimeScale", &TimeScaleManager::StartAlternateTimeScale);
    type.Operation("ResetToNormalSpeedType", &TimeScaleManager::ResetToNormalSpeedType);
}

void TimeScaleManager::OnCreate() {
    ClaimInstance();
    originalFixedDeltaTime = Time::PhysicsStep();
    speed.currentTimeScale = speed.timeScaleTarget = Time::Scale();
}

void TimeScaleManager::OnFrame() {
    // Slow motion uses up none of its duration while paused.
    if (speed.type == PlaySpeedType::PAUSE) return;
    if (speed.linearTransitionOn && !Approximately(speed.currentTimeScale, speed.timeScaleTarget)) {
        Apply(MoveTowards(speed.currentTimeScale, speed.timeScaleTarget, TRANSITION_RATE * RealtimeDeltaTime()));
    }
    // The step above also runs in normal mode, which lets a gradual return finish after slow
    // motion has ended: from 0.2 to 1 at 2 units per second takes 0.4 seconds.
    if (speed.type != PlaySpeedType::ALTERNATE) return;
    timeOnAlternateTimeScale += RealtimeDeltaTime();
    if (timeOnAlternateTimeScale > alternateTimeScaleDuration) {
        // Set before the reset, which reads it to choose between a jump and a gradual return.
        speed.linearTransitionOn = transitionFromAlternateWithLinearTransition;
        ResetToNormalSpeedType();
    }
}

void TimeScaleManager::OnDestroy() {
    // Or the next scene would inherit a slow motion, or a pause that nobody is left to release.
    SetTimeScale(DEFAULT_TIMESCALE);
}

void TimeScaleManager::Pause(bool pause) {
    // A release without a hold leaves the count at 0, so it cannot cancel a later hold.
    pauseSubcribesCount = std::max(0, pauseSubcribesCount + (pause ? 1 : -1));
    SetPaused(pauseSubcribesCount > 0);
}

void TimeScaleManager::ForceUnpause() {
    pauseSubcribesCount = 0;
    SetPaused(false);
}

void TimeScaleManager::SetPaused(bool paused) {
    // Only a real change goes on. A second hold would otherwise overwrite `beforePause` with the
    // pause itself, and the earlier speed would be lost.
    if (std::exchange(isPaused, paused) == paused) return;
    if (paused) {
        beforePause = std::exchange(speed, {PlaySpeedType::PAUSE, PAUSE_TIMESCALE, PAUSE_TIMESCALE, false});
    } else {
        speed = beforePause;
    }
    // An interrupted transition continues from the scale it had reached; otherwise the target
    // applies at once.
    Apply(speed.linearTransitionOn ? speed.currentTimeScale : speed.timeScaleTarget);
    if (GameManager::instance) GameManager::instance->UpdateGameplayState();
}

void TimeScaleManager::StartAlternateTimeScale(float duration, float alternateTimeScale, bool immediate,
                                               bool transitionFromAlternateImmediate) {
    if (speed.type == PlaySpeedType::PAUSE) {
        Log::Error("[TimeScaleManager] Trying to change time scale to alternate during pause state!");
        return;
    }
    speed.type = PlaySpeedType::ALTERNATE;
    speed.timeScaleTarget = alternateTimeScale;
    speed.linearTransitionOn = !immediate;
    if (immediate) Apply(alternateTimeScale);
    alternateTimeScaleDuration = duration;
    timeOnAlternateTimeScale = 0;
    transitionFromAlternateWithLinearTransition = !transitionFromAlternateImmediate;
}

void TimeScaleManager::ResetToNormalSpeedType() {
    speed.type = PlaySpeedType::NORMAL;
    ResetTimeScale();
}

void TimeScaleManager::ResetTimeScale() {
    speed.timeScaleTarget = DEFAULT_TIMESCALE;
    if (!speed.linearTransitionOn) Apply(DEFAULT_TIMESCALE);
}

void TimeScaleManager::DebugTimeScale(float debugCurrentTimeScale) {
    speed = {.type = PlaySpeedType::DEBUG, .timeScaleTarget = debugCurrentTimeScale};
    Apply(debugCurrentTimeScale);
}

// With a physics step of 0.02 at scale 1, a scale of 0.25 sets it to 0.005.
void TimeScaleManager::SetTimeScale(float newTimeScale) const {
    Time::SetScale(newTimeScale);
    Time::SetPhysicsStep(originalFixedDeltaTime * newTimeScale);
}

void TimeScaleManager::Apply(float timeScale) {
    speed.currentTimeScale = timeScale;
    SetTimeScale(timeScale);
}
