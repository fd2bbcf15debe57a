/*
 * Each entry point asks its own backpack first, the level's or the cached save's, and hands the
 * item to the shared chest helper when that backpack is missing or refuses. The returned place
 * tells the caller which one took the item.
 */
#include "game/services/granted_items.h"

#include "game/items/backpack.h"
#include "game/items/item.h"
#include "game/items/player_sheet_manager.h"
#include "game/items/player_storage_data_manager.h"
#include "game/persistence/cached_persistence_controller.h"

namespace {

/// The chest keeps spare slots only as it was last refreshed: what else has filled it since has used them up.
GrantedItems::Place PackInStorage(Ref<Item> item) {
    const Ref<PlayerStorageDataManager> storage = PlayerStorageDataManager::instance;
    if (!storage) {
        // Nothing has taken the item here, and the caller learns of it only through the returned
        // Nowhere.
        Log::Warning("[GrantedItems] {} has nowhere to go: the scene has no storage chest.", item->GetObject().name);
        return GrantedItems::Place::Nowhere;
    }
    storage->RefreshInfinitude();
    storage->Backpack()->Pack(item);
    storage->RefreshInfinitude();
    return GrantedItems::Place::Storage;
}

}  // namespace

GrantedItems::Place GrantedItems::PackInLevel(Ref<Item> item) {
    const Ref<PlayerSheetManager> sheet = PlayerSheetManager::instance;
    // A missing sheet and a sheet without a backpack both give null, so either case falls through
    // to the chest.
    const Ref<Backpack> backpack = sheet ? sheet->PlayerBackpack() : nullptr;
    if (backpack && backpack->CanPack(item)) {
        backpack->Pack(item);
        return Place::Backpack;
    }
    return PackInStorage(item);
}

GrantedItems::Place GrantedItems::PackInCachedSave(Ref<Item> item) {
    const Ref<CachedPersistenceController> cached = CachedPersistenceController::instance;
    if (cached && cached->CanPack(item)) {
        cached->Pack(item);
        return Place::Backpack;
    }
    return PackInStorage(item);
}
