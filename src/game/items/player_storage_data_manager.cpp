/*
 * Ties the storage chest's backpack to the saved game and adjusts its size to what it holds.
 * Creation claims the shared instance, finds the two components and subscribes to saving and
 * loading; destruction undoes the claim and the subscriptions. Loading clears the chest, sizes it
 * and then packs the items, in that order.
 */
#include "game/items/player_storage_data_manager.h"

#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/persistence/persistence_manager.h"

void PlayerStorageDataManager::Describe(Type<PlayerStorageDataManager>& type) {
    type.Operation("RefreshInfinitude", &PlayerStorageDataManager::RefreshInfinitude);
}

void PlayerStorageDataManager::OnCreate() {
    // A second manager leaves before it subscribes, so it never saves or loads. OnDestroy skips it
    // likewise and keeps the first one's instance.
    if (instance) {
        Log::Error(
            "[PlayerStorageDataManager] The scene has more than 1 PlayerStorageDataManager, this will cause errors "
            "and unexpected behavior.");
        return;
    }
    instance = this;
    equipment = GetComponent<EquipmentManager>();
    // The leading colons are needed because the class has a method named Backpack, which hides the
    // type.
    backpack = GetComponent<::Backpack>();
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->OnWillSaveStateData.Add(this, &PlayerStorageDataManager::OnWillSaveStateData);
        persistence->OnStateDataLoaded.Add(this, &PlayerStorageDataManager::OnStateDataLoaded);
    }
}

void PlayerStorageDataManager::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->OnWillSaveStateData.Remove(this, &PlayerStorageDataManager::OnWillSaveStateData);
        persistence->OnStateDataLoaded.Remove(this, &PlayerStorageDataManager::OnStateDataLoaded);
    }
}

void PlayerStorageDataManager::RefreshInfinitude() {
    const int natural = backpack->GetNaturalCapacity();
    // With a natural capacity of 20 and 19 items, this gives 19 + 3 - 20 = 2.
    int extra = std::max(0, backpack->GetQuantityOfItemsPacked() + FREE_SLOTS - natural);
    // Taking items out leaves gaps, and the chest is not tidied up: its last item keeps its slot.
    const std::vector<Ref<Item>>& slots = backpack->slots;
    const auto lastItem = std::find_if(slots.rbegin(), slots.rend(), [](const Ref<Item>& item) { return item; });
    // The distance is the last item's index plus one: an item in slot 24 needs 25 slots, so 5
    // extra. An empty chest gives 0 and leaves the first figure standing.
    extra = std::max(extra, static_cast<int>(slots.rend() - lastItem) - natural);
    backpack->SetExtraCapacity(extra);
}

void PlayerStorageDataManager::OnWillSaveStateData(PersistenceStateData& data) {
    data.playerStoragePersistenceData = ItemSlots::GeneratePersistenceData(backpack->slots);
}

void PlayerStorageDataManager::OnStateDataLoaded(const PersistenceStateData& data) {
    const SavedSlots& saved = data.playerStoragePersistenceData;
    // Emptied before it is resized, so that no item of a larger chest is left outside its slots.
    backpack->DestroyAllPackedItems();
    // A saved list of 25 on a natural 20 gives 5 extra; a shorter list gives 0.
    backpack->SetExtraCapacity(std::max(0, Count(saved) - backpack->GetNaturalCapacity()));
    for (int slot = 0; slot < Count(saved); ++slot) {
        const Ref<Item> item =
            ItemsManager::instance->InstantiateSavedItem(saved[slot], fmt::format("storage chest slot {}", slot));
        if (item) backpack->Pack(item, slot);
    }
}
