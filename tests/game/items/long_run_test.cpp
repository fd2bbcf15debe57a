// A long run of a player's random doings in a hub: trades at two vendors with levels, the storage chest, the sheet,
// the ground, saves and restarts. After every step each unit of every item and each mon is where the rules put it.

#include <cstdlib>
#include <deque>
#include <map>
#include <random>

#include "engine/navigation/nav_agent.h"
#include "engine/scene/random.h"
#include "engine/ui/button.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/core/level_end/forfeit_manager.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/item_records.h"
#include "game/items/items_collector.h"
#include "game/items/items_manager.h"
#include "game/items/player_sheet_manager.h"
#include "game/items/player_storage_data_manager.h"
#include "game/items/trade_service.h"
#include "game/items/trader.h"
#include "game/items/vendors_manager.h"
#include "game/level_objects/pickups/dumb_collectable_item_component.h"
#include "game/level_objects/smart_objects/player_storage.h"
#include "game/level_objects/smart_objects/shopkeeper.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/level_objects/smart_objects/vendors_fast_travel_component.h"
#include "game/persistence/persistence_manager.h"
#include "game/ui/windows/shop/ui_shop_quantity_pop_up.h"
#include "game/ui/windows/shop/ui_shop_window.h"
#include "game/ui/windows/storage/ui_player_storage_window.h"
#include "support/fighters_field.h"
#include "support/world_test.h"

namespace {

using SmartObjects::Shopkeeper;
using Kind = SmartObjects::ShopkeeperType;
/// Units of each item id.
using Units = std::map<std::string, int>;

/// The level's managers, the hero, a smith and a merchant who both have levels and trade in nearly everything, the
/// castle's storage chest and the HUD's row to the two vendors.
std::string Scene() {
    return fmt::format(R"(
    <Object template="managers/level"/>{}
    <Object name="Hero" template="characters/hero" position="0 0 -6"/>
    <Object name="Smith" template="characters/vendor" position="0 0 4" rotation="0 180 0" kind="Smith" levels="true"
            vendorName="Genzo" trades="Melee, Ranged, Throw, Arrow, Armor, Helm, Pauldron, Tool, Upgrade, Ingot, Ore,
                                       Ration, Coin"/>
    <Object name="Merchant" template="characters/vendor" position="6 0 4" rotation="0 180 0" kind="Merchant"
            levels="true" vendorName="Kohei"
            trades="Food, Drink, Ration, Aid, Herb, Potion, Oil, Arrow, Key, Tool, Lantern, Burner, Adventure, Incense,
                    Slot, Ingot, Ore, Coin, Jewel, Charm, Gem, Artwork, Mon"/>
    <Object name="Chest" template="places/storage_chest" position="-6 0 -2" rotation="0 180 0"/>
    <Object name="FastTravel">
      <VendorsFastTravelComponent smith="/Smith" merchant="/Merchant"/>
    </Object>)",
                       FLAT_GROUND);
}

/// What a step changed that the ledger does not foresee item by item: a use, which may or may not go through.
struct Allowed {
    Units loss;  // at most these units may go
    Units gain;
    int mon = 0;
};

class LongRunTest : public WorldTest {
protected:
    void SetUp() override {
        const char* seed = std::getenv("KAVRELON_RUN_SEED");
        seedValue = seed ? std::stoull(seed) : 20240611;
        rng.seed(seedValue);
        Random::Seed(seedValue);
        world.LoadObjects(Scene());
        world.RunFrames(2);
        vendors = {ComponentAt<Shopkeeper>("Smith"), ComponentAt<Shopkeeper>("Merchant")};
        // A hero back from a few roads: rich enough to fill his pack and to pay for an upgrade now and then, with what
        // the upgrades ask for, a purse, a bundle of arrows, picks, a spare bag and a letter for the quest bag.
        Hero().SetMon(20000);
        for (const auto& [id, quantity] : std::vector<std::pair<std::string, int>>{{"R_Iron_Ingot", 4},
                                                                                   {"C_Rice_Bushel", 1},
                                                                                   {"C_Rice_Bushel", 1},
                                                                                   {"T_Koban", 1},
                                                                                   {"C_Purse", 1},
                                                                                   {"C_Arrow_Bundle", 1},
                                                                                   {"K_Lockpick", 1},
                                                                                   {"P_Slot_S", 1}}) {
            const Ref<Item> item = ItemsManager::instance->InstantiateItem(id);
            item->itemData->quantity = quantity;
            if (HeroPack().CanPack(item)) HeroPack().Pack(item);
        }
        HeroPack().ReceiveQuestItem(ItemsManager::instance->InstantiateItem("Q_Sealed_Letter"));
        // And a bag on his back, for three more slots.
        const Ref<Item> bag = ItemsManager::instance->InstantiateItem("P_Slot_S");
        HeroPack().Pack(bag);
        HeroPack().Unpack(bag);
        HeroGear().Equip(bag, 10);
        PersistenceManager::instance->SaveStateData();
        Restart();
    }

