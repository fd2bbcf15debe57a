/*
 * Runs the screen side of buying, selling, repairing, upgrading and the store, and leaves the
 * trading itself to the handlers of its events. A tab button sets `currentState` and then updates
 * the shop; a tap on an item stores its place in `catalogItemIndex`, which the action button later
 * sends out with the event for that state. The setters take in prices, money and vendor data and
 * switch the panels. `Initialize` must run before the calls that swap sprites or colours, because
 * the originals are read there and put back later.
 */
#include "game/ui/windows/shop/ui_shop_window.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "game/items/item.h"
#include "game/items/trader.h"
#include "game/ui/framework/ui_switches.h"
#include "game/ui/windows/shop/ui_shop_in_app_views.h"
#include "game/ui/windows/shop/ui_shop_quantity_pop_up.h"
#include "game/ui/windows/shop/ui_shop_slot_views.h"
#include "game/ui/windows/shop/ui_shop_upgrade_window.h"

namespace Ui {

namespace {

/// As a one-shot, so that a sound outlasts the window that a handler has just closed.
void Play(const Ref<AudioSource>& sound) {
    if (sound) Audio::PlayOneShot(sound->Clip(), sound->volume);
}

}  // namespace

void UIShopWindow::Describe(Type<UIShopWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("playerMon", &UIShopWindow::playerMon).Required();
    type.Field("shopkeeperBust", &UIShopWindow::shopkeeperBust).Required();
    type.Field("levelAndTitleContainer", &UIShopWindow::levelAndTitleContainer).Required();
    type.Field("shopkeeprLevel", &UIShopWindow::shopkeeprLevel).Required();
    type.Field("shopkeeperTitle", &UIShopWindow::shopkeeperTitle).Required();
    type.Field("closeButtonSprite", &UIShopWindow::closeButtonSprite).Required();
    type.Field("returnSpriteName", &UIShopWindow::returnSpriteName);
    type.Field("buyButtonContainer", &UIShopWindow::buyButtonContainer).Required();
    type.Field("inAppButtonContainer", &UIShopWindow::inAppButtonContainer).Required();
    type.Field("upgradeButtonContainer", &UIShopWindow::upgradeButtonContainer).Required();
    type.Field("sellButtonConatiner", &UIShopWindow::sellButtonConatiner).Required();
    type.Field("repairButtonContainer", &UIShopWindow::repairButtonContainer).Required();
    type.Field("buyButtonActive", &UIShopWindow::buyButtonActive).Required();
    type.Field("buyButtonInactive", &UIShopWindow::buyButtonInactive).Required();
    type.Field("suppliesButtonActive", &UIShopWindow::suppliesButtonActive).Required();
    type.Field("suppliesButtonInactive", &UIShopWindow::suppliesButtonInactive).Required();
    type.Field("upgradeButtonActive", &UIShopWindow::upgradeButtonActive).Required();
    type.Field("upgradeButtonInactive", &UIShopWindow::upgradeButtonInactive).Required();
    type.Field("sellButtonActive", &UIShopWindow::sellButtonActive).Required();
    type.Field("sellButtonInactive", &UIShopWindow::sellButtonInactive).Required();
    type.Field("repairButtonActive", &UIShopWindow::repairButtonActive).Required();
    type.Field("repairButtonInactive", &UIShopWindow::repairButtonInactive).Required();
    type.Field("scrollViewContainer", &UIShopWindow::scrollViewContainer).Required();
    type.Field("itemsScrollView", &UIShopWindow::itemsScrollView).Required();
    type.Field("itemSlots", &UIShopWindow::itemSlots).Required();
    type.Field("filterPanel", &UIShopWindow::filterPanel).Required();
    type.Field("filterMenuButtonSprite", &UIShopWindow::filterMenuButtonSprite).Required();
    type.Field("filterOpenContainer", &UIShopWindow::filterOpenContainer).Required();
    type.Field("filterOpenBacground", &UIShopWindow::filterOpenBacground).Required();
    type.Field("filterOpenButtons", &UIShopWindow::filterOpenButtons).Required();
    type.Field("showcaseContainer", &UIShopWindow::showcaseContainer).Required();
    type.Field("showcaseItemSlots", &UIShopWindow::showcaseItemSlots).Required();
    type.Field("quantityPopUp", &UIShopWindow::quantityPopUp).Required();
    type.Field("catalogContainer", &UIShopWindow::catalogContainer).Required();
    type.Field("itemName", &UIShopWindow::itemName).Required();
    type.Field("itemTexture", &UIShopWindow::itemTexture).Required();
    type.Field("frameSprite", &UIShopWindow::frameSprite).Required();
    type.Field("itemDescription", &UIShopWindow::itemDescription).Required();
    type.Field("itemInAppDescription", &UIShopWindow::itemInAppDescription).Required();
    type.Field("itemPrice", &UIShopWindow::itemPrice).Required();
    type.Field("itemPriceMon", &UIShopWindow::itemPriceMon).Required();
    type.Field("itemDurabilityBar", &UIShopWindow::itemDurabilityBar).Required();
    type.Field("itemDurabilityBarForeground", &UIShopWindow::itemDurabilityBarForeground).Required();
    type.Field("itemDurabilityOrQuantityLabel", &UIShopWindow::itemDurabilityOrQuantityLabel).Required();
    type.Field("actionButton", &UIShopWindow::actionButton).Required();
    type.Field("actionButtonSprite", &UIShopWindow::actionButtonSprite).Required();
    type.Field("actionButtonLabel", &UIShopWindow::actionButtonLabel).Required();
    type.Field("statPanel", &UIShopWindow::statPanel);
    type.Field("upgradeContainer", &UIShopWindow::upgradeContainer).Required();
    type.Field("upgradeDialog", &UIShopWindow::upgradeDialog).Required();
    type.Field("upgradeYesButton", &UIShopWindow::upgradeYesButton).Required();
    type.Field("upgradeYesButtonLabel", &UIShopWindow::upgradeYesButtonLabel).Required();
    type.Field("upgradeYesButtonDisableColor", &UIShopWindow::upgradeYesButtonDisableColor);
    type.Field("upgradeItems", &UIShopWindow::upgradeItems);
    type.Field("monQuantity", &UIShopWindow::monQuantity).Required();
    type.Field("monCheck", &UIShopWindow::monCheck).Required();
    type.Field("kokuQuantity", &UIShopWindow::kokuQuantity).Required();
    type.Field("kokuCheck", &UIShopWindow::kokuCheck).Required();
    type.Field("scrollQuantity", &UIShopWindow::scrollQuantity).Required();
    type.Field("scrollName", &UIShopWindow::scrollName).Required();
    type.Field("scrollCheck", &UIShopWindow::scrollCheck).Required();
    // The store's parts and the sounds from here on are not marked required, unlike the containers
    // of the trading tabs above.
    type.Field("inAppContainer", &UIShopWindow::inAppContainer);
    type.Field("inAppScrollViewPanel", &UIShopWindow::inAppScrollViewPanel);
    type.Field("inAppScrollViewFrame", &UIShopWindow::inAppScrollViewFrame);
    type.Field("inAppItemSlots", &UIShopWindow::inAppItemSlots);
    type.Field("inAppCatalogBundleItemsContainer", &UIShopWindow::inAppCatalogBundleItemsContainer);
    type.Field("inAppCatalogBundle", &UIShopWindow::inAppCatalogBundle);
    type.Field("inAppCatalogItemSlots", &UIShopWindow::inAppCatalogItemSlots);
    type.Field("storeQuestion", &UIShopWindow::storeQuestion);
    type.Field("inputBlocker", &UIShopWindow::inputBlocker);
    type.Field("iapStorageNotification", &UIShopWindow::iapStorageNotification);
    type.Field("purchaseCertificate", &UIShopWindow::purchaseCertificate);
    type.Field("purchaseSound", &UIShopWindow::purchaseSound);
    type.Field("closeButtonSound", &UIShopWindow::closeButtonSound);
    type.Field("itemSelectSound", &UIShopWindow::itemSelectSound);
    type.Field("repairSound", &UIShopWindow::repairSound);

    type.Operation("OnBuyMenuButtonClick", &UIShopWindow::OnBuyMenuButtonClick);
    type.Operation("OnResourcesMenuButtonClick", &UIShopWindow::OnResourcesMenuButtonClick);
    type.Operation("OnUpgradeMenuButtonClick", &UIShopWindow::OnUpgradeMenuButtonClick);
    type.Operation("OnSellMenuButtonClick", &UIShopWindow::OnSellMenuButtonClick);
    type.Operation("OnRepairMenuButtonClick", &UIShopWindow::OnRepairMenuButtonClick);
    type.Operation("OnActionButtonClick", &UIShopWindow::OnActionButtonClick);
    type.Operation("OnCloseButtonClick", &UIShopWindow::OnCloseButtonClick);
    type.Operation("OnFilterMenuClick", &UIShopWindow::OnFilterMenuClick);
    type.Operation("OnFilterOutsideClick", &UIShopWindow::OnFilterOutsideClick);
    type.Operation("OnUpgradeYesButtonClick", &UIShopWindow::OnUpgradeYesButtonClick);
    type.Operation("OnUpgradeNoButtonClick", &UIShopWindow::OnUpgradeNoButtonClick);
    type.Operation("OnUpgradeItemClick", &UIShopWindow::OnUpgradeItemClick);
    type.Operation("OnPurchaseCertificateContinueButtonClicked",
                   &UIShopWindow::OnPurchaseCertificateContinueButtonClicked);
    type.Operation("OnInAppStorageNotificationOkClick", &UIShopWindow::OnInAppStorageNotificationOkClick);
    type.Operation("OnInAppCatalogBundleClick", &UIShopWindow::OnInAppCatalogBundleClick);
    type.Operation("OnInAppCatalogItemClick", &UIShopWindow::OnInAppCatalogItemClick);
}

// The window.

void UIShopWindow::Initialize() {
    // The normal colours are taken before anything greys the button. Read after
    // `DisableUpgradeYesButton`, the grey would be kept as normal and enabling would no longer
    // bring the old colour back.
    upgradeYesButtonSprite = upgradeYesButton->GetComponent<Sprite>();
    if (upgradeYesButtonSprite) upgradeYesButtonEnableColor = upgradeYesButtonSprite->color;
    upgradeYesButtonLabelEnableColor = upgradeYesButtonLabel->color;
    // `SetCatalogActive` later swaps this sprite for the return one, so the first name is saved
    // here to be put back.
    closeSpriteName = closeButtonSprite->spriteName;
    UIBaseWindow::Initialize();
}

void UIShopWindow::Show() {
    UIBaseWindow::Show();
}

void UIShopWindow::Close() {
    UIBaseWindow::Close();
    // A fill still waiting would otherwise go on writing to the widgets of a closed window. The
    // handles are dropped afterwards, so the next opening begins with an empty list.
    for (const RoutineHandle& fill : fills) fill.Stop();
    fills.clear();
    // Undoes a disabled or tinted action button and mon cost, so that neither carries over to the
    // next opening. The three colours come from the upgrade button's sprite as read in
    // `Initialize`, or from the field's default if that button has no sprite.
    actionButton->SetEnabled(true);
    actionButtonSprite->color = upgradeYesButtonEnableColor;
    actionButtonLabel->color = upgradeYesButtonEnableColor;
    monQuantity->color = upgradeYesButtonEnableColor;
}

// The controllers' setters.

void UIShopWindow::SetShopkeeperType(SmartObjects::ShopkeeperType type,
                                     const ItemsManager::ShopkeeperItemsCategoriesData* itemsCategoriesData) {
    shopkeeperType = type;
    // Kept as a plain pointer, so the data must outlive its use by this window. Null is accepted.
    shopkeeperItemsCategoriesData = itemsCategoriesData;
    // The first category becomes the current one. With null or an empty list the previous category
    // stays, as there is no first entry to read.
    if (itemsCategoriesData && !itemsCategoriesData->categories.empty()) {
        currentCategorie = itemsCategoriesData->categories.front();
    }
    // A smith gets buy, upgrade, sell and repair; `IAP` gets none of the four; any other type gets
    // the first three. The in-app button has its own setter and is not changed here.
    const bool trades = type != SmartObjects::ShopkeeperType::IAP;
    SetBuyButtonActive(trades);
    SetUpgradeButtonActive(trades);
    SetSellButtonActive(trades);
    SetRepairButtonActive(type == SmartObjects::ShopkeeperType::Smith);
}

void UIShopWindow::SetShopkeeperAndInteractor(Ref<Trader> newInteractor, Ref<Trader> newShopkeeper) {
    interactor = newInteractor;
    shopkeeper = newShopkeeper;
}

void UIShopWindow::UpdatePrices(std::vector<int> interactorPrices, std::vector<int> shopkeeperPrices,
                                std::vector<int> repairPrices) {
    // Stores the lists without redrawing anything. All three are replaced together, so a caller
    // has to pass the unchanged ones as well.
    interactorItemsPrices = std::move(interactorPrices);
    shopkeeperItemsPrices = std::move(shopkeeperPrices);
    repairItemsPrices = std::move(repairPrices);
}

void UIShopWindow::UpdateShopkeeperAndInteractorMoney(std::string_view buttonSpriteName, int mon) {
    shopkeeperBust->spriteName = buttonSpriteName;
    playerMon->text = FormatGrouped(mon);
}

void UIShopWindow::SetShopKeeperLevelAndTitleActive(bool value) const {
    levelAndTitleContainer->SetActive(value);
}

void UIShopWindow::SetShopKeeperLevelAndTitle(int level, std::string_view title) const {
    shopkeeprLevel->text = std::to_string(level);
    shopkeeperTitle->text = title;
}

void UIShopWindow::SetBuyButtonActive(bool value) const {
    buyButtonContainer->SetActive(value);
}

void UIShopWindow::SetUpgradeButtonActive(bool value) const {
    upgradeButtonContainer->SetActive(value);
}

void UIShopWindow::SetSellButtonActive(bool value) const {
    sellButtonConatiner->SetActive(value);
}

void UIShopWindow::SetRepairButtonActive(bool value) const {
    repairButtonContainer->SetActive(value);
}

void UIShopWindow::SetInAppButtonActive(bool value) const {
    inAppButtonContainer->SetActive(value);
}

// Not const like the plain switches, because a flag is kept beside the container's state.
// Switching the container directly would leave the flag behind.
void UIShopWindow::SetShowcaseActive(bool value) {
    showcaseContainer->SetActive(value);
    isShowcaseActive = value;
}

void UIShopWindow::SetCatalogActive(bool value) {
    catalogContainer->SetActive(value);
    isCatalogActive = value;
    // The same test as in `OnCloseButtonClick`: where the button leads back and not out, it shows
    // the return sprite. It reads `currentState`, so the state has to be set before this call.
    // With the detail open, Buy and InApp get the return sprite, Sell and Repair the closing one.
    const bool returns = value && (currentState == ShopState::Buy || currentState == ShopState::InApp);
    closeButtonSprite->spriteName = returns ? returnSpriteName : closeSpriteName;
}

void UIShopWindow::SetInAppScrollViewActive(bool value) const {
    SetActive(inAppScrollViewPanel, value);
    SetActive(inAppScrollViewFrame, value);
}

void UIShopWindow::SetInAppCatalogBundleItemsActive(bool value) const {
    SetActive(inAppCatalogBundleItemsContainer, value);
}

void UIShopWindow::SetFiltersActive(bool value) const {
    filterPanel->SetActive(value);
}

void UIShopWindow::SetScrollViewActive(bool value) const {
    scrollViewContainer->SetActive(value);
}

void UIShopWindow::SetUpgradeActive(bool value) const {
    upgradeContainer->SetActive(value);
}

void UIShopWindow::SetInAppActive(bool value) const {
    SetActive(inAppContainer, value);
}

// The pop-up does not hide itself. Its buttons come back through `OnQuantityPopUpBuyButtonClicked`
// and `OnQuantityPopUpCancelClicked`, which just raise events; `CloseQuantityPopUp` takes it down.
void UIShopWindow::ShowQuantityPopUp(int quantity, int price, int buyerMoney, bool isPlayer) const {
    quantityPopUp->GetObject().SetActive(true);
    quantityPopUp->SetShopQuantitySetup(quantity, price, buyerMoney, isPlayer);
}

void UIShopWindow::CloseQuantityPopUp() const {
    quantityPopUp->GetObject().SetActive(false);
}

// Fills in the cost and its checks but leaves the Yes button alone; `EnableUpgradeYesButton` and
// `DisableUpgradeYesButton` set that apart.
void UIShopWindow::ConfigureUpgrade(const VendorsManager::VendorLevelData& vendorLevelData,
                                    std::string_view vendorUpgradeItemName, bool hasMonQuantity, bool hasKokuQuantity,
                                    bool hasUpgradeItemQuantity) const {
    ShowUpgradeCost(*this, vendorLevelData, vendorUpgradeItemName, hasMonQuantity, hasKokuQuantity,
                    hasUpgradeItemQuantity);
}

// Sprite and label can differ in their normal colours, so each is restored from its own field.
void UIShopWindow::EnableUpgradeYesButton() const {
    upgradeYesButton->SetEnabled(true);
    if (upgradeYesButtonSprite) upgradeYesButtonSprite->color = upgradeYesButtonEnableColor;
    upgradeYesButtonLabel->color = upgradeYesButtonLabelEnableColor;
}

void UIShopWindow::DisableUpgradeYesButton() const {
    upgradeYesButton->SetEnabled(false);
    if (upgradeYesButtonSprite) upgradeYesButtonSprite->color = upgradeYesButtonDisableColor;
    upgradeYesButtonLabel->color = upgradeYesButtonDisableColor;
}

void UIShopWindow::SetActiveShopInputsBlock(bool value) const {
    SetActive(inputBlocker, value);
}

void UIShopWindow::SetActivePurchaseCertificate(bool value) const {
    SetActive(purchaseCertificate, value);
}

void UIShopWindow::SetInAppStorageNotificationActive(bool value) const {
    SetActive(iapStorageNotification, value);
}

// The buttons'.

void UIShopWindow::OnBuyMenuButtonClick() {
    // The state is set before the update, so that the update works on the new tab. The other tab
    // buttons keep the same order.
    SetShopState(ShopState::Buy);
    UpdateShop();
}

void UIShopWindow::OnResourcesMenuButtonClick() {
    SetShopState(ShopState::InApp);
    UpdateShop();
    // Raised after the update, so whatever the handler switches or fills comes on top of it. Buy,
    // Sell and Repair raise no event when their tab is opened.
    OnOutsideInAppMenuButtonClick();
}

void UIShopWindow::OnUpgradeMenuButtonClick() {
    SetShopState(ShopState::Upgrade);
    UpdateShop();
    OnOutsideUpgradeMenuButtonClick();
}

void UIShopWindow::OnSellMenuButtonClick() {
    SetShopState(ShopState::Sell);
    UpdateShop();
}

void UIShopWindow::OnRepairMenuButtonClick() {
    SetShopState(ShopState::Repair);
    UpdateShop();
}

void UIShopWindow::OnActionButtonClick() {
    const auto raise = [](const auto& event, const Ref<AudioSource>& sound, auto... argument) {
        // With no handler there is no sound either, so a button that does nothing stays silent.
        if (!event) return;
        event(argument...);
        Play(sound);
    };
    switch (currentState) {
        case ShopState::Buy: raise(OnBuyButtonClick, purchaseSound, catalogItemIndex); break;
        // No index goes with a store purchase: products are picked by id through
        // `OnInAppItemTaped`, not by a place in the list.
        case ShopState::InApp: raise(OnInAppBuyButtonClick, purchaseSound); break;
        case ShopState::Sell: raise(OnSellButtonClick, purchaseSound, catalogItemIndex); break;
        case ShopState::Repair: raise(OnRepairButtonClick, repairSound, catalogItemIndex); break;
        // The upgrade tab has its own Yes and No handlers, so the action button does nothing
        // there.
        case ShopState::Upgrade: break;
    }
}

void UIShopWindow::OnCloseButtonClick() {
    // With a detail open in Buy or InApp, the button goes back one step, with no event and no
    // sound. In Sell or Repair it asks to close the shop even with a detail open. The test has to
    // match the one in `SetCatalogActive`, or the sprite would show the wrong one of the two.
    if (isCatalogActive && (currentState == ShopState::Buy || currentState == ShopState::InApp)) {
        // Back to the showcase or the product list.
        SetShopState(currentState);
        return;
    }
    // The window does not close itself here; that is up to the handler. Without one, the tap is
    // ignored and silent.
    if (!OnShopWindowCloseButtonClick) return;
    OnShopWindowCloseButtonClick();
    Play(closeButtonSound);
}

void UIShopWindow::OnFilterMenuClick() {
    if (isFiltersOpen) {
        OnFilterOutsideClick();
        return;
    }
    // The flag changes before `UpdateFilters` both here and on closing, so the update finds the
    // new state. The container is shown before the update and, on closing, hidden after it.
    isFiltersOpen = true;
    filterOpenContainer->SetActive(true);
    UpdateFilters();
}

void UIShopWindow::OnFilterOutsideClick() {
    isFiltersOpen = false;
    UpdateFilters();
    filterOpenContainer->SetActive(false);
}

void UIShopWindow::OnUpgradeYesButtonClick() {
    // Passed straight on: the window changes nothing itself and waits for its setters to be
    // called.
    OnOutsideUpgradeYesButtonClick();
}

void UIShopWindow::OnUpgradeNoButtonClick() {
    OnOutsideUpgradeNoButtonClick();
}

void UIShopWindow::OnUpgradeItemClick(int itemIndex) {
    OnOutsideUpgradeItemClick(itemIndex);
}

// Settled inside the window: the certificate is hidden and no event is raised.
void UIShopWindow::OnPurchaseCertificateContinueButtonClicked() const {
    SetActivePurchaseCertificate(false);
}

void UIShopWindow::OnInAppStorageNotificationOkClick() {
    // The notification stays up after this call unless the handler takes it down with
    // `SetInAppStorageNotificationActive(false)`.
    OnInAppNotificationConfirm();
}

// The item views'.

void UIShopWindow::OnCatalogItemTaped(int slot) {
    // The item's detail replaces the showcase. For a tap on slot 3 in Buy, the showcase goes, the
    // detail opens with the return sprite on the close button, `catalogItemIndex` becomes 3, and
    // the action button then raises `OnBuyButtonClick` with 3.
    SetShowcaseActive(false);
    SetCatalogActive(true);
    // Stored before the update, which would otherwise run with the item chosen before. The number
    // later goes out to the handlers unchanged, so it has to be a place in the list they work on.
    catalogItemIndex = slot;
    UpdateShop();
    Play(itemSelectSound);
}

void UIShopWindow::OnShowcaseItemTaped(int slot) {
    // One path serves both, because cards and list slots number an item alike, by its place in
    // what the window lists.
    OnCatalogItemTaped(slot);
}

void UIShopWindow::OnQuantityPopUpBuyButtonClicked(int quantity) {
    OnQuantityPopUpBuyButtonClick(quantity);
}

void UIShopWindow::OnQuantityPopUpCancelClicked() {
    OnQuantityPopUpCancelButtonClick();
}

void UIShopWindow::OnInAppItemTaped(std::string_view itemId) {
    // The id is copied into a string of its own, so the handler may refill the tile it came from
    // without changing the text it was given. Unlike a tap on an item, this opens no detail by
    // itself.
    OnOutsideInAppItemClick(std::string(itemId));
}

}  // namespace Ui
