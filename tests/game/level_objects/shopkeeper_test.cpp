// A vendor of the castle and his shop: what the hero buys, sells and has mended there, the vendor's levels, and the
// HUD's row that brings the hero to him.

#include "game/level_objects/smart_objects/shopkeeper.h"

#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/core/pause_manager.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/items/trader.h"
#include "game/items/vendors_manager.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/level_objects/smart_objects/vendors_fast_travel_component.h"
#include "game/persistence/persistence_manager.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/hud/ui_hud_window.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/shop/ui_shop_quantity_pop_up.h"
#include "game/ui/windows/shop/ui_shop_slot_views.h"
#include "game/ui/windows/shop/ui_shop_window.h"
#include "support/fighters_field.h"
#include "support/hud_shots.h"
#include "support/world_test.h"

namespace {

using SmartObjects::Shopkeeper;
using SmartObjects::SmartObject;
using State = Ui::ShopState;

/// The level's managers, and the hero with the kit of a new game among a smith with levels, who deals in arms and
/// tools, a merchant without, who deals in food, drink and aid, and the store.
std::string Scene(std::string_view place) {
    // The place is the one part that varies: flat ground for the tests, a courtyard with a camera
    // for the pictures. The order of the three vendors matters, since a test expects the list of
    // shopkeepers to follow it. The AutoSave object writes the game when a visit to a shopkeeper
    // ends.
    return fmt::format(R"(
    <Object template="managers/level"/>{}
    <Object name="AutoSave"><AutoSave whenShopkeeperInteractionEnded="true"/></Object>
    <Object name="Hero" template="characters/hero" position="0 0 -6"/>
    <Object name="Smith" template="characters/vendor" position="0 0 4" rotation="0 180 0" kind="Smith" levels="true"
            vendorName="Genzo" trades="Melee, Armor, Helm, Tool, Ration, Ingot"/>
    <Object name="Merchant" template="characters/vendor" position="6 0 4" rotation="0 180 0" kind="Merchant"
            vendorName="Oume" trades="Food, Drink, Aid, Arrow">
      <InventoryInitializer backpackItems="C_Onigiri, C_Sake"/>
    </Object>
    <Object name="Store" template="characters/vendor" position="-6 0 4" rotation="0 180 0" kind="IAP"/>
    <Object name="FastTravel">
      <VendorsFastTravelComponent smith="/Smith" merchant="/Merchant" IAP="/Store"/>
    </Object>)",
                       place);
}

// The static helpers look their objects up by name at each call, so they hold no reference that a
// second Load could leave behind. The hero's three members are kept, and Load fetches them anew.
class ShopkeeperTest : public WorldTest {
protected:
    void SetUp() override { Load(); }

    // Two frames run before the hero is fetched, so that the managers and vendors have started. A
    // test may call this again after changing the save, to see what the vendors make of it.
    void Load(std::string_view place = FLAT_GROUND) {
        world.LoadObjects(Scene(place));
        world.RunFrames(2);
        hero = PlayerComponent::instance;
        heroTrader = hero->GetComponent<Trader>();
        heroEquipment = hero->GetComponent<EquipmentManager>();
    }

    static Shopkeeper& Vendor(std::string_view name = "Smith") { return ComponentAt<Shopkeeper>(name); }
    static SmartObject& Stall(std::string_view name = "Smith") { return ComponentAt<SmartObject>(name); }
    static Trader& VendorTrader(std::string_view name = "Smith") { return ComponentAt<Trader>(name); }
    static Ui::UIShopWindow& Window() { return ComponentAt<Ui::UIShopWindow>("Managers/UI/Shop"); }
    static bool ShopOpen() { return ObjectAt("Managers/UI/Shop").IsActive(); }
    static bool HudOpen() { return ObjectAt("Managers/UI/Hud").IsActive(); }
    /// What the list shows, by the desk index of each entry.
    static std::vector<int> Listed() {
        // The list keeps views that are switched off when there are fewer goods than views, so
        // those are passed over. What is gathered is the desk index, which need not be the place
        // in the list.
        std::vector<int> slots;
        for (const Ref<UIShopDragAndDropItem>& slot : Window().itemSlots) {
            if (slot->GetObject().IsActive()) slots.push_back(slot->slot);
        }
        return slots;
    }
    static std::string Notice() { return ComponentAt<Label>("Managers/UI/Notify/Center/Frame/Text").text; }

