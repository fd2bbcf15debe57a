// The store: its catalogue, the store vendor's tab and the offer window filled from it, and purchases granted where
// the hero or the chest can take them.

#include <gmock/gmock.h>

#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/online_services.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/characters/player_component.h"
#include "game/core/world_map/world_map_manager.h"
#include "game/items/backpack.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/items/player_storage_data_manager.h"
#include "game/level_objects/smart_objects/vendors_fast_travel_component.h"
#include "game/persistence/cached_persistence_controller.h"
#include "game/persistence/persistence_manager.h"
#include "game/services/ads/admob_manager.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/store/kavrel_iap_item_ids.h"
#include "game/services/store/kavrel_iap_manager.h"
#include "game/services/store/offer_manager.h"
#include "game/ui/framework/hud/ui_hud_window.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_notify_window.h"
#include "game/ui/windows/shop/ui_offer_window.h"
#include "game/ui/windows/shop/ui_shop_in_app_views.h"
#include "game/ui/windows/shop/ui_shop_window.h"
#include "support/fighters_field.h"
#include "support/world_test.h"

namespace {

using Iap::KavrelIapAssets;
using Iap::KavrelIapItemIds;
using Iap::KavrelIapManager;

// A plain test without a scene: the catalogue answers from static calls, so no manager has to be
// loaded.
TEST(StoreCatalogueTest, EachRowGrantsWhatItsTextsSay) {
    struct Row {
        std::string_view id;
        std::string_view title;
        int mon;
        std::vector<std::pair<std::string, int>> items;
        bool isBundle;
    };
    const std::vector<Row> rows{
        {"no_ads", "No Ads", 0, {}, false},
        {"itembundle_1", "Revival Charm Pack", 0, {{"C_Charm_Ressurect", 7}}, false},
        {"resource_3", "Sack of Gold", 110000, {}, false},
        {"starterbundle_1",
         "Starter Pack",
         10000,
         {{"W_Katana_sup", 1}, {"A_Kusari", 1}, {"A_Tatami", 1}, {"P_Slot_D", 1}, {"C_Charm_Ressurect", 7}},
         true},
        {"keybundle_1", "Magical Key Pack", 0, {{"K_BronzeKey", 5}, {"K_SilverKey", 2}, {"K_GoldKey", 1}}, true},
    };
    for (const Row& row : rows) {
        const auto extra = KavrelIapAssets::GetExtraData(row.id);
        EXPECT_EQ(extra.Title(), row.title) << row.id;
        EXPECT_EQ(extra.Mon(), row.mon) << row.id;
        EXPECT_EQ(extra.IsBundle(), row.isBundle) << row.id;
        EXPECT_EQ(extra.IsNoAds(), row.id == "no_ads") << row.id;
        std::vector<std::pair<std::string, int>> items;
        // A product without items has a null list, which leaves the local list empty and equal to
        // the row's {}. The order of the items is compared as well.
        if (extra.ItemsIds()) {
            for (const auto& [id, count] : *extra.ItemsIds()) items.emplace_back(id, count);
        }
        EXPECT_EQ(items, row.items) << row.id;
    }
    const auto bag = KavrelIapAssets::GetExtraData("resource_2");
    EXPECT_TRUE(bag.UseMore());
    EXPECT_EQ(bag.Percent(), 11);
    EXPECT_EQ(bag.PriceString(), "US$4.99");

    // An id without a row grants no ads rather than nothing at all.
    for (const std::string_view unknown : {"resource_0", ""}) {
        const auto none = KavrelIapAssets::GetExtraData(unknown);
        EXPECT_TRUE(none.IsNoAds());
        EXPECT_EQ(none.ItemsIds(), nullptr);
        EXPECT_EQ(none.Mon(), 0);
    }
    // Compares pointers, not contents: two lookups of one id must lead to the same list.
    EXPECT_EQ(KavrelIapAssets::GetExtraData("key_1").ItemsIds(), KavrelIapAssets::GetExtraData("key_1").ItemsIds());
}

/// The level's managers, the hero, and the store vendor in his stall.
class StoreTest : public WorldTest {
protected:
    // Overridden by the derived fixtures, which start from the map or with the store failing. A
    // fatal failure in here keeps the test body from running.
    void SetUp() override { Load(); }

