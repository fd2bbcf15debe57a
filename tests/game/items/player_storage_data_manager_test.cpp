#include "game/items/player_storage_data_manager.h"

#include "engine/platform/files.h"
#include "game/persistence/persistence_manager.h"
#include "inventory_fixture.h"

namespace {

/// What a saved slot holds, or "" for an empty one.
std::string IdAt(const SavedSlots& slots, int slot) {
    return slots.at(slot) ? slots[slot]->At("Id") : "";
}

StringDictionary Saved(std::string id, std::string quantity = "1") {
    return {{"Id", std::move(id)}, {"Quantity", std::move(quantity)}};
}

}  // namespace

/// The level's item managers, a hero, and the chest's own backpack of twelve.
class PlayerStorageDataTest : public InventoryTest {
protected:
    void SetUp() override {
        Load(R"(<Object template="managers/player_storage"/>)");
        storage = PlayerStorageDataManager::instance;
        chest = storage->Backpack();
    }

    /// As a store or a grant puts an item in the chest.
    Ref<Item> Store(std::string_view id) const {
        const Ref<Item> item = Make(id);
        chest->Pack(item);
        storage->RefreshInfinitude();
        return item;
    }
    void TakeOut(int slot) const {
        Destroy(chest->Unpack(slot)->GetObject());
        storage->RefreshInfinitude();
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const Ref<Item>& item : chest->slots) ids.push_back(item ? item->itemData->id : "");
        return ids;
    }
    /// Items that neither the chest nor the hero holds: what a load would leave behind.
    int LooseItems() const {
        int loose = Count(Scenes::FindAll<Item>(Search::IncludeInactive));
        for (const auto* row : {&chest->slots, &backpack->slots, &backpack->questSlots, &equipment->slots}) {
            loose -= static_cast<int>(
                std::ranges::count_if(*row, [](const Ref<Item>& item) { return static_cast<bool>(item); }));
        }
        return loose;
    }

    /// Writes the record to the save file, and loads it as a scene does.
    void LoadFromFile(PersistenceStateData record) {
        PersistenceManager::instance->SilentlySaveStateData(std::move(record));
        PersistenceManager::instance->LoadStateData();
        world.RunFrames();
    }

    Ref<PlayerStorageDataManager> storage;
    Ref<Backpack> chest;
};

TEST_F(PlayerStorageDataTest, TheChestAlwaysKeepsThreeFreeSlotsAndNeverFewerThanItsOwnTwelve) {
    struct Case {
        int items;
        int extra;
    };
    int stored = 0;
    for (const auto& [items, extra] : std::vector<Case>{{0, 0}, {9, 0}, {11, 2}, {12, 3}, {20, 11}}) {
        for (; stored < items; ++stored) Store("T_Ink_Painting");
        storage->RefreshInfinitude();
        EXPECT_EQ(chest->GetExtraCapacity(), extra) << items;
        EXPECT_EQ(Count(chest->slots), 12 + extra) << items;
    }
}

TEST_F(PlayerStorageDataTest, TakingOutTheFirstItemsKeepsTheLastInItsSlot) {
    for (int i = 0; i < 14; ++i) Store("T_Ink_Painting");
    const Ref<Item> last = Store("W_Katana");
    ASSERT_EQ(chest->GetItemIndex(last), 14);
    for (int slot = 0; slot < 4; ++slot) TakeOut(slot);

    EXPECT_EQ(chest->GetItemIndex(last), 14);
    EXPECT_GE(chest->GetQuantityOfEmptySlots(), PlayerStorageDataManager::FREE_SLOTS);
    PersistenceStateData record;
    storage->OnWillSaveStateData(record);
    EXPECT_EQ(IdAt(record.playerStoragePersistenceData, 14), "W_Katana");

    // Once the slots after it are free again, the chest shrinks back to its room.
    for (int slot = 4; slot < 15; ++slot) TakeOut(slot);
    EXPECT_EQ(Count(chest->slots), 12);
}

