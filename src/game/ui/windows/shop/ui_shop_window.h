#pragma once

#include "game/items/items_manager.h"
#include "game/items/vendors_manager.h"
#include "game/level_objects/smart_objects/shopkeeper_type.h"
#include "game/ui/framework/ui_base_window.h"
#include "game/ui/windows/item_stat_panel.h"
#include "game/ui/windows/shop/shop_state.h"
#include "game/ui/windows/shop/ui_shop_in_app_views.h"

class AudioSource;
class Button;
class Item;
class Label;
class Picture;
class ProgressBar;
class ScrollView;
class Sprite;
class Texture;
class Trader;
class UIShopDragAndDropItem;
class UIShopFilterCategorie;
class UIShopQuantityPopUp;

namespace Ui {

class UIShopShowcaseItem;

/// The vendor's screen: his goods (a showcase of three cards, a list filtered by category and the detail of one item),
/// the player's goods to sell or repair, the vendor's upgrade, and the store. It decides no trade: it keeps the tab,
/// the filter and the selection, lists the traders' desks and raises an event for each action.
///
/// A selection is always an index into the whole desk of the side listed, empty entries included, and the price lists
/// are indexed the same way.
class UIShopWindow : public UIBaseWindow {
public:
    using ShopState = Ui::ShopState;

    /// The store product shown in the detail.
    using InAppBundleData = StoreProductTexts;

    static void Describe(Type<UIShopWindow>& type);

    void Initialize() override;
    void Show() override;
    /// Also stops the detail's fills, enables the action button and gives it back its colours.
    void Close() override;

    // For the controllers.
    /// The vendor's first category becomes the current one. Buy, Upgrade and Sell are hidden for the store vendor,
    /// and Repair is a smith's alone.
    void SetShopkeeperType(SmartObjects::ShopkeeperType type,
                           const ItemsManager::ShopkeeperItemsCategoriesData* itemsCategoriesData);
    void SetShopkeeperAndInteractor(Ref<Trader> newInteractor, Ref<Trader> newShopkeeper);
    /// Unit prices: the player selling, the player buying, and his repairs.
    void UpdatePrices(std::vector<int> interactorPrices, std::vector<int> shopkeeperPrices,
                      std::vector<int> repairPrices);
    /// Switches the tab and raises `OnShopStateChange`, but rebuilds no list: `UpdateShop` follows.
    void SetShopState(ShopState newState);
    void UpdateShop();
    void UpdateShopkeeperAndInteractorMoney(std::string_view buttonSpriteName, int mon);
    void SetShopKeeperLevelAndTitleActive(bool value) const;
    void SetShopKeeperLevelAndTitle(int level, std::string_view title) const;
    void SetBuyButtonActive(bool value) const;
    void SetUpgradeButtonActive(bool value) const;
    void SetSellButtonActive(bool value) const;
    void SetRepairButtonActive(bool value) const;
    void SetInAppButtonActive(bool value) const;
    void SetShowcaseActive(bool value);
    /// The close button turns into a return button while the detail shows in Buy or InApp.
    void SetCatalogActive(bool value);
    void SetInAppScrollViewActive(bool value) const;
    void SetInAppCatalogBundleItemsActive(bool value) const;
    void SetFiltersActive(bool value) const;
    void SetScrollViewActive(bool value) const;
    void SetUpgradeActive(bool value) const;
    void SetInAppActive(bool value) const;
    /// The stack's size, the unit price, the buyer's mon, and whether the buyer is the player.
    void ShowQuantityPopUp(int quantity, int price, int buyerMoney, bool isPlayer) const;
    void CloseQuantityPopUp() const;
    void ConfigureUpgrade(const VendorsManager::VendorLevelData& vendorLevelData,
                          std::string_view vendorUpgradeItemName, bool hasMonQuantity, bool hasKokuQuantity,
                          bool hasUpgradeItemQuantity) const;
    /// One card for each catalogue id of the current category, as many as there are cards, at price 0.
    void SetUpgradeItems(const std::vector<Ref<Item>>& items) const;
    void EnableUpgradeYesButton() const;
    void DisableUpgradeYesButton() const;
    void SetActiveShopInputsBlock(bool value) const;
    void SetActivePurchaseCertificate(bool value) const;
    void SetInAppStorageNotificationActive(bool value) const;
    /// A store product in the detail; a bundle's items belong to the window until the next bundle replaces them.
    void PopulateInAppCatalog(std::string_view productName, std::string_view textureName, std::string_view flavor,
                              std::string_view description, std::string_view price, bool isBundle,
                              std::vector<Ref<Item>> items);

