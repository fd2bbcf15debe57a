#pragma once

#include "engine/core.h"

class Backpack;
class CharacterComponent;
class DumbCollectableItemComponent;

/// Picks up the item that its character was sent to, once that is within reach.
class ItemsCollector : public Component {
public:
    static void Describe(Type<ItemsCollector>& type);

    Ref<DumbCollectableItemComponent> GetDumbItemToCollect() const { return dumbItemToCollect; }
    void SetDumbItemToCollect(Ref<DumbCollectableItemComponent> pickup) { dumbItemToCollect = pickup; }

    float sqrDistanceToCollect = 2;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<DumbCollectableItemComponent> dumbItemToCollect;
    Ref<Backpack> collectorBackpack;
    Ref<CharacterComponent> characterComponent;
};