    // The scene's parts, found anew after each restart.
    static PlayerComponent& Hero() { return *PlayerComponent::instance; }
    static Backpack& HeroPack() { return *Hero().GetComponent<Backpack>(); }
    static EquipmentManager& HeroGear() { return *Hero().GetComponent<EquipmentManager>(); }
    static Trader& HeroTrader() { return *Hero().GetComponent<Trader>(); }
    static Backpack& Chest() { return *PlayerStorageDataManager::instance->Backpack(); }
    /// The smith, then the merchant.
    const std::vector<Ref<Shopkeeper>>& Vendors() const { return vendors; }
    Ui::UIShopWindow* ShopWindow() {
        if (!shopWindow) {
            const std::vector<Ref<Ui::UIShopWindow>> windows = Scenes::FindAll<Ui::UIShopWindow>();
            if (!windows.empty()) shopWindow = windows[0];
        }
        return shopWindow && shopWindow->GetObject().IsActive() ? shopWindow.Get() : nullptr;
    }
    Ui::UIPlayerStorageWindow* StorageWindow() {
        if (!storageWindow) {
            const std::vector<Ref<Ui::UIPlayerStorageWindow>> windows = Scenes::FindAll<Ui::UIPlayerStorageWindow>();
            if (!windows.empty()) storageWindow = windows[0];
        }
        return storageWindow && storageWindow->GetObject().IsActive() ? storageWindow.Get() : nullptr;
    }
    static PlayerSheetManager& Sheet() { return *PlayerSheetManager::instance; }

    static void Count(Units& units, const Ref<Item>& item) {
        if (item) units[item->itemData->id] += item->itemData->quantity;
    }
    static void Count(Units& units, const std::vector<Ref<Item>>& slots) {
        for (const Ref<Item>& item : slots) Count(units, item);
    }
    /// Carried, worn, in the quest bag and in the chest: what a save keeps of him.
    static Units HeroKeeps() {
        Units units;
        Count(units, HeroPack().slots);
        Count(units, HeroPack().questSlots);
        Count(units, HeroGear().slots);
        Count(units, Chest().slots);
        return units;
    }
    /// What lies on the ground, each thing on its own at the top of the scene.
    static std::vector<Ref<DumbCollectableItemComponent>> Lying() {
        std::vector<Ref<DumbCollectableItemComponent>> lying;
        for (const Ref<SceneObject>& root : Scenes::Roots()) {
            if (const Ref<DumbCollectableItemComponent> pickup = root->GetComponent<DumbCollectableItemComponent>()) {
                lying.push_back(pickup);
            }
        }
        return lying;
    }
    /// What he keeps, and what he left lying on the ground.
    static Units HeroSide() {
        Units units = HeroKeeps();
        for (const Ref<DumbCollectableItemComponent>& pickup : Lying()) Count(units, pickup->theRealItem);
        return units;
    }
    Units VendorSide() const {
        Units units;
        for (const Ref<Shopkeeper>& vendor : vendors) {
            Count(units, vendor->GetComponent<Backpack>()->slots);
            Count(units, vendor->GetComponent<EquipmentManager>()->slots);
        }
        return units;
    }
    int VendorsMon() const {
        int mon = 0;
        for (const Ref<Shopkeeper>& vendor : vendors) mon += vendor->GetComponent<CharacterComponent>()->GetMon();
        return mon;
    }
    static std::vector<int> Levels() {
        return {VendorsManager::instance->GetVendorLevel(Kind::Smith),
                VendorsManager::instance->GetVendorLevel(Kind::Merchant)};
    }
    static std::string Describe(const Units& units) {
        std::string text;
        for (const auto& [id, count] : units) {
            if (count != 0) text += fmt::format("{} {}, ", id, count);
        }
        return text;
    }
    static Units Difference(const Units& actual, const Units& expected) {
        Units difference = actual;
        for (const auto& [id, count] : expected) difference[id] -= count;
        std::erase_if(difference, [](const auto& entry) { return entry.second == 0; });
        return difference;
    }

