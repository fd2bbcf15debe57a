/*
 * Turns the real time between frames into scaled time and a backlog that fixed physics steps use
 * up, and offers these clocks as free functions on the current world's Timeline.
 */
#include "engine/scene/time.h"

#include "engine/base/math.h"

void Timeline::BeginFrame(float elapsed) {
    ++frame;
    real += elapsed;
    unscaledDelta = std::min(elapsed, LONGEST_FRAME);
    delta = unscaledDelta * scale;
    now += delta;
    // With steps of 0.02, a frame of 0.05 allows two steps and leaves about 0.01, for which
    // StepFraction gives 0.5.
    unsimulated = physicsStep > 0 ? unsimulated + delta : 0;
}

bool Timeline::TakePhysicsStep() {
    // At scale 0 no step is taken, even if a whole one is left over.
    if (delta <= 0 || physicsStep <= 0 || unsimulated < physicsStep) return false;
    unsimulated -= physicsStep;
    return true;
}

float Timeline::StepFraction() const {
    return physicsStep > 0 ? Clamp01(static_cast<float>(unsimulated / physicsStep)) : 1;
}

namespace Time {

float UnscaledDelta() {
    return Service<Timeline>().unscaledDelta;
}

float Now() {
    return static_cast<float>(Service<Timeline>().now);
}

float Real() {
    return static_cast<float>(Service<Timeline>().real);
}

int FrameCount() {
    return Service<Timeline>().frame;
}

float Scale() {
    return Service<Timeline>().scale;
}

void SetScale(float scale) {
    Service<Timeline>().scale = scale > 0 ? scale : 0;
}

float PhysicsStep() {
    return Service<Timeline>().physicsStep;
}

void SetPhysicsStep(float seconds) {
    Service<Timeline>().physicsStep = seconds > 0 ? seconds : 0;
}

}  // namespace Time
