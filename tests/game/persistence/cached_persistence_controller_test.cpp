/*
 * Tests the controller that holds the saved backpack, equipment and money on the world map. SetUp
 * writes a record through PersistenceManager and loads the map again, so that the controller reads
 * that record as the scene starts. The tests then change money, items or volume, call
 * CachedSaveStateData and read the result back with SilentlyLoadStateData. The last test makes no
 * round trip: it compares two object templates.
 */
#include "game/persistence/cached_persistence_controller.h"

#include "engine/audio/audio.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/persistence/persistence_manager.h"
#include "support/world_test.h"

namespace {

StringDictionary Saved(std::string id) {
    return {{"Id", std::move(id)}, {"Quantity", "1"}};
}

/// The world map, where the hero is absent, over a save with a few items.
class CachedPersistenceTest : public WorldTest {
protected:
    void SetUp() override {
        // The first load is there to bring up PersistenceManager::instance, through which the
        // record is read and saved. The controller under test comes from the second load.
        world.LoadScene("WorldMap");
        world.RunFrames();
        PersistenceStateData record = PersistenceManager::instance->SilentlyLoadStateData();
        // The index in a list is the slot and {} is an empty one, so backpack slots 0, 1 and 5 and
        // equipment slot 2 are filled. The unknown id yields no item, which leaves three in the
        // scene.
        record.backpackPersistenceData = {Saved("C_Onigiri"), Saved("X_No_Such_Thing"), {}, {}, {}, Saved("C_Bandage")};
        record.equipmentPersistenceData = {{}, {}, Saved("W_Katana")};
        record.mon = 3500;
        PersistenceManager::instance->SilentlySaveStateData(std::move(record));
        world.LoadScene("WorldMap");
        world.RunFrames();
        log.TakeErrors("X_No_Such_Thing");
        cached = CachedPersistenceController::instance;
    }

    // Gives "" both for an empty slot and for an index past the end, so a check against "" does
    // not prove that the slot exists.
    static std::string IdAt(const SavedSlots& slots, int slot) {
        return slot < Count(slots) && slots[slot] ? slots[slot]->At("Id") : "";
    }

    /// Those that the stand-ins hold, and any that a load left behind.
    static int ItemsInTheScene() { return Count(Scenes::FindAll<Item>(Search::IncludeInactive)); }

    Ref<CachedPersistenceController> cached;
};

TEST_F(CachedPersistenceTest, ItemsAndMonGoBackToTheirSlotsAndASecondLoadDoesNotAddToThem) {
    EXPECT_EQ(cached->GetMoney(), 3500);
    EXPECT_EQ(ItemsInTheScene(), 3);
    EXPECT_EQ(cached->playerEmulatedEquipment->GetItemAt(2)->itemData->id, "W_Katana");

    // The menu loads again after it deletes an unversioned save.
    PersistenceManager::instance->LoadStateData();
    log.TakeErrors("X_No_Such_Thing");
    world.RunFrames();
    EXPECT_EQ(ItemsInTheScene(), 3);

    cached->AddMoney(500);
    cached->CachedSaveStateData();
    const PersistenceStateData saved = PersistenceManager::instance->SilentlyLoadStateData();
    EXPECT_EQ(saved.mon, 4000);
    EXPECT_EQ(IdAt(saved.backpackPersistenceData, 0), "C_Onigiri");
    EXPECT_EQ(saved.backpackPersistenceData[0]->At("Quantity"), "1");
    // The unknown item is saved as an empty slot and the list does not close up over it: the
    // bandage stays at index 5.
    EXPECT_EQ(IdAt(saved.backpackPersistenceData, 1), "");
    EXPECT_EQ(IdAt(saved.backpackPersistenceData, 5), "C_Bandage");
    EXPECT_EQ(IdAt(saved.equipmentPersistenceData, 2), "W_Katana");
    EXPECT_EQ(saved.worldMapPoints.size(), 5u);
}

TEST_F(CachedPersistenceTest, WhatTheBackpackCannotTakeGoesIntoTheStorageChestAndIsSavedWithIt) {
    // One katana and then 13 paintings: the distinct first item shows that the chest fills in the
    // order of the calls, indexes 0 to 13. With the free slots that makes 14 + 3 = 17, and index
    // 14 is the first free one.
    for (int i = 0; i < 14; ++i) {
        cached->StoreInPlayerStorage(ItemsManager::instance->InstantiateItem(i == 0 ? "W_Katana" : "T_Ink_Painting"));
    }
    cached->CachedSaveStateData();
    const SavedSlots chest = PersistenceManager::instance->SilentlyLoadStateData().playerStoragePersistenceData;
    ASSERT_EQ(chest.size(), 17u);  // the chest keeps three slots free
    EXPECT_EQ(IdAt(chest, 0), "W_Katana");
    EXPECT_EQ(IdAt(chest, 13), "T_Ink_Painting");
    EXPECT_EQ(IdAt(chest, 14), "");
}

TEST_F(CachedPersistenceTest, TheSavedVolumeIsHeardInTheMenuAndOnTheMapAfterARelaunch) {
    PersistenceStateData record = PersistenceManager::instance->SilentlyLoadStateData();
    record.currentMasterVolumeValue = 0.3f;
    PersistenceManager::instance->SilentlySaveStateData(std::move(record));
    for (const std::string_view scene : {"Menu", "WorldMap"}) {
        // Without this reset the volume would still be 0.3 from the menu, and the check on the map
        // would pass even if the map did not apply the save.
        Audio::SetVolume(1);  // as a new start of the game hears
        world.LoadScene(scene);
        world.RunFrames();
        log.TakeErrors("X_No_Such_Thing");
        EXPECT_FLOAT_EQ(Audio::Volume(), 0.3f) << scene;
    }
    // The cached save writes it back as loaded.
    CachedPersistenceController::instance->CachedSaveStateData();
    EXPECT_FLOAT_EQ(PersistenceManager::instance->SilentlyLoadStateData().currentMasterVolumeValue, 0.3f);
}

TEST_F(CachedPersistenceTest, TheStandInsHaveTheHerosSlots) {
    // Items are saved by slot index, so both templates need the same hold types in the same order
    // and the same backpack capacity. Otherwise an index could mean a different slot for the hero.
    const auto layout = [](const SceneObject& object) {
        std::vector<std::vector<ItemData::SlotTypeEnum>> slots;
        for (const auto& slot : object.GetComponent<EquipmentManager>()->slotsConfig) slots.push_back(slot.holdTypes);
        return std::pair(slots, object.GetComponent<Backpack>()->GetNaturalCapacity());
    };
    EXPECT_EQ(layout(LoadTemplate("managers/cached_save")), layout(LoadTemplate("characters/hero")));
}

}  // namespace
