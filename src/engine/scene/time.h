#pragma once

#include "engine/scene/world.h"

/// The world's clocks, in seconds. Totals are doubles so that hours of play do not blur a frame.
struct Timeline {
    static constexpr float LONGEST_FRAME = 1.0f / 3;

    void BeginFrame(float elapsed);
    /// Takes one step off the time that physics has yet to simulate, if there is that much.
    bool TakePhysicsStep();
    /// How far the frame has run into the next physics step, from 0 to 1.
    float StepFraction() const;

    float scale = 1;
    float physicsStep = 0.02f;  // scaled; 0 means no steps
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double real = 0;
    double unsimulated = 0;
    int frame = 0;
    bool isInPhysicsStep = false;
};

namespace Time {

/// Scaled seconds since the last frame; inside a physics step, the step.
inline float Delta() {
    const Timeline& timeline = Service<Timeline>();
    return timeline.isInPhysicsStep ? timeline.physicsStep : timeline.delta;
}
float UnscaledDelta();
/// Scaled seconds since launch.
float Now();
/// Real seconds since launch, as of the start of this frame.
float Real();
int FrameCount();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);
float PhysicsStep();
void SetPhysicsStep(float seconds);

}  // namespace Time
