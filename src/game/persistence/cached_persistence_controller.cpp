/*
 * Holds a working copy of the loaded save, with inventories and money that can change without the
 * hero. The load event runs StateDataLoaded, which copies the record and rebuilds both inventories
 * from its slots. Later grants touch the inventories and `money` but not the record, until
 * CachedSaveStateData writes them into it and saves a copy. A load has to come before the first
 * save, as the record holds only default values until then.
 */
#include "game/persistence/cached_persistence_controller.h"

#include "engine/audio/audio.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/items/player_storage_data_manager.h"
#include "game/persistence/persistence_manager.h"

void CachedPersistenceController::Describe(Type<CachedPersistenceController>& type) {
    type.Field("playerEmulatedBackpack", &CachedPersistenceController::playerEmulatedBackpack).Required();
    type.Field("playerEmulatedEquipment", &CachedPersistenceController::playerEmulatedEquipment).Required();
    type.Operation("CachedSaveStateData", &CachedPersistenceController::CachedSaveStateData);
}

void CachedPersistenceController::OnCreate() {
    // A second instance neither claims the role nor subscribes, so a load is handled once.
    if (instance) return;
    ClaimInstance();
    if (PersistenceManager::instance) {
        PersistenceManager::instance->OnStateDataLoaded.Add(this, &CachedPersistenceController::StateDataLoaded);
    }
}

void CachedPersistenceController::OnDestroy() {
    // Keeps a duplicate that goes away from clearing the pointer and the subscription of the
    // instance in charge.
    if (instance != this) return;
    instance = nullptr;
    if (PersistenceManager::instance) {
        PersistenceManager::instance->OnStateDataLoaded.Remove(this, &CachedPersistenceController::StateDataLoaded);
    }
}

void CachedPersistenceController::EmptyEmulatedInventory() const {
    playerEmulatedBackpack->DestroyAllPackedItems();
    playerEmulatedEquipment->DestroyAllEquipedItems();
}

void CachedPersistenceController::StateDataLoaded(const PersistenceStateData& data) {
    // The event's record is disposed after the event.
    cachedData = PersistenceStateData::DeepCopy(data);
    EmptyEmulatedInventory();
    const SavedSlots& equipment = cachedData.equipmentPersistenceData;
    // Equipment comes before the backpack's own items because each piece passes through the
    // backpack and needs room there, which a full saved backpack would not leave.
    for (int slot = 0; slot < Count(equipment); ++slot) {
        const Ref<Item> item =
            ItemsManager::instance->InstantiateSavedItem(equipment[slot], fmt::format("equipment slot {}", slot));
        // A slot that yields no item stays empty. The others keep their numbers, since the saved
        // index is passed on.
        if (!item) continue;
        // Packing gives it its owner, and runs what packing does to it.
        playerEmulatedBackpack->Pack(item);
        // Taken out again so that the item sits in the equipment alone and its backpack slot is
        // free for the loop below.
        playerEmulatedBackpack->Unpack(item);
        playerEmulatedEquipment->Equip(item, slot);
    }
    const SavedSlots& backpack = cachedData.backpackPersistenceData;
    for (int slot = 0; slot < Count(backpack); ++slot) {
        const Ref<Item> item =
            ItemsManager::instance->InstantiateSavedItem(backpack[slot], fmt::format("backpack slot {}", slot));
        if (item) playerEmulatedBackpack->Pack(item, slot);
    }
    level = cachedData.level;
    money = cachedData.mon;
    // The level's pause manager applies the saved volume; here, after a relaunch, nothing else would.
    Audio::SetVolume(cachedData.currentMasterVolumeValue);
}

void CachedPersistenceController::CachedSaveStateData() {
    // Only the two inventories and the mon are refreshed; the rest of the record, the level
    // included, goes back as it was loaded.
    cachedData.backpackPersistenceData = ItemSlots::GeneratePersistenceData(playerEmulatedBackpack->slots);
    cachedData.equipmentPersistenceData = ItemSlots::GeneratePersistenceData(playerEmulatedEquipment->slots);
    cachedData.mon = money;
    // Handing over a deep copy keeps the cached record here for the next save.
    PersistenceManager::instance->SaveStateData(PersistenceStateData::DeepCopy(cachedData));
}

bool CachedPersistenceController::CanPack(Ref<Item> item) const {
    return playerEmulatedBackpack->CanPack(item);
}

void CachedPersistenceController::Pack(Ref<Item> item) {
    playerEmulatedBackpack->Pack(item);
}

void CachedPersistenceController::StoreInPlayerStorage(Ref<Item> item) {
    const Ref<PlayerStorageDataManager> storage = PlayerStorageDataManager::instance;
    storage->Backpack()->Pack(item);
    storage->RefreshInfinitude();
}