    // The buttons'.
    void OnBuyMenuButtonClick();
    void OnResourcesMenuButtonClick();
    void OnUpgradeMenuButtonClick();
    void OnSellMenuButtonClick();
    void OnRepairMenuButtonClick();
    /// A tab's action, and its sound only when someone listens.
    void OnActionButtonClick();
    /// Back to the showcase or the product list while the detail shows in Buy or InApp; the close event otherwise.
    void OnCloseButtonClick();
    void OnFilterMenuClick();
    void OnFilterOutsideClick();
    void OnUpgradeYesButtonClick();
    void OnUpgradeNoButtonClick();
    void OnUpgradeItemClick(int itemIndex);
    void OnPurchaseCertificateContinueButtonClicked() const;
    void OnInAppStorageNotificationOkClick();

    // The item views'.
    void OnCatalogItemTaped(int slot);
    void OnShowcaseItemTaped(int slot);
    void OnFilterClick(ItemsManager::ItemCategorieEnum categorie);
    void OnQuantityPopUpBuyButtonClicked(int quantity);
    void OnQuantityPopUpCancelClicked();
    void OnInAppItemTaped(std::string_view itemId);
    void OnInAppCatalogBundleClick();
    void OnInAppCatalogItemClick(int index);

    ShopState CurrentState() const { return currentState; }
    int CatalogItemIndex() const { return catalogItemIndex; }

    Event<int> OnBuyButtonClick;  // an index into the vendor's desk
    Event<int> OnSellButtonClick;
    Event<int> OnRepairButtonClick;
    Event<> OnInAppBuyButtonClick;
    Event<> OnShopWindowCloseButtonClick;
    Event<int> OnQuantityPopUpBuyButtonClick;  // the quantity
    Event<> OnQuantityPopUpCancelButtonClick;
    Event<ShopState> OnShopStateChange;
    Event<> OnOutsideUpgradeMenuButtonClick;
    Event<> OnOutsideUpgradeYesButtonClick;
    Event<> OnOutsideUpgradeNoButtonClick;  // nobody listens
    Event<int> OnOutsideUpgradeItemClick;   // nobody listens
    Event<> OnOutsideInAppMenuButtonClick;
    Event<std::string> OnOutsideInAppItemClick;  // a store product's id
    Event<> OnInAppNotificationConfirm;
    Event<> OnPurchaseCertificateContinueButtonClick;  // never raised

