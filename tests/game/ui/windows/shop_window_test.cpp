/*
 * Plays the vendor's part for the shop window: a test fills the desks of two traders, Open() hands
 * the window its kind, traders, state, money and prices, and the test then taps or calls the click
 * handlers and reads labels, active flags and raised events. An item is known throughout by its
 * place in the whole desk, empty places included, so filtering or grouping the list never
 * renumbers it. Prices run parallel to the desks, which is why the desks are filled before Open().
 * The last tests measure the layout at several screen shapes and save pictures of the tabs.
 */
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_box.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/items/player_sheet_manager.h"
#include "game/items/trader.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/shop/ui_shop_quantity_pop_up.h"
#include "game/ui/windows/shop/ui_shop_slot_views.h"
#include "game/ui/windows/shop/ui_shop_window.h"
#include "support/world_test.h"

namespace {

using Ui::ShopState;
using Ui::UIShopWindow;
using Categorie = ItemsManager::ItemCategorieEnum;
using Kind = SmartObjects::ShopkeeperType;

/// The item catalogue, the shop window as the levels list it, and two traders whose desks the test fills.
class ShopWindowTest : public WorldTest {
protected:
    // The item manager belongs to the scene because Make() reaches it through its static instance.
    // The window is only registered here; ShowWindow in Open() brings it up.
    void SetUp() override {
        world.LoadObjects(R"(
            <Object name="Managers"><Object template="managers/items"/></Object>
            <Object name="Player"><Trader/></Object>
            <Object name="Vendor"><Trader/></Object>
            <Object name="UI" template="ui/registry">
              <UIManager itemAtlas="items">
                <listOfWindowsAsTemplates>
                  <Window id="UIShopWindow" theWindowObject="@ui/windows/shop"/>
                </listOfWindowsAsTemplates>
              </UIManager>
            </Object>)");
        world.RunFrames(2);
        player = ObjectAt("Player").GetComponent<Trader>();
        vendor = ObjectAt("Vendor").GetComponent<Trader>();
    }

    /// Empty for an empty id; a durability below full wears it.
    static Ref<Item> Make(std::string_view id, std::optional<float> durability = {}) {
        if (id.empty()) return {};
        const Ref<Item> item = ItemsManager::instance->InstantiateItem(id);
        // A durability may be given only for an item that carries attrition data.
        if (durability) item->attritionData->SetCurrentDurability(*durability);
        return item;
    }
    // An empty id still takes a place, as a null entry, so the indexes after it hold.
    // Desk({"W_Katana", "", "W_Yari"}) puts the spear at 2.
    static std::vector<Ref<Item>> Desk(std::initializer_list<std::string_view> ids) {
        std::vector<Ref<Item>> desk;
        for (const std::string_view id : ids) desk.push_back(Make(id));
        return desk;
    }
    /// As the vendor opens it: a price for each entry of the desks, counting from 100 on his side and from 10 on the
    /// player's.
    UIShopWindow& Open(Kind kind = Kind::Smith) {
        window = Ui::UIManager::instance->ShowWindow<UIShopWindow>(Ui::UIEnumIdentifier::UIShopWindow);
        window->SetShopkeeperType(kind, ItemsManager::instance->GetShopkeeperItemsCategoriesData(kind));
        window->SetShopkeeperAndInteractor(player, vendor);
        window->SetShopState(ShopState::Buy);
        window->UpdateShopkeeperAndInteractorMoney("bust", 1234567);
        // Comes last, since it ends in UpdateShop, which needs the kind, the traders and the state
        // already set.
        Reprice();
        return *window;
    }
    // Builds three price lists, each as long as the desk it belongs to. The vendor's place i costs
    // 1000 + 100 * i, so place 3 costs 1300; the player's place 2 sells for 12 and is repaired for
    // 5 + 2 = 7.
    void Reprice() {
        std::vector<int> selling, buying, repairs;
        for (int i = 0; i < Count(player->negotiableDesk); ++i) {
            selling.push_back(10 + i);
            // An empty place still gets an entry, of 0, so that the repair prices stay in step
            // with the desk.
            repairs.push_back(player->negotiableDesk[i] ? 5 + i : 0);
        }
        for (int i = 0; i < Count(vendor->negotiableDesk); ++i) buying.push_back(1000 + 100 * i);
        // The prices go in before UpdateShop, so that the redraw shows the new ones.
        window->UpdatePrices(selling, buying, repairs);
        window->UpdateShop();
        world.RunFrames(2);
    }