    /// The vendors' goods as they are now: after a restart or an upgrade they are new.
    void TakeStockOfTheVendors() {
        vendorUnits = VendorSide();
        vendorsMon = VendorsMon();
    }
    void Restart() {
        world.LoadObjects(Scene());
        world.RunFrames(2);
        vendors = {ComponentAt<Shopkeeper>("Smith"), ComponentAt<Shopkeeper>("Merchant")};
        shopWindow = {};
        storageWindow = {};
        SubscribeToTrades();
        TakeStockOfTheVendors();
        heroUnits = HeroSide();
        heroMon = Hero().GetMon();
        RememberTheSave();
    }
    void RememberTheSave() { saved = {HeroKeeps(), Hero().GetMon(), Levels()}; }

    /// Each trade moves its units and its price from one side to the other, as its event says.
    void SubscribeToTrades() {
        const TradeService::OnTransactionHappenedDelegate record(
            &Hero().GetObject(),
            [this](Ref<Item> item, int quantity, Ref<Trader> seller, Ref<Trader> buyer, int price) {
                const bool heroBuys = buyer == Ref<Trader>(&HeroTrader());
                const bool heroSells = seller == Ref<Trader>(&HeroTrader());
                ASSERT_NE(heroBuys, heroSells) << "a trade between the hero and a vendor";
                const int sign = heroBuys ? 1 : -1;
                heroUnits[item->itemData->id] += sign * quantity;
                vendorUnits[item->itemData->id] -= sign * quantity;
                heroMon -= sign * price;
                vendorsMon += sign * price;
                Note(fmt::format("  traded {} x{} for {}", item->itemData->id, quantity, price));
            });
        Service<TradeService::Events>().OnTransactionHappened.Add(record);
    }

    /// Every unit and every mon where the ledger says, give or take what the step was allowed to change.
    void Check(const Allowed& allowed = {}) {
        const Units hero = HeroSide();
        const Units difference = Difference(hero, heroUnits);
        bool fits = true;
        for (const auto& [id, count] : difference) {
            const auto lost = allowed.loss.find(id);
            const auto gained = allowed.gain.find(id);
            fits &= count < 0 ? lost != allowed.loss.end() && -count <= lost->second
                              : gained != allowed.gain.end() && count == gained->second;
        }
        const int monDifference = Hero().GetMon() - heroMon;
        fits &= monDifference == 0 || monDifference == allowed.mon;
        if (fits && !difference.empty()) Note("  which goes as it should");
        if (fits) {
            heroUnits = hero;
            heroMon = Hero().GetMon();
        }
        ASSERT_TRUE(fits) << "his items are off by " << Describe(difference) << "his mon by " << monDifference << "\n"
                          << Journal();
        ASSERT_EQ(Describe(Difference(VendorSide(), vendorUnits)), "") << "the vendors' goods\n" << Journal();
        ASSERT_EQ(VendorsMon(), vendorsMon) << "the vendors' mon\n" << Journal();
    }
    std::string Journal() const {
        std::string text = fmt::format("seed {} (KAVRELON_RUN_SEED), step {}; the last steps:\n", seedValue, step);
        for (const std::string& line : journal) text += line + "\n";
        return text;
    }
    void Note(std::string line) {
        journal.push_back(std::move(line));
        while (journal.size() > 24) journal.pop_front();
    }

    int Draw(int below) { return below <= 0 ? 0 : std::uniform_int_distribution(0, below - 1)(rng); }
    bool Chance(double share) { return std::bernoulli_distribution(share)(rng); }

    /// What a use of the item may change: a unit of it and of what it draws on, and what its effect gives.
    static Allowed UseOf(const Ref<Item>& item) {
        Allowed allowed;
        if (!item) return allowed;
        if (item->itemData->useQuantity) allowed.loss[item->itemData->id] = 1;
        if (item->dependenceData) allowed.loss[item->dependenceData->dependenceItemId] = 1;
        if (const Ref<EffectData>& effect = item->effectData) {
            if (effect->effectId == "Mon") allowed.mon = std::stoi(effect->arg0);
            if (effect->effectId == "Quantity") allowed.gain[effect->arg0] = std::stoi(effect->arg1);
        }
        return allowed;
    }