    // Header.
    Ref<Label> playerMon;
    Ref<Sprite> shopkeeperBust;
    Ref<SceneObject> levelAndTitleContainer;
    Ref<Label> shopkeeprLevel;
    Ref<Label> shopkeeperTitle;
    Ref<Sprite> closeButtonSprite;
    std::string returnSpriteName;  // the close button's while it returns
    // Tabs, each with its selected and unselected look.
    Ref<SceneObject> buyButtonContainer;
    Ref<SceneObject> inAppButtonContainer;
    Ref<SceneObject> upgradeButtonContainer;
    Ref<SceneObject> sellButtonConatiner;
    Ref<SceneObject> repairButtonContainer;
    Ref<SceneObject> buyButtonActive;
    Ref<SceneObject> buyButtonInactive;
    Ref<SceneObject> suppliesButtonActive;
    Ref<SceneObject> suppliesButtonInactive;
    Ref<SceneObject> upgradeButtonActive;
    Ref<SceneObject> upgradeButtonInactive;
    Ref<SceneObject> sellButtonActive;
    Ref<SceneObject> sellButtonInactive;
    Ref<SceneObject> repairButtonActive;
    Ref<SceneObject> repairButtonInactive;
    // The list and its filter.
    Ref<SceneObject> scrollViewContainer;
    Ref<ScrollView> itemsScrollView;
    std::vector<Ref<UIShopDragAndDropItem>> itemSlots;
    Ref<SceneObject> filterPanel;
    Ref<Sprite> filterMenuButtonSprite;
    Ref<SceneObject> filterOpenContainer;
    Ref<Sprite> filterOpenBacground;  // 70 high for each category, and 50
    std::vector<Ref<UIShopFilterCategorie>> filterOpenButtons;
    Ref<SceneObject> showcaseContainer;
    std::vector<Ref<UIShopShowcaseItem>> showcaseItemSlots;
    Ref<UIShopQuantityPopUp> quantityPopUp;
    // The detail.
    Ref<SceneObject> catalogContainer;
    Ref<Label> itemName;
    Ref<Picture> itemTexture;
    Ref<Sprite> frameSprite;
    Ref<Label> itemDescription;
    Ref<Label> itemInAppDescription;
    Ref<Label> itemPrice;
    Ref<SceneObject> itemPriceMon;
    Ref<ProgressBar> itemDurabilityBar;
    Ref<Sprite> itemDurabilityBarForeground;
    Ref<Label> itemDurabilityOrQuantityLabel;
    Ref<Button> actionButton;
    Ref<Sprite> actionButtonSprite;
    Ref<Label> actionButtonLabel;
    ItemStatPanel statPanel;  // the weapon, armour and general panels
    // The upgrade tab.
    Ref<SceneObject> upgradeContainer;
    Ref<Label> upgradeDialog;
    Ref<Button> upgradeYesButton;
    Ref<Label> upgradeYesButtonLabel;
    Color upgradeYesButtonDisableColor{0.5f, 0.5f, 0.5f, 1};
    std::vector<Ref<UIShopShowcaseItem>> upgradeItems;
    Ref<Label> monQuantity;
    Ref<SceneObject> monCheck;
    Ref<Label> kokuQuantity;
    Ref<SceneObject> kokuCheck;
    Ref<Label> scrollQuantity;
    Ref<Label> scrollName;
    Ref<SceneObject> scrollCheck;
    // The store tab: its product tiles, and in the detail a bundle's picture and the things it holds.
    Ref<SceneObject> inAppContainer;
    Ref<ScrollView> inAppScrollViewPanel;
    Ref<SceneObject> inAppScrollViewFrame;  // the sunken frame that the list lies in, hidden with it
    std::vector<Ref<UIShopInAppItem>> inAppItemSlots;
    Ref<SceneObject> inAppCatalogBundleItemsContainer;
    Ref<UIShopInAppCatalogBundle> inAppCatalogBundle;
    std::vector<Ref<UIShopInAppCatalogItem>> inAppCatalogItemSlots;
    Ref<UIStoreQuestion> storeQuestion;  // what a store that leaves the asking to the game asks
    // Notices and sounds.
    Ref<SceneObject> inputBlocker;
    Ref<SceneObject> iapStorageNotification;
    Ref<SceneObject> purchaseCertificate;
    Ref<AudioSource> purchaseSound;
    Ref<AudioSource> closeButtonSound;
    Ref<AudioSource> itemSelectSound;
    Ref<AudioSource> repairSound;

private:
    /// The entries that a list shows, each with its place in the sequence: each catalogue id once, by its first item,
    /// and only those of the subtypes when there are any.
    static std::vector<std::pair<int, Ref<Item>>> FirstOfEachId(const std::vector<Ref<Item>>& sequence,
                                                                const std::vector<ItemData::SubtypeEnum>* subtypes,
                                                                std::size_t limit);
    /// The first entry of the category in the listed desk (only damaged items in Repair), or -1.
    int CategorieFristItemIndex(ItemsManager::ItemCategorieEnum categorie) const;
    /// Each catalogue id of the current category once, by its first item.
    void FillList(const std::vector<Ref<Item>>& sequence);
    void UpdateShowcase();
    void UpdateFilters();
    void UpdateCatalogItem();
    Routine FillCatalogItem(Ref<Item> item, int price, bool showDurability);
    /// The detail's item, or an empty entry. The price stands as it is given.
    void ShowItemDetail(const Ref<Item>& item, const std::string& priceText, bool isPriceInMon, bool showDurability,
                        const ItemStatStyle& style);
    Routine FillInAppProduct(InAppBundleData data);
    Routine FillBundleItem(Ref<Item> item, std::string price);
    /// The bundle's entries, one for each catalogue id.
    void RefreshInAppBundle();

    ShopState currentState = ShopState::Buy;
    Ref<Trader> interactor;
    Ref<Trader> shopkeeper;
    std::vector<int> interactorItemsPrices;
    std::vector<int> shopkeeperItemsPrices;
    std::vector<int> repairItemsPrices;
    SmartObjects::ShopkeeperType shopkeeperType = SmartObjects::ShopkeeperType::None;
    const ItemsManager::ShopkeeperItemsCategoriesData* shopkeeperItemsCategoriesData = nullptr;
    ItemsManager::ItemCategorieEnum currentCategorie = ItemsManager::ItemCategorieEnum::All;
    std::string closeSpriteName;  // taken at `Initialize`
    bool isShowcaseActive = false;
    bool isCatalogActive = false;
    bool isFiltersOpen = false;
    int catalogItemIndex = -1;
    Ref<Sprite> upgradeYesButtonSprite;  // these three are taken at `Initialize`
    Color upgradeYesButtonEnableColor = Color::WHITE;
    Color upgradeYesButtonLabelEnableColor = Color::WHITE;
    bool isInAppCatalogBundleSelected = false;
    int currentInAppCatalogItemIndex = 0;
    std::vector<int> inAppBundleItemsIndex;
    InAppBundleData inAppBundleData;
    std::vector<Ref<Item>> inAppBundleItems;  // made for the bundle shown, and the window's
    std::vector<RoutineHandle> fills;         // stopped by `Close`
};

}  // namespace Ui