    /// By the HUD's row, as a player would reach him from anywhere in the castle.
    void Visit(std::string_view name = "Smith") {
        // The hero is put before the vendor at once, but the shop opens a frame later, hence the
        // two frames. A name other than these three presses nothing and fails the check below,
        // which leaves this helper but not the test that called it.
        if (name == "Smith") ComponentAt<VendorsFastTravelComponent>("FastTravel").OnSmithButtonClick();
        if (name == "Merchant") ComponentAt<VendorsFastTravelComponent>("FastTravel").OnMerchantButtonClick();
        if (name == "Store") ComponentAt<VendorsFastTravelComponent>("FastTravel").OnIAPVendorButtonClick();
        world.RunFrames(2);
        ASSERT_TRUE(ShopOpen());
    }

    // A desk may have empty slots, so each is tested for null before its item is read. The result
    // is the index that the buy, sell and repair handlers take; look it up again after a trade
    // instead of keeping it.
    static int IndexIn(const std::vector<Ref<Item>>& desk, std::string_view id) {
        for (int slot = 0; slot < Count(desk); ++slot) {
            if (desk[slot] && desk[slot]->itemData->id == id) return slot;
        }
        return -1;
    }
    Ref<Item> Give(std::string_view id, int quantity = 1) const {
        const Ref<Item> item = ItemsManager::instance->InstantiateItem(id);
        // The quantity is set on the new item before it is packed, so the backpack receives the
        // whole stack at once.
        item->itemData->quantity = quantity;
        hero->GetComponent<Backpack>()->Pack(item);
        return item;
    }
    int Held(std::string_view id) const {
        int count = 0;
        // One item may be a stack, so the quantities are added up: two stacks of 3 and 2 count as
        // 5, not 2.
        for (const Ref<Item>& item : heroEquipment->TryGetAllItemsById(id)) count += item->itemData->quantity;
        return count;
    }

    Ref<PlayerComponent> hero;
    Ref<Trader> heroTrader;
    Ref<EquipmentManager> heroEquipment;
};

TEST_F(ShopkeeperTest, TheShopOpensOnArrivalInPlaceOfTheHudAndClosesBackToItWithTheInteractionEnded) {
    // ElementsAre checks the order as well as the members, and the order is that of the scene's
    // text.
    EXPECT_THAT(Shopkeeper::listOfAllCurrentShopkeepers,
                testing::ElementsAre(Ref<Shopkeeper>(Vendor("Smith")), Ref<Shopkeeper>(Vendor("Merchant")),
                                     Ref<Shopkeeper>(Vendor("Store"))));
    Visit();
    EXPECT_TRUE(Stall().IsInteracting());
    EXPECT_FALSE(HudOpen());
    EXPECT_TRUE(PauseManager::instance->isShopWindowOpen);
    EXPECT_EQ(Window().CurrentState(), State::Buy);

    const std::string save = Files::InSaveFolder("StateData.xml");
    // Any earlier save is removed first, so a file found after the shop closes can have come from
    // nothing but the end of this visit.
    Files::Delete(save);
    Window().OnShopWindowCloseButtonClick();
    EXPECT_FALSE(ShopOpen());
    EXPECT_TRUE(HudOpen());
    EXPECT_FALSE(PauseManager::instance->isShopWindowOpen);
    EXPECT_FALSE(Stall().IsInteracting());
    EXPECT_TRUE(Files::Exists(save));  // the automatic save heard the end

    // The store's closing may reach the shop again after its button: nothing happens a second time.
    int ends = 0;
    // The listener is added after the first close, so it would count a second end and not the one
    // that has already happened.
    Stall().OnEndInteraction.Add(&Stall(), [&] { ++ends; });
    Vendor().CloseShopWindow();
    Vendor().CloseIapWindow();
    EXPECT_EQ(ends, 0);

    // Nor does the back key reach him any more, but the pause window.
    input.Press(Key::Escape);
    EXPECT_FALSE(ShopOpen());
}

