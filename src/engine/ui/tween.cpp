/*
 * Moves a factor between 0 and 1 and hands its eased form to `Apply`, which the kinds of tween
 * implement. Each frame uses up the delay first, then adds or subtracts elapsed time over
 * duration; at an end the style decides whether to wrap, turn round or stop. The factor changes
 * only in `SetFactor`, which also applies it, so the two cannot drift apart.
 */
#include "engine/ui/tween.h"

namespace {

float Eased(Tween::Ease ease, float t) {
    constexpr float OVERSHOOT = 1.7f;  // goes about a tenth too far
    const float rest = 1 - t;
    switch (ease) {
        case Tween::Ease::Linear: return t;
        case Tween::Ease::In: return t * t;
        case Tween::Ease::Out: return 1 - rest * rest;
        case Tween::Ease::InOut: return SmoothStep(0, 1, t);
        // Halfway this is 1 - 0.25 * (0.5 - 0.85) = 1.0875, yet it starts at exactly 0 and ends at
        // exactly 1.
        case Tween::Ease::Overshoot: return 1 - rest * rest * (rest - OVERSHOOT * t);
    }
    return t;
}

}  // namespace

void Tween::Describe(Type<Tween>& type) {
    type.Field("onFinished", &Tween::onFinished);
    type.Field("duration", &Tween::duration);
    type.Field("delay", &Tween::delay);
    type.Field("style", &Tween::style);
    type.Field("ease", &Tween::ease);
    type.Field("curve", &Tween::curve);
    type.Field("useGameTime", &Tween::useGameTime);
    type.Operation("PlayForward", &Tween::PlayForward);
    type.Operation("PlayReverse", &Tween::PlayReverse);
    type.Operation("ResetToBeginning", &Tween::ResetToBeginning);
}

void Tween::Play(bool forward) {
    isForward = forward;
    SetEnabled(true);
    // Played after this frame's hooks, it must not be drawn once with some other value.
    if (delay <= 0) SetFactor(factor);
}

void Tween::ResetToBeginning() {
    waited = 0;
    SetFactor(0);
}

void Tween::SetFactor(float newFactor) {
    factor = Clamp01(newFactor);
    Apply(curve.keys.empty() ? Eased(ease, factor) : curve.Evaluate(factor));
}

void Tween::OnFrame() {
    float elapsed = useGameTime ? Time::Delta() : Time::UnscaledDelta();
    if (waited < delay) {
        waited += elapsed;
        // What a frame has left after the delay already counts as motion.
        elapsed = waited - delay;
        if (elapsed < 0) return SetFactor(factor);
    }
    // Without a duration a single step reaches the end.
    const float step = duration > 0 ? elapsed / duration : 1;
    const float reached = factor + (isForward ? step : -step);
    const bool isAtEnd = isForward ? reached >= 1 : reached <= 0;

    if (!isAtEnd) {
        SetFactor(reached);
    } else if (style == Style::Loop) {
        SetFactor(Repeat(reached, 1));
    } else if (style == Style::PingPong) {
        isForward = !isForward;
        // 1.2 turns back to 0.8, and -0.2 to 0.2.
        SetFactor(PingPong(std::abs(reached), 1));
    } else {
        SetFactor(reached);
        // Disabled before the handlers run, so that one of them can call `Play` and start it
        // again.
        SetEnabled(false);
        OnFinished();
        onFinished();
    }
}
