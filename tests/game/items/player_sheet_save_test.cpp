/*
 * Takes the hero's sheet through a save and a load and checks what comes back: worn and carried
 * items, quest items, Ki powers and skills. A test loads a level, fills the inventory, saves
 * through the persistence manager, then loads a new level and the saved state. Snapshots of the
 * slots taken before the save are compared with the slots after it. The tests of bad entries spoil
 * the record from a handler that runs during the save, so the load meets the damage as it would in
 * a real file, and the logged errors are counted.
 */
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "game/characters/combat/armor.h"
#include "game/characters/combat/weapon_base.h"
#include "game/items/player_sheet_manager.h"
#include "game/persistence/persistence_manager.h"
#include "inventory_fixture.h"

namespace {

/// What each slot holds: id, quantity and durability. The save keeps durability as a share of the whole in seven
/// digits, as it keeps every number.
struct Held {
    std::string id;
    int quantity = 0;
    float durability = -1;
    // The tolerance grows with the value: a durability of 2345.5 may differ by about 0.0023, while
    // values up to 1 in size may differ by 0.000001. An exact comparison would fail on the
    // rounding of the saved share.
    bool operator==(const Held& other) const {
        return id == other.id && quantity == other.quantity &&
               std::abs(durability - other.durability) <= 1e-6f * std::max(1.0f, std::abs(durability));
    }
};

std::ostream& operator<<(std::ostream& out, const Held& held) {
    return out << held.id << " x" << held.quantity << " @" << held.durability;
}

// Copies the values out, so a snapshot does not follow later changes to the items. An empty slot
// gives a default Held, which keeps the index equal to the slot number and the size equal to the
// number of slots.
std::vector<Held> Contents(const std::vector<Ref<Item>>& slots) {
    std::vector<Held> contents;
    for (const Ref<Item>& item : slots) {
        if (!item) {
            contents.emplace_back();
            continue;
        }
        // An item without attrition data gets -1, the default of Held, so it compares equal before
        // and after a load.
        contents.push_back({item->itemData->id, item->itemData->quantity,
                            item->attritionData ? item->attritionData->GetCurrentDurability() : -1});
    }
    return contents;
}

}  // namespace

class PlayerSheetSaveTest : public InventoryTest {
protected:
    /// Leaves the level and comes back to a new one, as a player would, loading what was saved.
    void ComeBack() {
        Load();
        PersistenceManager::instance->LoadStateData();
        world.RunFrames();
    }
};

TEST_F(PlayerSheetSaveTest, AfterASaveAndALoadTheHeroHasTheSameItemsSlotsAndWear) {
    Load();
    Wear("W_Katana", 0)->GetComponent<WeaponBase>()->DealDurabilityDamage(37);
    Wear("W_Yumi", 1);
    Wear("W_Tanto", 2);
    Wear("M_Arrows", 3)->itemData->quantity = 17;
    Wear("C_Charm_Ressurect", 4)->itemData->quantity = 3;
    Wear("A_Tatami", ARMOR_SLOT)->attritionData->SetCurrentDurability(2345.5f);
    // The bag has to be worn before the packing below: it brings the backpack to 18 slots, and
    // slot 13 is among those it adds.
    Wear("P_Slot_D", PACK_SLOT);
    Pack("C_Onigiri", 0)->itemData->quantity = 2;
    Pack("C_Rice_Bushel", 5);
    Pack("K_Lockpick", 13)->attritionData->SetCurrentDurability(3);  // a slot of the box
    backpack->ReceiveQuestItem(Make("Q_Sealed_Letter"));
    hero->myKiPowersDictionary[KiPowers::KiPowerId::TigerSlice] = 3;
    PlayerSheetManager::instance->equipedKiPowerIds[2] = KiPowers::KiPowerId::TigerSlice;
    hero->unlockedSkillsIds = {SkillId::Swimming};
    hero->SetSkillLevel(SkillId::Swimming, 2);
    // Taken after the last change to the items and before the save. Both are plain values, so they
    // outlast the level that ComeBack replaces.
    const std::vector<Held> equipped = Contents(equipment->slots);
    const std::vector<Held> carried = Contents(backpack->slots);
    ASSERT_EQ(carried.size(), 18u);
    PersistenceManager::instance->SaveStateData();

    ComeBack();
    EXPECT_EQ(Contents(equipment->slots), equipped);
    EXPECT_EQ(Contents(backpack->slots), carried);
    EXPECT_EQ(backpack->GetTotalCapacity(), 18);
    EXPECT_TRUE(backpack->GetQuestItemById("Q_Sealed_Letter"));
    // The slots alone would not show this: the hero's own references must point at the components
    // of the newly loaded items.
    EXPECT_EQ(hero->primaryWeapon, equipment->slots[0]->GetComponent<WeaponBase>());
    EXPECT_EQ(hero->GetArmor(), equipment->slots[ARMOR_SLOT]->GetComponent<Armor>());
    EXPECT_EQ(*hero->myKiPowersDictionary.Find(KiPowers::KiPowerId::TigerSlice), 3);
    EXPECT_EQ(PlayerSheetManager::instance->equipedKiPowerIds[2], KiPowers::KiPowerId::TigerSlice);
    EXPECT_THAT(hero->unlockedSkillsIds, testing::ElementsAre(SkillId::Swimming));
    EXPECT_EQ(hero->GetSkillLevel(SkillId::Swimming), 2);
}

