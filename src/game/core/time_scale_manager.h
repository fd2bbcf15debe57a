#pragma once

#include "engine/core.h"

/// The only writer of the time scale during play: a pause that many can hold at once, timed slow motion, and a debug
/// override. The physics step stays proportional to the scale.
class TimeScaleManager : public Component, public Singleton<TimeScaleManager> {
public:
    enum class PlaySpeedType { NORMAL, ALTERNATE, PAUSE, DEBUG };

    static constexpr float PAUSE_TIMESCALE = 0;
    static constexpr float DEFAULT_TIMESCALE = 1;

    static void Describe(Type<TimeScaleManager>& type);

    /// Takes or releases one hold on the pause.
    void Pause(bool pause);
    /// Releases every hold.
    void ForceUnpause();
    int PauseSubcribesCount() const { return pauseSubcribesCount; }

    /// Slow motion for `duration` real seconds. It is refused during a pause.
    void StartAlternateTimeScale(float duration, float alternateTimeScale, bool immediate,
                                 bool transitionFromAlternateImmediate);
    void ResetToNormalSpeedType();
    /// Heads for the default scale: at once, unless a linear transition is on.
    void ResetTimeScale();
    /// Changes the engine only, behind this manager's back.
    void SetTimeScale(float newTimeScale) const;
    void DebugTimeScale(float debugCurrentTimeScale);
    bool IsCurrentlyOnNormalSpeedType() const { return speed.type == PlaySpeedType::NORMAL; }

    static float RealtimeDeltaTime() { return Time::UnscaledDelta(); }

private:
    /// What a pause puts aside and brings back.
    struct Speed {
        PlaySpeedType type = PlaySpeedType::NORMAL;
        float currentTimeScale = DEFAULT_TIMESCALE;
        float timeScaleTarget = DEFAULT_TIMESCALE;
        bool linearTransitionOn = false;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Apply(float timeScale);
    void SetPaused(bool paused);

    Speed speed;
    Speed beforePause;
    float timeOnAlternateTimeScale = 0;    // real seconds
    float alternateTimeScaleDuration = 0;  // real seconds
    bool transitionFromAlternateWithLinearTransition = true;
    float originalFixedDeltaTime = 0;  // the physics step at scale 1
    int pauseSubcribesCount = 0;
    bool isPaused = false;
};

/// `co_await KavrelWaitForRealTimeSeconds(2.5f);` ends on time whatever the time scale is.
using KavrelWaitForRealTimeSeconds = RealSeconds;
