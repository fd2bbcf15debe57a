#pragma once

#include "engine/core.h"

class Collider;

/// Slides objects to their targets when played, and tells when all have arrived.
class ObjectDisplacer : public Component {
public:
    struct MovementsInspectorStruct {
        static void Describe(Type<MovementsInspectorStruct>& type);

        Ref<Transform> transformToMove;
        Ref<Transform> target;  // followed where it is each frame
        float speed = 1;        // units per second
    };

    static void Describe(Type<ObjectDisplacer>& type);

    void Play();
    /// Nothing once a one-shot displacer has started.
    void ForceStop();

    Event<> OnCompletedMovement;

    std::vector<MovementsInspectorStruct> movements;
    bool oneShot = false;
    bool playByCollision = false;
    LayerMask collisionLayerMask;
    bool isPlaying = false;

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
