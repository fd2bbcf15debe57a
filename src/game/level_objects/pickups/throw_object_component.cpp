/*
 * Switches a rigid body between flying and resting. Throw frees the body and pushes it, and a
 * collision with a layer in the mask freezes it again. ThrowAsPickup spawns an item's pickup and
 * throws it, provided that it carries this component; otherwise the pickup just lies at the given
 * position.
 */
#include "game/level_objects/pickups/throw_object_component.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/items/items_manager.h"
#include "game/level_objects/pickups/dumb_collectable_item_component.h"

void ThrowObjectComponent::Describe(Type<ThrowObjectComponent>& type) {
    type.Field("layerMask", &ThrowObjectComponent::layerMask);
    type.Field("rigidBodyComponent", &ThrowObjectComponent::rigidBodyComponent);
}

void ThrowObjectComponent::Throw(Vec3 force) {
    if (!rigidBodyComponent) rigidBodyComponent = GetComponent<RigidBody>();
    if (!rigidBodyComponent) {
        Log::Error("[ThrowObjectComponent] {} has no rigid body to throw.", GetName());
        return;
    }
    // Must come before the force, because a kinematic body does not respond to forces.
    SetFlying(true);
    rigidBodyComponent->AddForce(force * 100.0f);
}

Ref<DumbCollectableItemComponent> ThrowObjectComponent::ThrowAsPickup(Ref<Item> item, Vec3 position, Vec3 force) {
    const Ref<DumbCollectableItemComponent> pickup = ItemsManager::instance->SpawnDumbCollectableObject(item);
    // Placed before the throw, so that the flight starts from here.
    pickup->GetTransform().SetPosition(position);
    if (const Ref<ThrowObjectComponent> thrown = pickup->GetComponent<ThrowObjectComponent>()) thrown->Throw(force);
    return pickup;
}

void ThrowObjectComponent::OnCollisionEnter(const Collision& collision) {
    if (layerMask.Has(collision.GetObject().layer)) SetFlying(false);
}

void ThrowObjectComponent::SetFlying(bool flying) {
    if (!rigidBodyComponent) return;
    rigidBodyComponent->isKinematic = !flying;
    rigidBodyComponent->useGravity = flying;
    if (!flying) {
        // Cleared so that no motion from this flight is left over for the next throw.
        rigidBodyComponent->velocity = {};
        rigidBodyComponent->angularVelocity = {};
    }
}
