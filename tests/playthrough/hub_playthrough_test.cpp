#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_box.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/item_records.h"
#include "game/items/player_sheet_manager.h"
#include "game/items/player_storage_data_manager.h"
#include "game/items/trader.h"
#include "game/level_objects/smart_objects/player_storage.h"
#include "game/level_objects/smart_objects/shopkeeper.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_window.h"
#include "game/ui/windows/shop/ui_shop_slot_views.h"
#include "game/ui/windows/shop/ui_shop_window.h"
#include "game/ui/windows/storage/ui_player_storage_window.h"
#include "playthrough/road_fight.h"

namespace {

using Kind = SmartObjects::ShopkeeperType;

/// The castle as a hub, played by hand: its stalls, the hero's sheet, the storage chest, and the road that the hub
/// is there for.
class HubPlaythrough : public RoadFight {
protected:
    static EquipmentManager& Equipment() { return *Hero().GetComponent<EquipmentManager>(); }
    static Backpack& Pack() { return *Hero().GetComponent<Backpack>(); }
    /// How many of a kind he has, carried and worn.
    static int Units(std::string_view id) {
        int units = 0;
        for (const Ref<Item>& item : Equipment().TryGetAllItemsById(id)) units += item->itemData->quantity;
        return units;
    }
    static Trader& TraderOf(SmartObjects::ShopkeeperType kind) {
        for (const Ref<SmartObjects::Shopkeeper>& vendor : Scenes::FindAll<SmartObjects::Shopkeeper>()) {
            if (vendor->shopkeeperType == kind) return *vendor->GetComponent<Trader>();
        }
        throw std::runtime_error("no such vendor");
    }
    static Ui::UIShopWindow& Shop() { return *Scenes::FindAll<Ui::UIShopWindow>().at(0); }
    static bool ShopOpen() {
        const std::vector<Ref<Ui::UIShopWindow>> shops = Scenes::FindAll<Ui::UIShopWindow>();
        return !shops.empty() && shops[0]->GetObject().IsActive();
    }
    /// The first of that kind on one side's desk.
    static Ref<Item> OnDesk(const Trader& side, std::string_view id) {
        for (const Ref<Item>& item : side.negotiableDesk) {
            if (item && item->itemData->id == id) return item;
        }
        return {};
    }

    /// Taps the cell of the shop's list that shows that kind, on the side that the tab lists, and waits for its
    /// detail.
    void Choose(const Trader& side, std::string_view id) {
        const auto at = std::ranges::find_if(side.negotiableDesk,
                                             [&](const Ref<Item>& item) { return item && item->itemData->id == id; });
        if (at == side.negotiableDesk.end()) throw std::runtime_error(fmt::format("no {} on the desk", id));
        const int index = static_cast<int>(at - side.negotiableDesk.begin());
        std::string cell;
        for (const Ref<UIShopDragAndDropItem>& slot : Shop().itemSlots) {
            if (slot->GetObject().IsActive() && slot->slot == index) cell = slot->GetObject().name;
        }
        if (cell.empty()) throw std::runtime_error(fmt::format("the list does not show the {}", id));
        Tap("Goods/List/View/Rows/" + cell);
        WaitUntil(fmt::format("the detail shows the {}", id),
                  [&] { return Shop().catalogContainer->IsActiveInHierarchy() && Shop().CatalogItemIndex() == index; });
        Wait(0.3s);
    }
    /// The notice that a trade went through, which his OK puts away.
    void Acknowledge(std::string_view notice) {
        WaitForText(notice, 2s);
        Tap("Center/Frame/Ok");
        WaitUntil("the notice goes", [notice] { return !Shows(notice); }, 2s);
    }
    /// Taps the way back until the shop is shut.
    void LeaveTheShop() {
        for (int tap = 0; tap < 3 && ShopOpen(); ++tap) {
            Tap("Shop/Frame/Header/Close");
            Wait(0.3s);
        }
        WaitUntil("the shop closes", [] { return !ShopOpen(); }, 1s);
        Wait(0.5s);
    }