TEST_F(ShopkeeperTest, TheStoreOpensOnItsTabAndItsClosingClosesTheShop) {
    Visit("Store");
    EXPECT_EQ(Window().CurrentState(), State::InApp);
    // For the store's own keeper the in-app tab is the whole shop, so closing it ends the visit
    // too.
    Vendor("Store").OnIapStoreWindowClose();
    EXPECT_FALSE(ShopOpen());
    EXPECT_FALSE(Stall("Store").IsInteracting());

    // Elsewhere the store's closing only leaves its tab.
    Visit("Merchant");
    Window().OnResourcesMenuButtonClick();
    ASSERT_EQ(Window().CurrentState(), State::InApp);
    // A failed connection takes the hero back to the merchant's goods, since this vendor has more
    // to offer than the in-app tab.
    Vendor("Merchant").OnInAppConnectionProblem();
    EXPECT_EQ(Window().CurrentState(), State::Buy);
    EXPECT_TRUE(ShopOpen());
}

TEST_F(ShopkeeperTest, ASingleItemIsBoughtAtOnceAndAStackThroughThePopUpForPartOfIt) {
    hero->SetMon(1000);
    Visit("Merchant");
    Trader& merchant = VendorTrader("Merchant");
    const int sake = IndexIn(merchant.negotiableDesk, "C_Sake");
    // A missing item would give -1, so the test stops here instead of passing that on as a slot.
    ASSERT_GE(sake, 0);
    Vendor("Merchant").OnBuyButtonClick(sake);
    EXPECT_EQ(Held("C_Sake"), 1);
    EXPECT_EQ(hero->GetMon(), 1000 - 25);
    EXPECT_EQ(Window().CurrentState(), State::Buy);

    const Ref<Item> rice = merchant.negotiableDesk[IndexIn(merchant.negotiableDesk, "C_Onigiri")];
    // The vendor's own item is made a stack of 5 by hand, and the desks are refreshed so that the
    // shop works from the new quantity.
    rice->itemData->quantity = 5;
    Vendor("Merchant").RefreshNegotiableDesks();
    const int before = Held("C_Onigiri");
    Vendor("Merchant").OnBuyButtonClick(IndexIn(merchant.negotiableDesk, "C_Onigiri"));
    EXPECT_TRUE(Window().quantityPopUp->GetObject().IsActive());
    // Clicking a stack just opens the pop-up; nothing changes hands until a quantity is confirmed.
    EXPECT_EQ(Held("C_Onigiri"), before);
    Window().OnQuantityPopUpBuyButtonClicked(2);
    EXPECT_FALSE(Window().quantityPopUp->GetObject().IsActive());
    EXPECT_EQ(Held("C_Onigiri"), before + 2);
    EXPECT_EQ(rice->itemData->quantity, 3);
    // The sake cost 25, and two of the rice at 10 each cost 20, which leaves 955.
    EXPECT_EQ(hero->GetMon(), 1000 - 25 - 20);

    // The back key puts the pop-up away first, and the shop stays open.
    Vendor("Merchant").OnBuyButtonClick(IndexIn(merchant.negotiableDesk, "C_Onigiri"));
    input.Press(Key::Escape);
    EXPECT_FALSE(Window().quantityPopUp->GetObject().IsActive());
    EXPECT_TRUE(ShopOpen());
    // The pop-up was dismissed without a purchase, so the vendor still has the 3 left from the
    // stack of 5.
    EXPECT_EQ(rice->itemData->quantity, 3);
}