TEST_F(PlayerStorageDataTest, ASavedChestComesBackSlotForSlotWithItsGapsCountsAndWear) {
    PersistenceStateData record = PersistenceManager::instance->SilentlyLoadStateData();
    record.playerStoragePersistenceData.resize(15);
    record.playerStoragePersistenceData[0] = Saved("M_Arrows", "30");
    record.playerStoragePersistenceData[3] = Saved("W_Katana");
    (*record.playerStoragePersistenceData[3])["PercentOfDurability"] = "0.5";
    record.playerStoragePersistenceData[14] = Saved("T_Ink_Painting");
    LoadFromFile(record);

    EXPECT_EQ(chest->GetExtraCapacity(), 3);
    std::vector<std::string> expected(15);
    expected[0] = "M_Arrows";
    expected[3] = "W_Katana";
    expected[14] = "T_Ink_Painting";
    EXPECT_EQ(Ids(), expected);
    EXPECT_EQ(chest->slots[0]->itemData->quantity, 30);
    EXPECT_FLOAT_EQ(chest->slots[3]->attritionData->GetCurrentDurability(),
                    chest->slots[3]->attritionData->durability / 2);

    PersistenceStateData saved;
    storage->OnWillSaveStateData(saved);
    ASSERT_EQ(saved.playerStoragePersistenceData.size(), 15u);
    for (int slot = 0; slot < 15; ++slot) EXPECT_EQ(IdAt(saved.playerStoragePersistenceData, slot), expected[slot]);

    // A shorter record replaces all of it, and leaves none of the larger chest's items about.
    record.playerStoragePersistenceData = {Saved("C_Onigiri", "2")};
    LoadFromFile(record);
    EXPECT_EQ(Count(chest->slots), 12);
    EXPECT_EQ(chest->slots[0]->itemData->id, "C_Onigiri");
    EXPECT_EQ(LooseItems(), 0);
}

TEST_F(PlayerStorageDataTest, AnUnusableSavedItemIsLeftOutAndTheFileKeptWhileTheRestLoads) {
    PersistenceStateData record = PersistenceManager::instance->SilentlyLoadStateData();
    record.playerStoragePersistenceData = {Saved("C_Onigiri", "lots"), Saved("W_Katana"), Saved("C_Bandage", "2")};
    (*record.playerStoragePersistenceData[1])["PercentOfDurability"] = "half";
    PersistenceManager::instance->SilentlySaveStateData(std::move(record));
    const std::string saveFile = Files::InSaveFolder("StateData.xml");
    const std::string written = Files::ReadBytes(saveFile);
    PersistenceManager::instance->LoadStateData();
    world.RunFrames();

    EXPECT_EQ(log.TakeErrors("cannot be used"), 2);
    EXPECT_EQ(Ids(), std::vector<std::string>({"", "", "C_Bandage", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(LooseItems(), 0);
    // One copy of the file as it was, for the whole load.
    const std::string aside = saveFile + ".unreadable-1";
    ASSERT_TRUE(Files::Exists(aside));
    EXPECT_EQ(Files::ReadBytes(aside), written);
    EXPECT_FALSE(Files::Exists(saveFile + ".unreadable-2"));
    // The load counts as a good one: the game saves again.
    PersistenceManager::instance->SaveStateData();
    EXPECT_EQ(IdAt(PersistenceManager::instance->SilentlyLoadStateData().playerStoragePersistenceData, 2), "C_Bandage");
}

TEST_F(PlayerStorageDataTest, ASecondManagerIsRefused) {
    SceneObject::Create("SecondChest")->AddComponent<PlayerStorageDataManager>();
    EXPECT_EQ(log.TakeErrors("The scene has more than 1 PlayerStorageDataManager"), 1);
    EXPECT_EQ(PlayerStorageDataManager::instance, storage);
}
