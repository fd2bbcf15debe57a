/*
 * Checks where granted items land. PackInLevel puts an item in the backpack while there is room
 * and in the storage chest otherwise, and reports which it chose. The chest has to accept items
 * even when it has no empty slot.
 */
#include "game/services/granted_items.h"

#include "game/items/inventory_fixture.h"
#include "game/items/player_storage_data_manager.h"

class GrantedItemsTest : public InventoryTest {
protected:
    void SetUp() override {
        Load(R"(<Object template="managers/player_storage"/>)");
        chest = PlayerStorageDataManager::instance->Backpack();
    }

    Ref<Backpack> chest;
};

TEST_F(GrantedItemsTest, WhatTheFullBackpackRefusesGoesToTheChestEvenWhenItsSpareSlotsAreUsedUp) {
    Pack("T_Ink_Painting");
    // The chest's spare room was taken by what was stored without it being made again.
    while (chest->TryGetEmptySlotIndex()) chest->Pack(Make("T_Ink_Painting"));

    // One slot is still free at this point, so the same call first shows the ordinary path.
    const Ref<Item> first = Make("W_Katana_sup");
    EXPECT_EQ(GrantedItems::PackInLevel(first), GrantedItems::Place::Backpack);
    FillBackpack();

    // Five items, as the starter pack grants them.
    std::vector<Ref<Item>> granted;
    for (const std::string_view id : {"W_Katana_sup", "A_Kusari", "A_Tatami", "P_Slot_D", "C_Charm_Ressurect"}) {
        granted.push_back(Make(id));
        EXPECT_EQ(GrantedItems::PackInLevel(granted.back()), GrantedItems::Place::Storage) << id;
    }
    for (const Ref<Item>& item : granted) EXPECT_TRUE(Contains(chest->slots, item));
    // The chest had no empty slot before the five came, so it must have grown for them and
    // regained its spare room.
    EXPECT_EQ(chest->GetQuantityOfEmptySlots(), PlayerStorageDataManager::FREE_SLOTS);
}