TEST_F(ShopkeeperTest, SellingOneItemStaysOnSellAndSellingFromAStackReturnsToBuy) {
    Visit("Merchant");
    const int mon = hero->GetMon();
    Window().OnSellMenuButtonClick();
    Give("C_Sake");
    // The item was given after the Sell tab was opened, so the desks are refreshed before its
    // index is looked up.
    Vendor("Merchant").RefreshNegotiableDesks();
    Vendor("Merchant").OnSellButtonclick(IndexIn(heroTrader->negotiableDesk, "C_Sake"));
    EXPECT_EQ(Window().CurrentState(), State::Sell);
    // A quarter of 25 is 6.25, and the purse gains 6.
    EXPECT_EQ(hero->GetMon(), mon + 6);  // a quarter of 25
    EXPECT_EQ(Held("C_Sake"), 0);

    const int tea = Held("C_Green_Tea");
    // The pop-up appears for a stack, so the kit has to hold more than one tea for this half of
    // the test.
    ASSERT_GT(tea, 1);
    Vendor("Merchant").OnSellButtonclick(IndexIn(heroTrader->negotiableDesk, "C_Green_Tea"));
    // The pop-up's one confirming handler serves sales as well as purchases, whatever its name
    // says.
    Window().OnQuantityPopUpBuyButtonClicked(1);
    EXPECT_EQ(Window().CurrentState(), State::Buy);
    EXPECT_EQ(Held("C_Green_Tea"), tea - 1);
    // The 6 from the sake is still in the purse, and one tea adds 2.
    EXPECT_EQ(hero->GetMon(), mon + 6 + 2);
}

TEST_F(ShopkeeperTest, RepairListsOnlyTheWornAndMendsTheOneChosen) {
    Visit();
    const Ref<Item> katana = heroEquipment->TryGetItemById("W_Katana");
    const Ref<Item> naginata = heroEquipment->TryGetItemById("W_Naginata");  // a quarter worn in a new game
    // A second worn weapon is needed, so that mending one can be seen to leave the other alone.
    katana->attritionData->SetCurrentDurability(0);
    ASSERT_TRUE(katana->IsBroken());
    Window().OnRepairMenuButtonClick();
    Vendor().RefreshNegotiableDesks();
    const int mon = hero->GetMon();
    // The index is into the hero's desk and not the vendor's, since the goods being mended are his
    // own.
    Vendor().OnRepairButtonClick(IndexIn(heroTrader->negotiableDesk, "W_Naginata"));
    EXPECT_FLOAT_EQ(naginata->attritionData->GetCurrentDurability(), naginata->attritionData->durability);
    EXPECT_TRUE(katana->IsBroken());
    // The price follows the wear: a quarter of the durability is gone, so a quarter of the full
    // 320 is asked, which is 80.
    EXPECT_EQ(hero->GetMon(), mon - 80);  // a quarter of 320
    EXPECT_EQ(Window().CurrentState(), State::Repair);
}

TEST_F(ShopkeeperTest, TheBackKeyReturnsToBuyWithItsListAndClosesFromBuy) {
    Visit();
    const std::vector<int> goods = Listed();
    Window().OnSellMenuButtonClick();
    ASSERT_EQ(Window().CurrentState(), State::Sell);
    // If both tabs listed the same indices, the comparison after the back key would prove nothing,
    // so they are first shown to differ.
    ASSERT_NE(Listed(), goods);
    input.Press(Key::Escape);
    EXPECT_EQ(Window().CurrentState(), State::Buy);
    EXPECT_TRUE(ShopOpen());
    EXPECT_EQ(Listed(), goods);  // his goods again, not the hero's under the Buy tab
    // The first press went back to Buy; from there the next one closes the shop.
    input.Press(Key::Escape);
    EXPECT_FALSE(ShopOpen());
    EXPECT_TRUE(HudOpen());
}

