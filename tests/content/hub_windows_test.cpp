#include "engine/navigation/nav_agent.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_box.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/items/player_sheet_manager.h"
#include "game/items/player_storage_data_manager.h"
#include "game/items/skills_manager.h"
#include "game/items/trader.h"
#include "game/items/vendors_manager.h"
#include "game/level_objects/smart_objects/player_storage.h"
#include "game/level_objects/smart_objects/shopkeeper.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/persistence/persistence_manager.h"
#include "game/scripting/events/events_manager.h"
#include "game/ui/framework/hud/ui_hud_extended_dialogue_component.h"
#include "game/ui/framework/hud/ui_hud_simple_dialogue_component.h"
#include "game/ui/framework/notify_manager.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_button.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_item_and_ki_power.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_window.h"
#include "game/ui/windows/shop/ui_shop_quantity_pop_up.h"
#include "game/ui/windows/shop/ui_shop_slot_views.h"
#include "game/ui/windows/shop/ui_shop_window.h"
#include "game/ui/windows/storage/ui_player_storage_window.h"
#include "support/window_looks.h"
#include "support/world_test.h"

namespace {

using SmartObjects::Shopkeeper;
using SmartObjects::SmartObject;

/// The stalls of the castle's market, and the names of their vendors.
constexpr std::pair<std::string_view, std::string_view> STALLS[] = {
    {"Smith", "Smith"}, {"Merchant", "Merchant"}, {"FoodVendor", "Cook"}, {"Priest", "Priest"},
    {"Knave", "Knave"}, {"Farmer", "Farmer"},     {"Trader", "Trader"},   {"Sage", "Sage"},
};

/// The castle, its welcome given, and every window that the hero opens there: the shops of all its vendors with every
/// tab, his sheet with every page and its descriptions, the storage chest, the notices that they raise, and the talk
/// of its villagers in bubbles and in the framed panel. Each is shown empty and full (every cell used, the longest
/// names, the biggest numbers), and whatever shows must be laid out without fault: no text cut or run off its box,
/// and nothing that stands beside another lying on it. With KAVRELON_HUD_SHOTS naming a folder, each is a picture
/// there too.
class HubWindows : public WindowLooks {
protected:
    HubWindows() : WindowLooks("Hub") {}

    void SetUp() override { Enter(); }

    void Enter() {
        world.LoadScene("Level_A_ZudCastle");
        if (ObjectAt("Welcome").IsActive()) {
            ObjectAt("Welcome").SetActive(false);
            world.RunFrames(2);
            EventsSystem::EventsManager::instance->ActivateEvent(EventsSystem::EventIdEnum::Zud_Castle_FirstTime);
        }
        world.RunFor(1s);  // the scene's fade from black
        hero = PlayerComponent::instance;
        backpack = hero->GetComponent<Backpack>();
        equipment = hero->GetComponent<EquipmentManager>();
        sheet = PlayerSheetManager::instance;
    }

    static Ref<Item> Make(std::string_view id, int quantity = 0) {
        const Ref<Item> item = ItemsManager::instance->InstantiateItem(id);
        if (quantity > 0) item->itemData->quantity = quantity;
        return item;
    }

    // The hero.

    void EmptyHanded() const {
        backpack->DestroyAllPackedItems();
        equipment->DestroyAllEquipedItems();
        ItemSlots::DestroyAll(backpack->questSlots);
        hero->SetMon(0);
        hero->myKiPowersDictionary.clear();
        sheet->equipedKiPowerIds.fill(KiPowers::KiPowerId::None);
        hero->unlockedSkillsIds.clear();
        hero->powerPoints = 0;
        hero->skillPoints = 0;
    }

