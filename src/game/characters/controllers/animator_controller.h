#pragma once

#include "engine/core.h"

class Animator;

/// Pulses the parameters of the animator beside it. Pulses do not merge: an earlier one's end cuts a later one short.
class AnimatorController : public Component {
public:
    static constexpr float ONE_SHOT_DEFAULT_PARAM_DURATION = 0.3f;  // seconds

    void PlayOneShot(int animHash, float duration);
    void PlayOneShot(std::string_view name) { PlayOneShot(HashName(name), ONE_SHOT_DEFAULT_PARAM_DURATION); }
    /// The animator runs at `newSpeed` meanwhile. Answers 1.
    float PlayOneShot(const std::string& name, float duration, float newSpeed);
    void PlayOneShot(int animHash, int paramValue, int resetParamValue, float duration);

    Routine StopAnimatorParam(int animHash, float timeToTurnOff = ONE_SHOT_DEFAULT_PARAM_DURATION);
    Routine StopAnimatorParam(int animHash, int paramValue, float timeToTurnOff);
    Routine StopAnimatorParam(std::string name, float timeToTurnOff);
    Routine StopAnimatorParam(std::string name, float timeToTurnOff, float previousSpeed);

    static float estimateEnd() { return ONE_SHOT_DEFAULT_PARAM_DURATION; }

private:
    void OnCreate() override;

    Ref<Animator> animator;
};