TEST_F(ShopkeeperTest, AnUpgradeNeedsEverythingItCostsThenTakesItSavesAndStocksTheNewLevel) {
    hero->SetMon(1000);
    Visit();
    Window().OnUpgradeMenuButtonClick();
    EXPECT_EQ(Window().CurrentState(), State::Upgrade);
    EXPECT_FALSE(Window().upgradeYesButton->IsEnabled());  // two iron ingots wanted, none held

    Give("R_Iron_Ingot", 2);
    // The costs are weighed when the tab is opened, so it is opened again after the ingots are
    // given.
    Window().OnUpgradeMenuButtonClick();
    EXPECT_TRUE(Window().upgradeYesButton->IsEnabled());
    const int mon = hero->GetMon();
    // The kit of a new game holds the one bushel that this level costs, so just the ingots had to
    // be given.
    ASSERT_EQ(Held("C_Rice_Bushel"), 1);
    Window().OnUpgradeYesButtonClick();
    EXPECT_EQ(VendorsManager::instance->GetVendorLevel(SmartObjects::ShopkeeperType::Smith), 1);
    EXPECT_EQ(hero->GetMon(), mon - 600);
    // The label is checked apart from the purse itself: 1000 less 600 has to be on show without
    // the tab being opened again.
    EXPECT_EQ(Window().playerMon->text, "400") << "the purse shows what is left";
    EXPECT_EQ(Held("C_Rice_Bushel"), 0);
    EXPECT_EQ(Held("R_Iron_Ingot"), 0);
    EXPECT_GE(IndexIn(VendorTrader().negotiableDesk, "W_Katana_sup"), 0);  // the sword smith's goods
    EXPECT_EQ(Notice(), "Thank you! Now check out my new items for sale!");
    // The state is read back from the save and not from the managers, which shows that the upgrade
    // itself wrote it, with the shop still open.
    const PersistenceStateData saved = PersistenceManager::instance->SilentlyLoadStateData();
    // A level is kept as text beside the vendor's id, so the comparison is with "1" and not a
    // number.
    EXPECT_EQ(saved.vendorsLevelData.front(), (StringDictionary{{"Id", "Smith"}, {"Level", "1"}}));
    EXPECT_EQ(saved.mon, hero->GetMon());

    // Two koku for the top, with one: the Yes stays off. Then the top: no more upgrade, and back to his goods.
    Give("R_Iron_Ingot", 5);
    Give("C_Rice_Bushel");
    // There is now money enough, so the missing second bushel is what holds the upgrade back.
    hero->SetMon(5000);
    Window().OnUpgradeMenuButtonClick();
    EXPECT_FALSE(Window().upgradeYesButton->IsEnabled());
    Give("C_Rice_Bushel");
    Window().OnUpgradeMenuButtonClick();
    ASSERT_TRUE(Window().upgradeYesButton->IsEnabled());
    Window().OnUpgradeYesButtonClick();
    EXPECT_EQ(VendorsManager::instance->GetVendorLevel(SmartObjects::ShopkeeperType::Smith), 2);
    EXPECT_EQ(Window().CurrentState(), State::Buy);
    // Level 2 is the smith's last, so the way to the Upgrade tab is taken away along with the tab.
    EXPECT_FALSE(Window().upgradeButtonContainer->IsActive());
    EXPECT_EQ(Held("C_Rice_Bushel"), 0);
}

TEST_F(ShopkeeperTest, AVendorWithLevelsStocksTheGoodsOfHisSavedLevel) {
    // The record is read, changed in one field and written back, so the rest of the save stays as
    // it was.
    PersistenceStateData record = PersistenceManager::instance->SilentlyLoadStateData();
    record.vendorsLevelData = {{{"Id", "Smith"}, {"Level", "2"}}};
    PersistenceManager::instance->SilentlySaveStateData(record);
    // The scene is loaded again because the smith has already stocked his desk for the level he
    // had before.
    Load();
    EXPECT_GE(IndexIn(VendorTrader().negotiableDesk, "W_Nodachi"), 0);
    EXPECT_GE(IndexIn(VendorTrader().negotiableDesk, "H_Kabuto"), 0);
    Visit();
    // The saved level is his highest, so no upgrade is offered, just as after buying it in the
    // shop.
    EXPECT_FALSE(Window().upgradeButtonContainer->IsActive());
}

