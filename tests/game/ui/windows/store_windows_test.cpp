/*
 * Fills the store and the vendor's upgrade window through their own calls, reads back labels,
 * sprites and active states, and taps their buttons. Data goes in by the populate and configure
 * calls; taps come out through assignable callbacks, which the tests point at local lists and
 * counters. A second fixture reuses the same setup at a given screen size and saves pictures
 * instead of checking values. It sets the size before the windows are loaded and does its work
 * only when an environment variable names a folder.
 */
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_box.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/shop/ui_shop_upgrade_window.h"
#include "game/ui/windows/shop/ui_store_window.h"
#include "support/world_test.h"

namespace {

using Ui::UIEnumIdentifier;

/// The store and the vendor's upgrade on screens of their own, as a scene would list them.
class StoreWindowsTest : public WorldTest {
protected:
    void SetUp() override {
        world.LoadObjects(R"(
            <Object name="Managers"><Object template="managers/items"/></Object>
            <Object name="UI" template="ui/registry">
              <UIManager itemAtlas="items" iapProductAtlas="hud">
                <listOfWindowsAsTemplates>
                  <Window id="UIStoreWindow" theWindowObject="@ui/windows/store"/>
                  <Window id="UIShopUpgradeWindow" theWindowObject="@ui/windows/shop_upgrade"/>
                </listOfWindowsAsTemplates>
              </UIManager>
            </Object>)");
        world.RunFrames(2);
    }