    /// As far as a hero can come: the highest level, a fortune, every power and skill at its top, every slot of his
    /// gear and of the largest pack filled with the longest names, a stack of the most, worn and broken things, and
    /// the quest bag full.
    void FullyLoaded() {
        EmptyHanded();
        hero->InitializePlayerByLevel(99);
        hero->xp = 999999;
        hero->SetMon(9999999);
        hero->powerPoints = 99;
        hero->skillPoints = 99;
        for (int id = 1; id <= static_cast<int>(KiPowers::KiPowerId::NoMind); ++id) {
            hero->myKiPowersDictionary[static_cast<KiPowers::KiPowerId>(id)] = 5;
        }
        sheet->equipedKiPowerIds = {KiPowers::KiPowerId::HundredSwords, KiPowers::KiPowerId::DragonWrath,
                                    KiPowers::KiPowerId::WindOfDeath, KiPowers::KiPowerId::Executioner};
        for (const SkillId skill : {SkillId::DeflectArrows, SkillId::QuickDraw, SkillId::Swimming, SkillId::Lightfooted,
                                    SkillId::NimbleLegs}) {
            hero->unlockedSkillsIds.push_back(skill);
            hero->SetSkillLevel(skill, SkillsManager::instance->GetMaxLevelOfSkill(skill));
        }
        // Gear: each slot takes the first of these that it can hold, put on as the sheet does it, so that a bag adds
        // its slots to the pack.
        std::vector<std::pair<std::string_view, int>> gear{
            {"W_Katana_sup", 0}, {"W_Naginata", 0},      {"W_Tanto", 0},         {"M_Broadhead_Arrows", 999},
            {"C_Elixir", 99},    {"C_Arrow_Bundle", 99}, {"C_Sleep_Powder", 99}, {"H_Kabuto", 0},
            {"A_Tatami", 0},     {"A_Sode", 0},          {"P_Slot_D", 0},        {"O_Maneki_Neko", 0},
            {"O_Tiger_Eye", 0},  {"J_Red_Cord", 0},      {"O_Tengu_Mask", 0},    {"O_Straw_Sandals", 0},
            {"O_War_Fan", 0},    {"O_Shadow_Cloak", 0},  {"O_Incense_Burner", 0}};
        for (int slot = 0; slot < Count(equipment->slots); ++slot) {
            for (auto wanted = gear.begin(); wanted != gear.end() && equipment->IsSlotEmpty(slot); ++wanted) {
                const Ref<Item> item = Make(wanted->first, wanted->second);
                if (equipment->IsSlotFixed(slot)) {  // the blade he never loses, which no hand puts there
                    equipment->Equip(item, slot);
                    gear.erase(wanted);
                    break;
                }
                backpack->Pack(item);
                sheet->EquipItem(*backpack->GetItemIndex(item), slot);
                if (equipment->GetItemAt(slot) == item) {
                    gear.erase(wanted);
                    break;
                }
                backpack->Unpack(item);
                Destroy(item->GetObject());
            }
        }
        NotifyManager::instance->CloseCenterNotification();  // of the slots that refused a thing
        equipment->GetItemAt(0)->attritionData->SetCurrentDurability(37);
        // The pack, to its last slot.
        for (const auto& [id, quantity] :
             std::initializer_list<std::pair<std::string_view, int>>{{"M_Arrows", 999},
                                                                     {"C_Bandage", 99},
                                                                     {"P_Slot_S", 0},
                                                                     {"C_Onigiri", 99},
                                                                     {"W_Nodachi", 0},
                                                                     {"A_Do", 0},
                                                                     {"O_Incense_Burner", 0},
                                                                     {"O_Cracked_Mirror", 0},
                                                                     {"X_Incense_Sticks", 99},
                                                                     {"A_Kusari", 0},
                                                                     {"O_Paper_Lantern", 0},
                                                                     {"C_Rice_Bushel", 0},
                                                                     {"C_Rice_Bushel", 0},
                                                                     {"R_Iron_Ingot", 99},
                                                                     {"W_Kusarigama", 0},
                                                                     {"T_Ink_Painting", 0},
                                                                     {"O_Hawk_Feather", 0},
                                                                     {"K_Lockpick", 0}}) {
            backpack->Pack(Make(id, quantity));
        }
        ItemSlots::FirstWithId(backpack->slots, "W_Nodachi")->attritionData->SetCurrentDurability(0);
        ItemSlots::FirstWithId(backpack->slots, "A_Do")->attritionData->SetCurrentDurability(120);
        for (int slot = 0; slot < Count(backpack->questSlots); ++slot)
            backpack->ReceiveQuestItem(Make("Q_Sealed_Letter"));
    }

    /// The hero stands where he uses it, facing it, as the HUD's row of signs puts him at a stall, and uses it once
    /// the camera has had that long to settle behind him.
    void Use(SmartObject& object, TestWorld::Duration settle = {}) {
        PlayerController& player = *PlayerController::instance;
        const Transform& approach = *object.GetApproachTransform();
        player.navMeshAgent->Warp(approach.Position());
        player.GetTransform().SetRotation(approach.Rotation());
        world.RunFor(settle);
        player.GetComponent<SmartObjects::SmartObjectsInteractor>()->SetSmartObjectToInteract(object);
    }