    void OpenTheSheet(std::string_view page) {
        Tap("TopLeft/Bust");
        WaitForText("Renzo", 2s);
        Tap(fmt::format("Tabs/{}", page));
        Wait(0.5s);
    }
    void CloseTheSheet() {
        Tap("PlayerSheet/Frame/Close");
        WaitUntil("the sheet shuts", [] { return !PlayerSheetManager::instance->IsPlayerSheetOpen(); }, 1s);
        Wait(0.5s);
    }
    static const Ui::UIPlayerSheetWindow& SheetWindow() { return *PlayerSheetManager::instance->uiPlayerSheetWindow; }
    /// The pack's cell that holds the first of that kind.
    static std::string PackCell(std::string_view id) {
        for (int slot = 0; slot < Count(Pack().slots); ++slot) {
            const Ref<Item>& item = Pack().slots[slot];
            if (item && item->itemData->id == id) return fmt::format("Pack/View/Rows/Slot{}", slot);
        }
        throw std::runtime_error(fmt::format("he carries no {}", id));
    }

    static Ui::UIPlayerStorageWindow* StorageWindow() {
        const std::vector<Ref<Ui::UIPlayerStorageWindow>> windows = Scenes::FindAll<Ui::UIPlayerStorageWindow>();
        return windows.empty() || !windows[0]->GetObject().IsActive() ? nullptr : windows[0].Get();
    }
    static Backpack& Chest() { return *PlayerStorageDataManager::instance->Backpack(); }
    static bool InTheChest(std::string_view id) {
        return std::ranges::any_of(Chest().slots,
                                   [&](const Ref<Item>& item) { return item && item->itemData->id == id; });
    }
    /// Up to the storage chest by the storehouse, until a tap on it would find it and no stall before it, and the tap.
    void OpenTheChest() {
        const SceneObject& chest = SmartObjects::PlayerStorage::instance->GetObject();
        const Vec3 lid = chest.GetTransform().Position() + Vec3(0, 0.8f, 0);
        const auto tapFindsIt = [&] {
            if (!Reachable(lid) || !Hero().IsStopped()) return false;
            const Ray ray = Camera::Main()->ScreenPointToRay(Vec2(Camera::Main()->WorldToScreenPoint(lid)));
            const std::optional<CastHit> hit = Physics::Raycast(ray, UNLIMITED, KavrelCollision::TappableLayers);
            return hit && hit->GetObject().Parent() == &chest;
        };
        if (!tapFindsIt()) WalkTowardsUntil(chest, "a tap finds the chest", tapFindsIt);
        Tap(lid);
        WaitUntil("the chest opens", [] { return StorageWindow() != nullptr; }, 30s);
        WaitForText("Storage Chest", 2s);
        Wait(0.5s);
    }
    void CloseTheChest() {
        Tap("Storage/Frame/Close");
        WaitUntil("the chest shuts", [] { return !StorageWindow(); }, 2s);
        Wait(1s);
    }
    /// Where the storage window shows an item of that kind, on the carried side or the chest's.
    static Vec2 StorageCell(std::string_view id, bool carried) {
        const Ui::UIPlayerStorageWindow& window = *StorageWindow();
        const Ref<Item> item = carried ? Equipment().TryGetItemById(id)
                                       : PlayerStorageDataManager::instance->Equipment()->TryGetItemById(id);
        if (!item) throw std::runtime_error(fmt::format("there is no {} to show", id));
        for (const Ref<Ui::UIPlayerStorageDragAndDropItem>& cell :
             carried ? window.InteractorItemSlots() : window.StorageItemSlots()) {
            if (cell->GetObject().IsActiveInHierarchy() && cell->sprite->spriteName == item->itemData->spriteIconName) {
                return cell->GetComponent<TouchBox>()->ScreenRect().Center();
            }
        }
        throw std::runtime_error(fmt::format("the window shows no {}", id));
    }

