/*
 * Checks how VendorsManager moves vendors through their level tables and how those levels survive
 * saving and loading. The fixture loads three tables from scene text next to the save service, and
 * the tests then upgrade vendors or write saved entries and load them back. Levels count from 0,
 * the first row of a table. Many outcomes are visible just as logged errors, so tests take the
 * messages they expect and then check that no others remain. Unusable or out-of-range entries also
 * leave a numbered copy of the save file, which the tests look for by name.
 */
#include "game/items/vendors_manager.h"

#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "game/persistence/persistence_manager.h"
#include "support/world_test.h"

namespace {

using Kind = SmartObjects::ShopkeeperType;

/// A smith of four levels, a merchant of two and a priest of one, with the save service.
class VendorsManagerTest : public WorldTest {
protected:
    // The first row of a table is the starting level, so it carries no price. The Smith runs from
    // 0 to 3, the Merchant from 0 to 1, and the Priest has nothing above 0. Both pointers are
    // taken after loading, when the managers exist.
    void SetUp() override {
        world.LoadObjects(R"(
            <Object template="managers/persistence"/>
            <Object name="Vendors">
              <VendorsManager>
                <vendorsInspector>
                  <Vendor Id="Smith" ScrolId="O_Sutra_Scroll">
                    <VendorLevelDatas>
                      <Level Title="Apprentice" Preset="Smith_mundane"/>
                      <Level Title="Journeyman" Dialog="Better steel." Price="200" Koku="1" Item="1"
                             Preset="Smith_common"/>
                      <Level Title="Master" Price="500" Koku="2" Item="2" Preset="Smith_advanced"/>
                      <Level Title="Grand master" Price="900" Koku="3" Item="3" Preset="Smith_superior"/>
                    </VendorLevelDatas>
                  </Vendor>
                  <Vendor Id="Merchant" ScrolId="C_War_Scroll">
                    <VendorLevelDatas><Level Title="Pedlar"/><Level Title="Trader" Price="100"/></VendorLevelDatas>
                  </Vendor>
                  <Vendor Id="Priest"><VendorLevelDatas><Level Title="Monk"/></VendorLevelDatas></Vendor>
                </vendorsInspector>
              </VendorsManager>
            </Object>)");
        vendors = VendorsManager::instance.Get();
        persistence = PersistenceManager::instance.Get();
    }

    /// Writes a save whose vendors' section is these entries, and loads it.
    void LoadSaved(std::vector<StringDictionary> entries) const {
        // The entries travel through the save file instead of being handed to the manager
        // directly, so loading sees them as it would see a stored game.
        PersistenceStateData record;
        record.vendorsLevelData = std::move(entries);
        persistence->SilentlySaveStateData(record);
        persistence->LoadStateData();
    }
    // This gathers what the next save would contain from the current state, without reading the
    // file. It shows the manager's levels even when nothing has been saved yet.
    std::vector<StringDictionary> Saved() const { return persistence->SubscribersGenerateStateData().vendorsLevelData; }
    std::vector<std::string> AsideFiles() const {
        std::vector<std::string> found;
        // Numbers 1 to 4 are tried, which is enough for the two copies these tests produce. A gap
        // in the numbering would show up in the result.
        for (int n = 1; n < 5; ++n) {
            if (Files::Exists(fmt::format("{}.unreadable-{}", path, n))) found.push_back(fmt::format("{}", n));
        }
        return found;
    }

