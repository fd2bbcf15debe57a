#pragma once

#include "game/core/utils/dictionary_utils.h"
#include "game/items/preset_data.h"

class Backpack;
class CharacterComponent;
class EquipmentManager;

/// Fills a character's backpack and equipment: from typed ids, from a vendor's preset, or from a save. Everyone but the
/// hero does it on starting.
class InventoryInitializer : public Component {
public:
    /// One entry for each slot, and none for an empty one.
    using SavedItems = std::vector<std::optional<StringDictionary>>;

    struct ItemsSetupByLevelStruct {
        static void Describe(Type<ItemsSetupByLevelStruct>& type);

        int fromCharacterLevel = 0;
        std::vector<std::string> backpackItems;
        std::vector<std::string> equipmentItems;
    };

    static void Describe(Type<InventoryInitializer>& type);

    /// Destroys what the character has and makes it anew. Saved items are added to the id lists, so clear those first.
    void Setup(const SavedItems& savedBackpack = {}, const SavedItems& savedEquipment = {});
    void ClearListOfItems();

    std::vector<ItemsSetupByLevelStruct> setupAddItemsByLevel;  // by rising level; the highest one reached counts
    CharacterPresetIdEnum backPackPresetId = CharacterPresetIdEnum::None;
    // Ids by slot; an empty one leaves its slot empty.
    std::vector<std::string> backpackItems;
    std::vector<std::string> equipmentItems;

private:
    void OnCreate() override;
    void OnStart() override;

    bool IsPlayer() const;

    Ref<Backpack> backpack;
    Ref<EquipmentManager> equipment;
    Ref<CharacterComponent> characterComponent;
};

/// The older form of a saved inventory, one entry for each slot. Nothing reads or writes it any more.
struct InventorySave {
    InventoryInitializer::SavedItems slots;
};

/// Went with the older form of the saved inventory, and does nothing.
class InventorySaveController : public Component {
public:
    static void Describe(Type<InventorySaveController>& /*type*/) {}
};