    // Shows the window and returns a plain reference, which owns nothing and is of use only while
    // the window exists.
    static Ui::UIStoreWindow& Store() {
        return *Ui::UIManager::instance->ShowWindow<Ui::UIStoreWindow>(UIEnumIdentifier::UIStoreWindow);
    }
    static Ui::UIShopUpgradeWindow& Upgrade() {
        return *Ui::UIManager::instance->ShowWindow<Ui::UIShopUpgradeWindow>(UIEnumIdentifier::UIShopUpgradeWindow);
    }
    // Collects the ids of the active packs in the order of their views, so one comparison checks
    // both which packs are shown and in what order they were filled.
    static std::vector<std::string> ShownPacks(const Ui::UIStoreWindow& store) {
        std::vector<std::string> shown;
        for (const Ref<Ui::UIStoreProduct>& pack : store.resourceProducts) {
            if (pack->GetObject().IsActive()) shown.push_back(pack->IapItemId());
        }
        return shown;
    }
    void Tap(const SceneObject& object) {
        // A frame runs first so that views just shown or changed have taken their places before
        // the touch box is read.
        world.RunFrames();
        input.Tap(object.GetComponent<TouchBox>()->ScreenRect().Center());
    }
};

TEST_F(StoreWindowsTest, TheStoreFillsItsPacksFromTheFrontAndAgainAfterCleaning) {
    Ui::UIStoreWindow& store = Store();
    store.UpdateMoney(12500);
    // The store writes the sum in plain digits, with no mark between the thousands.
    EXPECT_EQ(store.labelMon->text, "12500");
    store.PupulateResourceProduct("resource_1", "$0.99", 1000, "coin", "A Purse", false, 0);
    // The last two arguments are the tag's switch and its percentage: true with 15 shows "15%",
    // while the false of the first pack hides the tag's container.
    store.PupulateResourceProduct("resource_2", "$4.99", 6000, "star", "A Chest", true, 15);
    EXPECT_EQ(ShownPacks(store), (std::vector<std::string>{"resource_1", "resource_2"}));
    const Ui::UIStoreProduct& chest = *store.resourceProducts[1];
    EXPECT_EQ(chest.labelName->text, "A Chest");
    EXPECT_EQ(chest.labelPrice->text, "$4.99");
    EXPECT_EQ(chest.labelMonQuantity->text, "6000");
    EXPECT_EQ(chest.spriteIlustration->spriteName, "star");
    EXPECT_TRUE(chest.percentContainer->IsActive());
    EXPECT_EQ(chest.labelPercent->text, "15%");
    EXPECT_FALSE(store.resourceProducts[0]->percentContainer->IsActive());
    store.PopulateLuckyCharmsProduct("charms_1", "$1.99", "Lucky Charms");
    EXPECT_TRUE(store.luckyCharmsProduct->GetObject().IsActive());
    EXPECT_EQ(store.luckyCharmsProduct->labelName->text, "Lucky Charms");

    std::vector<std::string> clicked;
    // The callback holds the local list by reference, so it must not be called once the test body
    // has ended.
    store.OnOutsideProductGotClicked = [&](std::string id) { clicked.push_back(id); };
    Tap(chest.GetObject());
    // Packs and charms report through the same callback, and the id alone tells them apart.
    Tap(store.luckyCharmsProduct->GetObject());
    EXPECT_EQ(clicked, (std::vector<std::string>{"resource_2", "charms_1"}));

    store.CleanProducts();
    // The cursor is the index of the last view filled. It is -1 when none is, and the number of
    // views less one when all are taken.
    EXPECT_EQ(store.resourceProductsCursor, -1);
    EXPECT_EQ(ShownPacks(store), std::vector<std::string>{});
    EXPECT_FALSE(store.luckyCharmsProduct->GetObject().IsActive());
    store.PupulateResourceProduct("resource_3", "$9.99", 15000, "coin", "A Hoard", false, 0);
    // The two packs from before the cleaning must stay hidden, so the new one stands alone.
    EXPECT_EQ(ShownPacks(store), std::vector<std::string>{"resource_3"});
}

TEST_F(StoreWindowsTest, AProductWithoutPictureAmountOrTagAndOneTooManyAreFilledSafely) {
    Ui::UIStoreWindow& store = Store();
    // The charms' view has none of the three.
    store.luckyCharmsProduct->SetSprite("coin");
    // These calls have no expectation of their own: a view without a picture, an amount or a tag
    // has to let them pass without failing.
    store.luckyCharmsProduct->SetMonPackAmount(10);
    store.luckyCharmsProduct->SetPercentTag(true, 20);
    // The number of packs is read from the window, so the loop takes up every view however many
    // the template has, and the call after it is one too many.
    for (int pack = 0; pack < Count(store.resourceProducts); ++pack) {
        store.PupulateResourceProduct(fmt::format("resource_{}", pack), "$1", 100, "coin", "Pack", false, 0);
    }
    store.PupulateResourceProduct("resource_more", "$1", 100, "coin", "Pack", false, 0);
    // The surplus pack is dropped with one logged error, and the cursor stays on the last view
    // instead of running past the list.
    EXPECT_EQ(log.TakeErrors("No resource product view is left for resource_more"), 1);
    EXPECT_EQ(store.resourceProductsCursor, Count(store.resourceProducts) - 1);

    int closes = 0;
    store.OnOutsideButtonCloseClicked = [&] { ++closes; };
    Tap(*store.GetObject().FindChild("Frame/Close"));
    EXPECT_EQ(closes, 1);
}

TEST_F(StoreWindowsTest, TheUpgradeWindowShowsTheNextLevelAndTellsWhichGoodWasTapped) {
    Ui::UIShopUpgradeWindow& upgrade = Upgrade();
    // The three flags at the end say which of money, koku and scroll is already met, in that
    // order: false, true, true leaves the money's check mark off and shows the other two.
    upgrade.ConfigureWindow(
        {.Title = "Master Smith", .Dialog = "Rice, and a scroll.", .Price = 2500, .Koku = 3, .Item = 1}, "bust", 2,
        "War Scroll", false, true, true);
    EXPECT_EQ(upgrade.vendorTitle->text, "Master Smith");
    EXPECT_EQ(upgrade.vendorButton->spriteName, "bust");
    EXPECT_EQ(upgrade.vendorLevelLabel->text, "2");
    EXPECT_EQ(upgrade.upgradeDialog->text, "Rice, and a scroll.");
    EXPECT_EQ(upgrade.monQuantity->text, "2500");
    EXPECT_EQ(upgrade.kokuQuantity->text, "3");
    EXPECT_EQ(upgrade.scrollQuantity->text, "1");
    EXPECT_EQ(upgrade.scrollName->text, "War Scroll");
    EXPECT_FALSE(upgrade.monCheck->IsActive());
    EXPECT_TRUE(upgrade.kokuCheck->IsActive());
    EXPECT_TRUE(upgrade.scrollCheck->IsActive());

    // Fewer goods than previews leave the last one empty.
    upgrade.SetItems(
        {ItemsManager::instance->InstantiateItem("W_Katana"), ItemsManager::instance->InstantiateItem("C_Onigiri")});
    // There are three previews whatever number of goods is passed. Two goods fill indices 0 and 1,
    // and index 2 falls back to the empty picture.
    ASSERT_EQ(upgrade.items.size(), 3u);
    EXPECT_EQ(upgrade.items[0]->spriteName, "katana");
    EXPECT_EQ(upgrade.items[1]->spriteName, "onigiri");
    EXPECT_EQ(upgrade.items[2]->spriteName, "GUI_Item_None");
    EXPECT_TRUE(upgrade.items[2]->atlas.Contains("GUI_inventory_none"));

    // The colour is copied before the button is disabled, so it can prove that enabling restores
    // the sprite's own colour.
    const Color normal = upgrade.yesButtonSprite->color;
    upgrade.DisableYesButton();
    EXPECT_FALSE(upgrade.yesButton->IsEnabled());
    EXPECT_EQ(upgrade.yesButtonLabel->color, upgrade.yesButtonDisableColor);
    upgrade.EnableYesButton();
    EXPECT_EQ(upgrade.yesButtonSprite->color, normal);
    EXPECT_EQ(upgrade.yesButtonLabel->color, upgrade.yesButtonLabelEnableColor);

    std::vector<int> tapped;
    int yes = 0;
    upgrade.OnOutsideItemClick = [&](int index) { tapped.push_back(index); };
    upgrade.OnOutsideYesButtonClick = [&] { ++yes; };
    Tap(*upgrade.GetObject().FindChild("Item1"));
    // Index 2 got no good above, yet a tap on it is still reported, so whoever handles the
    // callback must allow for an index without an item.
    Tap(*upgrade.GetObject().FindChild("Item2"));
    Tap(upgrade.yesButton->GetObject());
    EXPECT_EQ(tapped, (std::vector{1, 2}));
    EXPECT_EQ(yes, 1);
}

/// With KAVRELON_TOUR naming a folder, pictures of both windows there, full and empty, at 4:3 and at 21:9.
class StorePictures : public StoreWindowsTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        folder = std::getenv("KAVRELON_TOUR");
        // Skipping in SetUp keeps the test body from running, so Shoot is not reached with a null
        // folder.
        if (!folder) GTEST_SKIP() << "KAVRELON_TOUR names no folder";
        world.Get<ScreenState>().width = GetParam().first;
        world.Get<ScreenState>().height = GetParam().second;
        // The base setup comes after the size, so that the windows are loaded for the screen they
        // will be pictured on.
        StoreWindowsTest::SetUp();
        world.RunFor(0.5s);  // the scene's fade from black
    }
    // Names the file after the subject and the screen, for instance "Store-full-1680x720.png", so
    // the two shapes do not overwrite each other's pictures.
    void Shoot(std::string_view what) {
        world.RunFrames(2);
        world.RequestScreenshot(fmt::format("{}/{}-{}x{}.png", folder, what, GetParam().first, GetParam().second));
        // A frame follows the request so that the picture is taken before the test changes the
        // window again.
        world.RunFrames();
    }

    // Points into the environment, so it is not to be freed. It stays null when the variable is
    // not set.
    const char* folder = nullptr;
};