    // The steps, each a thing a player does.
    /// The shopkeeper whose shop is open, if any.
    Ref<Shopkeeper> OpenShop() const {
        for (const Ref<Shopkeeper>& vendor : vendors) {
            if (vendor->GetComponent<SmartObjects::SmartObject>()->IsInteracting()) return vendor;
        }
        return {};
    }
    void AtAShop() {
        const Ref<Shopkeeper> vendor = OpenShop();
        Ui::UIShopWindow* window = ShopWindow();
        if (!vendor || !window) {
            const Ref<Shopkeeper> chosen = Vendors()[Draw(2)];
            VendorsFastTravelComponent& row = ComponentAt<VendorsFastTravelComponent>("FastTravel");
            chosen->shopkeeperType == Kind::Smith ? row.OnSmithButtonClick() : row.OnMerchantButtonClick();
            Note(fmt::format("goes to the {}", EnumName(chosen->shopkeeperType)));
            stay = 10 + Draw(30);
            world.RunFrames(2);
            return;
        }
        Shopkeeper& shop = *vendor;
        const Trader& theirs = *shop.GetComponent<Trader>();
        const int choice = --stay <= 0 ? 19 : Draw(19);
        if (choice < 8) {
            const int slot = Draw(::Count(theirs.negotiableDesk));
            Note(fmt::format("buys the {} of slot {}", IdOf(theirs.negotiableDesk, slot), slot));
            shop.OnBuyButtonClick(slot);
        } else if (choice < 13) {
            const int slot = Draw(::Count(HeroTrader().negotiableDesk));
            Note(fmt::format("sells the {} of slot {}", IdOf(HeroTrader().negotiableDesk, slot), slot));
            shop.OnSellButtonclick(slot);
        } else if (choice < 16) {
            // The repair list counts the entries of his desk that there are.
            std::vector<Ref<Item>> entries;
            std::ranges::copy_if(HeroTrader().negotiableDesk, std::back_inserter(entries),
                                 [](const Ref<Item>& item) { return static_cast<bool>(item); });
            const int slot = Draw(::Count(entries));
            const Ref<Item> item = slot < ::Count(entries) ? entries[slot] : Ref<Item>();
            const bool worn = item && item->attritionData &&
                              item->attritionData->GetCurrentDurability() < item->attritionData->durability;
            const int price = worn ? TradeService::CalculateRepairPrice(*item, HeroTrader(), theirs) : 0;
            Note(fmt::format("has the {} of slot {} mended", IdOf(entries, slot), slot));
            shop.OnRepairButtonClick(slot);
            if (worn && item->attritionData->GetCurrentDurability() == item->attritionData->durability) {
                heroMon -= price;
                vendorsMon += price;
            }
        } else if (choice < 19) {
            Upgrade(shop, *window);
        } else {
            Note("leaves the shop");
            shop.OnShopWindowCloseButtonClick();
        }
        // A stack waits in the quantity pop-up for how many.
        if (ShopWindow() && window->quantityPopUp->GetObject().IsActive()) {
            if (Chance(0.2)) {
                Note("  and thinks better of it");
                shop.OnQuantityPopUpCancelButtonClick();
            } else {
                const int quantity = 1 + Draw(window->quantityPopUp->maxQuantity + 1);
                Note(fmt::format("  {} of them", quantity));
                shop.OnQuantityPopUpBuyButtonClick(quantity);
            }
        }
    }
    void Upgrade(Shopkeeper& shop, Ui::UIShopWindow& window) {
        const Kind kind = shop.shopkeeperType;
        Note(fmt::format("asks the {} to raise his level", EnumName(kind)));
        if (VendorsManager::instance->IsVendorOnMaxLevel(kind)) return;
        const VendorsManager::VendorLevelData next = *VendorsManager::instance->GetVendorNextLevelData(kind);
        const std::string upgradeItem = VendorsManager::instance->GetVendorUpgradeItemId(kind);
        const int level = VendorsManager::instance->GetVendorLevel(kind);
        window.OnUpgradeMenuButtonClick();
        // The window's Yes is off while something is missing.
        if (!window.upgradeYesButton->IsEnabled()) return;
        window.OnUpgradeYesButtonClick();
        ASSERT_EQ(VendorsManager::instance->GetVendorLevel(kind), level + 1);
        // He paid for it, the vendor has his new goods, and the game saved.
        heroMon -= next.Price;
        heroUnits[std::string(VendorsManager::KOKU_ID)] -= next.Koku;
        heroUnits[upgradeItem] -= next.Item;
        world.RunFrames();
        vendorUnits = VendorSide();
        vendorsMon = VendorsMon();
        Check();
        RememberTheSave();
        Note("  and he does; the game saves");
    }

