#pragma once

#include "engine/core.h"

/// Moves a value between two ends over time. Enabled means running: one that should wait is `enabled="false"` in
/// content, and one that plays once disables itself at its end. The kinds are in tweens.h.
class Tween : public Component {
public:
    enum class Style { Once, Loop, PingPong };
    /// Overshoot goes a little past the end and comes back.
    enum class Ease { Linear, In, Out, InOut, Overshoot };

    static void Describe(Type<Tween>& type);

    /// These go on from where the tween is.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Shows the `from` end, and waits out the delay again. It neither starts nor stops the tween.
    void ResetToBeginning();

    /// How far it is, from 0 at `from` to 1 at `to`.
    float Factor() const { return factor; }
    void SetFactor(float newFactor);
    bool IsForward() const { return isForward; }

    Event<> OnFinished;  // at either end, after it has disabled itself
    Calls onFinished;
    float duration = 1;  // seconds
    float delay = 0;     // seconds before each play
    Style style = Style::Once;
    Ease ease = Ease::Linear;
    Curve curve;  // takes the place of `ease` when it has keys
    bool useGameTime = false;

protected:
    /// `blend` is the eased factor, which may leave 0 to 1.
    virtual void Apply(float blend) = 0;

private:
    void OnFrame() override;
    void OnDisable() override { waited = 0; }

    float factor = 0;
    float waited = 0;  // seconds of the delay
    bool isForward = true;
};
