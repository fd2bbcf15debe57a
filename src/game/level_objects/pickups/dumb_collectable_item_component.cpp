#include "game/level_objects/pickups/dumb_collectable_item_component.h"

#include "game/characters/controllers/player_controller.h"
#include "game/items/backpack.h"
#include "game/items/item.h"
#include "game/items/items_collector.h"

void DumbCollectableItemComponent::Describe(Type<DumbCollectableItemComponent>& type) {
    type.Field("distanceToShowIcon", &DumbCollectableItemComponent::distanceToShowIcon);
}

void DumbCollectableItemComponent::Setup(Ref<Item> item) {
    theRealItem = item;
    brokenItem = item->IsBroken();
    // TODO(hub): the floating icon on the HUD with the item's sprite, quality frame and broken tag, following the
    // pickup, whose click calls ItemIconOnClick.
}

void DumbCollectableItemComponent::OnStart() {
    distanceToShowIcon *= distanceToShowIcon;
    playerController = PlayerController::instance;
    if (playerController) playerItemCollector = playerController->GetComponent<ItemsCollector>();
}

void DumbCollectableItemComponent::OnFrame() {
    if (!playerController) return;
    const Vec3 offset = playerController->GetTransform().Position() - GetTransform().Position();
    isIconShown = glm::dot(offset, offset) < distanceToShowIcon;
}

void DumbCollectableItemComponent::ItemIconOnClick() {
    if (!playerController || !playerItemCollector) return;
    playerItemCollector->SetDumbItemToCollect(this);
    playerController->AutoMove(GetTransform().Position());
}

void DumbCollectableItemComponent::Collect(Ref<SceneObject> collector) {
    if (const Ref<Backpack> backpack = collector->GetComponent<Backpack>()) backpack->Pack(theRealItem);
    DestroyNow(GetObject());
}
