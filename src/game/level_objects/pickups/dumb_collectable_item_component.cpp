/*
 * Shows a dropped item's icon on the HUD and hands the item over when it is collected. Setup binds
 * the item and makes the icon, which the frame loop then shows or hides by the hero's distance. A
 * click marks this pickup with the hero's collector and walks him to it; Collect packs the item
 * and removes both icon and pickup.
 */
#include "game/level_objects/pickups/dumb_collectable_item_component.h"

#include "game/characters/controllers/player_controller.h"
#include "game/items/backpack.h"
#include "game/items/item.h"
#include "game/items/items_collector.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/windows/ui_3d_item_icon.h"

void DumbCollectableItemComponent::Describe(Type<DumbCollectableItemComponent>& type) {
    type.Field("distanceToShowIcon", &DumbCollectableItemComponent::distanceToShowIcon);
}

void DumbCollectableItemComponent::Setup(Ref<Item> item) {
    theRealItem = item;
    if (const Ref<HudManager> hud = HudManager::instance) uiItemIcon = hud->CreateUi3dItemIcon();
    brokenItem = item->IsBroken();
    if (!uiItemIcon) return;
    uiItemIcon->SetSprite(item->itemData->spriteIconName, item->itemData->quality, brokenItem);
    uiItemIcon->SetTargetToFollow(GetTransform());
    uiItemIcon->OnClick.Add(this, &DumbCollectableItemComponent::ItemIconOnClick);
}

void DumbCollectableItemComponent::OnStart() {
    // Squared once here, so that the frame loop can compare squared lengths without a root: 6
    // units become 36.
    distanceToShowIcon *= distanceToShowIcon;
    // Looked up only at the start. If there is no hero yet, the icon is not updated and clicks on
    // it do nothing.
    playerController = PlayerController::instance;
    if (playerController) playerItemCollector = playerController->GetComponent<ItemsCollector>();
}

void DumbCollectableItemComponent::OnFrame() {
    if (!playerController) return;
    const Vec3 offset = playerController->GetTransform().Position() - GetTransform().Position();
    isIconShown = glm::dot(offset, offset) < distanceToShowIcon;
    if (!uiItemIcon) return;
    if (isIconShown) {
        uiItemIcon->Show();
    } else {
        uiItemIcon->Hide();
    }
}

void DumbCollectableItemComponent::OnDestroy() {
    // A pickup may also go with its level, or by a designer's call; its icon must not stay behind on the HUD.
    if (uiItemIcon) Destroy(uiItemIcon->GetObject());
}

void DumbCollectableItemComponent::ItemIconOnClick() {
    if (!playerController || !playerItemCollector) return;
    playerItemCollector->SetDumbItemToCollect(this);
    playerController->AutoMove(GetTransform().Position());
}

void DumbCollectableItemComponent::Collect(Ref<SceneObject> collector) {
    if (uiItemIcon) {
        // Unhooked while the icon still exists, since the next line destroys it.
        uiItemIcon->OnClick.Remove(this, &DumbCollectableItemComponent::ItemIconOnClick);
        DestroyNow(uiItemIcon->GetObject());
    }
    if (const Ref<Backpack> backpack = collector->GetComponent<Backpack>()) backpack->Pack(theRealItem);
    DestroyNow(GetObject());
}