    /// Mostly a cell that holds something, now and then any.
    int CellOf(const std::vector<Ref<Ui::UIPlayerStorageDragAndDropItem>>& cells) {
        std::vector<int> held;
        for (int cell = 0; cell < ::Count(cells); ++cell) {
            if (cells[cell]->interactable) held.push_back(cell);
        }
        return held.empty() || Chance(0.1) ? Draw(::Count(cells)) : held[Draw(::Count(held))];
    }
    void AtTheChest() {
        Ui::UIPlayerStorageWindow* window = StorageWindow();
        SmartObjects::PlayerStorage& chest = *SmartObjects::PlayerStorage::instance;
        if (!window) {
            // He walks up to it and uses it; the lid lifts and the window opens.
            const Transform& approach = *chest.SmartObject()->GetApproachTransform();
            PlayerController& controller = *PlayerController::instance;
            controller.navMeshAgent->Warp(approach.Position());
            controller.GetTransform().SetRotation(approach.Rotation());
            controller.objectsInteractor()->SetSmartObjectToInteract(chest.SmartObject());
            ASSERT_TRUE(world.RunUntil([this] { return StorageWindow() != nullptr; }, 4s)) << Journal();
            Note("opens the chest");
            stay = 20 + Draw(40);
            storing = std::array{6, 20, 34}[Draw(3)];
            return;
        }
        // A visit mostly puts away or mostly takes along.
        const int choice = --stay <= 0 ? 39 : Draw(39);
        if (choice < storing) {
            const int slot = CellOf(window->InteractorItemSlots());
            Note(fmt::format("stores carried slot {}", slot));
            chest.OnPlayerStoreItem(slot);
        } else if (choice < 39) {
            const int slot = CellOf(window->StorageItemSlots());
            Note(fmt::format("takes stored slot {}", slot));
            chest.OnPlayerCarryItem(slot);
        } else {
            Note("shuts the chest");
            chest.OnUiWindowCloseClicked();
            ASSERT_TRUE(world.RunUntil([&] { return !chest.SmartObject()->IsInteracting(); }, 3s)) << Journal();
        }
    }

    void OnTheSheet() {
        PlayerSheetManager& sheet = Sheet();
        if (!sheet.IsPlayerSheetOpen()) {
            Note("opens his sheet");
            sheet.ShowPlayerSheet();
            stay = 10 + Draw(30);
            world.RunFrames();
            return;
        }
        const auto slotOf = [&](char token) {
            return Draw(token == 'B' ? ::Count(HeroPack().slots) : ::Count(HeroGear().slots));
        };
        const char tokens[] = {'B', 'E'};
        const int choice = --stay <= 0 ? 15 : Draw(15);
        if (choice < 8) {
            const char from = tokens[Draw(2)];
            const char to = Chance(0.2) ? 'D' : tokens[Draw(2)];
            const int slotFrom = slotOf(from);
            const int slotTo = to == 'D' ? 0 : slotOf(to);
            Note(fmt::format("moves {}{} to {}{}", from, slotFrom, to, slotTo));
            sheet.OnItemMove(from, slotFrom, to, slotTo);
        } else if (choice < 15) {
            // A tap on an item opens its card, whose buttons use, drop or equip it.
            const char from = tokens[Draw(2)];
            const int slot = slotOf(from);
            const Ref<Item> item = from == 'B' ? HeroPack().slots[slot] : HeroGear().slots[slot];
            if (!item) return;
            sheet.OnTapItem(from, slot);
            const int button = Draw(4);
            Note(fmt::format("taps the {} in {}{} and {}", item->itemData->id, from, slot,
                             std::array{"uses it", "drops it", "equips or takes it off", "closes its card"}[button]));
            if (button == 0) {
                const Allowed allowed = UseOf(item);
                sheet.OnItemDescriptionUseButtonClick();
                world.RunFrames(2);
                Check(allowed);
                if (sheet.uiItemDescriptionWindow) sheet.OnItemDescriptionCloseButtonClick();
            } else if (button == 1) {
                sheet.OnItemDescriptionDropButtonClick();
            } else if (button == 2) {
                sheet.OnItemDescriptionEquipButtonClick();
            } else {
                sheet.OnItemDescriptionCloseButtonClick();
            }
        } else {
            Note("shuts his sheet");
            sheet.ClosePlayerSheet();
        }
    }

