/*
 * Tests how the catalogue is read into rows, how the manager turns a row into an item, and what it
 * does with presets, stacks and icons; the last tests check the content of the XML itself. Some
 * tests use the game's own catalogue through Load. Others write small XML files first and then
 * load a manager of their own, since the files are read when the manager loads. The content check
 * needs no manager object and reports by exception.
 */
#include "game/items/items_manager.h"

#include <gmock/gmock.h>

#include "engine/render/texture.h"
#include "game/items/item.h"
#include "game/items/item_catalogue.h"
#include "inventory_fixture.h"

using testing::ElementsAre;

namespace {

/// A manager over its own catalogue, with the game's templates.
constexpr std::string_view OWN_CATALOGUE = R"(
    <Object name="Own">
      <ItemsManager itemsMatrixXmls="xml/First, xml/Second" dumbCollectableItemTemplate="@items/pickup">
        <itemsMatrixTemplatesList>
          <Template templateId="Item_Normal" templateObject="@items/item_normal"/>
        </itemsMatrixTemplatesList>
        <merchantPresets>
          <Preset characterPresetId="Merchant_mundane" fixedItems="X&#13;&#10;Y&#10;&#10;" randomItems="B&#13;&#10;Nowhere&#10;"/>
        </merchantPresets>
      </ItemsManager>
    </Object>)";

// The least a row needs to make an item here; its PrefabId is the one template OWN_CATALOGUE
// offers. Further columns go in as ready XML, and nothing is escaped.
std::string Row(std::string_view id, std::string_view more = {}) {
    return fmt::format("<Item><Id>{}</Id><PrefabId>Item_Normal</PrefabId><Quantity>1</Quantity>{}</Item>", id, more);
}

}  // namespace

class ItemsManagerTest : public InventoryTest {};

TEST_F(ItemsManagerTest, EveryRowOfTheCatalogueMakesItsItem) {
    Load();
    const ItemsManager& manager = *ItemsManager::instance;
    // A lower bound, so the catalogue may grow without touching this test.
    ASSERT_GE(manager.itemsMatrix.size(), 70u);
    for (const auto& [id, row] : manager.itemsMatrix) {
        const Ref<Item> item = Make(id);
        ASSERT_TRUE(item) << id;
        EXPECT_EQ(item->itemData->id, id);
        EXPECT_GE(item->itemData->quantity, 1) << id;
        // The item data comes first in datas, before the parts that only some items have. Those
        // parts must exist exactly when the row's flags say so, as the next two checks demand.
        EXPECT_EQ(item->datas.front(), item->itemData) << id;
        EXPECT_EQ(static_cast<bool>(item->attritionData), item->itemData->hasAttrition) << id;
        EXPECT_EQ(static_cast<bool>(item->weaponData), item->itemData->hasWeapon) << id;
        EXPECT_TRUE(ItemsManager::GetItemResourcesTexture(item)) << id;
        EXPECT_FALSE(item->owner) << id;
    }
    EXPECT_TRUE(Make("C_Charm_Ressurect")->itemData->stackable);
    EXPECT_FALSE(Make("C_Rice_Bushel")->itemData->stackable);
    for (const std::string_view id :
         {"W_Katana_sup", "A_Kusari", "A_Tatami", "P_Slot_D", "K_BronzeKey", "K_SilverKey", "K_GoldKey"}) {
        EXPECT_TRUE(manager.itemsMatrix.contains(id)) << id;
    }
}

// The rule holds across files, in the order the manager lists them: A of First.xml stays, and the
// A of Second.xml costs one error. Reading goes on after it, so C is still taken.
TEST_F(ItemsManagerTest, TheFirstRowOfAnIdWinsAndARepeatIsLoggedAndSkipped) {
    world.AddFile("resources/xml/First.xml",
                  fmt::format("<Items><Shelf>{}</Shelf>{}</Items>", Row("A", "<Name>first</Name>"),
                              Row("Z", "<BundleName>B</BundleName>")));
    world.AddFile("resources/xml/Second.xml",
                  fmt::format("<More>{}{}</More>", Row("A", "<Name>second</Name>"), Row("C")));
    // Not Load, which would bring the game's manager first and leave this one inert.
    world.LoadObjects(OWN_CATALOGUE);
    EXPECT_EQ(log.TakeErrors("[ItemsManager] Item ID A already inserted into items dictionary!"), 1);
    const ItemsManager& own = ComponentAt<ItemsManager>("Own");
    EXPECT_EQ(own.itemsMatrix.at("A").At("Name"), "first");
    EXPECT_TRUE(own.itemsMatrix.contains("C"));
    EXPECT_TRUE(own.itemsMatrix.contains("Z"));  // inside a wrapping element
    EXPECT_FALSE(own.itemsMatrix.contains("W_Katana"));
}