    /// The slots and cards that show, by their desk index.
    std::vector<int> Listed() const {
        std::vector<int> slots;
        for (const Ref<UIShopDragAndDropItem>& slot : window->itemSlots) {
            // The window keeps unused slots in its list as inactive objects, which must not count
            // as listed.
            if (slot->GetObject().IsActive()) slots.push_back(slot->slot);
        }
        return slots;
    }
    std::vector<int> Showcased() const {
        std::vector<int> cards;
        for (const Ref<Ui::UIShopShowcaseItem>& card : window->showcaseItemSlots) {
            if (card->GetObject().IsActive()) cards.push_back(card->slot);
        }
        return cards;
    }
    // Asks the whole hierarchy, so a detail under a hidden parent counts as hidden too.
    bool DetailShows() const { return window->catalogContainer->IsActiveInHierarchy(); }
    // Searches by desk index and not by position in the list: with places 0, 3 and 5 listed,
    // SlotOf(3) is the second slot. The result is empty when no active slot has the index, so
    // callers that dereference it must ask for a listed one.
    Ref<UIShopDragAndDropItem> SlotOf(int index) const {
        for (const Ref<UIShopDragAndDropItem>& slot : window->itemSlots) {
            if (slot->GetObject().IsActive() && slot->slot == index) return slot;
        }
        return {};
    }
    // Sends a real tap to the middle of the object's touch box, so whatever lies on top there
    // receives it first. Calling a handler directly would skip that. The object must have a
    // TouchBox.
    void Tap(const SceneObject& object) {
        input.Tap(object.GetComponent<TouchBox>()->ScreenRect().Center());
        world.RunFrames(2);
    }

