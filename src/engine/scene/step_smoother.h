#pragma once

#include <vector>

#include "engine/scene/transform.h"

/// Keeps motion smooth when the display's rate is not the physics rate: whatever a physics step moved or turned is
/// drawn between its poses before and after that step. The game itself never sees those poses. A service.
class StepSmoother {
public:
    /// Holds the poses in between while it lives.
    class Blend {
    public:
        Blend(StepSmoother& smoother, float fraction);
        ~Blend();
        Blend(const Blend&) = delete;
        Blend& operator=(const Blend&) = delete;

    private:
        StepSmoother& smoother;
    };

    void BeginStep();
    void EndStep() { recording = nullptr; }

    static void BeforeMoving(Transform& transform) {
        if (recording && !transform.beforeStep.hasPosition) {
            recording->Track(transform);
            transform.beforeStep.position = transform.localPosition;
        }
        transform.beforeStep.hasPosition = recording != nullptr;
    }

    static void BeforeTurning(Transform& transform) {
        if (recording && !transform.beforeStep.hasRotation) {
            recording->Track(transform);
            transform.beforeStep.rotation = transform.localRotation;
        }
        transform.beforeStep.hasRotation = recording != nullptr;
    }

private:
    struct Moved {
        Ref<Transform> transform;
        Vec3 truePosition;
        Quat trueRotation;
    };

    void Track(Transform& transform);

    static inline StepSmoother* recording = nullptr;

    std::vector<Moved> moved;
};