    // The default hero. Passing an empty string to Load instead gives a scene where nobody can
    // take a purchase.
    static constexpr std::string_view HERO = R"(<Object name="Hero" template="characters/hero" position="0 0 -6"/>)";

    // Builds the whole level and may be called again in a test to stand for the next scene. The
    // store service outlives the scenes, which is how a pending purchase can pass from one to the
    // other.
    void Load(std::string_view more = "", std::string_view hero = HERO) {
        world.LoadObjects(fmt::format(R"(
            <Object template="managers/level"/>{}{}{}
            <Object name="Store" template="characters/vendor" position="-6 0 4" rotation="0 180 0" kind="IAP"/>
            <Object name="FastTravel"><VendorsFastTravelComponent IAP="/Store"/></Object>)",
                                      FLAT_GROUND, more, hero));
        world.RunFrames(2);
        // The manager must be initialised exactly when the store can be reached, so the one check
        // serves the offline tests too.
        ASSERT_EQ(KavrelIapManager::IsInitialized(), !Store().IsFailing());
    }

    static LocalStore& Store() { return dynamic_cast<LocalStore&>(OnlineServices::Store()); }
    static Ui::UIShopWindow& Shop() { return ComponentAt<Ui::UIShopWindow>("Managers/UI/Shop"); }
    static KavrelIapManager& Manager() { return *KavrelIapManager::instance; }
    // The chest and the carried backpack are looked up anew on each call, as a test may load
    // another scene in between.
    static Backpack& Chest() { return *PlayerStorageDataManager::instance->Backpack(); }
    static Backpack& Carried() { return *PlayerComponent::instance->GetComponent<Backpack>(); }
    // Also false when a parent is off, unlike the IsActive checks below, which read the object's
    // own flag.
    static bool Shown(std::string_view path) { return ObjectAt(path).IsActiveInHierarchy(); }
    static std::string Notice() { return ComponentAt<Label>("Managers/UI/Notify/Center/Frame/Text").text; }
    static void ConfirmNotice() { ComponentAt<Ui::UINotifyWindow>("Managers/UI/Notify").CenterOkClick(); }
    static Ui::UIOfferWindow& OpenOffers() {
        ComponentAt<Ui::UIHudWindow>("Managers/UI/Hud").OnOfferPopupButtonClick();
        return ComponentAt<Ui::UIOfferWindow>("Managers/UI/Offer");
    }

    // Opens the tab as a player would, with the fast travel button. It needs the FastTravel object
    // that Load places, so it is of no use on the map. The assertion leaves just this helper, not
    // the test that called it.
    void VisitStore() {
        ComponentAt<VendorsFastTravelComponent>("FastTravel").OnIAPVendorButtonClick();
        world.RunFrames(2);
        ASSERT_TRUE(Manager().isStoreWindowOpen);
    }
    /// The products of the tiles shown, in order.
    static std::vector<std::string> Tiles() {
        std::vector<std::string> ids;
        // Hidden tiles are passed over, so the result lists what the player sees and in that
        // order.
        for (const Ref<Ui::UIShopInAppItem>& tile : Shop().inAppItemSlots) {
            if (tile->GetObject().IsActive()) ids.push_back(tile->slot);
        }
        return ids;
    }
    /// A tap on the product's tile, then on Buy, and yes to the store's question.
    void Buy(std::string_view id) {
        // The store tab must be open already. A frame passes between the tap and Buy, and the two
        // after Yes give the store time to answer and the manager time to grant the product.
        Shop().OnInAppItemTaped(id);
        world.RunFrames(1);
        Shop().OnActionButtonClick();
        // The store has to hold an open question and the shop has to be showing it; otherwise
        // there is no Yes to press.
        ASSERT_NE(Store().Question(), nullptr);
        ASSERT_TRUE(Shop().storeQuestion->IsAsking());
        Shop().storeQuestion->OnYesButtonClick();
        world.RunFrames(2);
    }
    void FillBackpack() {
        // Paintings fill the empty slots one by one until none is free, so the loop needs an item
        // that takes up a slot of its own.
        while (Carried().TryGetEmptySlotIndex())
            Carried().Pack(ItemsManager::instance->InstantiateItem("T_Ink_Painting"));
    }
    static int CountIn(const Backpack& backpack, std::string_view id) {
        // Adds up quantities, not slots: stacks of 3 and 4 charms count as 7. Empty slots are null
        // and are skipped.
        int count = 0;
        for (const Ref<Item>& item : backpack.slots) {
            if (item && item->itemData->id == id) count += item->itemData->quantity;
        }
        return count;
    }
};

