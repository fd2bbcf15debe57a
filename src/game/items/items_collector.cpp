/*
 * Watches one chosen pickup from frame to frame and, once it is near enough, collects it or gives
 * it up.
 */
#include "game/items/items_collector.h"

#include "game/characters/character_component.h"
#include "game/items/backpack.h"
#include "game/items/item.h"
#include "game/level_objects/pickups/dumb_collectable_item_component.h"
#include "game/ui/framework/notify_manager.h"

void ItemsCollector::Describe(Type<ItemsCollector>& type) {
    type.Field("sqrDistanceToCollect", &ItemsCollector::sqrDistanceToCollect);
}

void ItemsCollector::OnCreate() {
    collectorBackpack = GetComponent<Backpack>();
    characterComponent = GetComponent<CharacterComponent>();
}

void ItemsCollector::OnFrame() {
    if (!dumbItemToCollect) return;
    const Vec3 offset = dumbItemToCollect->GetTransform().Position() - GetTransform().Position();
    // Both sides are squared, which saves a root: the default of 2 means a reach of about 1.41
    // units. A pickup exactly at the limit is still too far.
    if (!(glm::dot(offset, offset) < sqrDistanceToCollect)) return;
    if (collectorBackpack && collectorBackpack->CanPack(dumbItemToCollect->theRealItem)) {
        dumbItemToCollect->Collect(GetObject());
    } else if (characterComponent && characterComponent->isPlayer) {
        if (NotifyManager::instance)
            NotifyManager::instance->ShowTopNotification("You can't carry it, your inventory is full! ", 2);
        Log::Info("[ItemsCollector] You can't carry it, your inventory is full! ");
    }
    // The target is dropped after a refusal too, so a full backpack is reported once and not on
    // each frame.
    dumbItemToCollect = {};
}
