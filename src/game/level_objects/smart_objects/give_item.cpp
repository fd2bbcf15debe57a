/*
 * Hands a list of item ids to a character once. OnCreate binds the gift to the smart object event
 * that giveTrigger selects, while the walk-in trigger is served by the collider callback instead.
 * Both ways lead to GiveItemToCharacter, which passes the list to the static Give and then
 * unsubscribes and disables the component. Give touches no member, so it can be called without a
 * GiveItem in the level.
 */
#include "game/level_objects/smart_objects/give_item.h"

#include "engine/physics/collider.h"
#include "game/characters/character_component.h"
#include "game/core/tags.h"
#include "game/items/backpack.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/level_objects/pickups/throw_object_component.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/ui/framework/notify_manager.h"

void GiveItem::Describe(Type<GiveItem>& type) {
    type.Field("items", &GiveItem::items);
    type.Field("giveTrigger", &GiveItem::giveTrigger);
    type.Field("isQuest", &GiveItem::isQuest);
    type.Operation("GiveItemToCharacter", &GiveItem::GiveItemToCharacter);
    type.Operation("GiveItemToSmartObjectInteractor", &GiveItem::GiveItemToSmartObjectInteractor);
}

void GiveItem::OnCreate() {
    smartObject = GetComponent<SmartObjects::SmartObject>();
    if (Event<>* event = TriggerEvent()) event->Add(this, &GiveItem::GiveItemToSmartObjectInteractor);
}

// OnCreate and BreakChannels both look the event up here, so giveTrigger and smartObject must stay
// the same between them for the subscription to be found again. Null means there is nothing to
// subscribe to.
Event<>* GiveItem::TriggerEvent() const {
    if (!smartObject) return nullptr;
    switch (giveTrigger) {
        case GiveTriggerEnum::SmartObjectFreeInteraction: return &smartObject->OnFreeInteraction;
        case GiveTriggerEnum::SmartObjectEndInteraction: return &smartObject->OnEndInteraction;
        case GiveTriggerEnum::OnPlayerEntry: return nullptr;
    }
    return nullptr;
}

void GiveItem::BreakChannels() {
    if (Event<>* event = TriggerEvent()) event->Remove(this, &GiveItem::GiveItemToSmartObjectInteractor);
}

// GiveItemToCharacter disables the component, so the IsEnabled test turns away a second entry.
// Other triggers share this callback and leave at the first condition.
void GiveItem::OnTriggerEnter(Collider& other) {
    if (giveTrigger != GiveTriggerEnum::OnPlayerEntry || !IsEnabled() || !HasTag(other.GetObject(), Tags::Player))
        return;
    if (const Ref<Collider> own = GetComponent<Collider>()) own->SetEnabled(false);
    if (const Ref<CharacterComponent> receiver = other.GetObject().GetComponent<CharacterComponent>())
        GiveItemToCharacter(receiver);
}

// With no interactor, or one without a CharacterComponent, nothing is given and the subscription
// stays, so a later event can still make the gift.
void GiveItem::GiveItemToSmartObjectInteractor() {
    const Ref<SmartObjects::SmartObjectsInteractor> interactor =
        smartObject ? smartObject->GetInteractor() : Ref<SmartObjects::SmartObjectsInteractor>();
    if (!interactor) return;
    if (const Ref<CharacterComponent> receiver = interactor->GetComponent<CharacterComponent>())
        GiveItemToCharacter(receiver);
}

void GiveItem::GiveItemToCharacter(Ref<CharacterComponent> receiver) {
    if (const Ref<Backpack> backpack = receiver->GetComponent<Backpack>())
        Give(items, isQuest, *backpack, receiver->isPlayer, GetTransform());
    BreakChannels();
    SetEnabled(false);
}

void GiveItem::Give(const std::vector<std::string>& ids, bool isQuest, Backpack& backpack, bool toPlayer,
                    const Transform& giver) {
    const Ref<ItemsManager> itemsManager = ItemsManager::instance;
    if (!itemsManager) return;
    // For a receiver who is not the player the reference stays empty, and every call of tell below
    // is silent.
    const Ref<NotifyManager> notify = toPlayer ? NotifyManager::instance : Ref<NotifyManager>();
    const auto tell = [&notify](std::string_view text) {
        if (notify) notify->ShowSimplePushNotification(text, SimpleNotificationStartPosition::Right);
    };
    if (isQuest) {
        for (const std::string& id : ids) {
            // Tested before the item is made, so an id the quest bag already holds leaves no spare
            // object behind.
            if (backpack.GetQuestItemById(id)) continue;
            const Ref<Item> item = itemsManager->InstantiateItem(id);
            if (!item) continue;
            backpack.ReceiveQuestItem(item);
            tell("Quest item received");
        }
        return;
    }
    // Counts only what went into the backpack. With three ids of which one does not fit, the
    // player sees "Item received" twice and then "Items received", and the third item lies on the
    // ground.
    int count = 0;
    for (const std::string& id : ids) {
        const Ref<Item> item = itemsManager->InstantiateItem(id);
        if (!item) continue;
        if (backpack.CanPack(item)) {
            backpack.Pack(item);
            ++count;
            tell("Item received");
            continue;
        }
        ThrowObjectComponent::ThrowAsPickup(item, giver.Position() + WORLD_UP, giver.Forward());
    }
    if (count > 0) tell(count == 1 ? "Item received" : "Items received");
}
