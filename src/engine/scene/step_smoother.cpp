#include "engine/scene/step_smoother.h"

namespace {

/// Anything that goes further in one step was put there, and is not shown on its way.
constexpr float LONGEST_STRIDE = 3;

}  // namespace

void StepSmoother::BeginStep() {
    for (const Moved& entry : moved) {
        if (entry.transform) entry.transform->beforeStep = {};
    }
    moved.clear();
    recording = this;
}

void StepSmoother::Track(Transform& transform) {
    if (!transform.beforeStep.hasPosition && !transform.beforeStep.hasRotation) moved.push_back({transform});
}

StepSmoother::Blend::Blend(StepSmoother& smoother, float fraction) : smoother(smoother) {
    for (Moved& entry : smoother.moved) {
        if (!entry.transform) continue;
        Transform& transform = *entry.transform;
        const Transform::BeforeStep& before = transform.beforeStep;
        entry.truePosition = transform.localPosition;
        entry.trueRotation = transform.localRotation;
        if (before.hasPosition && Distance(before.position, entry.truePosition) < LONGEST_STRIDE) {
            transform.localPosition = Lerp(before.position, entry.truePosition, fraction);
        }
        if (before.hasRotation) transform.localRotation = Lerp(before.rotation, entry.trueRotation, fraction);
        transform.MarkStale();
    }
}

StepSmoother::Blend::~Blend() {
    // Backwards, since a transform that changed its parent within the step is listed twice.
    for (auto entry = smoother.moved.rbegin(); entry != smoother.moved.rend(); ++entry) {
        if (!entry->transform) continue;
        entry->transform->localPosition = entry->truePosition;
        entry->transform->localRotation = entry->trueRotation;
        entry->transform->MarkStale();
    }
}