    Ref<Trader> player;
    Ref<Trader> vendor;
    Ref<UIShopWindow> window;
};

TEST_F(ShopWindowTest, ListsEachKindOnceByItsFirstEntryAndShowcasesTheFirstThree) {
    // Katanas lie at 0, 2 and 4 and fold into the slot of 0, while the empty places 1 and 8 get no
    // slot. That leaves 0, 3, 5, 6 and 7, of which the first three also fill the showcase.
    vendor->negotiableDesk =
        Desk({"W_Katana", "", "W_Katana", "W_Wakizashi", "W_Katana", "W_Tanto", "C_Onigiri", "W_Yari", ""});
    Open();
    EXPECT_EQ(Listed(), (std::vector<int>{0, 3, 5, 6, 7}));
    EXPECT_EQ(Showcased(), (std::vector<int>{0, 3, 5}));
    // The second card stands for desk place 3, hence 1000 + 100 * 3, written with a thousands
    // separator.
    EXPECT_EQ(window->showcaseItemSlots[1]->priceLabel->text, "1,300");
    EXPECT_EQ(window->playerMon->text, "1,234,567");
    EXPECT_EQ(window->CatalogItemIndex(), -1);
    EXPECT_FALSE(DetailShows());

    // A tap on the slot of the katanas shows the first of them, priced for one.
    Tap(SlotOf(0)->GetObject());
    EXPECT_TRUE(DetailShows());
    EXPECT_FALSE(window->showcaseContainer->IsActive());
    EXPECT_EQ(window->CatalogItemIndex(), 0);
    EXPECT_EQ(window->itemName->text, "Katana");
    EXPECT_EQ(window->itemPrice->text, "1,000");
    EXPECT_EQ(window->actionButtonLabel->text, "Buy");
    // The Buy tab shows no wear, so the bar is off even for a blade.
    EXPECT_FALSE(window->itemDurabilityBar->GetObject().IsActive());
    EXPECT_TRUE(SlotOf(0)->currentItemSprite->IsActive());
    EXPECT_FALSE(SlotOf(3)->currentItemSprite->IsActive());
    // While a detail opened from the showcase is up, the close button turns into a return button.
    EXPECT_EQ(window->closeButtonSprite->spriteName, window->returnSpriteName);

    int bought = -1;
    window->OnBuyButtonClick.Add([&](int index) { bought = index; });
    window->OnActionButtonClick();
    // The event carries the place in the desk. It starts at -1 above so that a missing call cannot
    // pass for place 0.
    EXPECT_EQ(bought, 0);
}

TEST_F(ShopWindowTest, TheCloseButtonLeavesTheDetailOfTheGoodsButClosesTheSale) {
    vendor->negotiableDesk = Desk({"W_Katana"});
    player->negotiableDesk = Desk({"W_Wakizashi"});
    Open();
    int closes = 0;
    std::vector<ShopState> states;
    window->OnShopWindowCloseButtonClick.Add([&] { ++closes; });
    window->OnShopStateChange.Add([&](ShopState state) { states.push_back(state); });

    window->OnShowcaseItemTaped(0);
    window->OnCloseButtonClick();
    EXPECT_EQ(closes, 0);
    // Leaving the detail is reported as a change to the Buy state, the state the window was
    // already in, and not as a request to close.
    EXPECT_EQ(states, std::vector{ShopState::Buy});
    EXPECT_FALSE(DetailShows());
    EXPECT_TRUE(window->showcaseContainer->IsActive());
    EXPECT_EQ(window->closeButtonSprite->spriteName, "icon_close");

    // The Sell tab opens straight on the detail of its first item, with no showcase to go back to.
    // The button therefore keeps its close icon, and one press asks the vendor to close.
    window->OnSellMenuButtonClick();
    world.RunFrames(2);
    EXPECT_TRUE(DetailShows());
    EXPECT_EQ(window->closeButtonSprite->spriteName, "icon_close");
    window->OnCloseButtonClick();
    EXPECT_EQ(closes, 1);
}

TEST_F(ShopWindowTest, TheCloseSoundIsHeardAfterTheVendorHasClosedTheWindow) {
    std::unique_ptr<Mixer> loopback = Mixer::OpenLoopback();
    ASSERT_TRUE(loopback);
    // Taken before the mixer is moved into the audio system. The move hands over ownership but
    // leaves the object where it is, so the reference stays good for rendering below.
    Mixer& mixer = *loopback;
    Service<AudioSystem>().Connect(std::move(loopback));
    Open();
    // Closes the window from inside its own close click, as the vendor does, so the sound has to
    // outlive the window's active state.
    window->OnShopWindowCloseButtonClick.Add(
        [] { Ui::UIManager::instance->CloseWindow(Ui::UIEnumIdentifier::UIShopWindow); });
    window->OnCloseButtonClick();
    EXPECT_FALSE(window->GetObject().IsActive());
    std::vector<float> heard(2 * Mixer::LOOPBACK_RATE / 60);
    float loudest = 0;
    for (int frame = 0; frame < 10; ++frame) {
        world.RunFrames();
        mixer.Render(heard);
        // Keeps the peak over all ten frames, since the sound need not begin in the first one.
        // Silence would leave it at 0 and fail the threshold below.
        for (const float sample : heard) loudest = std::max(loudest, std::abs(sample));
    }
    EXPECT_GT(loudest, 0.01f);
}

TEST_F(ShopWindowTest, RepairsListTheWornAtTheirPlacesInTheWholeDesk) {
    // Only places 2 and 4 qualify for repair: the katana at 0 is unworn, the one at 1 is marked
    // broken, the onigiri is not listed and 5 is empty.
    player->negotiableDesk = {Make("W_Katana"),  Make("W_Katana_sup", 0), Make("A_Tatami", 1200),
                              Make("C_Onigiri"), Make("W_Wakizashi", 24), {}};
    player->negotiableDesk[1]->attritionData->isBroken = true;
    Open();
    window->OnRepairMenuButtonClick();
    world.RunFrames(2);
    EXPECT_EQ(Listed(), (std::vector<int>{2, 4}));
    // The tab chooses the first worn item by itself, and its price is 5 + 2 = 7 from Reprice().
    EXPECT_EQ(window->CatalogItemIndex(), 2);
    ASSERT_TRUE(DetailShows());
    EXPECT_EQ(window->itemName->text, "Tatami Armour");
    EXPECT_EQ(window->itemPrice->text, "7");
    EXPECT_EQ(window->actionButtonLabel->text, "Repair");
    EXPECT_EQ(window->itemDurabilityOrQuantityLabel->text, "1200/3000");
    // 1200 of 3000 is 0.4, which takes the colour for above the break point. The wakizashi's 24 of
    // 160 is 0.15 and takes the other colour further down.
    EXPECT_FLOAT_EQ(window->itemDurabilityBar->Value(), 0.4f);
    EXPECT_EQ(window->itemDurabilityBarForeground->color, PlayerSheetManager::DURABILITY_ABOVE_BREAK_POINT_COLOR);

    // An empty place of the desk shows nothing of the last thing chosen.
    window->OnCatalogItemTaped(5);
    world.RunFrames(2);
    EXPECT_FALSE(window->itemTexture->texture);
    EXPECT_FALSE(window->frameSprite->GetObject().IsActive());
    EXPECT_FALSE(window->itemDurabilityBar->GetObject().IsActive());
    EXPECT_FALSE(window->statPanel.helmAndArmorContainer->IsActive());

    Tap(SlotOf(4)->GetObject());
    EXPECT_TRUE(window->itemTexture->texture);
    EXPECT_EQ(window->itemDurabilityOrQuantityLabel->text, "24/160");
    EXPECT_EQ(window->itemDurabilityBarForeground->color, PlayerSheetManager::DURABILITY_BELOW_BREAK_POINT_COLOR);
    int repaired = -1;
    window->OnRepairButtonClick.Add([&](int index) { repaired = index; });
    window->OnActionButtonClick();
    // The wakizashi is the second row of the list, but the event passes its desk place, 4.
    EXPECT_EQ(repaired, 4);

    // The armour is the only worn thing of its category; mended, it leaves the category without a detail.
    window->OnFilterClick(Categorie::Armor);
    world.RunFrames(2);
    EXPECT_EQ(Listed(), std::vector{2});
    // 3000 is the armour's full durability. The tab and the filter are pressed again afterwards so
    // that the window reads the desk anew.
    player->negotiableDesk[2]->attritionData->SetCurrentDurability(3000);
    window->OnRepairMenuButtonClick();
    window->OnFilterClick(Categorie::Armor);
    world.RunFrames(2);
    EXPECT_EQ(window->CatalogItemIndex(), -1);
    EXPECT_FALSE(DetailShows());
    EXPECT_EQ(Listed(), std::vector<int>{});
}

TEST_F(ShopWindowTest, AFilterWithoutGoodsHidesTheDetailAndChoosesNothing) {
    vendor->negotiableDesk = Desk({"W_Katana", "A_Tatami", "W_Yari"});
    Open();
    window->OnFilterMenuClick();
    EXPECT_TRUE(window->filterOpenContainer->IsActive());
    // The smith's three categories, in a menu of 70 for each and 50 for its rim.
    EXPECT_FLOAT_EQ(window->filterOpenBacground->Height(), 260);
    std::vector<Categorie> offered;
    // The menu holds more buttons than a vendor may need, and the spare ones stay inactive. The
    // remaining ones follow the order of the offered categories, so button 2 is the armour.
    for (const Ref<UIShopFilterCategorie>& button : window->filterOpenButtons) {
        if (button->GetObject().IsActive()) offered.push_back(button->categorie);
    }
    EXPECT_EQ(offered, (std::vector{Categorie::All, Categorie::Weapon, Categorie::Armor}));
    EXPECT_EQ(window->filterOpenButtons[2]->sprite->spriteName, "category_armor");

    Tap(window->filterOpenButtons[2]->GetObject());
    EXPECT_FALSE(window->filterOpenContainer->IsActive());
    EXPECT_EQ(window->filterMenuButtonSprite->spriteName, "category_armor");
    EXPECT_EQ(Listed(), std::vector{1});
    EXPECT_EQ(Showcased(), std::vector{1});
    // The filter already chooses its first match, desk place 1, while the showcase stays up. The
    // check for a hidden detail below relies on this difference between chosen and shown.
    EXPECT_EQ(window->CatalogItemIndex(), 1);

    // A tap beside the open menu closes it, and reaches nothing below.
    window->OnFilterMenuClick();
    Tap(window->showcaseItemSlots[0]->GetObject());
    EXPECT_FALSE(window->filterOpenContainer->IsActive());
    EXPECT_FALSE(DetailShows());

    // The detail writes the armour's protection as a share, the card as a bare number.
    EXPECT_EQ(window->showcaseItemSlots[0]->statPanel.helmAndArmorProtectionLabel->text, "21");
    window->OnCatalogItemTaped(1);
    world.RunFrames(2);
    EXPECT_EQ(window->statPanel.helmAndArmorProtectionLabel->text, "21%");

    // With the detail open, a category of no goods closes it and lists nothing.
    vendor->negotiableDesk = Desk({"W_Katana", "W_Yari"});
    window->OnFilterClick(Categorie::Armor);
    world.RunFrames(2);
    EXPECT_EQ(window->CatalogItemIndex(), -1);
    EXPECT_FALSE(DetailShows());
    EXPECT_EQ(Listed(), std::vector<int>{});
}

TEST_F(ShopWindowTest, EachKindOfVendorHasItsTabs) {
    struct Case {
        Kind kind;
        bool buy, sell, repair;
    };
    // Open() runs again on the same window for each kind, so a tab left over from the kind before
    // would show up here. The upgrade tab is expected wherever buying is.
    for (const Case& shop : {Case{Kind::Smith, true, true, true}, Case{Kind::Merchant, true, true, false},
                             Case{Kind::IAP, false, false, false}}) {
        SCOPED_TRACE(EnumName(shop.kind));
        Open(shop.kind);
        EXPECT_EQ(window->buyButtonContainer->IsActive(), shop.buy);
        EXPECT_EQ(window->upgradeButtonContainer->IsActive(), shop.buy);
        EXPECT_EQ(window->sellButtonConatiner->IsActive(), shop.sell);
        EXPECT_EQ(window->repairButtonContainer->IsActive(), shop.repair);
    }
    // Only the tab chosen looks chosen.
    window->OnSellMenuButtonClick();
    EXPECT_TRUE(window->sellButtonActive->IsActive());
    EXPECT_FALSE(window->sellButtonInactive->IsActive());
    EXPECT_FALSE(window->buyButtonActive->IsActive());
    EXPECT_TRUE(window->buyButtonInactive->IsActive());
}

TEST_F(ShopWindowTest, AStackShowsItsCountOnlyWhereWearIsShown) {
    vendor->negotiableDesk = Desk({"W_Shuriken"});
    player->negotiableDesk = Desk({"W_Shuriken", "W_Katana"});
    Open();
    window->OnCatalogItemTaped(0);
    world.RunFrames(2);
    // The same stack has no count in the detail on the Buy tab but shows 12 on the Sell tab. The
    // count comes from the item as it was instantiated, since the test sets none.
    EXPECT_FALSE(window->itemDurabilityOrQuantityLabel->GetObject().IsActive());
    window->OnSellMenuButtonClick();
    world.RunFrames(2);
    EXPECT_TRUE(window->itemDurabilityOrQuantityLabel->GetObject().IsActive());
    EXPECT_EQ(window->itemDurabilityOrQuantityLabel->text, "12");
    EXPECT_EQ(window->actionButtonLabel->text, "Sell");
    EXPECT_EQ(SlotOf(0)->quantityLabel->text, "12");
    EXPECT_TRUE(SlotOf(0)->quantityLabel->GetObject().IsActive());
    // A single blade has no count to show, so the label of its slot is off.
    EXPECT_FALSE(SlotOf(1)->quantityLabel->GetObject().IsActive());
}

TEST_F(ShopWindowTest, TheActionRaisesOnlyWhatSomeoneHearsAndNothingInTheUpgrade) {
    player->negotiableDesk = Desk({"W_Katana"});
    Open();
    std::vector<std::string> heard;
    // Each listener writes into one list, which lets the final comparison check the order of the
    // events as well as their presence.
    window->OnSellButtonClick.Add([&](int index) { heard.push_back(fmt::format("sell {}", index)); });
    window->OnInAppBuyButtonClick.Add([&] { heard.push_back("store"); });
    window->OnOutsideUpgradeMenuButtonClick.Add([&] { heard.push_back("upgrade tab"); });
    window->OnOutsideInAppMenuButtonClick.Add([&] { heard.push_back("store tab"); });
    window->OnActionButtonClick();  // nobody listens to a purchase
    window->OnSellMenuButtonClick();
    window->OnActionButtonClick();
    window->OnUpgradeMenuButtonClick();
    window->OnActionButtonClick();
    window->OnResourcesMenuButtonClick();
    window->OnActionButtonClick();
    // Seven clicks leave four entries. The purchase and the Sell tab have no listener, and the
    // action button raises nothing while the upgrade tab is open.
    EXPECT_EQ(heard, (std::vector<std::string>{"sell 0", "upgrade tab", "store tab", "store"}));
    EXPECT_FALSE(window->scrollViewContainer->IsActive());
    EXPECT_TRUE(window->inAppContainer->IsActive());
}

TEST_F(ShopWindowTest, TheUpgradeTabShowsTheCostTheChecksAndOneCardForEachNewKind) {
    vendor->negotiableDesk = Desk({"W_Katana"});
    Open();
    window->OnUpgradeMenuButtonClick();
    // The three flags are the checks for mon, koku and the scroll, in that order. The middle one
    // is false, so a swap with a neighbour would be caught.
    window->ConfigureUpgrade({.Dialog = "Rice, and a scroll.", .Price = 2500, .Koku = 3, .Item = 1}, "War Scroll", true,
                             false, true);
    EXPECT_EQ(window->upgradeDialog->text, "Rice, and a scroll.");
    // The cost of an upgrade is written without the thousands separator that the item prices have.
    EXPECT_EQ(window->monQuantity->text, "2500");
    EXPECT_EQ(window->kokuQuantity->text, "3");
    EXPECT_EQ(window->scrollQuantity->text, "1");
    EXPECT_EQ(window->scrollName->text, "War Scroll");
    EXPECT_TRUE(window->monCheck->IsActive());
    EXPECT_FALSE(window->kokuCheck->IsActive());
    EXPECT_TRUE(window->scrollCheck->IsActive());

    // The two nodachi share the first card and the jingasa moves up to the second, although it is
    // third in the list. The card after them is switched off.
    window->SetUpgradeItems(Desk({"W_Nodachi", "W_Nodachi", "H_Jingasa"}));
    world.RunFrames(2);
    EXPECT_TRUE(window->upgradeItems[0]->GetObject().IsActive());
    EXPECT_EQ(window->upgradeItems[0]->nameLabel->text, "Nodachi");
    EXPECT_EQ(window->upgradeItems[1]->nameLabel->text, "Jingasa");
    EXPECT_FALSE(window->upgradeItems[2]->GetObject().IsActive());

    const Ref<Sprite> yes = window->upgradeYesButton->GetComponent<Sprite>();
    // Read before the button is disabled, because the colour has to come back on enabling and
    // again on closing.
    const Color normal = yes->color;
    window->DisableUpgradeYesButton();
    EXPECT_FALSE(window->upgradeYesButton->IsEnabled());
    EXPECT_EQ(yes->color, window->upgradeYesButtonDisableColor);
    EXPECT_EQ(window->upgradeYesButtonLabel->color, window->upgradeYesButtonDisableColor);
    window->EnableUpgradeYesButton();
    EXPECT_TRUE(window->upgradeYesButton->IsEnabled());
    EXPECT_EQ(yes->color, normal);

    // Closing gives the action button and the price of the upgrade the Yes button's own colour.
    window->actionButton->SetEnabled(false);
    window->Close();
    EXPECT_TRUE(window->actionButton->IsEnabled());
    EXPECT_EQ(window->actionButtonLabel->color, normal);
    EXPECT_EQ(window->monQuantity->color, normal);
}

TEST_F(ShopWindowTest, TheQuantityPopUpOpensAtOneAndRefusesWhatTheBuyerCannotPay) {
    Open();
    const UIShopQuantityPopUp& popUp = *window->quantityPopUp;
    int confirmed = 0;
    window->OnQuantityPopUpBuyButtonClick.Add([&](int quantity) { confirmed = quantity; });
    const auto slideTo = [&](float value) { popUp.quantitySlider->SetValue(value); };

    // Up to 5 pieces at 100 each for a buyer with 300. The last argument picks Buy, and false
    // picks Sell further down.
    window->ShowQuantityPopUp(5, 100, 300, true);
    EXPECT_TRUE(popUp.GetObject().IsActive());
    EXPECT_EQ(popUp.buyButtonLabel->text, "Buy");
    // The slider starts at 0, yet the quantity shown is 1: the lowest end of the slider still
    // means one piece.
    EXPECT_FLOAT_EQ(popUp.quantitySlider->Value(), 0);
    EXPECT_EQ(popUp.currentQuantityLabel->text, "1");
    EXPECT_EQ(popUp.totalQuantityLabel->text, "5");
    EXPECT_EQ(popUp.totalPriceMonLabel->text, "100");
    EXPECT_EQ(popUp.totalPriceMonLabel->color, Color::BLACK);
    EXPECT_TRUE(popUp.buyButton->IsEnabled());
    EXPECT_EQ(popUp.buyButtonLabel->color, popUp.buyButtonStartColor);

    struct Step {
        float slider;
        int quantity;
        bool affordable;
    };
    // With 300 to spend, three pieces at 100 use it up exactly and are still allowed, while four
    // cost 400 and are refused. The limit is therefore inclusive.
    for (const Step& step : {Step{0.2f, 1, true}, Step{0.5f, 3, true}, Step{0.8f, 4, false}, Step{1, 5, false}}) {
        SCOPED_TRACE(step.slider);
        slideTo(step.slider);
        EXPECT_EQ(popUp.currentQuantity, step.quantity);
        EXPECT_EQ(popUp.buyButton->IsEnabled(), step.affordable);
        EXPECT_EQ(popUp.totalPriceMonLabel->color, step.affordable ? Color::BLACK : Color(1, 0, 0, 1));
    }
    // Reads the state left by the last step: five pieces, 500 in all, with the button disabled.
    EXPECT_EQ(popUp.buyButtonLabel->color, popUp.buyButton->disabledColor);
    EXPECT_EQ(popUp.totalPriceMonLabel->text, "500");

    // A sale of a pair, which the vendor can pay for in full.
    window->ShowQuantityPopUp(2, 40, 5000, false);
    EXPECT_EQ(popUp.buyButtonLabel->text, "Sell");
    // Opening again starts from one piece, although the pop-up was last left at five.
    EXPECT_EQ(popUp.currentQuantity, 1);
    slideTo(1);
    EXPECT_EQ(popUp.currentQuantity, 2);
    Tap(popUp.buyButton->GetObject());
    EXPECT_EQ(confirmed, 2);
    window->CloseQuantityPopUp();
    EXPECT_FALSE(popUp.GetObject().IsActive());
}

TEST_F(ShopWindowTest, AStoreProductFillsTheDetailAndABundleKeepsOneEntryForEachKind) {
    Open(Kind::IAP);
    // Open() leaves the window in the Buy state, so the store state has to be set after it and
    // before the product goes in.
    window->SetShopState(ShopState::InApp);
    window->PopulateInAppCatalog("Traveller's Bundle", "bundle", "For the road.", "Three rice balls and tea.", "$0.99",
                                 true, Desk({"C_Onigiri", "C_Onigiri", "C_Green_Tea"}));
    world.RunFrames(2);
    EXPECT_TRUE(DetailShows());
    EXPECT_EQ(window->closeButtonSprite->spriteName, window->returnSpriteName);
    EXPECT_EQ(window->itemName->text, "Traveller's Bundle");
    EXPECT_EQ(window->itemPrice->text, "$0.99");
    // A store price comes as ready text with its own currency, so the mon sign beside it is
    // hidden.
    EXPECT_FALSE(window->itemPriceMon->IsActive());
    EXPECT_EQ(window->itemDescription->text, "For the road.");
    EXPECT_TRUE(window->itemInAppDescription->GetObject().IsActive());
    EXPECT_EQ(window->itemInAppDescription->text, "Three rice balls and tea.");
    EXPECT_TRUE(window->inAppCatalogBundleItemsContainer->IsActive());

    // The second entry is the tea, the third item of the bundle.
    window->OnInAppCatalogItemClick(1);
    world.RunFrames(2);
    EXPECT_EQ(window->itemName->text, "Green Tea");
    // An item of the bundle shows its own name but keeps the price of the bundle, since it is not
    // sold singly.
    EXPECT_EQ(window->itemPrice->text, "$0.99");
    EXPECT_FALSE(window->itemPriceMon->IsActive());
    window->OnInAppCatalogBundleClick();
    world.RunFrames(2);
    EXPECT_EQ(window->itemName->text, "Traveller's Bundle");

    // Another bundle takes the place of the first, whose items go.
    const std::vector<Ref<Item>> second = Desk({"C_Sake"});
    std::vector<Ref<SceneObject>> first;
    // The desks are empty in this test, so the items found are those of the first bundle and the
    // sake, which is left out by its id. The sake was made beforehand to show that the change of
    // bundles spares it.
    for (const Ref<Item>& item : Scenes::FindAll<Item>()) {
        if (item->itemData->id != "C_Sake") first.push_back(item->GetObject());
    }
    window->PopulateInAppCatalog("Sake", "sake", "", "", "$1.99", true, second);
    world.RunFrames();
    // A Ref turns false once its object is destroyed, which is looked at only after a frame has
    // run.
    for (const Ref<SceneObject>& gone : first) EXPECT_FALSE(gone);
    EXPECT_TRUE(second[0]);

    window->OnCloseButtonClick();
    EXPECT_FALSE(DetailShows());
    EXPECT_TRUE(window->inAppScrollViewPanel->GetObject().IsActive());
}

// Full and empty, from 4:3 to 21:9, every part of every tab lies on the frame, and none lies on another.
TEST_F(ShopWindowTest, EveryTabFitsTheScreenWithNothingOverlapping) {
    // Looks the widget up again on each call, so the rectangle follows the current tab and screen
    // size. The path must exist below the window.
    const auto rect = [&](std::string_view path) {
        return window->GetObject().FindChild(path)->GetComponent<Widget>()->ScreenRect();
    };
    // Takes the parts that should be visible on a tab and compares each with the frame and with
    // the parts after it, so each pair is tested once. Frames run first so that the layout can
    // settle.
    const auto check = [&](std::string_view tab, const std::vector<std::string>& parts) {
        SCOPED_TRACE(tab);
        world.RunFrames(2);
        const Rect frame = rect("Frame");
        for (std::size_t a = 0; a < parts.size(); ++a) {
            // A failed ASSERT returns from this lambda alone, so the remaining tabs are still
            // measured.
            ASSERT_TRUE(window->GetObject().FindChild(parts[a])->IsActiveInHierarchy()) << parts[a];
            const Rect one = rect(parts[a]);
            // The intersection equals the part itself only when the part lies wholly inside the
            // frame.
            EXPECT_EQ(one.Intersection(frame), one) << parts[a] << " leaves the frame";
            for (std::size_t b = a + 1; b < parts.size(); ++b) {
                EXPECT_TRUE(one.Intersection(rect(parts[b])).IsEmpty()) << parts[a] << " on " << parts[b];
            }
        }
    };
    const std::vector<std::string> header{
        "Frame/Header/Bust",  "Frame/Header/Rank/Title", "Frame/Header/Rank/Level/Value",
        "Frame/Header/Purse", "Frame/Header/Close",      "Frame/Tabs/Buy",
        "Frame/Tabs/Upgrade", "Frame/Tabs/Sell",         "Frame/Tabs/Repair"};
    const auto with = [&](std::vector<std::string> parts) {
        parts.insert(parts.end(), header.begin(), header.end());
        return parts;
    };
    const std::vector<std::string> card{"Picture", "Name", "Stats"};  // the price is a tag on the picture
    const std::vector<std::string> detail{"Frame/Detail/Name",  "Frame/Detail/Picture",     "Frame/Detail/Price/Value",
                                          "Frame/Detail/Stats", "Frame/Detail/Description", "Frame/Detail/Action",
                                          "Frame/Goods/List",   "Frame/Goods/Filter"};
    // The first two shapes are 4:3 at different sizes and the last is 21:9, since 1680 / 720 = 21
    // / 9.
    for (const auto [width, height] : {std::pair{960, 720}, {1024, 768}, {1680, 720}}) {
        SCOPED_TRACE(width);
        world.Get<ScreenState>().width = width;
        world.Get<ScreenState>().height = height;
        for (const bool full : {true, false}) {
            SCOPED_TRACE(full ? "full" : "empty");
            std::vector<Ref<Item>> goods;
            if (full) {
                // One of every item in the catalogue gives the list and the upgrade shelf their
                // fullest content.
                for (const auto& [id, row] : ItemsManager::instance->itemsMatrix) goods.push_back(Make(id));
            }
            vendor->negotiableDesk = goods;
            player->negotiableDesk = goods;
            // Both desks hold the same items, so this wears the vendor's first one too. The Sell
            // check below needs it, because it expects the wear bar to be visible.
            if (full) player->negotiableDesk[0]->attritionData->SetCurrentDurability(1);
            Open();
            window->SetShopKeeperLevelAndTitleActive(true);
            window->SetShopKeeperLevelAndTitle(10, "Master of the Eastern Forges");
            check("buy", with({"Frame/Goods/Filter", "Frame/Goods/List"}));
            for (const Ref<Ui::UIShopShowcaseItem>& shown : window->showcaseItemSlots) {
                if (!shown->GetObject().IsActive()) continue;
                const auto part = [&](std::string_view path) {
                    return shown->GetObject().FindChild(path)->GetComponent<Widget>()->ScreenRect();
                };
                // The price must lie within the picture, which is why it is kept out of the
                // overlap comparison of the card's parts.
                EXPECT_EQ(part("Price").Intersection(part("Picture")), part("Price"));
                for (const std::string& one : card) {
                    EXPECT_EQ(part(one).Intersection(shown->GetComponent<Widget>()->ScreenRect()), part(one)) << one;
                    for (const std::string& other : card) {
                        if (other != one)
                            EXPECT_TRUE(part(one).Intersection(part(other)).IsEmpty()) << one << " on " << other;
                    }
                }
            }
            // With empty desks there is no item to open, so the detail is measured only in the
            // full pass.
            if (full) {
                window->OnCatalogItemTaped(0);
                check("buy detail", with(detail));
                window->OnSellMenuButtonClick();
                std::vector<std::string> sold = with(detail);
                sold.insert(sold.end(), {"Frame/Detail/Wear/Bar", "Frame/Detail/Wear/Value"});
                check("sell", sold);
            }
            window->OnUpgradeMenuButtonClick();
            // A speech of 200 letters and large amounts stretch the labels, so that text
            // overflowing its box would be noticed.
            window->ConfigureUpgrade({.Dialog = std::string(200, 'a'), .Price = 250000, .Koku = 30, .Item = 10},
                                     "Scroll of the Eastern Forges", true, true, true);
            window->SetUpgradeItems(goods);
            check("upgrade", with({"Frame/Upgrade/Speech", "Frame/Upgrade/Heading", "Frame/Upgrade/Cost/Mon",
                                   "Frame/Upgrade/Cost/Koku", "Frame/Upgrade/Cost/Scroll", "Frame/Upgrade/No",
                                   "Frame/Upgrade/Yes", "Frame/Upgrade/Shelf/GoodsHeading"}));
            const Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
            EXPECT_EQ(rect("Frame").Intersection(screen), rect("Frame"));
            // Closed before the next round, which changes the screen size or the desks and then
            // opens the window afresh.
            Ui::UIManager::instance->CloseWindow(Ui::UIEnumIdentifier::UIShopWindow);
        }
    }
}

/// With KAVRELON_TOUR naming a folder, pictures of every tab there, full and empty, at 4:3 and at 21:9. Each shape
/// is a test of its own, since the picture's surface takes the screen's size once.
class ShopPictures : public ShopWindowTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        // Without the variable the skip returns from here before the base fixture runs, so no
        // scene is loaded and the traders stay empty. The test body does not run after a skip.
        folder = std::getenv("KAVRELON_TOUR");
        if (!folder) GTEST_SKIP() << "KAVRELON_TOUR names no folder";
        // The size is set before the base SetUp loads the scene, because the picture's surface
        // takes it once.
        world.Get<ScreenState>().width = GetParam().first;
        world.Get<ScreenState>().height = GetParam().second;
        ShopWindowTest::SetUp();
        world.RunFor(0.5s);  // the scene's fade from black
    }
    // Lets the layout settle for two frames, asks for the picture, then runs one more frame for it
    // to be taken. At 1024 by 768, "buy" is written as Shop-1024x768-buy.png in the folder.
    void Shoot(std::string_view what) {
        world.RunFrames(2);
        world.RequestScreenshot(fmt::format("{}/Shop-{}x{}-{}.png", folder, GetParam().first, GetParam().second, what));
        world.RunFrames();
    }

    const char* folder = nullptr;
};

