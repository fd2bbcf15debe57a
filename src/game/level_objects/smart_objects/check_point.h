#pragma once

#include <limits>

#include "engine/core.h"

namespace SmartObjects {

class SmartObject;

/// A shrine. Prayed at or walked through, it becomes the level's current checkpoint, lights up and adjusts the hero's
/// health and Ki, once.
class CheckPoint : public Component {
public:
    static constexpr float COOLDOWN_TIME_BETWEEN_INPUTS = 0.35f;  // game seconds between prayers

    static void Describe(Type<CheckPoint>& type);

    /// Begins a prayer; bound to the smart object's `OnPlayInteraction`.
    void PlayInteraction();
    /// The smart object's enable test: false once activated.
    bool IsInteractionEnabledTest() const;
    bool HasCooldownSinceLastInput() const;
    void ActiveCheckPoint();
    void StartKiFx();
    /// A negative amount takes away.
    void AddKiAndHealth();
    void OnPrayingEnd();
    Ref<Transform> GetReviveTransformReference() const;

    Ref<Transform> reviveTransformReference;  // where, and facing which way, the hero is revived
    Ref<SceneObject> inactivatedObject;       // shown until it is reached
    Ref<SceneObject> activatedObject;         // the lit look
    float recoverHealth = 0;
    float recoverKi = 0;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<SmartObject> smartObject;
    float lastTimeInputReceived = -std::numeric_limits<float>::infinity();  // game time of the last prayer
    bool activated = false;
};

}  // namespace SmartObjects
