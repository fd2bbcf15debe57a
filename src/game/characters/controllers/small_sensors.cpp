// The sensors on a character's body.

#include "engine/physics/collider.h"
#include "game/characters/controllers/collider_steering_component.h"
#include "game/characters/controllers/player_detection_component.h"
#include "game/core/tags.h"

namespace {

/// The hero's own body: his root object, not a part of it.
bool IsPlayer(const SceneObject& object) {
    return !object.Parent() && HasTag(object, Tags::Player);
}

}  // namespace

void PlayerDetectionComponent::OnTriggerStay(Collider& other) {
    SceneObject& object = other.GetObject();
    // The object has no parent here, so its root is the object itself.
    if (IsPlayer(object)) onFoundPlayer(object.Root().GetTransform());
}

void PlayerDetectionComponent::OnTriggerExit(Collider& other) {
    // The same test as for staying, so a child collider of his that leaves the trigger doesn't
    // count as his exit.
    if (IsPlayer(other.GetObject())) onPlayerExit();
}

void ColliderSteeringComponent::Describe(Type<ColliderSteeringComponent>& type) {
    type.Field("colliderType", &ColliderSteeringComponent::colliderType);
}

void ColliderSteeringComponent::Feel(const Collider& other, bool touches) {
    const SceneObject& object = other.GetObject();
    // The direct parent and whatever is tagged Enemy are ignored both ways: neither their touch
    // nor their leaving changes colliding.
    if (GetObject().Parent() == &object || HasTag(object, Tags::Enemy)) return;
    colliding = touches;
}