// One long walk through the window in which each picture starts from the state the last one left.
// Whatever is opened over the tabs, such as the filter menu, the pop-up or the certificate, must
// be closed again before the next step.
TEST_P(ShopPictures, EveryTab) {
    vendor->negotiableDesk = Desk({"W_Katana", "W_Katana_sup", "A_Tatami", "H_Kabuto", "W_Yari", "W_Wakizashi",
                                   "C_Onigiri", "W_Tanto", "W_Naginata", "A_Do", "W_Shuriken", "O_War_Fan"});
    player->negotiableDesk = Desk({"W_Wakizashi", "C_Onigiri", "A_Kusari", "J_Jade_Ring", "K_Lockpick"});
    // Wears the wakizashi and the kusari, which gives the repair tab something to list.
    player->negotiableDesk[0]->attritionData->SetCurrentDurability(37);
    player->negotiableDesk[2]->attritionData->SetCurrentDurability(300);
    Open();
    window->SetShopKeeperLevelAndTitleActive(true);
    window->SetShopKeeperLevelAndTitle(2, "Master Smith");
    Shoot("buy");
    window->OnShowcaseItemTaped(2);
    Shoot("buy-detail");
    window->OnSellMenuButtonClick();
    Shoot("sell");
    window->OnRepairMenuButtonClick();
    window->OnFilterMenuClick();
    Shoot("repair-filter");
    window->OnFilterOutsideClick();
    window->OnBuyMenuButtonClick();
    // Place 10 of the vendor's desk is the shuriken, a stack, which suits the quantity pop-up.
    window->OnCatalogItemTaped(10);
    window->ShowQuantityPopUp(12, 40, 250, true);
    // 250 pays for six pieces at 40, which come to 240. Three quarters of the slider's way to
    // twelve lies beyond that, so the picture shows a refused purchase.
    window->quantityPopUp->quantitySlider->SetValue(0.75f);
    Shoot("quantity");
    window->CloseQuantityPopUp();
    window->SetInAppStorageNotificationActive(true);
    Shoot("stored");
    window->SetInAppStorageNotificationActive(false);
    window->SetActiveShopInputsBlock(true);
    window->SetActivePurchaseCertificate(true);
    Shoot("bought");
    window->OnPurchaseCertificateContinueButtonClicked();
    window->SetActiveShopInputsBlock(false);
    window->OnUpgradeMenuButtonClick();
    window->ConfigureUpgrade({.Dialog = "Bring me rice for my family and a scroll of the old forges, and I will make "
                                        "you blades worth the name.",
                              .Price = 2500,
                              .Koku = 3,
                              .Item = 1},
                             "War Scroll", true, false, true);
    window->SetUpgradeItems(Desk({"W_Nodachi", "H_Jingasa", "A_Sode"}));
    window->DisableUpgradeYesButton();
    Shoot("upgrade");

    // A vendor with nothing to sell, to a player with nothing to offer.
    vendor->negotiableDesk.clear();
    player->negotiableDesk.clear();
    // Opens again after the desks are emptied, so that the price lists are rebuilt with no
    // entries.
    Open(Kind::Merchant);
    window->SetShopKeeperLevelAndTitleActive(false);
    Shoot("empty-buy");
    window->OnSellMenuButtonClick();
    Shoot("empty-sell");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShopPictures, testing::Values(std::pair{1024, 768}, std::pair{1680, 720}),
                         [](const auto& shape) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the shape is written as W1024x768.
                             return fmt::format("W{}x{}", shape.param.first, shape.param.second);
                         });

}  // namespace