TEST_F(StoreTest, EveryProductHasItsPictureAndItsItemsAreInTheCatalogue) {
    // Walks the full id list, so a new product without a title, a picture or known items fails
    // here by its id.
    for (const std::string_view id : KavrelIapItemIds::IdList) {
        const auto extra = KavrelIapAssets::GetExtraData(id);
        EXPECT_FALSE(extra.Title().empty()) << id;
        EXPECT_TRUE(ItemsManager::GetInAppTexture(extra.SpriteName())) << id;
        if (!extra.ItemsIds()) continue;
        for (const auto& [item, count] : *extra.ItemsIds()) {
            EXPECT_TRUE(ItemsManager::instance->InstantiateItem(item)) << id << " " << item;
        }
    }
}

TEST_F(StoreTest, TheTilesFollowTheStoresListAndCloseUpOverAWithheldProduct) {
    VisitStore();
    std::vector<std::string> all(KavrelIapItemIds::IdList.begin(), KavrelIapItemIds::IdList.end());
    EXPECT_EQ(Tiles(), all);
    world.RunFrames(1);
    // The price on a tile comes from the store when it can be reached. The local one answers Free,
    // while the offline test below sees the catalogue's US$2.99 on the first tile.
    EXPECT_EQ(ComponentAt<Label>("Managers/UI/Shop/Frame/Store/List/View/Rows/Tile0/Price/Label").text, "Free");

    Store().SetAvailable("key_2", false);
    // Pressing the tab's button again refills the list, which is when the withheld product drops
    // out.
    Shop().OnResourcesMenuButtonClick();
    std::erase(all, "key_2");
    EXPECT_EQ(Tiles(), all);
}

TEST_F(StoreTest, EachTileShowsItsProductsBadgesAndTag) {
    VisitStore();
    world.RunFrames(1);
    struct Row {
        std::string_view id;
        bool takeALook;
        bool bestDeal;
        std::string_view tag;  // empty when hidden
    };
    for (const Row& row : std::initializer_list<Row>{{"no_ads", false, false, ""},
                                                     {"starterbundle_1", true, true, ""},
                                                     {"itembundle_1", false, false, ""},  // items, but no bundle
                                                     {"keybundle_1", true, false, ""},
                                                     {"resource_2", false, false, "11% more!"},
                                                     {"resource_6", false, false, "66% more!"}}) {
        // With no product withheld, a product's place in IdList is also the index of its tile.
        const auto place = std::ranges::find(KavrelIapItemIds::IdList, row.id) - KavrelIapItemIds::IdList.begin();
        const Ui::UIShopInAppItem& tile = *Shop().inAppItemSlots[place];
        EXPECT_EQ(tile.slot, row.id);
        EXPECT_EQ(tile.nameLabel->text, KavrelIapAssets::GetExtraData(row.id).Title()) << row.id;
        EXPECT_EQ(tile.takeALookContainer->IsActive(), row.takeALook) << row.id;
        EXPECT_EQ(tile.bestDealContainer->IsActive(), row.bestDeal) << row.id;
        EXPECT_FALSE(tile.topSellerConatiner->IsActive()) << row.id;
        // The tag is shown when there is text for it: resource_2 has Percent 11 and UseMore, which
        // gives 11% more!
        EXPECT_EQ(tile.percentConatiner->IsActive(), !row.tag.empty()) << row.id;
        if (!row.tag.empty()) EXPECT_EQ(tile.percentLabel->text, row.tag);
    }
    // A price cut's tag wins over a larger amount's.
    Ui::UIShopInAppItem& tile = *Shop().inAppItemSlots[0];
    // None of the rows above has a price cut or a top seller, so the tile is filled by hand; the
    // 20 then has to read as off, not as more.
    tile.UpdatePackSlot("Sale", "GUI_IAP_no_ads", "", "US$1.00", false, false, true, true, true, 20);
    world.RunFrames(1);
    EXPECT_EQ(tile.percentLabel->text, "20% off!");
    EXPECT_TRUE(tile.topSellerConatiner->IsActive());
}