    static constexpr int BAG_SLOT = 10;
};

TEST_F(HubPlaythrough, AtTheMarketHeBuysPartOfAStackAndABagWhichGivesHimRoomThenSellsACordAndHasTheGlaiveMended) {
    EnterTheCastle();
    int mon = Sheet().GetMon();

    // The merchant has rice balls by the stack: the slider, tapped halfway, asks for two of his three.
    Tap("Vendors/Merchant");
    WaitForText("Pedlar");
    const Trader& merchant = TraderOf(Kind::Merchant);
    const Trader& hero = *Hero().GetComponent<Trader>();
    const Ref<Item> stack = OnDesk(merchant, "C_Onigiri");
    ASSERT_TRUE(stack);
    const int offered = stack->itemData->quantity;
    ASSERT_EQ(offered, 3);
    const int riceBalls = Units("C_Onigiri");
    Screenshot("the merchant");
    Choose(merchant, "C_Onigiri");
    const int unit = std::stoi(Shop().itemPrice->text);
    Tap("Detail/Action");
    WaitForText("How many?", 1s);
    Tap("Quantity/Frame/Slider");
    Wait(0.2s);
    EXPECT_TRUE(Shows(std::to_string(2 * unit)));
    Screenshot("how many");
    Tap("Quantity/Frame/Confirm");
    Acknowledge("Purchase confirmed");
    WaitUntil("the rice balls are his", [&] { return Units("C_Onigiri") == riceBalls + 2; }, 1s);
    EXPECT_EQ(stack->itemData->quantity, offered - 2) << "the merchant keeps the rest of the stack";
    EXPECT_EQ(OnDesk(merchant, "C_Onigiri"), stack);
    EXPECT_EQ(Sheet().GetMon(), mon - 2 * unit);
    mon = Sheet().GetMon();

    // And a cloth bundle, which he can afford from his first purse.
    Choose(merchant, "P_Slot_S");
    const int bagPrice = std::stoi(Shop().itemPrice->text);
    EXPECT_LE(bagPrice, 100);
    Tap("Detail/Action");
    Acknowledge("Purchase confirmed");
    WaitUntil("the bag is his", [] { return Units("P_Slot_S") == 1; }, 1s);
    EXPECT_EQ(Sheet().GetMon(), mon - bagPrice);
    EXPECT_FALSE(OnDesk(merchant, "P_Slot_S"));
    mon = Sheet().GetMon();
    Screenshot("bought");
    LeaveTheShop();

    // He wears it on his back, and his pack has three more cells.
    OpenTheSheet("Gear");
    const int packed = Pack().GetQuantityOfItemsPacked();
    EXPECT_EQ(SheetWindow().backpackCapacityLabel->text, fmt::format("{}/12", packed));
    Carry(PackCell("P_Slot_S"), "Worn/Slot10");
    ASSERT_TRUE(Equipment().GetItemAt(BAG_SLOT));
    EXPECT_EQ(Equipment().GetItemAt(BAG_SLOT)->itemData->id, "P_Slot_S");
    EXPECT_EQ(SheetWindow().backpackCapacityLabel->text, fmt::format("{}/15", packed - 1));
    EXPECT_EQ(Count(Pack().slots), 15);
    EXPECT_TRUE(Scenes::FindObject("Pack/View/Rows/Slot14")->IsActiveInHierarchy());
    Screenshot("the bag worn");
    CloseTheSheet();

    // The priest buys his red cord, a charm, at a quarter of what it is worth.
    Tap("Vendors/Priest");
    WaitForText("Acolyte");
    Tap("Tabs/Sell/Off");
    Wait(0.3s);
    Choose(hero, "J_Red_Cord");
    const int cordPrice = std::stoi(Shop().itemPrice->text);
    EXPECT_EQ(cordPrice, 20);
    Screenshot("selling");
    Tap("Detail/Action");
    Acknowledge("Merchandise sold");
    WaitUntil("the cord is sold", [] { return Units("J_Red_Cord") == 0; }, 1s);
    EXPECT_EQ(Sheet().GetMon(), mon + cordPrice);
    EXPECT_TRUE(OnDesk(TraderOf(Kind::Priest), "J_Red_Cord"));
    mon = Sheet().GetMon();
    LeaveTheShop();

    // The smith mends his second-hand glaive for the worn quarter of its price.
    Tap("Vendors/Smith");
    WaitForText("Village smith");
    Tap("Tabs/Repair/Off");
    Wait(0.3s);
    const Ref<Item> glaive = Equipment().TryGetItemById("W_Naginata");
    ASSERT_TRUE(glaive);
    ASSERT_LT(glaive->attritionData->GetCurrentDurability(), glaive->attritionData->durability);
    Choose(hero, "W_Naginata");
    const int repair = std::stoi(Shop().itemPrice->text);
    EXPECT_EQ(repair, 80);
    Screenshot("the repair");
    Tap("Detail/Action");
    Acknowledge("Item repaired");
    WaitUntil("the glaive is mended",
              [&] { return glaive->attritionData->GetCurrentDurability() == glaive->attritionData->durability; });
    EXPECT_EQ(Sheet().GetMon(), mon - repair);
    mon = Sheet().GetMon();
    LeaveTheShop();

    // Each shop saved as he left it: all of it is there when he comes back.
    Relaunch("--scene Level_A_ZudCastle");
    WaitForScene("Level_A_ZudCastle");
    Wait(1s);
    EXPECT_EQ(Sheet().GetMon(), mon);
    EXPECT_EQ(Units("C_Onigiri"), riceBalls + 2);
    EXPECT_EQ(Units("J_Red_Cord"), 0);
    ASSERT_TRUE(Equipment().GetItemAt(BAG_SLOT));
    EXPECT_EQ(Count(Pack().slots), 15);
    EXPECT_EQ(Equipment().TryGetItemById("W_Naginata")->attritionData->GetCurrentDurability(), 240);
}

TEST_F(HubPlaythrough, WhatHeLeavesInTheChestOutlastsARoadGivenUpAndIsThereWhenHeComesHome) {
    EnterTheCastle();
    constexpr std::string_view CAT = "O_Maneki_Neko";

    // At the chest by the storehouse he holds the beckoning cat until it is picked up, and lets go of it on the
    // chest's side, which shows only then.
    OpenTheChest();
    Screenshot("the chest");
    EXPECT_FALSE(Shows("Store it"));
    Carry(StorageCell(CAT, true), "Kept/StoreArea");
    EXPECT_TRUE(InTheChest(CAT));
    EXPECT_EQ(Units(CAT), 0);
    StorageCell(CAT, false);
    Screenshot("stored");
    CloseTheChest();

    // Out on the road he cuts down the patrol, and gives it all up again for a restart.
    WalkOutOfTheCastle();
    Tap("Map/Level_001");
    WaitForText("Aioi Fields");
    TapText("Travel");
    WaitForScene("Level_001", 30s);
    Wait(1s);
    const int mon = Sheet().GetMon();
    ClearThePatrol();
    ASSERT_GT(Sheet().GetMon(), mon);
    RestartTheLevel();
    Wait(1s);
    EXPECT_EQ(Sheet().GetMon(), mon) << "what the patrol left is given up";
    EXPECT_TRUE(InTheChest(CAT)) << "the chest keeps it through the restart";

    // Home again by the menu's Continue, the chest still holds the cat.
    input->Press(Key::Escape);
    WaitForText("Paused", 2s);
    TapText("Main Menu");
    WaitForText("Continue", 30s);
    TapText("Continue");
    WaitForScene("Level_A_ZudCastle", 30s);
    Wait(1.5s);
    OpenTheChest();
    StorageCell(CAT, false);
    EXPECT_EQ(Units(CAT), 0);
    Screenshot("still there");

    // And he takes it along again.
    Carry(StorageCell(CAT, false), "Carried/CarryArea");
    EXPECT_EQ(Units(CAT), 1);
    EXPECT_FALSE(InTheChest(CAT));
    CloseTheChest();
}

}  // namespace