TEST_F(ShopkeeperTest, TheHudRowShowsTheCastlesVendorsAndPutsTheHeroBeforeTheOneChosen) {
    const Ui::UIHudWindow& hud = *HudManager::instance->Window();
    EXPECT_TRUE(hud.zudVendorsContainer->IsActive());
    EXPECT_TRUE(hud.smithButton->IsActive());
    EXPECT_TRUE(hud.merchantButton->IsActive());
    EXPECT_TRUE(hud.worldMapButton->IsActive());
    // The scene has no priest and no knave, so their buttons stay hidden, while the three vendors
    // it does have are shown.
    EXPECT_FALSE(hud.priestButton->IsActive());
    EXPECT_TRUE(hud.iapVendorButton->IsActive());
    EXPECT_FALSE(hud.knaveButton->IsActive());

    // Walking away elsewhere, he is put before the merchant at once, and the shop opens a frame later.
    hero->GetComponent<PlayerController>()->SetNavAgentDestination({10, 0, -10});
    // He is well on his way when the button is pressed, so the move has to overrule a walk that is
    // still going on.
    world.RunFor(0.3s);
    ComponentAt<VendorsFastTravelComponent>("FastTravel").OnMerchantButtonClick();
    // The merchant stands at z = 4 and faces the hero's side, so this place is 1.7 units in front
    // of him. It is checked before a frame has run.
    EXPECT_TRUE(IsNear(hero->GetTransform().Position(), {6, 0, 2.3f}, 0.15f));
    EXPECT_EQ(hero->GetComponent<SmartObjects::SmartObjectsInteractor>()->SmartObjectToInteract(),
              Ref<SmartObject>(Stall("Merchant")));
    world.RunFrames(2);
    EXPECT_TRUE(Stall("Merchant").IsInteracting());

    // A vendor who is busy is not named again, though the hero is moved.
    ComponentAt<VendorsFastTravelComponent>("FastTravel").OnMerchantButtonClick();
    // Naming him again would start a second visit on top of the one under way, so the interactor
    // is left with nobody.
    EXPECT_FALSE(hero->GetComponent<SmartObjects::SmartObjectsInteractor>()->SmartObjectToInteract());
}

/// With KAVRELON_HUD_SHOTS naming a folder, they leave pictures there of the castle's vendor row on the HUD, and of a
/// vendor's shop and upgrade as he fills them, at 4:3 and 21:9.
class VendorPictures : public ShopkeeperTest {
protected:
    // Left empty on purpose: Take loads the scene itself, after the picture size has been set and
    // with a place of its own.
    void SetUp() override {}

    void Take(std::string_view name, int width, int height) {
        if (!HudShots::Wanted()) GTEST_SKIP() << "KAVRELON_HUD_SHOTS names no folder";
        // The shots are set up before the scene is loaded, so the windows are laid out at the size
        // of the pictures from the start.
        HudShots shots(world, fmt::format("Vendors-{}", name), width, height);
        Load(R"(<Object template="places/courtyard"/>
                <Object template="managers/game_camera" position="0 3.2 -11" rotation="15 0 0"/>
                <Object template="managers/touch_input"/>)");
        world.RunFor(0.6s);  // the scene's fade from black
        const auto shoot = [&](std::string_view what) {
            // Two frames let the last change reach the screen before the picture is taken.
            world.RunFrames(2);
            shots.Shoot(what);
        };
        shoot("row");
        HudManager& hud = *HudManager::instance;
        // The scene has no cook, priest or knave, so their buttons are switched on by hand to show
        // the row at its fullest.
        hud.SetCookButtonActive(true);
        hud.SetPriestButtonActive(true);
        hud.SetKnaveButtonActive(true);
        shoot("row-full");
        Visit();
        shoot("shop");
        // One ingot of the two wanted, so the picture shows the upgrade with a cost that is partly
        // met.
        Give("R_Iron_Ingot", 1);
        Window().OnUpgradeMenuButtonClick();
        shoot("upgrade");
    }
};

TEST_F(VendorPictures, Narrow) {
    Take("4x3", 960, 720);
}

TEST_F(VendorPictures, Wide) {
    // 1680 by 720 is 7 to 3, the same as 21 to 9.
    Take("21x9", 1680, 720);
}

}  // namespace