TEST_P(StorePictures, FullAndEmpty) {
    Ui::UIStoreWindow& store = Store();
    Shoot("Store-empty");
    store.UpdateMoney(12500);
    store.PupulateResourceProduct("resource_1", "$0.99", 1000, "coin", "A Purse", false, 0);
    store.PupulateResourceProduct("resource_2", "$4.99", 6000, "coin", "A Chest", true, 15);
    store.PupulateResourceProduct("resource_3", "$9.99", 15000, "coin", "A Hoard", true, 30);
    store.PupulateResourceProduct("resource_4", "$19.99", 40000, "coin", "A Treasury", true, 50);
    store.PopulateLuckyCharmsProduct("charms_1", "$1.99", "Five Lucky Charms");
    Shoot("Store-full");
    store.SetActiveCheckingNetworkConnection(true);
    Shoot("Store-checking");
    // The store is closed first so that the upgrade window is pictured without it.
    Ui::UIManager::instance->CloseWindow(UIEnumIdentifier::UIStoreWindow);

    Ui::UIShopUpgradeWindow& upgrade = Upgrade();
    Shoot("ShopUpgrade-empty");
    // The long dialogue shows how the text wraps, and the flags mark money and scroll as met but
    // not the koku.
    upgrade.ConfigureWindow({.Title = "Master Smith",
                             .Dialog = "Bring me rice for my family and a scroll of the old forges, and I will make "
                                       "you blades worth the name.",
                             .Price = 2500,
                             .Koku = 3,
                             .Item = 1},
                            "bust", 2, "War Scroll", true, false, true);
    upgrade.SetItems({ItemsManager::instance->InstantiateItem("W_Nodachi"),
                      ItemsManager::instance->InstantiateItem("H_Jingasa"),
                      ItemsManager::instance->InstantiateItem("A_Sode")});
    upgrade.DisableYesButton();
    Shoot("ShopUpgrade-full");
}

// 1024x768 is 4:3 and 1680x720 is 21:9.
INSTANTIATE_TEST_SUITE_P(Shapes, StorePictures, testing::Values(std::pair{1024, 768}, std::pair{1680, 720}),
                         [](const auto& shape) {
                             // Test names may hold only letters, digits and underscores, and each
                             // must differ. The two sizes give W1024x768 and W1680x720.
                             return fmt::format("W{}x{}", shape.param.first, shape.param.second);
                         });

}  // namespace