TEST_F(StoreTest, TheStarterPackBoughtWithAFullBackpackLandsWholeInTheChest) {
    FillBackpack();
    // The chest's spare room was taken by what was stored without it being made again.
    while (Chest().TryGetEmptySlotIndex()) Chest().Pack(ItemsManager::instance->InstantiateItem("T_Ink_Painting"));
    const int mon = PlayerComponent::instance->GetMon();
    const int charms = CountIn(Carried(), "C_Charm_Ressurect") + CountIn(Chest(), "C_Charm_Ressurect");
    VisitStore();
    // Pressed again while open, the tab only refills: one tap on Buy is one purchase.
    Shop().OnResourcesMenuButtonClick();
    Buy("starterbundle_1");

    EXPECT_EQ(PlayerComponent::instance->GetMon(), mon + 10000);
    EXPECT_FALSE(log.Has("OnPurchaseFailed"));  // a second binding would have started a second purchase
    // The four single items cannot go into the full backpack, and the chest had no free slot
    // either, so it has to make room for them.
    for (const std::string_view id : {"W_Katana_sup", "A_Kusari", "A_Tatami", "P_Slot_D"}) {
        EXPECT_EQ(CountIn(Chest(), id), 1) << id;
    }
    // The charms join the stack that the hero carries, when he has one.
    EXPECT_EQ(CountIn(Carried(), "C_Charm_Ressurect") + CountIn(Chest(), "C_Charm_Ressurect"), charms + 7);
    EXPECT_TRUE(Shown("Managers/UI/Shop/Stored"));
    EXPECT_FALSE(Shown("Managers/UI/Shop/Busy"));
    // No pending purchase means that the grant was confirmed to the store; otherwise the pack
    // would be handed over again in the next scene.
    EXPECT_TRUE(Store().PendingPurchases().empty());
    EXPECT_EQ(Store().Question(), nullptr);
    Shop().OnInAppStorageNotificationOkClick();
    EXPECT_FALSE(Shown("Managers/UI/Shop/Stored"));
}

TEST_F(StoreTest, NoAdsBoughtEndsTheBannerAndTakesTheShopBackFromTheDetailToTheList) {
    const LocalAds& ads = dynamic_cast<LocalAds&>(OnlineServices::Ads());
    ASSERT_EQ(ads.OnScreen().size(), 1u);  // the banner
    VisitStore();
    Buy("no_ads");

    EXPECT_EQ(Preferences::GetInt("no_ads"), 1);
    EXPECT_TRUE(AdmobManager::instance->HasNoAds());
    EXPECT_TRUE(ads.OnScreen().empty());
    // The shop's close button ran, which goes from the product back to the list, and no further.
    EXPECT_FALSE(Shop().catalogContainer->IsActive());
    EXPECT_TRUE(Shown("Managers/UI/Shop/Frame/Store/List"));
    EXPECT_TRUE(Manager().isStoreWindowOpen);
}