TEST_F(PlayerSheetSaveTest, AnUnknownSavedItemIsLoggedAndItsSlotStaysEmpty) {
    Load();
    Pack("C_Onigiri", 0);
    Pack("T_Koban", 1);
    // The handler changes the entry that the backpack has already written for slot 1, so something
    // must be packed there; with an empty slot there would be no entry to change.
    PersistenceManager::instance->OnWillSaveStateData.Add(
        [](PersistenceStateData& data) { data.backpackPersistenceData[1]->At("Id") = "T_Lost_Coin"; });
    PersistenceManager::instance->SaveStateData();

    ComeBack();
    EXPECT_EQ(log.TakeErrors("[ItemsManager] There is no key T_Lost_Coin on dictionary itemsMatrix registered."), 1);
    EXPECT_EQ(Contents(backpack->slots)[0].id, "C_Onigiri");
    EXPECT_EQ(Contents(backpack->slots)[1], Held{});
}

TEST_F(PlayerSheetSaveTest, ARecordWithoutTheInventoryLeavesTheItemsAsTheyAre) {
    Load();
    const Ref<Item> onigiri = Pack("C_Onigiri", 0);
    // Handed straight to the manager with no file involved. Its inventory lists are left at their
    // defaults, and that must not be read as an order to empty the backpack.
    PersistenceStateData data;
    // Six ids, though the sheet has four ready slots: each ready slot takes its id, and the
    // surplus does no harm.
    data.equipedKiPowerIds = std::vector(6, KiPowers::KiPowerId::NoMind);
    PlayerSheetManager::instance->StateDataLoaded(data);
    EXPECT_EQ(backpack->slots[0], onigiri);
    EXPECT_THAT(PlayerSheetManager::instance->equipedKiPowerIds, testing::Each(KiPowers::KiPowerId::NoMind));
    EXPECT_EQ(PlayerSheetManager::GetItemQualityFrameSpriteName(ItemData::QualityEnum::Superior),
              "GUI_Frame_Slot_Superior");
}

TEST_F(PlayerSheetSaveTest, AReloadReplacesTheQuestBagRatherThanAddingToIt) {
    Load();
    backpack->ReceiveQuestItem(Make("Q_Sealed_Letter"));
    PersistenceManager::instance->SaveStateData();
    // As a forfeit does it: the save is read again in the same scene, and saved later.
    PersistenceManager::instance->LoadStateData();
    // This second save is what would show a doubled bag: had the load above added to the letter
    // already held, two would be written here and come back below.
    PersistenceManager::instance->SaveStateData();
    world.RunFrames();

    ComeBack();
    const auto letters =
        std::ranges::count_if(backpack->questSlots, [](const Ref<Item>& item) { return static_cast<bool>(item); });
    EXPECT_EQ(letters, 1);
}

TEST_F(PlayerSheetSaveTest, SavedEntriesThatCannotBeUsedAreLeftOutAndTheFileIsKeptAsItWas) {
    Load();
    Wear("W_Katana", 0);
    Pack("C_Onigiri", 0);
    Pack("T_Koban", 1);
    hero->myKiPowersDictionary[KiPowers::KiPowerId::TigerSlice] = 3;
    hero->myKiPowersDictionary[KiPowers::KiPowerId::KoiStrenght] = 2;
    hero->unlockedSkillsIds = {SkillId::Swimming};
    PersistenceManager::instance->OnWillSaveStateData.Add([](PersistenceStateData& data) {
        auto& powers = data.playerKiPowersPersistenceData;
        // Entry 1 is that of KoiStrenght, the power named in the error below. Level 9 is past its
        // table and comes back as 5, so the power itself is kept.
        powers[1].At("Level") = "9";
        powers.push_back({{"Id", "Bogus"}, {"Level", "1"}});
        // The id is a real one but the level is not a number. The entry is dropped whole instead
        // of being given some default level, as the check on NoMind below shows.
        powers.push_back({{"Id", "NoMind"}, {"Level", "many"}});
        data.swimming = 7;
        data.backpackPersistenceData[1]->At("Quantity") = "lots";
        // The save has already written one entry for each equipment slot, so the added one lands
        // at index 19, one past the last slot.
        data.equipmentPersistenceData.push_back(StringDictionary{{"Id", "W_Yumi"}, {"Quantity", "1"}});
    });
    PersistenceManager::instance->SaveStateData();

    ComeBack();
    EXPECT_EQ(log.TakeErrors("[PlayerSheetManager] The saved level 9 of KoiStrenght is not in its table, and is "
                             "taken as 5."),
              1);
    EXPECT_EQ(log.TakeErrors("[PlayerSheetManager] A saved Ki power cannot be used and is left out"), 2);
    EXPECT_EQ(log.TakeErrors("[PlayerSheetManager] The saved level 7 of Swimming"), 1);
    EXPECT_EQ(log.TakeErrors("[ItemsManager] The saved T_Koban of backpack slot 1 cannot be used"), 1);
    EXPECT_EQ(log.TakeErrors("[InventoryInitializer] The saved W_Yumi of equipment slot 19 is past the last slot"), 1);
    EXPECT_TRUE(Files::Exists(PersistenceManager::PERSISTENCE_PATH + ".unreadable-1"));

    EXPECT_EQ(*hero->myKiPowersDictionary.Find(KiPowers::KiPowerId::TigerSlice), 3);
    EXPECT_EQ(*hero->myKiPowersDictionary.Find(KiPowers::KiPowerId::KoiStrenght), 5);
    EXPECT_FALSE(hero->HasKiPower(KiPowers::KiPowerId::NoMind));
    // Swimming has its own top: the saved 7 is cut to 3, where the Ki power above was cut to 5.
    EXPECT_EQ(hero->GetSkillLevel(SkillId::Swimming), 3);
    EXPECT_EQ(Contents(backpack->slots)[0].id, "C_Onigiri");
    EXPECT_EQ(Contents(backpack->slots)[1], Held{});
    EXPECT_EQ(Contents(equipment->slots)[0].id, "W_Katana");
    EXPECT_FALSE(equipment->TryGetItemById("W_Yumi"));
}