    // The sheet.

    void OpenSheet() {
        sheet->ShowPlayerSheet();
        world.RunFor(1s);
    }
    void CloseSheet() {
        sheet->ClosePlayerSheet();
        world.RunFor(1s);
    }
    void LookAtEveryPage(std::string_view how) {
        OpenSheet();
        for (const auto& [page, name] :
             {std::pair{0, "hero"}, {1, "gear"}, {2, "ki"}, {3, "skills"}, {5, "quests"}, {6, "help"}}) {
            sheet->uiPlayerSheetWindow->containerButtons->SetCurrentButton(page);
            world.RunFor(1.2s);
            Look(fmt::format("sheet-{}-{}", how, name));
        }
    }

    // The chest.

    static Ref<Ui::UIPlayerStorageWindow> StorageWindow() {
        return Scenes::Find<Ui::UIPlayerStorageWindow>(Search::IncludeInactive);
    }
    void OpenStorage() {
        Use(*SmartObjects::PlayerStorage::instance->SmartObject());
        ASSERT_TRUE(world.RunUntil([] { return StorageWindow() && StorageWindow()->GetObject().IsActive(); }, 10s));
        world.RunFor(0.5s);
    }
    void CloseStorage() {
        StorageWindow()->OnCloseButtonClick();
        world.RunFor(1s);
    }

    // The stalls.

    static Shopkeeper& Vendor(std::string_view stall, std::string_view name) {
        return ComponentAt<Shopkeeper>(fmt::format("Courtyard/Market/{}/Vendor/{}", stall, name));
    }
    static Ref<Ui::UIShopWindow> ShopWindow() {
        const Ref<Ui::UIShopWindow> window = Scenes::Find<Ui::UIShopWindow>(Search::IncludeInactive);
        return window && window->GetObject().IsActive() ? window : Ref<Ui::UIShopWindow>();
    }
    Ui::UIShopWindow& OpenShop(Shopkeeper& vendor) {
        Use(*vendor.GetSmartObject());
        EXPECT_TRUE(world.RunUntil([] { return static_cast<bool>(ShopWindow()); }, 10s));
        world.RunFor(0.5s);
        return *ShopWindow();
    }
    void CloseShop(Shopkeeper& vendor) {
        vendor.CloseShopWindow();
        world.RunFor(1s);
    }

    /// The desk index of the first kind of thing that the shop's list shows.
    static int FirstListed(const Ui::UIShopWindow& shop) {
        for (const Ref<UIShopDragAndDropItem>& slot : shop.itemSlots) {
            if (slot->GetObject().IsActive()) return slot->slot;
        }
        ADD_FAILURE() << "the list is empty";
        return 0;
    }
    static int DeskIndex(const Trader& trader, std::string_view id) {
        for (int slot = 0; slot < Count(trader.negotiableDesk); ++slot) {
            if (trader.negotiableDesk[slot] && trader.negotiableDesk[slot]->itemData->id == id) return slot;
        }
        ADD_FAILURE() << "no " << id << " to trade";
        return 0;
    }

    // The villagers.

    /// What the bubbles over the speakers' heads and the framed panel say now.
    static std::string Spoken() {
        std::string words;
        for (const Ref<UIHudSimpleDialogueComponent>& bubble : Scenes::FindAll<UIHudSimpleDialogueComponent>()) {
            if (bubble->simpleDialogueTextLabel && !bubble->IsFinished())
                words += bubble->simpleDialogueTextLabel->text;
        }
        for (const Ref<UIHudExtendedDialogueComponent>& panel : Scenes::FindAll<UIHudExtendedDialogueComponent>()) {
            if (panel->extendedDialogueTextLabel && !panel->IsDone()) words += panel->extendedDialogueTextLabel->text;
        }
        return words;
    }
    /// Looks at each line as it comes, and taps the framed panel on.
    void Talk(std::string_view villager, int talk) {
        Use(*ObjectAt(villager).GetComponent<SmartObject>(), 2s);  // past the last talk's end, and seen
        ASSERT_TRUE(world.RunUntil([] { return !Spoken().empty(); }, 10s)) << villager;
        for (int line = 1; !Spoken().empty(); ++line) {
            const std::string words = Spoken();
            world.RunFor(0.6s);  // the panel's busts slide in
            Look(fmt::format("talk-{}-{}-{}", villager, talk, line));
            for (const Ref<UIHudExtendedDialogueComponent>& panel : Scenes::FindAll<UIHudExtendedDialogueComponent>()) {
                if (!panel->IsDone()) panel->OnTap();
            }
            ASSERT_TRUE(world.RunUntil([&] { return Spoken() != words; }, 10s)) << villager << " " << line;
        }
    }

