#include "game/items/inventory_initializer.h"

#include "game/characters/character_component.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"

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
        ids.push_back(item ? DictionaryUtils::SafeCastSelectValue<std::string>(*item, "Id") : std::string());
    }
}

const std::optional<StringDictionary>& SavedAt(const InventoryInitializer::SavedItems& saved, int index) {
    static const std::optional<StringDictionary> none;
    return index < Count(saved) ? saved[index] : none;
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
            if (Count(backpackItems) >= backpack->GetTotalCapacity()) break;
            backpackItems.push_back(std::move(id));
        }
    }
    for (int slot = 0; slot < Count(equipmentItems); ++slot) {
        if (equipmentItems[slot].empty()) continue;
        const Ref<Item> item = itemsManager->InstantiateItem(equipmentItems[slot], SavedAt(savedEquipment, slot));
        if (!item) continue;
        // Packing gives it its owner, and runs what packing does to it.
        backpack->Pack(item);
        backpack->Unpack(item);
        equipment->Equip(item, slot);
    }
    for (int slot = 0; slot < Count(backpackItems); ++slot) {
        if (backpackItems[slot].empty()) continue;
        const Ref<Item> item = itemsManager->InstantiateItem(backpackItems[slot], SavedAt(savedBackpack, slot));
        if (item) backpack->Pack(item, slot);
    }
}