TEST_F(ItemsManagerTest, ASecondManagerStaysInert) {
    world.AddFile("resources/xml/First.xml", fmt::format("<Items>{}</Items>", Row("A")));
    world.AddFile("resources/xml/Second.xml", "<Items/>");
    Load(OWN_CATALOGUE);
    EXPECT_TRUE(log.Has("[ItemsManager] ItemsManager has multiple instances and it should have only one."));
    // Its files do hold a row A, so an empty matrix shows that the second manager never read them.
    EXPECT_TRUE(ComponentAt<ItemsManager>("Own").itemsMatrix.empty());
    EXPECT_EQ(ItemsManager::instance, &ComponentAt<ItemsManager>("Managers/Items"));
}

TEST_F(ItemsManagerTest, AnUnknownIdIsLoggedAndMakesNothing) {
    Load();
    EXPECT_FALSE(Make("No_Such_Thing"));
    EXPECT_FALSE(Make(""));
    // One error for each of the two calls.
    EXPECT_EQ(log.TakeErrors("[ItemsManager] There is no key"), 2);
}

// Fixed ids come first and in their written order. A random entry names a bundle, not an item: B
// leads to Z, whose row carries that BundleName. A character without a preset gets an empty list.
TEST_F(ItemsManagerTest, APresetGivesItsFixedIdsThenOneDrawForEachElementThatPasses) {
    world.AddFile("resources/xml/First.xml",
                  fmt::format("<Items>{}{}{}</Items>", Row("X"), Row("Y"), Row("Z", "<BundleName>B</BundleName>")));
    world.AddFile("resources/xml/Second.xml", "<Items/>");
    world.LoadObjects(OWN_CATALOGUE);
    world.RunFrames();
    const ItemsManager& own = ComponentAt<ItemsManager>("Own");
    // Its lines had Windows breaks and a trailing empty line, and the bundle "Nowhere" has nothing.
    EXPECT_THAT(own.RandomGenerateItemsList(CharacterPresetIdEnum::Merchant_mundane), ElementsAre("X", "Y", "Z"));
    EXPECT_THAT(own.GetPresetFixedItemList(CharacterPresetIdEnum::Merchant_mundane), ElementsAre("X", "Y"));
    EXPECT_TRUE(own.RandomGenerateItemsList(CharacterPresetIdEnum::Smith_celestial).empty());

    int draws = 0;
    for (int run = 0; run < 200; ++run) {
        const auto list = [&](int percent) {
            return own.RandomGenerateItemsList(PresetData{.elements = {{percent, "B"}}}).size();
        };
        EXPECT_EQ(list(0), 0u);
        // 99 counts as certain. If it failed once in a hundred, all 200 runs would pass only about
        // 13 times in 100, as 0.99 to the power of 200 is 0.13.
        EXPECT_EQ(list(99), 1u);
        draws += static_cast<int>(list(50));
    }
    // Around 100 of 200 draws are expected, with a standard deviation of about 7. The bounds lie
    // some four deviations away, so chance alone will hardly ever fail the test.
    EXPECT_GT(draws, 70);
    EXPECT_LT(draws, 130);
}

