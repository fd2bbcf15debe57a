#pragma once

#include "engine/core.h"

class Item;
class ItemsCollector;
class PlayerController;

/// Stands for an item that lies on the ground, until someone collects it.
class DumbCollectableItemComponent : public Component {
public:
    static void Describe(Type<DumbCollectableItemComponent>& type);

    void Setup(Ref<Item> item);
    /// Packs the item and destroys the pickup at once. The caller has asked whether there is room.
    void Collect(Ref<SceneObject> collector);
    /// Sends the hero to fetch it.
    void ItemIconOnClick();
    /// Whether the hero is near enough to see its icon.
    bool IsIconShown() const { return isIconShown; }

    Ref<Item> theRealItem;
    bool brokenItem = false;

private:
    void OnStart() override;
    void OnFrame() override;

    float distanceToShowIcon = 6;
    bool isIconShown = false;
    Ref<PlayerController> playerController;
    Ref<ItemsCollector> playerItemCollector;
};