    const std::string path = Files::InSaveFolder("StateData.xml");
    VendorsManager* vendors = nullptr;
    PersistenceManager* persistence = nullptr;
};

TEST_F(VendorsManagerTest, AVendorRisesThroughHisTableAndNoFurther) {
    EXPECT_EQ(vendors->GetVendorLevel(Kind::Smith), 0);
    EXPECT_EQ(vendors->GetVendorLevelData(Kind::Smith)->Title, "Apprentice");
    EXPECT_EQ(vendors->GetVendorNextLevelData(Kind::Smith)->Price, 200);
    EXPECT_EQ(vendors->GetVendorUpgradeItemId(Kind::Smith), "O_Sutra_Scroll");
    // Three upgrades lead from level 0 to 3, the last of the four rows. The check stands before
    // each upgrade, so it also covers level 2, one below the top.
    for (int level = 1; level <= 3; ++level) {
        EXPECT_FALSE(vendors->IsVendorOnMaxLevel(Kind::Smith));
        vendors->UpgradeVendor(Kind::Smith);
    }
    EXPECT_EQ(vendors->GetVendorLevel(Kind::Smith), 3);
    EXPECT_TRUE(vendors->IsVendorOnMaxLevel(Kind::Smith));
    EXPECT_EQ(vendors->GetVendorLevelData(Kind::Smith)->Preset, CharacterPresetIdEnum::Smith_superior);
    // At the top there is no next row, so the answer is null and an error is logged. The count of
    // one shows that asking IsVendorOnMaxLevel did not log it as well.
    EXPECT_EQ(vendors->GetVendorNextLevelData(Kind::Smith), nullptr);
    EXPECT_EQ(log.TakeErrors("[VendorsManager]Vendor Level overpass vendor max level Smith"), 1);
    EXPECT_TRUE(vendors->IsVendorOnMaxLevel(Kind::Priest));  // a table of one has nowhere to go
}

TEST_F(VendorsManagerTest, AKindWithoutATableIsAnsweredSafelyWithAnError) {
    vendors->UpgradeVendor(Kind::Knave);
    EXPECT_EQ(vendors->GetVendorLevel(Kind::Knave), 0);
    EXPECT_EQ(vendors->GetVendorLevelData(Kind::Knave), nullptr);
    EXPECT_EQ(vendors->GetVendorNextLevelData(Kind::Knave), nullptr);
    // A kind without a table counts as being at its top, just as the Priest with his single row
    // does, so a caller asking this first finds no upgrade to make.
    EXPECT_TRUE(vendors->IsVendorOnMaxLevel(Kind::Knave));
    EXPECT_EQ(vendors->GetVendorUpgradeItemId(Kind::Knave), "");
    EXPECT_EQ(log.TakeErrors("[VendorsManager]No level for Knave on vendorsLevel"), 1);
    EXPECT_EQ(log.TakeErrors("[VendorsManager]No level data for Knave"), 3);
    EXPECT_EQ(log.TakeErrors("[VendorsManager]No ScrollId for Knave on vendorsScrollId"), 1);
    // TakeErrors removes the messages it counts, so an empty list here means that the calls above
    // logged nothing beyond the five already taken.
    EXPECT_TRUE(log.errors.empty());
    // Neither the failed upgrade nor the lookups may leave a level entry behind for a kind that
    // has no table.
    EXPECT_FALSE(vendors->vendorsLevel.Contains(Kind::Knave));
}

TEST_F(VendorsManagerTest, TheLevelsAreSavedInTheTablesOrderAndReadBackWhateverTheirCase) {
    vendors->UpgradeVendor(Kind::Merchant);
    EXPECT_EQ(Saved(), (std::vector<StringDictionary>{{{"Id", "Smith"}, {"Level", "0"}},
                                                      {{"Id", "Merchant"}, {"Level", "1"}},
                                                      {{"Id", "Priest"}, {"Level", "0"}}}));

    // A later entry of a kind wins, and a kind without a table is kept to be saved again.
    LoadSaved(
        {{{"Id", "smith"}, {"Level", "1"}}, {{"Id", "SMITH"}, {"Level", "2"}}, {{"Id", "Knave"}, {"Level", "4"}}});
    // The entries are applied in turn and ids match in any case, so "smith" sets 1 and "SMITH"
    // then replaces it with 2.
    EXPECT_EQ(vendors->GetVendorLevel(Kind::Smith), 2);
    EXPECT_EQ(vendors->GetVendorLevel(Kind::Merchant), 1);  // untouched by a save without it
    EXPECT_EQ(vendors->GetVendorLevel(Kind::Priest), 0);
    // There is no table to hold this level against, so 4 is kept as it was read. When saved, it
    // follows the kinds that have tables.
    EXPECT_EQ(vendors->GetVendorLevel(Kind::Knave), 4);
    EXPECT_EQ(Saved().back(), (StringDictionary{{"Id", "Knave"}, {"Level", "4"}}));
    EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(VendorsManagerTest, AnUnusableEntryIsSkippedAndALevelOutsideItsTableClampedWithTheFileKeptAside) {
    LoadSaved({{{"Id", "Smith"}, {"Level", "two"}},
               {{"Id", "Blacksmith"}, {"Level", "1"}},
               {{"Level", "1"}},
               {{"Id", "99"}, {"Level", "1"}},
               {{"Id", "Merchant"}, {"Level", "1.5"}},
               {{"Id", "Merchant"}, {"Level", "99999999999"}},
               {{"Id", "Priest"}, {"Level", "3"}},
               {{"Id", "Smith"}, {"Level", "9"}},
               {{"Id", "Merchant"}}});
    // Seven of the nine entries are skipped: a word, a fraction and a number too large for an int
    // as levels, two unknown ids, one missing id and one missing level. The other two are readable
    // but outside their tables, and are clamped.
    EXPECT_EQ(log.TakeErrors("A vendor's saved level is not one, and was left out"), 7);
    EXPECT_EQ(log.TakeErrors("The saved level 3 of Priest is not in its table, and is taken as 0"), 1);
    EXPECT_EQ(log.TakeErrors("The saved level 9 of Smith is not in its table, and is taken as 3"), 1);
    EXPECT_EQ(vendors->GetVendorLevel(Kind::Smith), 3);
    // All three of the Merchant's entries were skipped, so he stays at 0. Skipping an entry leaves
    // the current level alone.
    EXPECT_EQ(vendors->GetVendorLevel(Kind::Merchant), 0);
    EXPECT_EQ(vendors->GetVendorLevelData(Kind::Priest)->Title, "Monk");
    EXPECT_EQ(vendors->vendorsLevel.size(), 3u);

    // One copy of the file as it was, for the whole load; the next save writes what was kept.
    EXPECT_THAT(AsideFiles(), testing::ElementsAre("1"));
    // The copy still holds all nine entries, including those the manager could not use, so nothing
    // from the player's file is lost when the next save replaces it.
    const PersistenceStateData aside = PersistenceManager::ReadStoredText(Files::ReadText(path + ".unreadable-1"));
    EXPECT_EQ(aside.vendorsLevelData.size(), 9u);
    // The save now holds the clamped levels, so reading it back logs no error and makes no second
    // copy.
    persistence->SaveStateData();
    persistence->LoadStateData();
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(vendors->GetVendorLevel(Kind::Smith), 3);
    EXPECT_THAT(AsideFiles(), testing::ElementsAre("1"));

    // A level below the table is clamped up to 0, as one above it is clamped down to the last row.
    // This load gets a copy of its own under the next free number, and the first copy stays.
    LoadSaved({{{"Id", "Smith"}, {"Level", "-1"}}});
    EXPECT_EQ(log.TakeErrors("The saved level -1 of Smith is not in its table, and is taken as 0"), 1);
    EXPECT_THAT(AsideFiles(), testing::ElementsAre("1", "2"));
}

TEST_F(VendorsManagerTest, ASecondManagerIsRefusedAndAKindListedTwiceStopsTheSetUp) {
    Instantiate(ObjectAt("Vendors"));
    EXPECT_EQ(log.TakeErrors("[VendorsManager] The scene has more than 1 VendorsManager"), 1);
    EXPECT_EQ(VendorsManager::instance, Ref<VendorsManager>(vendors));

    // The first manager has to go before another is created, or the new one would be refused as a
    // second. From here on the fixture's vendors pointer must not be used.
    DestroyNow(ObjectAt("Vendors"));
    const Ref<SceneObject> twice = SceneObject::Create("Twice");
    // The object stays inactive while the component is added and its tables are filled in.
    // Activating it afterwards runs the set-up, which then finds the tables in place.
    twice->SetActive(false);
    const Ref<VendorsManager> manager = twice->AddComponent<VendorsManager>();
    manager->vendorsInspector = {{Kind::FoodVendor, "", {{}}}, {Kind::Sage, "", {{}}}, {Kind::FoodVendor, "", {{}}}};
    twice->SetActive(true);
    EXPECT_EQ(log.TakeErrors("the vendor FoodVendor has two level tables"), 1);
    // Sage stands between the two FoodVendor tables, so finding it shows that what was read before
    // the duplicate is kept.
    EXPECT_TRUE(manager->vendorsDatas.Contains(Kind::Sage));
}

}  // namespace