TEST_F(StoreTest, NoAdsBoughtWithoutAnAdManagerIsKeptAsThePreference) {
    // Starts from 0 so that the 1 below has to come from this purchase.
    Preferences::SetInt("no_ads", 0);
    // Removed at once, so the grant finds no ad manager and the preference has to be written
    // without one.
    DestroyNow(Ref<Component>(AdmobManager::instance));
    VisitStore();
    Buy("no_ads");
    EXPECT_EQ(Preferences::GetInt("no_ads"), 1);
    EXPECT_TRUE(log.Has("No Admob Found"));
}

TEST_F(StoreTest, APurchaseTellsTheAnalyticsItsPriceInHundredths) {
    // The price goes in as text and as a number; the 9.99 must arrive as 999 more in the lifetime
    // total.
    Store().SetPrice("resource_3", "US$9.99", 9.99);
    VisitStore();
    const int before = AnalyticsManager::instance->PlayerRealMoneyLifetimeSpent();
    Buy("resource_3");
    EXPECT_EQ(AnalyticsManager::instance->PlayerRealMoneyLifetimeSpent(), before + 999);
}

TEST_F(StoreTest, AProductWithdrawnBeforeBuyLiftsTheShopsBlock) {
    VisitStore();
    Shop().OnInAppItemTaped("key_1");
    world.RunFrames(1);
    // Withdrawn after the tap, so the product is chosen but the purchase cannot start. No question
    // is asked whose answer could lift the block, so it has to be gone when Buy returns.
    Store().SetAvailable("key_1", false);
    Shop().OnActionButtonClick();
    EXPECT_FALSE(Shown("Managers/UI/Shop/Busy"));
    EXPECT_EQ(Store().Question(), nullptr);
}

TEST_F(StoreTest, ARefusedQuestionGrantsNothingAndLiftsTheBlock) {
    VisitStore();
    const int mon = PlayerComponent::instance->GetMon();
    Shop().OnInAppItemTaped("resource_1");
    world.RunFrames(1);
    Shop().OnActionButtonClick();
    // The block stays up as long as the store's question is open; the frames after No bring the
    // refusal that removes it.
    EXPECT_TRUE(Shown("Managers/UI/Shop/Busy"));
    EXPECT_THAT(ComponentAt<Label>("Managers/UI/Shop/Question/Frame/Notice").text, testing::HasSubstr("nothing"));
    Shop().storeQuestion->OnNoButtonClick();
    world.RunFrames(2);
    EXPECT_EQ(PlayerComponent::instance->GetMon(), mon);
    EXPECT_FALSE(Shown("Managers/UI/Shop/Busy"));
}

TEST_F(StoreTest, APurchaseAnsweredWithNoManagerWaitsForTheNextSceneThatLoadsTheSave) {
    VisitStore();
    Shop().OnInAppItemTaped("key_3");
    world.RunFrames(1);
    Shop().OnActionButtonClick();
    // The scene's manager goes before the store answers.
    Destroy(KavrelIapManager::instance->GetObject());
    // The manager is gone after this frame, so the answer reaches nobody who could confirm it and
    // the purchase stays pending.
    world.RunFrames(1);
    Store().Answer(true);
    world.RunFrames(2);
    ASSERT_EQ(Store().PendingPurchases().size(), 1u);

    // The new scene's manager is offered the pending purchase again. key_3 grants 5 gold keys, and
    // with the hero there to take them the purchase leaves the pending list.
    Load();
    world.RunFrames(2);
    EXPECT_TRUE(Store().PendingPurchases().empty());
    EXPECT_EQ(CountIn(Carried(), "K_GoldKey"), 5);
}

