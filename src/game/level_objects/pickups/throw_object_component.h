#pragma once

#include "engine/core.h"

class DumbCollectableItemComponent;
class Item;
class RigidBody;

/// Lets its object be tossed, and freezes it again where it lands.
class ThrowObjectComponent : public Component {
public:
    static void Describe(Type<ThrowObjectComponent>& type);

    /// In hundreds of newtons, for one physics step.
    void Throw(Vec3 force);
    /// The item as a pickup at that point, thrown: how chests and gifts hand out what no one holds.
    static Ref<DumbCollectableItemComponent> ThrowAsPickup(Ref<Item> item, Vec3 position, Vec3 force);

    LayerMask layerMask;  // what it comes to rest on
    Ref<RigidBody> rigidBodyComponent;

private:
    void OnCollisionEnter(const Collision& collision) override;

    void SetFlying(bool flying);
};
