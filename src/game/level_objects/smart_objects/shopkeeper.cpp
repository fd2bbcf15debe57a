/*
 * Runs a shop: it joins the hero's Trader and the vendor's, prices what each offers, and carries
 * out purchases, sales, repairs, vendor upgrades and the resource store. PlayInteraction opens the
 * shared shop window and binds its events, and CloseShopWindow takes everything back. Buttons send
 * slot numbers, which index the two negotiable desks and the price lists built beside them by
 * RefreshNegotiableDesks, so a trade ends by rebuilding all of these. Stacks take a detour through
 * a quantity popup, with the pending trade kept in the selected members.
 */
#include "game/level_objects/smart_objects/shopkeeper.h"

#include "game/characters/character_component.h"
#include "game/core/pause_manager.h"
#include "game/input_camera/input/input_manager.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/inventory_initializer.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/items/trade_service.h"
#include "game/items/trader.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/smart_objects/smart_objects_interactor.h"
#include "game/persistence/persistence_manager.h"
#include "game/services/store/kavrel_iap_manager.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/notify_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/shop/ui_shop_window.h"

namespace SmartObjects {

using Ui::UIEnumIdentifier;
using Ui::UIManager;

namespace {

/// The desk's entry, or none for a place past its end.
Ref<Item> EntryOf(const std::vector<Ref<Item>>& desk, int slot) {
    return slot >= 0 && slot < Count(desk) ? desk[slot] : Ref<Item>();
}

// The price lists run parallel to the desks, so the slot that finds an item finds its price. A
// slot outside the list costs 0, and EntryOf gives no item for a slot outside its desk.
int PriceOf(const std::vector<int>& prices, int slot) {
    return slot >= 0 && slot < Count(prices) ? prices[slot] : 0;
}

// A quantity of exactly 1 is no stack: such an item is traded at once, without asking how many.
bool IsStack(const Item& item) {
    return item.itemData->useQuantity && item.itemData->quantity > 1;
}

/// Out of the hero's inventory, wherever it is, and gone.
void GiveUp(const Ref<Item>& item, Trader& owner) {
    // The item leaves its slot before it is destroyed, so that neither the backpack nor the
    // equipment goes on holding a destroyed object. An item in neither place is only detached and
    // destroyed.
    if (item->IsInsideBackpack() && owner.backpack) {
        owner.backpack->Unpack(item);
    } else if (item->IsInsideEquipment() && owner.equipment) {
        owner.equipment->Unequip(item);
    }
    item->DetachFromOwner();
    Destroy(item->GetObject());
}

}  // namespace

void Shopkeeper::Describe(Type<Shopkeeper>& type) {
    type.Field("allowedSubtypesInNegotiation", &Shopkeeper::allowedSubtypesInNegotiation);
    type.Field("shopkeeperType", &Shopkeeper::shopkeeperType);
    type.Field("useUpgrade", &Shopkeeper::useUpgrade);
    type.Operation("PlayInteraction", &Shopkeeper::PlayInteraction);
    type.Operation("CloseShopWindow", &Shopkeeper::CloseShopWindow);
}

void Shopkeeper::OnCreate() {
    shopkeeperTrader = GetComponent<Trader>();
    smartObject = GetComponent<SmartObject>();
    inventoryInitializer = GetComponent<InventoryInitializer>();
    // The list is shared by all shopkeepers, so entries whose object has gone are dropped before
    // this one is added.
    std::erase_if(listOfAllCurrentShopkeepers, [](const Ref<Shopkeeper>& each) { return !each; });
    listOfAllCurrentShopkeepers.push_back(this);
}

void Shopkeeper::OnStart() {
    if (smartObject) smartObject->OnPlayInteraction.Add(this, &Shopkeeper::PlayInteraction);
    // The goods of the vendor's level are put in first, so that the desk refreshed at the end
    // already lists them. Without useUpgrade or level data the goods stay as they were.
    if (useUpgrade && VendorsManager::instance) {
        vendorLevelData = VendorsManager::instance->GetVendorLevelData(shopkeeperType);
        if (vendorLevelData) RefillGoods(vendorLevelData->Preset);
    }
    shopkeeperTrader->RefreshNegotiableDesk(allowedSubtypesInNegotiation);
}

void Shopkeeper::OnDestroy() {
    if (smartObject) smartObject->OnPlayInteraction.Remove(this, &Shopkeeper::PlayInteraction);
    std::erase_if(listOfAllCurrentShopkeepers,
                  [this](const Ref<Shopkeeper>& each) { return !each || each == Ref<Shopkeeper>(this); });
    // The preview items of the upgrade tab belong to this component and to no inventory, so they
    // have to be destroyed with it.
    for (const Ref<Item>& item : newItems) {
        if (item) Destroy(item->GetObject());
    }
}

// Replaces the vendor's goods: the old list is cleared, then the preset is set, then Setup works
// from it. The negotiable desk is not touched here, so callers refresh it afterwards.
void Shopkeeper::RefillGoods(CharacterPresetIdEnum preset) {
    if (!inventoryInitializer) return;
    inventoryInitializer->ClearListOfItems();
    inventoryInitializer->backPackPresetId = preset;
    inventoryInitializer->Setup();
}

// Opening and closing.

void Shopkeeper::PlayInteraction() {
    // Expects an interactor on the smart object, and its Trader becomes the hero's side of every
    // trade until the window closes. The back button callback registered here is removed in
    // CloseShopWindow.
    UIManager& ui = *UIManager::instance;
    ui.RegisterOnBackButtonCallback({this, &Shopkeeper::OnBackButtonClick});
    interactorTrader = smartObject->GetInteractor()->GetComponent<Trader>();
    uiShopWindow = ui.ShowWindow<Ui::UIShopWindow>(UIEnumIdentifier::UIShopWindow);
    Ui::UIShopWindow& window = *uiShopWindow;

    window.SetShopkeeperType(shopkeeperType, ItemsManager::instance->GetShopkeeperItemsCategoriesData(shopkeeperType));
    window.SetShopkeeperAndInteractor(interactorTrader, shopkeeperTrader);
    // Bound before SetShopState is called further down, so that a state change the window reports
    // at that point already finds its handler. Each Add here and below needs its event in the list
    // in CloseShopWindow.
    window.OnBuyButtonClick.Add(this, &Shopkeeper::OnBuyButtonClick);
    window.OnSellButtonClick.Add(this, &Shopkeeper::OnSellButtonclick);
    window.OnRepairButtonClick.Add(this, &Shopkeeper::OnRepairButtonClick);
    window.OnShopWindowCloseButtonClick.Add(this, &Shopkeeper::OnShopWindowCloseButtonClick);
    window.OnQuantityPopUpBuyButtonClick.Add(this, &Shopkeeper::OnQuantityPopUpBuyButtonClick);
    window.OnQuantityPopUpCancelButtonClick.Add(this, &Shopkeeper::OnQuantityPopUpCancelButtonClick);
    window.OnShopStateChange.Add(this, &Shopkeeper::OnShopStateChange);

    // Switched off first, whatever the window showed before, and switched on again only for a
    // vendor that can be upgraded and has a level left to reach.
    window.SetUpgradeButtonActive(false);
    window.SetShopKeeperLevelAndTitleActive(useUpgrade);
    if (useUpgrade) {
        const VendorsManager& vendors = *VendorsManager::instance;
        if (const VendorsManager::VendorLevelData* level = vendors.GetVendorLevelData(shopkeeperType)) {
            window.SetShopKeeperLevelAndTitle(vendors.GetVendorLevel(shopkeeperType), level->Title);
        }
        window.OnOutsideUpgradeMenuButtonClick.Add(this, &Shopkeeper::OnOutsideUpgradeButtonClick);
        window.OnOutsideUpgradeYesButtonClick.Add(this, &Shopkeeper::OnUpgradeYesButtonClick);
        if (!vendors.IsVendorOnMaxLevel(shopkeeperType)) window.SetUpgradeButtonActive(true);
    }
    window.OnOutsideInAppMenuButtonClick.Add(this, &Shopkeeper::OnResourcesButtonClick);

    // This type of vendor goes straight to the store tab, and closing the store closes its whole
    // shop, as CloseIapWindow shows. The others start on the tab for buying.
    if (shopkeeperType == ShopkeeperType::IAP) {
        window.SetShopState(Ui::ShopState::InApp);
        OnResourcesButtonClick();
    } else {
        window.SetShopState(Ui::ShopState::Buy);
    }
    RefreshMoneyLine();
    // Prices need both traders, and the refresh also redraws the shop, so it comes after the
    // window has its state.
    RefreshNegotiableDesks();

    // The HUD, the joysticks and the pause flag are changed together here, and CloseShopWindow
    // sets all three back.
    if (HudManager::instance) HudManager::instance->CloseHudWindow();
    if (InputManager::instance) InputManager::instance->TurnVirtualJoysticksVisible(false, true);
    if (PauseManager::instance) PauseManager::instance->isShopWindowOpen = true;
}

void Shopkeeper::OnShopWindowCloseButtonClick() {
    CloseShopWindow();
}

void Shopkeeper::CloseShopWindow() {
    // The store's own closing may come after the shop has been closed by its button.
    if (!uiShopWindow) return;
    // The member is emptied before anything else happens, so a close that comes back in through an
    // event stops at the test above. The local reference keeps the window at hand for the
    // unsubscribing below.
    const Ref<Ui::UIShopWindow> window = std::exchange(uiShopWindow, {});
    UIManager& ui = *UIManager::instance;
    ui.CloseWindow(UIEnumIdentifier::UIShopWindow);
    ui.UnregisterOnBackButtonCallback({this, &Shopkeeper::OnBackButtonClick});
    // The shop can be closed while the quantity popup is open, so the popup's callback is removed
    // here as well.
    ui.UnregisterOnBackButtonCallback({this, &Shopkeeper::OnBackButtonClickAtQuantityPopup});

    // Covers every event that PlayInteraction subscribes to, the two upgrade ones included even
    // when useUpgrade is off. An event added there but forgotten here would call its handler twice
    // after the next opening.
    for (Detail::HandlerList* event : std::initializer_list<Detail::HandlerList*>{
             &window->OnBuyButtonClick, &window->OnSellButtonClick, &window->OnRepairButtonClick,
             &window->OnShopWindowCloseButtonClick, &window->OnQuantityPopUpBuyButtonClick,
             &window->OnQuantityPopUpCancelButtonClick, &window->OnShopStateChange,
             &window->OnOutsideUpgradeMenuButtonClick, &window->OnOutsideUpgradeYesButtonClick,
             &window->OnOutsideInAppMenuButtonClick}) {
        event->RemoveAll(this);
    }
    // The hero's trader and the pending trade end with the window, so a later refresh of desks or
    // money returns early and no half-chosen stack survives into the next visit.
    interactorTrader = {};
    selectedItem = {};
    selectedItemSeller = {};
    selectedItemBuyer = {};

    if (const Ref<HudManager> hud = HudManager::instance) {
        hud->ShowHudWindow();
        hud->UpdatePlayerMoney();
        hud->UpdateReadItems();
        hud->UpdatePlayerCharm();
    }
    if (PauseManager::instance) PauseManager::instance->isShopWindowOpen = false;
    smartObject->FreeInteraction();
    smartObject->EndInteraction();
    if (InputManager::instance) InputManager::instance->TurnVirtualJoysticksVisible(true, true);
}

void Shopkeeper::OnBackButtonClick() {
    // Back works in two steps: from any other tab it returns to buying, and from there it closes
    // the shop. The callback stays registered after the first step.
    if (!uiShopWindow) return;
    if (uiShopWindow->CurrentState() == Ui::ShopState::Buy) {
        CloseShopWindow();
        return;
    }
    // The tab changes, and so does what it lists.
    uiShopWindow->SetShopState(Ui::ShopState::Buy);
    uiShopWindow->UpdateShop();
    RefreshMoneyLine();
}

void Shopkeeper::OnShopStateChange(Ui::ShopState state) {
    // The store tab is left out, so the money line is not redrawn on entering it. The trader is
    // tested because the state can also change when no hero is set.
    if (interactorTrader && state != Ui::ShopState::InApp) RefreshMoneyLine();
}

void Shopkeeper::RefreshMoneyLine() const {
    if (!uiShopWindow || !interactorTrader) return;
    // The vendor may have no character, and its sprite name is then empty. The amount shown is the
    // hero's, whose character must exist.
    const Ref<CharacterComponent> vendor = shopkeeperTrader->characterComponent;
    uiShopWindow->UpdateShopkeeperAndInteractorMoney(vendor ? std::string_view(vendor->buttonSpriteName) : "",
                                                     interactorTrader->characterComponent->GetMon());
}

// Both desks are regenerated before any price is computed, because the price lists take their
// sizes and slots from them. Called after every trade, since a slot number from an older desk may
// mean another item.
void Shopkeeper::RefreshNegotiableDesks() {
    if (!interactorTrader) return;
    interactorTrader->RefreshNegotiableDesk(allowedSubtypesInNegotiation);
    shopkeeperTrader->RefreshNegotiableDesk(allowedSubtypesInNegotiation);
    const std::vector<Ref<Item>>& heroDesk = interactorTrader->negotiableDesk;
    const std::vector<Ref<Item>>& vendorDesk = shopkeeperTrader->negotiableDesk;
    // Filled with zeros, so an empty slot, or an item that cannot wear, keeps the price 0 and the
    // indices still line up.
    interactorItemsPrices.assign(heroDesk.size(), 0);
    repairItemsPrices.assign(heroDesk.size(), 0);
    shopkeeperItemsPrices.assign(vendorDesk.size(), 0);
    for (int slot = 0; slot < Count(heroDesk); ++slot) {
        if (const Ref<Item>& item = heroDesk[slot]) {
            interactorItemsPrices[slot] =
                TradeService::CalculateTransactionPrice(*item, 1, *interactorTrader, *shopkeeperTrader);
            if (item->attritionData) {
                repairItemsPrices[slot] =
                    TradeService::CalculateRepairPrice(*item, *interactorTrader, *shopkeeperTrader);
            }
        }
    }
    for (int slot = 0; slot < Count(vendorDesk); ++slot) {
        if (const Ref<Item>& item = vendorDesk[slot]) {
            shopkeeperItemsPrices[slot] =
                TradeService::CalculateTransactionPrice(*item, 1, *shopkeeperTrader, *interactorTrader);
        }
    }
    // The lists are ready even without a window; only the drawing needs one.
    if (!uiShopWindow) return;
    uiShopWindow->UpdatePrices(interactorItemsPrices, shopkeeperItemsPrices, repairItemsPrices);
    uiShopWindow->UpdateShop();
}

// Trades.

void Shopkeeper::OnBuyButtonClick(int slot) {
    // Buying reads the vendor's desk and prices, and selling reads the hero's. Apart from that the
    // two differ only in who is the seller and which tab is shown afterwards.
    Trade(EntryOf(shopkeeperTrader->negotiableDesk, slot), shopkeeperTrader, interactorTrader,
          PriceOf(shopkeeperItemsPrices, slot), Ui::ShopState::Buy);
}

void Shopkeeper::OnSellButtonclick(int slot) {
    Trade(EntryOf(interactorTrader->negotiableDesk, slot), interactorTrader, shopkeeperTrader,
          PriceOf(interactorItemsPrices, slot), Ui::ShopState::Sell);
}

// Either completes the trade or, for a stack, only prepares it. A stack of 12 is stored in the
// selected members and the popup asks for a number, so nothing changes hands until
// OnQuantityPopUpBuyButtonClick; a single item is traded in this call.
void Shopkeeper::Trade(Ref<Item> item, Ref<Trader> seller, Ref<Trader> buyer, int unitPrice, Ui::ShopState after) {
    if (!item || !uiShopWindow) return;
    if (IsStack(*item)) {
        selectedItem = item;
        selectedItemSeller = seller;
        selectedItemBuyer = buyer;
        UIManager::instance->RegisterOnBackButtonCallback({this, &Shopkeeper::OnBackButtonClickAtQuantityPopup});
        const Ref<CharacterComponent> buyerCharacter = buyer->characterComponent;
        // The popup gets the size of the stack, the price of one piece and the buyer's money, 0
        // for a buyer without a character. The last argument is true when the hero is the one who
        // buys.
        uiShopWindow->ShowQuantityPopUp(item->itemData->quantity, unitPrice,
                                        buyerCharacter ? buyerCharacter->GetMon() : 0, buyer == interactorTrader);
        RefreshMoneyLine();
        return;
    }
    TradeService::DoTransaction(item, item->itemData->quantity, seller, buyer);
    // The tab is set before the desks are refreshed, because the refresh redraws the shop for the
    // tab it finds.
    uiShopWindow->SetShopState(after);
    RefreshNegotiableDesks();
    RefreshMoneyLine();
}

void Shopkeeper::OnQuantityPopUpBuyButtonClick(int quantity) {
    if (!uiShopWindow) return;
    // All three parts of the pending trade must be there. If one is missing nothing is traded, but
    // the popup still closes and the shop is redrawn.
    if (selectedItem && selectedItemSeller && selectedItemBuyer) {
        TradeService::DoTransaction(selectedItem, quantity, selectedItemSeller, selectedItemBuyer);
    }
    // Cleared once used, so that a second press cannot repeat the same trade.
    selectedItem = {};
    selectedItemSeller = {};
    selectedItemBuyer = {};
    uiShopWindow->CloseQuantityPopUp();
    uiShopWindow->SetShopState(Ui::ShopState::Buy);
    RefreshNegotiableDesks();
    RefreshMoneyLine();
    UIManager::instance->UnregisterOnBackButtonCallback({this, &Shopkeeper::OnBackButtonClickAtQuantityPopup});
}

void Shopkeeper::OnQuantityPopUpCancelButtonClick() {
    if (uiShopWindow) uiShopWindow->CloseQuantityPopUp();
    // Removed along with the popup, so that the next press of the back button reaches the shop
    // again.
    UIManager::instance->UnregisterOnBackButtonCallback({this, &Shopkeeper::OnBackButtonClickAtQuantityPopup});
}

void Shopkeeper::OnBackButtonClickAtQuantityPopup() {
    OnQuantityPopUpCancelButtonClick();
}

void Shopkeeper::OnRepairButtonClick(int slot) {
    // Repairs concern the hero's own items, so the slot indexes his desk and not the vendor's. The
    // refresh afterwards recomputes the repair prices as well.
    const Ref<Item> item = EntryOf(interactorTrader->negotiableDesk, slot);
    if (!item || !uiShopWindow) return;
    TradeService::DoRepair(item, interactorTrader, shopkeeperTrader);
    uiShopWindow->SetShopState(Ui::ShopState::Repair);
    RefreshNegotiableDesks();
    RefreshMoneyLine();
}

// Levels.

void Shopkeeper::OnOutsideUpgradeButtonClick() {
    ShowUpgradeTab();
}

void Shopkeeper::ShowUpgradeTab() {
    // Shows what the next level costs and brings, and enables the confirm button only when the
    // hero can pay all of it. Returns before the next level's data is dereferenced when the vendor
    // is already at the top.
    const VendorsManager& vendors = *VendorsManager::instance;
    if (!uiShopWindow || vendors.IsVendorOnMaxLevel(shopkeeperType)) return;
    const VendorsManager::VendorLevelData& next = *vendors.GetVendorNextLevelData(shopkeeperType);
    const std::string upgradeItemId = vendors.GetVendorUpgradeItemId(shopkeeperType);
    // Made only to be read, and gone again below.
    const Ref<Item> upgradeItem =
        upgradeItemId.empty() ? Ref<Item>() : ItemsManager::instance->InstantiateItem(upgradeItemId);

    const EquipmentManager& heroEquipment = *interactorTrader->equipment;
    const bool hasMon = interactorTrader->characterComponent->GetMon() >= next.Price;
    // The two goods are counted differently. Koku is counted in separate items, so a cost of 3
    // needs three of them, while the upgrade item is counted by the quantity of the one held
    // stack. A cost of 0 or less counts as met.
    const bool hasKoku = next.Koku <= 0 || Count(heroEquipment.TryGetAllItemsById(KOKU_ID)) >= next.Koku;
    const Ref<Item> held = upgradeItem ? heroEquipment.TryGetItemById(upgradeItem->itemData->id) : Ref<Item>();
    const bool hasUpgradeItem = next.Item <= 0 || (held && held->itemData->quantity >= next.Item);

    RefreshUpgradeNewItems(next);
    uiShopWindow->SetUpgradeItems(newItems);
    uiShopWindow->ConfigureUpgrade(next, upgradeItem ? std::string_view(upgradeItem->itemData->name) : "", hasMon,
                                   hasKoku, hasUpgradeItem);
    // Only after ConfigureUpgrade, since the name passed there is a view into this item's data.
    if (upgradeItem) DestroyNow(upgradeItem->GetObject());
    if (hasMon && hasKoku && hasUpgradeItem) {
        uiShopWindow->EnableUpgradeYesButton();
    } else {
        uiShopWindow->DisableUpgradeYesButton();
    }
}

void Shopkeeper::RefreshUpgradeNewItems(const VendorsManager::VendorLevelData& next) {
    if (VendorsManager::instance->IsVendorOnMaxLevel(shopkeeperType)) return;
    // The earlier previews are destroyed before the list is cleared, because nothing else refers
    // to them for their removal. The window receives the new list from ShowUpgradeTab right after
    // this call.
    for (const Ref<Item>& item : newItems) {
        if (item) Destroy(item->GetObject());
    }
    newItems.clear();
    for (const std::string& id : ItemsManager::instance->GetPresetFixedItemList(next.Preset)) {
        const Ref<Item> item = ItemsManager::instance->InstantiateItem(id);
        if (!item) continue;
        // Only shown: it stays out of the world.
        item->GetObject().SetActive(false);
        newItems.push_back(item);
    }
}

void Shopkeeper::OnUpgradeYesButtonClick() {
    // Relies on ShowUpgradeTab, which enables the button only when the money, the koku and the
    // upgrade item are all there.
    if (!uiShopWindow) return;
    VendorsManager& vendors = *VendorsManager::instance;
    vendors.UpgradeVendor(shopkeeperType);
    // Read after UpgradeVendor, so this is the level just reached, the same data that the tab
    // showed as the next one. Going from level 2 to 3, the hero pays the price written in level 3.
    const VendorsManager::VendorLevelData* data = vendors.GetVendorLevelData(shopkeeperType);
    if (!data) return;

    Trader& hero = *interactorTrader;
    hero.characterComponent->SubtractMon(data->Price);
    if (data->Koku > 0) {
        std::vector<Ref<Item>> bushels = hero.equipment->TryGetAllItemsById(KOKU_ID);
        // Keeps as many as the level costs: with five found and a cost of 3, two stay with the
        // hero. Taking the smaller number matters because resize would otherwise grow the list
        // with empty references, which GiveUp dereferences.
        bushels.resize(std::min<std::size_t>(bushels.size(), data->Koku));
        for (const Ref<Item>& bushel : bushels) GiveUp(bushel, hero);
    }
    if (data->Item > 0) {
        if (const Ref<Item> held = hero.equipment->TryGetItemById(vendors.GetVendorUpgradeItemId(shopkeeperType))) {
            // A stack of 5 against a cost of 3 leaves 2; a stack used up to 0 is removed from the
            // inventory, so that no empty item stays in a slot.
            held->itemData->quantity -= data->Item;
            if (held->itemData->quantity <= 0) GiveUp(held, hero);
        }
    }
    // Saved after both the new level and the payment are in place, so that one save holds the two
    // together.
    if (PersistenceManager::instance) PersistenceManager::instance->SaveStateData();

    // The new goods replace the old ones now, but the shop lists them only after
    // RefreshNegotiableDesks below.
    RefillGoods(data->Preset);
    uiShopWindow->SetShopKeeperLevelAndTitle(vendors.GetVendorLevel(shopkeeperType), data->Title);
    // At the top level there is nothing more to offer, so the button goes and the buying tab
    // returns. Otherwise the upgrade tab is filled again with the following level and its costs.
    if (vendors.IsVendorOnMaxLevel(shopkeeperType)) {
        uiShopWindow->SetShopState(Ui::ShopState::Buy);
        uiShopWindow->SetUpgradeButtonActive(false);
    } else {
        ShowUpgradeTab();
    }
    RefreshNegotiableDesks();
    // The tab of the next level stays, and no change of tab would show what the upgrade left in the purse.
    RefreshMoneyLine();
    if (NotifyManager::instance) {
        NotifyManager::instance->ShowCenterNotification("Thank you! Now check out my new items for sale!");
    }
}

// The store.

void Shopkeeper::OnResourcesButtonClick() {
    const Ref<Iap::KavrelIapManager> store = Iap::KavrelIapManager::instance;
    if (!store || !uiShopWindow) return;
    // Pressed again while the store is open, the tab only refills it: subscribe once.
    if (!store->isStoreWindowOpen || store->UIShopWindow() != uiShopWindow) {
        store->OnStoreWindowClose.Add(this, &Shopkeeper::OnIapStoreWindowClose);
        store->OnConnectionProblem.Add(this, &Shopkeeper::OnInAppConnectionProblem);
    }
    // Comes after the subscriptions, so that a connection problem raised while the store opens is
    // already heard.
    store->OpenStoreWindow(uiShopWindow);
}

void Shopkeeper::OnIapStoreWindowClose() {
    CloseIapWindow();
}

void Shopkeeper::OnInAppConnectionProblem() {
    CloseIapWindow();
}

void Shopkeeper::CloseIapWindow() {
    // Unsubscribes first, whatever the state of the window, so closing the shop further down
    // cannot lead back here through the store's events. When the shop has already been closed,
    // this is all that happens.
    if (const Ref<Iap::KavrelIapManager> store = Iap::KavrelIapManager::instance) {
        store->OnStoreWindowClose.Remove(this, &Shopkeeper::OnIapStoreWindowClose);
        store->OnConnectionProblem.Remove(this, &Shopkeeper::OnInAppConnectionProblem);
    }
    if (!uiShopWindow) return;
    // Shown again for vendors with levels, also when another tab than the store's is open by now.
    if (useUpgrade) uiShopWindow->SetShopKeeperLevelAndTitleActive(true);
    if (shopkeeperType == ShopkeeperType::IAP) {
        // A vendor of this type has no other tab to return to, so its shop closes with the store.
        // Any other goes back to buying, but only if the store tab is still the current one; a tab
        // the player has since chosen is left alone.
        CloseShopWindow();
    } else if (uiShopWindow->CurrentState() == Ui::ShopState::InApp) {
        uiShopWindow->SetShopState(Ui::ShopState::Buy);
        uiShopWindow->UpdateShop();
        RefreshMoneyLine();
    }
}

}  // namespace SmartObjects
