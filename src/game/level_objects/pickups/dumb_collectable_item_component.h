#pragma once

#include "engine/core.h"

class Item;
class ItemsCollector;
class PlayerController;
class UI3dItemIcon;

/// Stands for an item that lies on the ground, until someone collects it. Near the hero it shows the item's icon on
/// the HUD, and a click on that icon sends him to fetch it.
class DumbCollectableItemComponent : public Component {
public:
    static void Describe(Type<DumbCollectableItemComponent>& type);

    void Setup(Ref<Item> item);
    /// Packs the item and destroys the pickup and its icon at once. The caller has asked whether there is room.
    void Collect(Ref<SceneObject> collector);
    /// Sends the hero to fetch it.
    void ItemIconOnClick();
    /// Whether the hero is near enough to see its icon.
    bool IsIconShown() const { return isIconShown; }
    Ref<UI3dItemIcon> UiItemIcon() const { return uiItemIcon; }

    Ref<Item> theRealItem;
    bool brokenItem = false;  // when it was set up

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    float distanceToShowIcon = 6;  // units; squared from its start on
    bool isIconShown = false;
    Ref<UI3dItemIcon> uiItemIcon;
    Ref<PlayerController> playerController;
    Ref<ItemsCollector> playerItemCollector;
};
