#pragma once

#include "engine/core.h"

/// A trigger on a child of a character, which feels for obstacles on one side.
class ColliderSteeringComponent : public Component {
public:
    enum class ColliderType { NONE, FRONT, LEFT, RIGHT };

    static void Describe(Type<ColliderSteeringComponent>& type);

    ColliderType getColliderType() const { return colliderType; }
    bool isColliding() const { return colliding; }

private:
    void OnTriggerEnter(Collider& other) override { Feel(other, true); }
    void OnTriggerStay(Collider& other) override { Feel(other, true); }
    void OnTriggerExit(Collider& other) override { Feel(other, false); }

    void Feel(const Collider& other, bool touches);

    ColliderType colliderType = ColliderType::NONE;
    bool colliding = false;
};
