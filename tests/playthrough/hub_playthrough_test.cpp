#include "engine/scene/random.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_box.h"
#include "game/characters/ki_powers/buff_powers.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/item_records.h"
#include "game/items/player_sheet_manager.h"
#include "game/items/player_storage_data_manager.h"
#include "game/items/trader.h"
#include "game/items/vendors_manager.h"
#include "game/level_objects/pickups/dumb_collectable_item_component.h"
#include "game/level_objects/smart_objects/loot_holder.h"
#include "game/level_objects/smart_objects/player_storage.h"
#include "game/level_objects/smart_objects/shopkeeper.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/ui/framework/ui_notify_window.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_window.h"
#include "game/ui/windows/shop/ui_shop_slot_views.h"
#include "game/ui/windows/shop/ui_shop_window.h"
#include "game/ui/windows/storage/ui_player_storage_window.h"
#include "game/ui/windows/ui_3d_item_icon.h"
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
    /// The words of the notice in the middle of the screen, while it shows.
    static std::string CenterNotice() {
        for (const Ref<Ui::UINotifyWindow>& window : Scenes::FindAll<Ui::UINotifyWindow>()) {
            if (window->centerNotificationContainer->IsActiveInHierarchy())
                return window->centerNotificationLabel->text;
        }
        return {};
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
    /// Up to a thing that a tap uses, until a tap on it, at its point or a little to either side where the hero
    /// stands before that, would find its own tap area and nothing before it, and the tap.
    void WalkUpAndTap(const SceneObject& thing, Vec3 point) {
        const Vec3 side = Normalized(thing.GetTransform().Right()) * 0.4f;
        std::optional<Vec3> found;
        const auto tapFindsIt = [&] {
            found.reset();
            if (!Hero().IsStopped()) return false;
            for (const Vec3 place : {point, point + side, point - side, point + WORLD_UP * 0.3f}) {
                if (!Reachable(place)) continue;
                const Ray ray = Camera::Main()->ScreenPointToRay(Vec2(Camera::Main()->WorldToScreenPoint(place)));
                const std::optional<CastHit> hit = Physics::Raycast(ray, UNLIMITED, KavrelCollision::TappableLayers);
                if (hit && hit->GetObject().Parent() == &thing) found = place;
                if (found) return true;
            }
            return false;
        };
        const Vec3 at = thing.GetTransform().Position();
        const auto stops = [&] { (void)world->RunUntil([] { return Hero().IsStopped(); }, 10s); };
        stops();
        for (int move = 0; move < 6 && !tapFindsIt(); ++move) {
            if (Distance(Flat(HeroAt()), Flat(at)) > 4) {
                WalkTowardsUntil(thing, "a tap finds it, or he is near",
                                 [&] { return tapFindsIt() || Distance(Flat(HeroAt()), Flat(at)) < 4; });
                stops();
                continue;
            }
            // So near that his own figure hides it: out a few steps, and back towards it with the camera behind him.
            const Vec3 back = Normalized(Flat(HeroAt() - at));
            for (const float turn : {0.0f, 40.0f, -40.0f, 80.0f, -80.0f, 120.0f, -120.0f}) {
                const Vec3 place = at + glm::angleAxis(glm::radians(turn), WORLD_UP) * back * 7.0f;
                if (!WalksThere(place)) continue;
                TapToWalk(place);
                break;
            }
            Wait(0.5s);
            stops();
        }
        if (!found) throw std::runtime_error(fmt::format("no tap finds {}", thing.name));
        Tap(*found);
    }
    /// Up to the storage chest by the storehouse, and into it.
    void OpenTheChest() {
        const SceneObject& chest = SmartObjects::PlayerStorage::instance->GetObject();
        WalkUpAndTap(chest, chest.GetTransform().Position() + Vec3(0, 0.8f, 0));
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

    /// Taps a loot chest until it opens, and waits for what it throws out. A locked one takes his best pick or key
    /// at a tap, and opens at the next once the lock has given.
    void OpenLoot(std::string_view name) {
        const Ref<SmartObjects::LootHolder> chest = Scenes::FindObject(name)->GetComponent<SmartObjects::LootHolder>();
        const Vec3 lid = chest->GetTransform().Position() + Vec3(0, 0.5f, 0);
        const Vec3 before = chest->GetComponent<SmartObjects::SmartObject>()->GetApproachTransform()->Position();
        for (int tap = 0; tap < 10 && !chest->IsOpened(); ++tap) {
            const bool locked = chest->IsLocked();
            WalkUpAndTap(chest->GetObject(), lid);
            WaitUntil(
                "he comes to the chest",
                [&] { return Distance(Flat(HeroAt()), Flat(before)) < 0.7f && Hero().IsStopped(); }, 20s);
            (void)world->RunUntil([&] { return chest->IsOpened() || chest->IsLocked() != locked; }, 8s);
            Wait(1s);
        }
        if (!chest->IsOpened()) throw std::runtime_error(fmt::format("the {} stays shut", name));
        Wait(2.5s);  // the lid lifts and the loot lands
    }
    /// Taps the icon of each thing that lies near him, one after another, and waits until he has picked it up.
    void PickUpWhatLiesAround(float within = 6) {
        for (int pick = 0; pick < 12; ++pick) {
            // What is used as it is picked up may say so in a notice.
            Wait(0.3s);
            if (const std::string notice = CenterNotice(); !notice.empty()) Acknowledge(notice);
            std::vector<Ref<DumbCollectableItemComponent>> lying = Scenes::FindAll<DumbCollectableItemComponent>();
            std::erase_if(lying, [&](const Ref<DumbCollectableItemComponent>& thing) {
                return Distance(thing->GetTransform().Position(), HeroAt()) > within;
            });
            if (lying.empty()) return;
            const Ref<DumbCollectableItemComponent> thing = lying.front();
            const auto icon = [&] {
                const Ref<UI3dItemIcon> shown = thing ? thing->UiItemIcon() : nullptr;
                return shown ? shown->GetComponentInChildren<TouchBox>() : nullptr;
            };
            // Where the camera still turns after him, the icon moves under the finger: it is tapped again. One that
            // does not show, behind him or under something, he walks towards first.
            for (int tap = 0; tap < 4 && thing; ++tap) {
                std::optional<Vec2> last;
                const auto standsStill = [&] {
                    const Ref<TouchBox> box = icon();
                    const std::optional<Vec2> now = box && TouchBox::TopmostAt(box->ScreenRect().Center()) == box
                                                        ? std::optional(box->ScreenRect().Center())
                                                        : std::nullopt;
                    const bool still = now && last && Distance(*now, *last) < 1;
                    last = now;
                    return still;
                };
                if (!world->RunUntil(standsStill, 3s)) {
                    if (!thing) break;
                    if (const std::optional<Vec3> to = TapsTowards(thing->GetTransform().Position())) TapToWalk(*to);
                    (void)world->RunUntil([] { return Hero().IsStopped(); }, 5s);
                    continue;
                }
                input->Tap(*last);
                (void)world->RunUntil([&] { return !thing; }, 8s);
            }
            WaitUntil("he picks it up", [&] { return !thing; }, 1s);
            Wait(0.3s);
        }
    }

    /// Fights the group off as `FightOff` does; cut down, he rises by a revival charm at the shrine last reached and
    /// goes back at them.
    void FightOffRising(const std::vector<Ref<EnemyComponent>>& group) {
        for (int life = 0; life < 3; ++life) {
            FightOff(group);
            if (!Sheet().IsDead()) {
                // He leaves his stance, in which a tap walks him a step at a time.
                Wait(1s);
                if (Sheet().IsCurrentMeleeWeaponWielded()) input->Press(Key::C);
                WaitUntil("he sheathes", [] { return !Sheet().IsCurrentMeleeWeaponWielded(); }, 3s);
                Wait(0.5s);
                return;
            }
            WaitForText("Revival charms", 5s);
            Tap("Choices/Continue");
            WaitUntil("he stands again", [] { return !Sheet().IsDead(); }, 3s);
            Wait(2s);
        }
        throw std::runtime_error("he fell for good");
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

TEST_F(HubPlaythrough, HeLearnsHisFootworkAtHomeOpensTheRoadsChestsLearnsAPowerForItsFightsAndSpendsWhatHeEarned) {
    EnterTheCastle();

    // Among the posts of the training yard his feet remember the old drills: a skill of his own, which the save
    // keeps.
    const SceneObject& yard = *Scenes::FindObject("Footwork");
    WalkTowardsUntil(yard, "he steps into the yard", [] { return InAScene(); });
    WaitForText("Heiji drilled my feet");
    Screenshot("the yard");
    TapThroughTheScene();
    WaitForText("New skill: Lightfooted");
    EXPECT_THAT(Sheet().unlockedSkillsIds, testing::Contains(SkillId::Lightfooted));

    // Out on the road, past the patrol, to the plain chest behind the lookout's crates: it holds a set of picks.
    WalkOutOfTheCastle();
    Tap("Map/Level_001");
    WaitForText("Aioi Fields");
    TapText("Travel");
    WaitForScene("Level_001", 30s);
    Random::Seed(7);
    Wait(1s);
    ClearThePatrol();
    OpenLoot("LookoutChest");
    Screenshot("the lookout's chest");
    PickUpWhatLiesAround();
    EXPECT_EQ(Units("K_Lockpick"), 1);

    // Up the road past the shrine, which he lights, into the camp, whose five he fights off.
    WalkTowardsUntil(*Scenes::FindObject("ShrineRoad"), "he nears the shrine", [] { return HeroAt().z > -50; });
    WalkUpTheRoadUntil("the camp is up", [] { return Enemies().size() >= 5; });
    FightOffRising(Enemies());
    Screenshot("the camp won");

    // The chest by the camp's west tower is locked: a tap tries his picks on it, and once the lock gives, another
    // opens it. Its loot holds a bronze key.
    OpenLoot("CampChest");
    Screenshot("the camp's chest");
    PickUpWhatLiesAround();
    EXPECT_GE(Units("K_BronzeKey"), 1);

    // The road's foes have raised him two levels, and a power point with them: he learns the Falling Leaves on his
    // sheet, and readies it in the first free slot.
    EXPECT_GE(Sheet().GetLevel(), 2);
    ASSERT_GE(Sheet().powerPoints, 1);
    const int points = Sheet().powerPoints;
    OpenTheSheet("Ki");
    Tap("Ki/List/View/Rows/FallingLeafs");
    WaitForText("Falling Leaves", 2s);
    Screenshot("the power to learn");
    Tap("KiPowerDescription/Frame/Assign");
    WaitUntil(
        "he knows the power", [] { return Sheet().myKiPowersDictionary.Contains(KiPowers::KiPowerId::FallingLeafs); },
        1s);
    EXPECT_EQ(Sheet().powerPoints, points - 1);
    Tap("KiPowerDescription/Frame/Select");
    Wait(0.3s);
    EXPECT_EQ(PlayerSheetManager::instance->equipedKiPowerIds[2], KiPowers::KiPowerId::FallingLeafs);
    Tap("KiPowerDescription/Frame/Close");
    Wait(0.3s);
    Screenshot("readied");
    CloseTheSheet();

    // In the clearing, as the five step out of the trees, he calls it from the HUD: leaves whirl about him, and it
    // costs him Ki.
    FollowTheRoadUntil("the clearing's five step out", [] { return Enemies().size() >= 5; });
    const std::vector<Ref<EnemyComponent>> clearing = Enemies();
    WaitUntil("they come at him", [&] { return std::ranges::any_of(clearing, Alert); }, 10s);
    const float ki = Sheet().ki;
    Tap("KiPowers/Slot2/Option");
    WaitUntil("the leaves whirl", [] { return !Scenes::FindAll<KiPowers::FallingLeafs>().empty(); }, 2s);
    EXPECT_LT(Sheet().ki, ki);
    Wait(0.5s);
    Screenshot("falling leaves");
    FightOffRising(clearing);

    // Past the fight, the bronze key dispels the ward of the last chest. It keeps a purse, counted into his own as he
    // picks it up.
    const int keys = Units("K_BronzeKey");
    const int monBeforeTheChest = Sheet().GetMon();
    OpenLoot("ClearingChest");
    EXPECT_EQ(Units("K_BronzeKey"), keys - 1);
    Screenshot("the warded chest");
    PickUpWhatLiesAround();
    WaitUntil("the notices are read", [] { return CenterNotice().empty(); }, 1s);
    EXPECT_GE(Sheet().GetMon(), monBeforeTheChest + 50);
    EXPECT_EQ(Units("C_Purse"), 0);

    // On to the shrine gate, through the victory window to the map, and home.
    FollowTheRoadUntil("he reaches the shrine gate", [] { return Shows("Victory"); });
    Wait(2.5s);
    TapText("Continue");
    WaitUntil("the map or the wish for a rating shows",
              [] { return Scenes::CurrentName() == "WorldMap" || Shows("Rate it"); });
    if (Shows("Rate it")) TapText("Later");
    WaitForText("The Valley of Kavrelon", 20s);
    Wait(0.5s);
    Tap("Map/Level_A_ZudCastle");
    WaitForText("Zud Castle");
    TapText("Travel");
    WaitForScene("Level_A_ZudCastle", 30s);
    Wait(1.5s);
    EXPECT_FALSE(Scenes::FindObject("Footwork")) << "the yard's lesson is over for good";
    const int earned = Sheet().GetMon();
    Screenshot("home");

    // A skill point raises his footwork: he walks the quicker for it.
    ASSERT_GE(Sheet().skillPoints, 1);
    OpenTheSheet("Skills");
    Tap("Skills/Cells/Lightfooted/Cell");
    WaitForText("A quicker walk.", 2s);
    Tap("SkillDescription/Frame/Assign");
    WaitUntil("his footwork rises", [] { return Sheet().GetSkillLevel(SkillId::Lightfooted) == 1; }, 1s);
    Screenshot("lightfooted");
    Tap("SkillDescription/Frame/Close");
    Wait(0.3s);
    CloseTheSheet();
    EXPECT_FLOAT_EQ(Hero().GetNormalMoveSpeed(), 4.4f);

    // What the road paid is enough to raise the cook a level: the farmer's two coppers, his first rice, and mon.
    Tap("Vendors/Cook");
    WaitForText("Street cook");
    LeaveTheShop();
    const Ref<SmartObjects::Shopkeeper> farmer = Scenes::FindAll<SmartObjects::Shopkeeper>()[0];
    ASSERT_EQ(farmer->shopkeeperType, Kind::Farmer);
    WalkUpAndTap(farmer->GetObject(), farmer->GetTransform().Position() + Vec3(0, 1, 0));
    WaitForText("Rice farmer", 20s);
    Choose(TraderOf(Kind::Farmer), "R_Copper_Ore");
    Tap("Detail/Action");
    Acknowledge("Purchase confirmed");
    EXPECT_EQ(Units("R_Copper_Ore"), 2);
    LeaveTheShop();
    Tap("Vendors/Cook");
    WaitForText("Street cook");
    Tap("Tabs/Upgrade/Off");
    WaitForText("Copper for a new pot", 2s);
    Screenshot("the cook's upgrade");
    const int price = 300;
    ASSERT_GE(Sheet().GetMon(), price) << "he came home with " << earned;
    const int mon = Sheet().GetMon();
    Tap("Upgrade/Yes");
    Acknowledge("Thank you! Now check out my new items for sale!");
    EXPECT_EQ(VendorsManager::instance->GetVendorLevel(Kind::FoodVendor), 1);
    EXPECT_EQ(Sheet().GetMon(), mon - price);
    EXPECT_EQ(Shop().playerMon->text, std::to_string(mon - price));
    EXPECT_EQ(Units("R_Copper_Ore"), 0);
    EXPECT_EQ(Units("C_Rice_Bushel"), 0);
    EXPECT_TRUE(Shows("Tea-house keeper"));
    Screenshot("the tea house");
    LeaveTheShop();
}

}  // namespace