    Ref<PlayerComponent> hero;
    Ref<Backpack> backpack;
    Ref<EquipmentManager> equipment;
    Ref<PlayerSheetManager> sheet;
};

TEST_P(HubWindows, AreLaidOutWithoutFaultEmptyAndFull) {
    // Empty-handed, with nothing to sell and a vendor with nothing left.
    EmptyHanded();
    LookAtEveryPage("empty");
    sheet->uiPlayerSheetWindow->containerButtons->SetCurrentButton(2);
    world.RunFor(1.2s);
    sheet->OnKiPowerTap('K', 0);
    Look("description-ki-unlearnt");
    sheet->OnKiPowerDescriptionCloseButtonClick();
    sheet->uiPlayerSheetWindow->containerButtons->SetCurrentButton(3);
    world.RunFor(1.2s);
    sheet->OnTapSkill(SkillId::QuickDraw);
    Look("description-skill-locked");
    sheet->OnSkillDescriptionCloseButtonClick();
    CloseSheet();
    OpenStorage();
    Look("storage-empty");
    CloseStorage();
    {
        Shopkeeper& smith = Vendor("Smith", "Smith");
        smith.GetComponent<Backpack>()->DestroyAllPackedItems();
        world.RunFrames();
        Ui::UIShopWindow& shop = OpenShop(smith);
        Look("shop-empty-buy");
        shop.OnSellMenuButtonClick();
        Look("shop-empty-sell");
        shop.OnRepairMenuButtonClick();
        Look("shop-empty-repair");
        shop.OnUpgradeMenuButtonClick();
        Look("shop-empty-upgrade");
        CloseShop(smith);
    }
    Enter();  // the smith's goods back

    // As far as he can come.
    FullyLoaded();
    LookAtEveryPage("full");
    sheet->uiPlayerSheetWindow->containerButtons->SetCurrentButton(1);
    world.RunFor(1.2s);
    for (const auto& [type, slot, name] : {std::tuple{'E', 0, "weapon"},
                                           {'E', 8, "armour"},
                                           {'B', 1, "bandage"},
                                           {'B', 2, "bag"},
                                           {'B', 4, "broken"},
                                           {'B', 0, "stack"}}) {
        sheet->OnTapItem(type, slot);
        Look(fmt::format("description-{}", name));
        sheet->OnItemDescriptionCloseButtonClick();
    }
    sheet->uiPlayerSheetWindow->containerButtons->SetCurrentButton(5);
    world.RunFor(1.2s);
    sheet->OnTapItem('Q', 0);
    Look("description-quest");
    sheet->OnItemDescriptionCloseButtonClick();
    sheet->uiPlayerSheetWindow->containerButtons->SetCurrentButton(2);
    world.RunFor(1.2s);
    for (int power = 0; power < 11; ++power) {
        sheet->OnKiPowerTap('K', power);
        Look(fmt::format("description-ki-{}", power));
        sheet->OnKiPowerDescriptionCloseButtonClick();
    }
    sheet->uiPlayerSheetWindow->containerButtons->SetCurrentButton(3);
    world.RunFor(1.2s);
    for (const SkillId skill :
         {SkillId::DeflectArrows, SkillId::QuickDraw, SkillId::Swimming, SkillId::Lightfooted, SkillId::NimbleLegs}) {
        sheet->OnTapSkill(skill);
        Look(fmt::format("description-skill-{}", static_cast<int>(skill)));
        sheet->OnSkillDescriptionCloseButtonClick();
    }
    // An item held over the pack shows the drop box below the pages.
    sheet->uiPlayerSheetWindow->containerButtons->SetCurrentButton(1);
    world.RunFor(1.2s);
    const Vec2 cell = sheet->uiPlayerSheetWindow->itemSlot[2]->GetComponent<TouchBox>()->ScreenRect().Center();
    input.FingerDown(0, cell);
    world.RunFor(0.4s);
    input.FingerMove(0, cell + Vec2(40, -60));
    world.RunFrames(2);
    Look("sheet-full-held");
    input.FingerMove(0, cell);
    world.RunFrames();
    input.FingerUp(0, cell);
    world.RunFrames(2);
    // What using a thing says over the sheet.
    sheet->OnTapItem('B', 1);
    sheet->OnItemDescriptionUseButtonClick();
    Look("sheet-notice");
    NotifyManager::instance->CloseCenterNotification();
    sheet->OnItemDescriptionCloseButtonClick();
    CloseSheet();

    // The chest, filled past its own slots, with a stored thing held over the hero's side, and one more than a full
    // pack can take.
    OpenStorage();
    for (int stored = 0; stored < 16; ++stored) StorageWindow()->OnDropItemOnStoreArea(0);
    Look("storage-full");
    {
        const Vec2 kept = StorageWindow()->StorageItemSlots()[1]->GetComponent<TouchBox>()->ScreenRect().Center();
        input.FingerDown(0, kept);
        world.RunFor(0.4s);
        input.FingerMove(0, kept + Vec2(-300, -40));
        world.RunFrames(3);
        Look("storage-held");
        input.FingerMove(0, kept);
        world.RunFrames();
        input.FingerUp(0, kept);
        world.RunFrames(2);
    }
    while (backpack->TryGetEmptySlotIndex()) backpack->Pack(Make("A_Kusari"));
    SmartObjects::PlayerStorage::instance->RefreshItemDesks();
    StorageWindow()->OnDropItemOnCarryArea(0);
    Look("storage-notice");
    NotifyManager::instance->CloseCenterNotification();
    CloseStorage();

    // The smith, with a rich customer: every tab, a stack's count asked, his upgrade and what a trade says.
    {
        Shopkeeper& smith = Vendor("Smith", "Smith");
        Ui::UIShopWindow& shop = OpenShop(smith);
        Look("shop-smith-buy");
        shop.OnCatalogItemTaped(FirstListed(shop));
        Look("shop-smith-buy-detail");
        shop.OnFilterMenuClick();
        Look("shop-smith-filter");
        shop.OnFilterOutsideClick();
        shop.OnSellMenuButtonClick();
        Look("shop-smith-sell");
        shop.OnCatalogItemTaped(DeskIndex(*hero->GetComponent<Trader>(), "M_Arrows"));
        Look("shop-smith-sell-stack");
        shop.OnActionButtonClick();
        Look("shop-smith-quantity");
        shop.OnQuantityPopUpCancelClicked();
        shop.OnRepairMenuButtonClick();
        Look("shop-smith-repair");
        shop.OnUpgradeMenuButtonClick();
        Look("shop-smith-upgrade");
        shop.OnUpgradeYesButtonClick();
        Look("shop-smith-upgraded");
        NotifyManager::instance->CloseCenterNotification();
        shop.OnBuyMenuButtonClick();
        shop.OnCatalogItemTaped(FirstListed(shop));
        shop.OnActionButtonClick();
        Look("shop-smith-bought");
        NotifyManager::instance->CloseCenterNotification();
        CloseShop(smith);
    }

    // Every vendor at his highest level, with all his goods, and what he would buy of the hero's.
    VendorsManager& vendors = *VendorsManager::instance;
    for (const auto& [kind, levels] : vendors.vendorsLevel) {
        while (!vendors.IsVendorOnMaxLevel(kind)) vendors.UpgradeVendor(kind);
    }
    PersistenceManager::instance->SaveStateData();
    Enter();
    for (const auto& [stall, name] : STALLS) {
        Shopkeeper& vendor = Vendor(stall, name);
        Ui::UIShopWindow& shop = OpenShop(vendor);
        Look(fmt::format("vendor-{}-buy", name));
        shop.OnSellMenuButtonClick();
        Look(fmt::format("vendor-{}-sell", name));
        CloseShop(vendor);
    }

    // Each villager's every line, the first time and the next.
    for (const char* villager : {"Oshin", "Heiji", "Oume"}) {
        for (const int talk : {1, 2}) Talk(villager, talk);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HubWindows, EACH_SCREEN_SHAPE, ShapeName);

}  // namespace
