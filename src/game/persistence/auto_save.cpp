/*
 * Writes the save at scene start and after chosen player actions. OnStart does the wiring: each
 * flag that is on subscribes a SaveAction overload to its event, provided the source of that event
 * exists by then. The events all end in PersistenceManager::SaveStateData. Switching a flag after
 * OnStart changes nothing, since the subscriptions are already made.
 */
#include "game/persistence/auto_save.h"

#include "game/core/world_map/world_map_manager.h"
#include "game/items/player_sheet_manager.h"
#include "game/level_objects/smart_objects/player_storage.h"
#include "game/level_objects/smart_objects/shopkeeper.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/persistence/persistence_manager.h"
#include "game/services/store/kavrel_iap_manager.h"

void AutoSave::Describe(Type<AutoSave>& type) {
    type.Field("saveOnStart", &AutoSave::saveOnStart);
    type.Field("whenPlayerSheetClosed", &AutoSave::whenPlayerSheetClosed);
    type.Field("whenReadyItemUsed", &AutoSave::whenReadyItemUsed);
    type.Field("whenShopkeeperInteractionEnded", &AutoSave::whenShopkeeperInteractionEnded);
    type.Field("whenPlayerStorageInteractionEnded", &AutoSave::whenPlayerStorageInteractionEnded);
    type.Field("onStoreProductAcquired", &AutoSave::onStoreProductAcquired);
}

void AutoSave::SaveAction() {
    PersistenceManager::instance->SaveStateData();
}

// The arguments only make the signature fit the event; a purchase saves in the same way as the
// other events.
void AutoSave::SaveAction(const StoreProduct&, const Iap::ProductExtraData&) {
    SaveAction();
}

namespace {

// SaveAction is overloaded, so its bare address could mean either form; the declared pointer type
// picks one for each constant.
constexpr void (AutoSave::*Save)() = &AutoSave::SaveAction;
constexpr void (AutoSave::*SaveOnPurchase)(const StoreProduct&, const Iap::ProductExtraData&) = &AutoSave::SaveAction;

}  // namespace

// The subscriptions made here end with this component, as all handlers do with their owner.
void AutoSave::OnStart() {
    if (saveOnStart) {
        // Done before the save, so that the map already stands at the current state when the save
        // is made.
        if (WorldMapManager::instance) WorldMapManager::instance->SetCurrent(Service<GameState>().currentState);
        SaveAction();
    }
    if (const Ref<PlayerSheetManager> sheet = PlayerSheetManager::instance) {
        if (whenPlayerSheetClosed) sheet->OnPlayerSheetUiClosed.Add(this, Save);
        if (whenReadyItemUsed) sheet->OnReadyItemUsed.Add(this, Save);
    }
    if (whenShopkeeperInteractionEnded) {
        // Covers the shopkeepers listed at this moment; one that joins the list later is not
        // heard.
        for (const Ref<SmartObjects::Shopkeeper>& shopkeeper : SmartObjects::Shopkeeper::listOfAllCurrentShopkeepers) {
            if (shopkeeper && shopkeeper->GetSmartObject()) {
                shopkeeper->GetSmartObject()->OnEndInteraction.Add(this, Save);
            }
        }
    }
    if (whenPlayerStorageInteractionEnded) {
        if (const Ref<SmartObjects::PlayerStorage> storage = SmartObjects::PlayerStorage::instance;
            storage && storage->SmartObject()) {
            storage->SmartObject()->OnEndInteraction.Add(this, Save);
        }
    }
    if (onStoreProductAcquired) {
        if (const Ref<Iap::KavrelIapManager> store = Iap::KavrelIapManager::instance) {
            store->OnStoreProductAcquired.Add(this, SaveOnPurchase);
        } else {
            // The other sources are skipped silently when absent; a missing store is the one case
            // that leaves a warning.
            Log::Warning("[AutoSave] {} saves on purchases, but its scene has no store.", GetObject().Path());
        }
    }
}