// Splitting 3 from 10 leaves 7 and makes a second item of 3. Taking all 7, taking 0 or splitting
// an item that does not stack returns an empty Ref and leaves the quantity alone.
TEST_F(ItemsManagerTest, SplittingAStackLeavesTheRestAndRefusesTheWhole) {
    Load();
    const Ref<Item> stack = Make("M_Arrows");
    stack->itemData->quantity = 10;
    const Ref<Item> split = ItemsManager::ApplyMitosis(stack, 3);
    ASSERT_TRUE(split);
    EXPECT_EQ(stack->itemData->quantity, 7);
    EXPECT_EQ(split->itemData->quantity, 3);
    EXPECT_FALSE(ItemsManager::ApplyMitosis(stack, 7));
    EXPECT_FALSE(ItemsManager::ApplyMitosis(stack, 0));
    EXPECT_FALSE(ItemsManager::ApplyMitosis(Make("C_Rice_Bushel"), 1));
    EXPECT_EQ(stack->itemData->quantity, 7);
}

// The path is built from the folder and the icon name at each call: Items/Weapon first, then
// Items/Melee for the katana. That is why a file added after Load is still found. With neither
// there, the texture is empty and nothing is thrown.
TEST_F(ItemsManagerTest, AnIconIsFoundUnderTheTypeAndElseUnderTheSubtype) {
    Load();
    const Ref<Item> katana = Make("W_Katana");
    ASSERT_TRUE(ItemsManager::GetItemResourcesTexture(katana));
    EXPECT_EQ(ItemsManager::GetItemResourcesTexture(katana).Name(), "Items/Weapon/katana");
    world.AddFile("resources/Items/Melee/only_here.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
    katana->itemData->spriteIconName = "only_here";
    EXPECT_EQ(ItemsManager::GetItemResourcesTexture(katana).Name(), "Items/Melee/only_here");
    katana->itemData->spriteIconName = "nowhere";
    EXPECT_FALSE(ItemsManager::GetItemResourcesTexture(katana));
}

TEST_F(ItemsManagerTest, TheContentCheckFindsFaultsOfTheCatalogue) {
    world.AddFile("resources/xml/Items.xml",
                  fmt::format("<Items>\n{}\n\n{}\n{}\n</Items>",
                              Row("A", "<SpriteIconName>katana</SpriteIconName><Type>Weapon</Type>"), Row("A"),
                              "<Item><Id>B</Id><Quantity>0</Quantity><Subtype>Spoon</Subtype></Item>"));
    try {
        CheckItemCatalogue();
        ADD_FAILURE() << "no faults";
    } catch (const ContentError& error) {
        // Each at the line of its row.
        const std::string faults = error.what();
        EXPECT_THAT(faults, testing::HasSubstr("Items.xml:4: the item id A is there twice"));
        // Only the line and the id are pinned, because this row breaks several rules at once.
        EXPECT_THAT(faults, testing::HasSubstr("Items.xml:5: B: "));
    }
}

TEST_F(ItemsManagerTest, AnUnknownEffectOrAMissingItemToDependOnIsToldAtItsRow) {
    const std::string icon = "<SpriteIconName>katana</SpriteIconName><Type>Weapon</Type>";
    world.AddFile(
        "resources/xml/Items.xml",
        fmt::format("<Items>\n{}\n{}\n{}\n</Items>",
                    Row("A", icon + "<HasEffect>True</HasEffect><EffectId>Levitation</EffectId>"),
                    Row("B", icon + "<HasDependence>True</HasDependence><DependenceItemId>Z</DependenceItemId>"),
                    Row("C", icon + "<HasDependence>True</HasDependence><DependenceItemId>A</DependenceItemId>")));
    try {
        CheckItemCatalogue();
        ADD_FAILURE() << "no faults";
    } catch (const ContentError& error) {
        const std::string faults = error.what();
        EXPECT_THAT(faults, testing::HasSubstr("Items.xml:2: A: there is no effect Levitation"));
        EXPECT_THAT(faults, testing::HasSubstr("Items.xml:3: B: there is no item Z to depend on"));
        EXPECT_THAT(faults, testing::Not(testing::HasSubstr("Items.xml:4")));
    }
}

TEST_F(ItemsManagerTest, AColumnGivenTwiceIsToldAtItsOwnLine) {
    world.AddFile("resources/xml/Items.xml",
                  fmt::format("<Items>\n{}\n<Item>\n<Id>C</Id>\n<Id>D</Id>\n</Item>\n</Items>", Row("A")));
    try {
        CheckItemCatalogue();
        ADD_FAILURE() << "no faults";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Items.xml:5: the column Id is there twice"));
    }
}