TEST_F(StoreTest, AnAutomaticSaveThatHearsPurchasesSavesOnceMoreAfterTheGrant) {
    Load(R"(<Object name="AutoSave"><AutoSave onStoreProductAcquired="true"/></Object>)");
    int saves = 0;
    // Added after the load, so saves made while the scene starts are not counted.
    PersistenceManager::instance->OnWillSaveStateData.Add([&](PersistenceStateData&) { ++saves; });
    VisitStore();
    Buy("resource_1");
    // The purchase saves the mon it grants, and the automatic save follows the grant.
    EXPECT_EQ(saves, 2);
}

TEST_F(StoreTest, TheOfferWindowOpensOnItsFirstOfferAndItsCloseLetsGoOfTheBackKey) {
    ComponentAt<Ui::UIHudWindow>("Managers/UI/Hud").OnOfferPopupButtonClick();
    world.RunFrames(2);
    auto& offer = ComponentAt<Ui::UIOfferWindow>("Managers/UI/Offer");
    std::vector<std::string> cards;
    for (const Ref<Ui::UIOfferItem>& card : offer.offerItemSlot) {
        if (card->GetObject().IsActive()) cards.push_back(card->slot);
    }
    EXPECT_THAT(cards, testing::ElementsAre("starterbundle_1", "itembundle_1"));
    const auto chosen = [&] { return ComponentAt<Label>("Managers/UI/Offer/Frame/Chosen/Name").text; };
    EXPECT_EQ(chosen(), "Starter Pack");
    // Five kinds of item in the pack, not five pieces: the seven charms count once.
    EXPECT_EQ(offer.InAppBundleItems().size(), 5u);
    EXPECT_EQ(Manager().catalogItemId, "starterbundle_1");
    EXPECT_TRUE(Shown("Managers/UI/Offer/Frame/Chosen/Bundle"));

    // A product that is no bundle does not show the last bundle's things as its own.
    offer.OnOfferItemTapped("itembundle_1");
    world.RunFrames(1);
    EXPECT_EQ(chosen(), "Revival Charm Pack");
    EXPECT_EQ(Manager().catalogItemId, "itembundle_1");
    EXPECT_FALSE(Shown("Managers/UI/Offer/Frame/Chosen/Bundle"));

    offer.OnCloseOfferButtonClicked();
    EXPECT_FALSE(Manager().isOfferWindowOpen);
    EXPECT_FALSE(ObjectAt("Managers/UI/Offer").IsActive());
}

TEST_F(StoreTest, TheStarterPackBoughtFromTheOfferWindowTellsOfTheChestThere) {
    // The shop window stays bound once the store tab has been open, though it is off screen.
    for (const bool shopWasOpen : {false, true}) {
        SCOPED_TRACE(shopWasOpen ? "after the store tab" : "with no shop bound");
        if (shopWasOpen) {
            // The second round starts from a fresh scene. Closing the shop marks it as not open
            // but leaves it bound to the manager, which is the state under test.
            Load();
            VisitStore();
            Shop().OnCloseButtonClick();
            ASSERT_FALSE(Manager().isStoreWindowOpen);
        }
        ASSERT_EQ(Manager().UIShopWindow() != nullptr, shopWasOpen);
        FillBackpack();
        // The charms are left out, since they may join a stack in the backpack and so never reach
        // the chest.
        const auto stored = [&] {
            std::vector<int> counts;
            for (const std::string_view id : {"W_Katana_sup", "A_Kusari", "A_Tatami", "P_Slot_D"}) {
                counts.push_back(CountIn(Chest(), id));
            }
            return counts;
        };
        // The chest may still hold the pack of the first round, so each item is expected once more
        // than before and not exactly once.
        const std::vector<int> before = stored();
        Ui::UIOfferWindow& offer = OpenOffers();
        world.RunFrames(2);
        offer.OnOfferItemTapped("starterbundle_1");
        world.RunFrames(1);
        offer.OnAcceptOfferButtonClicked();
        ASSERT_TRUE(offer.storeQuestion->IsAsking());
        offer.storeQuestion->OnYesButtonClick();
        world.RunFrames(2);

        for (std::size_t k = 0; k < before.size(); ++k) EXPECT_EQ(stored()[k], before[k] + 1) << k;
        EXPECT_TRUE(Shown("Managers/UI/Offer/Stored"));
        // A bound shop is off screen here and must not take the notice, or the player would miss
        // it.
        if (const Ref<Ui::UIShopWindow> shop = Manager().UIShopWindow()) {
            EXPECT_FALSE(shop->iapStorageNotification->IsActive());
        }
        offer.OnInAppStorageNotificationOkClick();
        EXPECT_FALSE(Shown("Managers/UI/Offer/Stored"));
        EXPECT_TRUE(Store().PendingPurchases().empty());
        offer.OnCloseOfferButtonClicked();
    }
}

