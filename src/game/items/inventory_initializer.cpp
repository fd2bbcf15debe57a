/*
 * Fills a character's equipment and backpack from lists of item ids, joined by level-dependent
 * sets, saved entries and randomly generated ids. At start a character other than the player picks
 * the set for its level and runs Setup. Setup clears what is there, puts the equipment on first,
 * since that can widen the backpack, and then packs the rest. The position of an id in its list is
 * also the slot it asks for, so empty ids are kept as placeholders.
 */
#include "game/items/inventory_initializer.h"

#include "game/characters/character_component.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/persistence/persistence_manager.h"

void InventoryInitializer::ItemsSetupByLevelStruct::Describe(Type<ItemsSetupByLevelStruct>& type) {
    type.Field("fromCharacterLevel", &ItemsSetupByLevelStruct::fromCharacterLevel);
    type.Field("backpackItems", &ItemsSetupByLevelStruct::backpackItems);
    type.Field("equipmentItems", &ItemsSetupByLevelStruct::equipmentItems);
}

void InventoryInitializer::Describe(Type<InventoryInitializer>& type) {
    type.Field("setupAddItemsByLevel", &InventoryInitializer::setupAddItemsByLevel);
    type.Field("backPackPresetId", &InventoryInitializer::backPackPresetId);
    type.Field("backpackItems", &InventoryInitializer::backpackItems);
    type.Field("equipmentItems", &InventoryInitializer::equipmentItems);
}

void InventoryInitializer::OnCreate() {
    backpack = GetComponent<Backpack>();
    equipment = GetComponent<EquipmentManager>();
    characterComponent = GetComponent<CharacterComponent>();
}

bool InventoryInitializer::IsPlayer() const {
    return characterComponent && characterComponent->isPlayer;
}

void InventoryInitializer::OnStart() {
    if (IsPlayer()) return;
    const int level = characterComponent ? characterComponent->level : 0;
    // Searched from the back, so the entries must stand in ascending order of level. With sets
    // from levels 1, 5 and 10, a character of level 7 skips 10, takes 5 and stops; the sets do not
    // add up. Without a character component the level is 0.
    for (auto entry = setupAddItemsByLevel.rbegin(); entry != setupAddItemsByLevel.rend(); ++entry) {
        if (entry->fromCharacterLevel > level) continue;
        backpackItems.insert(backpackItems.end(), entry->backpackItems.begin(), entry->backpackItems.end());
        equipmentItems.insert(equipmentItems.end(), entry->equipmentItems.begin(), entry->equipmentItems.end());
        break;
    }
    Setup();
}

void InventoryInitializer::ClearListOfItems() {
    backpackItems.clear();
    equipmentItems.clear();
}

namespace {

void AppendIds(const InventoryInitializer::SavedItems& saved, std::vector<std::string>& ids) {
    for (const std::optional<StringDictionary>& item : saved) {
        // An empty saved slot adds an empty id, which keeps the later ids at their own slot
        // numbers. Setup reads the ids and the saved entries by the same index, so the lists must
        // be empty beforehand, which ClearListOfItems sees to.
        ids.push_back(item ? DictionaryUtils::SafeCastSelectValue<std::string>(*item, "Id") : std::string());
    }
}

const std::optional<StringDictionary>& SavedAt(const InventoryInitializer::SavedItems& saved, int index) {
    // The result is a reference, so the empty answer has to outlive the call.
    static const std::optional<StringDictionary> none;
    return index < Count(saved) ? saved[index] : none;
}

/// The saved item of that slot, or a new one of the id. A saved one that does not fit or convert is left out.
Ref<Item> ItemFor(const std::string& id, const InventoryInitializer::SavedItems& saved, int slot, int slotCount,
                  std::string_view where) {
    const ItemsManager& items = *ItemsManager::instance;
    const std::optional<StringDictionary>& entry = SavedAt(saved, slot);
    // Ids without a saved entry, such as those from a level set or a preset, become new items.
    if (!entry) return items.InstantiateItem(id);
    if (slot >= slotCount) {
        // The report depends on a PersistenceManager being there; the item is left out either way.
        if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
            persistence->ReportUnusableEntry(
                fmt::format("[InventoryInitializer] The saved {} of {} slot {} is past the last slot and is left out",
                            id, where, slot));
        }
        return {};
    }
    return items.InstantiateSavedItem(entry, fmt::format("{} slot {}", where, slot));
}

}  // namespace

void InventoryInitializer::Setup(const SavedItems& savedBackpack, const SavedItems& savedEquipment) {
    AppendIds(savedBackpack, backpackItems);
    AppendIds(savedEquipment, equipmentItems);
    backpack->DestroyAllPackedItems();
    equipment->DestroyAllEquipedItems();
    const Ref<ItemsManager> itemsManager = ItemsManager::instance;
    if (!IsPlayer() && backPackPresetId != CharacterPresetIdEnum::None && itemsManager) {
        for (std::string& id : itemsManager->RandomGenerateItemsList(backPackPresetId)) {
            // Placeholders count towards the limit as well, and the capacity is the one before
            // this setup's equipment goes on. With 12 slots and 10 ids listed, at most 2 generated
            // ones are taken.
            if (Count(backpackItems) >= backpack->GetTotalCapacity()) break;
            backpackItems.push_back(std::move(id));
        }
    }
    for (int slot = 0; slot < Count(equipmentItems); ++slot) {
        if (equipmentItems[slot].empty()) continue;
        const Ref<Item> item =
            ItemFor(equipmentItems[slot], savedEquipment, slot, Count(equipment->slots), "equipment");
        if (!item) continue;
        // Packing gives it its owner, and runs what packing does to it.
        backpack->Pack(item);
        // Unpacking only empties the slot, so the item keeps the owner that ExtraSlots reads when
        // the item is equipped.
        backpack->Unpack(item);
        equipment->Equip(item, slot);
    }
    // The equipment has given the backpack its size.
    for (int slot = 0; slot < Count(backpackItems); ++slot) {
        // An empty id leaves its slot free, though a later item whose own slot is taken may still
        // land there.
        if (backpackItems[slot].empty()) continue;
        const Ref<Item> item =
            ItemFor(backpackItems[slot], savedBackpack, slot, backpack->GetTotalCapacity(), "backpack");
        // The slot is a wish: a stackable item joins a stack already held, in the equipment too,
        // and an item without room is not packed.
        if (item) backpack->Pack(item, slot);
    }
}
