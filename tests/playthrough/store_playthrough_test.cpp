// The store in the castle, bought from by taps alone: Chiyo's stall from the HUD's row, a product, the store's
// question, and what the purchase leaves behind, in the storage chest and across a restart.

#include <gmock/gmock.h>

#include "engine/platform/preferences.h"
#include "game/characters/player_component.h"
#include "game/items/backpack.h"
#include "game/items/item.h"
#include "game/items/item_data.h"
#include "game/items/items_manager.h"
#include "game/items/player_storage_data_manager.h"
#include "game/services/ads/admob_manager.h"
#include "game/ui/windows/shop/ui_shop_window.h"
#include "playthrough/playthrough.h"

namespace {

class StorePlaythrough : public Playthrough {
protected:
    /// In the castle, past the steward's welcome of his first arrival.
    void Enter() {
        Launch("--scene Level_A_ZudCastle");
        WaitForScene("Level_A_ZudCastle");
        WaitUntil("the welcome begins", [] { return InAScene(); }, 3s);
        TapThroughTheScene();
        Relaunch("--scene Level_A_ZudCastle");
        WaitForScene("Level_A_ZudCastle");
        Wait(1.5s);
    }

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
};

TEST_F(StorePlaythrough, TheStarterPackBoughtWithAFullBackpackWaitsWholeInTheChest) {
    Enter();
    // He comes with his backpack full.
    Backpack& carried = *PlayerComponent::instance->GetComponent<Backpack>();
    while (carried.TryGetEmptySlotIndex()) carried.Pack(ItemsManager::instance->InstantiateItem("T_Ink_Painting"));
    const Backpack& chest = *PlayerStorageDataManager::instance->Backpack();
    const int charms = CountIn(carried, "C_Charm_Ressurect") + CountIn(chest, "C_Charm_Ressurect");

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

    // TODO(services): walk to the chest by the storehouse's door and open it, rather than look into it.
    for (const std::string_view id : {"W_Katana_sup", "A_Kusari", "A_Tatami", "P_Slot_D"}) {
        EXPECT_EQ(CountIn(chest, id), 1) << id;
    }
    EXPECT_EQ(CountIn(carried, "C_Charm_Ressurect") + CountIn(chest, "C_Charm_Ressurect"), charms + 7);
}

TEST_F(StorePlaythrough, NoAdsBoughtStaysBoughtAfterARestart) {
    Enter();
    EXPECT_EQ(Preferences::GetInt(AdmobManager::NO_ADS_PREFERENCE), 0);
    Buy("Tile0", "No Ads");
    Tap("Bought/Continue");
    Tap("Shop/Frame/Header/Close");
    Relaunch("--scene Level_A_ZudCastle");
    WaitForScene("Level_A_ZudCastle");
    // TODO(services): with the ad manager built, the banner stays away too.
    EXPECT_EQ(Preferences::GetInt(AdmobManager::NO_ADS_PREFERENCE), 1);
}

}  // namespace