TEST_F(StoreTest, APurchaseThatNeitherAHeroNorACachedSaveCanTakeWaitsAndEachSceneAnswersItsOwn) {
    // The store was set up in the first scene. The next has its manager but nobody to take a purchase.
    Load("", "");
    // Bought straight from the store, as this scene has no hero to open the shop with.
    OnlineServices::Store().InitiatePurchase("key_3");
    Store().Answer(true);
    world.RunFrames(2);
    ASSERT_EQ(Store().PendingPurchases().size(), 1u);

    Load();
    world.RunFrames(2);
    EXPECT_TRUE(Store().PendingPurchases().empty());
    EXPECT_EQ(CountIn(Carried(), "K_GoldKey"), 5);

    // What is bought in a later scene is answered to that scene's manager.
    const int mon = PlayerComponent::instance->GetMon();
    // A manager left over from an earlier scene must not be the one that answers: resource_1 adds
    // 18000 to this hero's mon, once.
    VisitStore();
    Buy("resource_1");
    EXPECT_EQ(PlayerComponent::instance->GetMon(), mon + 18000);
    EXPECT_TRUE(Store().PendingPurchases().empty());
}

TEST_F(StoreTest, RestoringNamesThePlatformWhereTheStoreCannot) {
    // The manager is initialised here, so the call gets past the refusal that the offline test
    // sees and reaches the one about the platform.
    Service<ApplicationState>().platform = PlatformKind::Android;
    Manager().RestorePurchases();
    EXPECT_TRUE(log.Has("RestorePurchases FAIL. Not supported on this platform. Current = Android"));
}

/// The store opened from the map, where the cached save takes what is bought.
class MapStoreTest : public StoreTest {
protected:
    // Does not call the base SetUp: the level scene with its hero and vendor is not loaded, so the
    // helpers that rely on them do not apply, and the shop is reached through the manager.
    void SetUp() override {
        world.LoadScene("WorldMap");
        world.RunFrames(2);
        ASSERT_TRUE(KavrelIapManager::IsInitialized());
    }
    static int CachedKeys() {
        return CountIn(*CachedPersistenceController::instance->playerEmulatedBackpack, "K_BronzeKey");
    }
};

TEST_F(MapStoreTest, AKeyPackBoughtThereIsPackedIntoTheCachedSaveAndSaved) {
    const int mon = CachedPersistenceController::instance->GetMoney();
    const int keys = CachedKeys();
    WorldMapManager::instance->OnWorldMapStoreButtonClick();
    world.RunFrames(2);
    ASSERT_TRUE(Manager().isStoreWindowOpen);
    Ui::UIShopWindow& shop = *Manager().UIShopWindow();
    shop.OnInAppItemTaped("key_1");
    world.RunFrames(1);
    shop.OnActionButtonClick();
    ASSERT_TRUE(shop.storeQuestion->IsAsking());
    shop.storeQuestion->OnYesButtonClick();
    world.RunFrames(2);

    // key_1 brings 5 bronze keys and no mon, so the money shown in the shop stays as it was.
    EXPECT_EQ(CachedKeys(), keys + 5);
    EXPECT_EQ(CachedPersistenceController::instance->GetMoney(), mon);
    EXPECT_EQ(shop.playerMon->text, FormatGrouped(mon));
    EXPECT_EQ(shop.shopkeeperBust->spriteName, KavrelIapManager::BUTTON_SPRITE_NAME);
    // Back from the product to the list, then the map closes the shop.
    shop.OnCloseButtonClick();
    shop.OnCloseButtonClick();
    EXPECT_FALSE(Manager().isStoreWindowOpen);
    EXPECT_FALSE(shop.GetObject().IsActive());

    // Loaded again, the map takes its cached save from what was stored, so the keys are there only
    // if the purchase was saved.
    world.LoadScene("WorldMap");
    world.RunFrames(2);
    EXPECT_EQ(CachedKeys(), keys + 5);
}

