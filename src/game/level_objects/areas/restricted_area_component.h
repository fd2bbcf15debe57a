#pragma once

#include "engine/core.h"

class AbstractCharacterController;
class Collider;

/// Keeps one character, normally the hero, out of a zone: when he walks in, he loses control and walks back out past
/// its edge, and control returns once he stands still.
class RestrictedAreaComponent : public Component {
public:
    static void Describe(Type<RestrictedAreaComponent>& type);

    bool IsOnMovement() const { return isOnMovement; }

    Ref<AbstractCharacterController> characterToRestrict;
    float vectorToAddOnHitPosition = 0;  // how far beyond the zone's edge he is sent

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Routine WalkBack();

    Ref<Collider> colliders;  // the zone
    bool isOnMovement = false;
};