    /// With nothing open: a ready item, a thing on the ground, a save or a restart.
    void Elsewhere() {
        const int choice = Draw(20);
        if (choice < 6) {
            const int slot = 3 + Draw(4);
            const Ref<Item> item = HeroGear().slots[slot];
            Note(fmt::format("uses his ready {}", item ? item->itemData->id : "nothing"));
            const Allowed allowed = UseOf(item);
            Sheet().UseReadyItem('E', slot);
            world.RunFrames(2);
            Check(allowed);
        } else if (choice < 15) {
            const std::vector<Ref<DumbCollectableItemComponent>> lying = Lying();
            if (lying.empty()) return;
            const Ref<DumbCollectableItemComponent> pickup = lying[Draw(::Count(lying))];
            Note(fmt::format("picks up the {}", pickup->theRealItem->itemData->id));
            // A purse is used as it is packed.
            const Allowed allowed = pickup->theRealItem->useOnPack ? UseOf(pickup->theRealItem) : Allowed{};
            // He has been sent to it, and is there.
            PlayerController::instance->navMeshAgent->Warp(pickup->GetTransform().Position());
            Hero().GetComponent<ItemsCollector>()->SetDumbItemToCollect(pickup);
            world.RunFrames(2);
            Check(allowed);
        } else if (choice < 19) {
            Note("saves");
            PersistenceManager::instance->SaveStateData();
            RememberTheSave();
        } else {
            const Save before = saved;
            if (Chance(0.5)) {
                // As a restart from the pause window does that leaves what was gained since the save: the save is
                // read back into the level, which may save again before it goes.
                Note("gives up what he gained, and restarts from the save");
                ForfeitManager::ReloadSaveOfScene();
                world.RunFrames();
                PersistenceManager::instance->SaveStateData();
            } else {
                Note("restarts from the save");
            }
            Restart();
            // Everything he kept is as it was saved, and what lay on the ground is gone.
            ASSERT_EQ(Describe(Difference(HeroSide(), before.keeps)), "") << "after the restart\n" << Journal();
            ASSERT_EQ(Hero().GetMon(), before.mon) << Journal();
            ASSERT_EQ(Levels(), before.levels) << Journal();
        }
    }

    static std::string IdOf(const std::vector<Ref<Item>>& desk, int slot) {
        return slot < ::Count(desk) && desk[slot] ? desk[slot]->itemData->id : "nothing";
    }

    std::vector<Ref<Shopkeeper>> vendors;
    Ref<Ui::UIShopWindow> shopWindow;
    Ref<Ui::UIPlayerStorageWindow> storageWindow;
    std::uint64_t seedValue = 0;
    std::mt19937_64 rng;
    int step = 0;
    std::deque<std::string> journal;
    int stay = 0;      // steps more in the shop, the chest or the sheet
    int storing = 20;  // in 39, how often a step at the chest stores

    // The ledger.
    Units heroUnits;
    Units vendorUnits;
    int heroMon = 0;
    int vendorsMon = 0;
    struct Save {
        Units keeps;
        int mon = 0;
        std::vector<int> levels;
    } saved;
};

TEST_F(LongRunTest, ThousandsOfTradesStoresUsesDropsSavesAndRestartsLoseAndMakeNothing) {
    const char* steps = std::getenv("KAVRELON_RUN_STEPS");
    const int STEPS = steps ? std::stoi(steps) : 2000;
    for (step = 0; step < STEPS && !HasFatalFailure(); ++step) {
        if (ShopWindow()) {
            AtAShop();
        } else if (StorageWindow()) {
            AtTheChest();
        } else if (Sheet().IsPlayerSheetOpen()) {
            OnTheSheet();
        } else {
            const int choice = Draw(60);
            if (choice < 15) {
                AtAShop();
            } else if (choice < 17) {
                AtTheChest();
            } else if (choice < 30) {
                OnTheSheet();
            } else {
                Elsewhere();
            }
        }
        // The world goes on now and then between his doings, and what went is gone. (With a window open, a frame
        // costs more than a step, and the sheet and the chest pause the game anyway.)
        if (step % 8 == 7 && !ShopWindow() && !StorageWindow() && !Sheet().IsPlayerSheetOpen()) world.RunFrames();
        if (!HasFatalFailure()) Check();
        if (step % 250 == 0) ASSERT_EQ(Lying().size(), Scenes::FindAll<DumbCollectableItemComponent>().size());
    }
}

}  // namespace