/// The same scenes with a store that cannot be reached.
class StoreOfflineTest : public StoreTest {
protected:
    void SetUp() override {
        // Has to come before Load, because the manager sets up the store while the scene starts.
        Store().failing = true;
        Load();
    }
};

TEST_F(StoreOfflineTest, EachWindowShowsTheCataloguesPricesAndANoticeAfterWhichTheStoreTabCloses) {
    EXPECT_TRUE(log.Has("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
    const std::string prefix = "Connection failed, check your internet connection and try again ";

    // The store tab: every product, at the catalogue's prices.
    VisitStore();
    world.RunFrames(1);
    EXPECT_EQ(Tiles().size(), KavrelIapItemIds::IdList.size());
    EXPECT_EQ(Shop().inAppItemSlots[0]->priceLabel->text, "US$2.99");
    EXPECT_EQ(Notice(), prefix + "[error_1]");
    // A product's tap shows no detail, and Buy tells of the connection and closes the tab.
    Shop().OnInAppItemTaped("resource_2");
    world.RunFrames(1);
    // The tap is remembered as the chosen product, but without a connection its detail stays
    // hidden.
    EXPECT_EQ(Manager().catalogItemId, "resource_2");
    EXPECT_FALSE(Shop().catalogContainer->IsActive());
    Shop().OnActionButtonClick();
    EXPECT_TRUE(log.Has("RoutineBuy, connection problem"));
    EXPECT_EQ(Notice(), prefix + "[error_3]");
    // Buy closes the tab at once, before the notice is confirmed, and confirming it must not bring
    // the tab back.
    EXPECT_FALSE(Manager().isStoreWindowOpen);
    EXPECT_FALSE(ObjectAt("Managers/UI/Shop").IsActive());
    ConfirmNotice();
    EXPECT_FALSE(ObjectAt("Managers/UI/Shop").IsActive());

    // Opened again, the tab closes with its notice.
    VisitStore();
    // This time the tab is still open, and it is the notice's button that closes it.
    ConfirmNotice();
    EXPECT_FALSE(Manager().isStoreWindowOpen);
    EXPECT_FALSE(ObjectAt("Managers/UI/Shop").IsActive());

    // The offers: both cards, at the catalogue's prices.
    Ui::UIOfferWindow& offer = OpenOffers();
    world.RunFrames(2);
    std::vector<std::string> prices;
    for (const Ref<Ui::UIOfferItem>& card : offer.offerItemSlot) {
        if (card->GetObject().IsActive()) prices.push_back(card->slot + " " + card->newPriceLabel->text);
    }
    EXPECT_THAT(prices, testing::ElementsAre("starterbundle_1 US$2.99", "itembundle_1 US$0.99"));
    EXPECT_EQ(Notice(), prefix + "[error_2]");
    ConfirmNotice();
    // One error for each window opened offline: the store tab twice and the offers once. The Buy
    // tap logs its own line instead.
    EXPECT_EQ(log.TakeErrors("[KavrelIapManager]No Internet Connection!"), 3);

    Manager().RestorePurchases();
    EXPECT_TRUE(log.Has("RestorePurchases FAIL. Not initialized."));
}

}  // namespace
