// The store in the castle, bought from by taps alone: Chiyo's stall from the HUD's row, a product, the store's
// question, and what the purchase leaves behind, in the storage chest and, for No Ads, across a restart.

#include <gmock/gmock.h>

#include "engine/platform/preferences.h"
#include "engine/platform/services/online_services.h"
#include "game/core/game_manager.h"
#include "game/items/items_manager.h"
#include "game/services/ads/ad_panels.h"
#include "game/services/ads/admob_manager.h"
#include "game/services/store/kavrel_iap_manager.h"
#include "playthrough/castle_walk.h"

namespace {

class StorePlaythrough : public CastleWalk {
protected:
    /// Chiyo's store from the HUD's row, the product's tile, Buy, and yes to the store's question.
    void Buy(std::string_view tile, std::string_view title) {
        Tap("Vendors/Store");
        WaitForText("No Ads");
        Tap(tile);
        WaitUntil(fmt::format("the detail shows {}", title), [&] { return Shows(title) && !Shows("Remove Ads"); });
        Tap("Detail/Action");
        WaitForText("charges nothing");
        Tap("Question/Yes");
        WaitForText("The purchase is yours.");
    }

    static int CountIn(const Backpack& backpack, std::string_view id) {
        int count = 0;
        for (const Ref<Item>& item : backpack.slots) {
            if (item && item->itemData->id == id) count += item->itemData->quantity;
        }
        return count;
    }

    /// Whether the strip of a banner is up, as the service lists it or as the game draws it.
    static bool BannerShows() {
        const std::vector<AdOnScreen> up = OnlineServices::Ads().OnScreen();
        const bool listed =
            std::ranges::any_of(up, [](const AdOnScreen& ad) { return ad.kind == AdOnScreen::Kind::Banner; });
        const Ref<AdPanels> panels = Scenes::Find<AdPanels>(Search::IncludeInactive);
        return listed || (panels && panels->banner->IsActiveInHierarchy());
    }
};

TEST_F(StorePlaythrough, TheStarterPackBoughtWithAFullBackpackWaitsWholeInTheChest) {
    EnterTheCastle();
    // He comes with his backpack full.
    Backpack& carried = *PlayerComponent::instance->GetComponent<Backpack>();
    while (carried.TryGetEmptySlotIndex()) carried.Pack(ItemsManager::instance->InstantiateItem("T_Ink_Painting"));
    const int charms = CountIn(carried, "C_Charm_Ressurect") + CountIn(Chest(), "C_Charm_Ressurect");

    Buy("Tile1", "Starter Pack");
    WaitForText("What you bought waits for you in the storage chest.");
    Screenshot("stored");
    Tap("Bought/Continue");
    Tap("Stored/Ok");
    // Back from the detail to the list, and out of the shop.
    Tap("Shop/Frame/Header/Close");
    WaitForText("No Ads");
    Tap("Shop/Frame/Header/Close");
    WaitUntil("the shop closes", [] { return !Shows("No Ads"); });

    Wait(1s);
    OpenTheChest();
    Screenshot("chest");
    for (const std::string_view id : {"W_Katana_sup", "A_Kusari", "A_Tatami", "P_Slot_D"}) {
        EXPECT_EQ(CountIn(Chest(), id), 1) << id;
        EXPECT_NO_THROW((void)StorageCell(id, false)) << id;
    }
    EXPECT_EQ(CountIn(carried, "C_Charm_Ressurect") + CountIn(Chest(), "C_Charm_Ressurect"), charms + 7);
    CloseTheChest();
}

TEST_F(StorePlaythrough, TheBackKeyLeavesTheStoreAndTheOfferWithoutPausingTheGame) {
    EnterTheCastle();
    const auto store = [] { return Iap::KavrelIapManager::instance; };
    const auto back = [&] {
        input->Press(Key::Escape);
        Wait(0.5s);
        EXPECT_NE(GameManager::GetGameplayState(), GameplayState::PAUSE) << "the stroke went to the window";
    };

    Tap("Vendors/Store");
    WaitForText("No Ads");
    back();
    EXPECT_FALSE(store()->isStoreWindowOpen);
    WaitUntil("the shop closes", [] { return !Shows("No Ads"); }, 2s);

    Tap("TopRight/Offer");
    WaitUntil("the offer opens", [&] { return store()->isOfferWindowOpen; }, 2s);
    back();
    EXPECT_FALSE(store()->isOfferWindowOpen);
}

TEST_F(StorePlaythrough, NoAdsBoughtKeepsTheBannerAwayAfterARestart) {
    EnterTheCastle();
    EXPECT_EQ(Preferences::GetInt(AdmobManager::NO_ADS_PREFERENCE), 0);
    WaitUntil("the banner is up", [] { return BannerShows(); }, 3s);
    Buy("Tile0", "No Ads");
    // Owning it takes the banner down at once, and the detail back to the list.
    WaitUntil("the banner goes", [] { return !BannerShows(); }, 1s);
    Tap("Bought/Continue");
    Tap("Shop/Frame/Header/Close");
    Relaunch("--scene Level_A_ZudCastle");
    WaitForScene("Level_A_ZudCastle");
    Wait(2s);
    EXPECT_EQ(Preferences::GetInt(AdmobManager::NO_ADS_PREFERENCE), 1);
    EXPECT_FALSE(BannerShows());
    Screenshot("no ads");
}

}  // namespace
