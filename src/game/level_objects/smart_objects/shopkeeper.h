#pragma once

#include "game/items/item_data.h"
#include "game/items/vendors_manager.h"
#include "game/level_objects/smart_objects/shopkeeper_type.h"
#include "game/ui/windows/shop/shop_state.h"

class InventoryInitializer;
class Item;
class Trader;

namespace Ui {
class UIShopWindow;
}  // namespace Ui

namespace SmartObjects {

class SmartObject;

/// A vendor. Using him opens the shop window, and he drives it until it closes: he prices both sides' goods, trades
/// and repairs through the trade rules, raises his own level, and opens the store tab. While the shop is open the HUD
/// and the joysticks are hidden, and a loss of focus does not pause the game.
class Shopkeeper : public Component {
public:
    using ShopkeeperType = SmartObjects::ShopkeeperType;

    static constexpr std::string_view KOKU_ID = VendorsManager::KOKU_ID;

    /// Every vendor of the scene; each joins when it is created and leaves when it is destroyed. The automatic save
    /// listens to the end of their interactions.
    static inline std::vector<Ref<Shopkeeper>> listOfAllCurrentShopkeepers;

    static void Describe(Type<Shopkeeper>& type);

    /// Opens the shop; bound to the smart object's `OnPlayInteraction` when the vendor starts.
    void PlayInteraction();

    // The window's events, bound while it is open. A slot is an index into the whole desk of the side it lists.
    void OnBuyButtonClick(int slot);
    void OnSellButtonclick(int slot);
    /// The slot counts the non-empty entries of the hero's desk, which keeps its empty ones at the end.
    void OnRepairButtonClick(int slot);
    void OnQuantityPopUpBuyButtonClick(int quantity);
    void OnQuantityPopUpCancelButtonClick();
    void OnBackButtonClickAtQuantityPopup();
    void OnShopWindowCloseButtonClick();
    /// The back key: to Buy from any other tab, and closed from Buy.
    void OnBackButtonClick();
    void OnShopStateChange(Ui::ShopState state);
    void OnOutsideUpgradeButtonClick();
    void OnUpgradeYesButtonClick();
    void OnResourcesButtonClick();
    void OnIapStoreWindowClose();
    void OnInAppConnectionProblem();

    /// Both desks and the three price lists, then the window.
    void RefreshNegotiableDesks();
    /// The goods of the next level, made to be shown in the upgrade tab.
    void RefreshUpgradeNewItems(const VendorsManager::VendorLevelData& next);
    /// May be entered a second time, as the store tab's closing can reach it after the close button has.
    void CloseShopWindow();
    void CloseIapWindow();

    Ref<SmartObject> GetSmartObject() const { return smartObject; }

    std::vector<ItemData::SubtypeEnum> allowedSubtypesInNegotiation;  // what both sides may trade here
    ShopkeeperType shopkeeperType = ShopkeeperType::None;
    bool useUpgrade = false;  // levels, with their goods, title and upgrade button

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// The player's mon, and the vendor's portrait.
    void RefreshMoneyLine() const;
    /// Costs, requirements met and the next level's goods; the Yes button only when all are met.
    void ShowUpgradeTab();
    /// Empties the vendor's goods and makes those of the preset.
    void RefillGoods(CharacterPresetIdEnum preset);
    /// A stack waits in the quantity pop-up; anything else changes hands at once, and the tab becomes `after`.
    void Trade(Ref<Item> item, Ref<Trader> seller, Ref<Trader> buyer, int unitPrice, Ui::ShopState after);

    Ref<SmartObject> smartObject;
    Ref<Trader> shopkeeperTrader;
    Ref<InventoryInitializer> inventoryInitializer;
    Ref<Trader> interactorTrader;  // while the shop is open
    Ref<Ui::UIShopWindow> uiShopWindow;
    // The stack waiting in the quantity pop-up.
    Ref<Item> selectedItem;
    Ref<Trader> selectedItemSeller;
    Ref<Trader> selectedItemBuyer;
    // Unit prices, indexed like the desks.
    std::vector<int> interactorItemsPrices;
    std::vector<int> shopkeeperItemsPrices;
    std::vector<int> repairItemsPrices;
    const VendorsManager::VendorLevelData* vendorLevelData = nullptr;  // the level he started with
    std::vector<Ref<Item>> newItems;                                   // the next level's goods, for show
};

}  // namespace SmartObjects
