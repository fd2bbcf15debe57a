/*
 * Fills the offer window's product area and bundle tiles, and passes taps on. PopulateOfferItem is
 * the way in: it shows any product, but only a bundle replaces the stored texts and items, from
 * which later taps redraw the tiles. The bundle's tile and its entries share one selection:
 * isInAppCatalogBundleSelected decides between them and currentInAppCatalogItemIndex picks the
 * entry, so the selection is set before the tiles are repopulated. Card taps, accepting, closing
 * and confirming the notice leave as events.
 */
#include "game/ui/windows/shop/ui_offer_window.h"

#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/ui/framework/ui_switches.h"

namespace Ui {

void UIOfferWindow::Describe(Type<UIOfferWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("offerItemSlot", &UIOfferWindow::offerItemSlot).Required();
    type.Field("currentOfferItemNameLabel", &UIOfferWindow::currentOfferItemNameLabel).Required();
    type.Field("currentOfferNewPriceLabel", &UIOfferWindow::currentOfferNewPriceLabel).Required();
    type.Field("currentOfferItemDescriptionLabel", &UIOfferWindow::currentOfferItemDescriptionLabel).Required();
    type.Field("currentOfferTexture", &UIOfferWindow::currentOfferTexture).Required();
    type.Field("inAppCatalogBundle", &UIOfferWindow::inAppCatalogBundle).Required();
    type.Field("inAppCatalogItemSlots", &UIOfferWindow::inAppCatalogItemSlots).Required();
    type.Field("inAppCatalogBundleItemsContainer", &UIOfferWindow::inAppCatalogBundleItemsContainer);
    type.Field("offerStorageNotification", &UIOfferWindow::offerStorageNotification).Required();
    type.Field("storeQuestion", &UIOfferWindow::storeQuestion).Required();
    type.Field("inputBlocker", &UIOfferWindow::inputBlocker);
    type.Operation("OnOfferItemTapped", &UIOfferWindow::OnOfferItemTapped);
    type.Operation("OnInAppCatalogBundleClick", &UIOfferWindow::OnInAppCatalogBundleClick);
    type.Operation("OnInAppCatalogItemClick", &UIOfferWindow::OnInAppCatalogItemClick);
    type.Operation("OnInAppStorageNotificationOkClick", &UIOfferWindow::OnInAppStorageNotificationOkClick);
    type.Operation("OnAcceptOfferButtonClicked", &UIOfferWindow::OnAcceptOfferButtonClicked);
    type.Operation("OnCloseOfferButtonClicked", &UIOfferWindow::OnCloseOfferButtonClicked);
    type.Operation("OnCatalogItemTaped", &UIOfferWindow::OnCatalogItemTaped);
    type.Operation("OnShowcaseItemTaped", &UIOfferWindow::OnShowcaseItemTaped);
}

void UIOfferWindow::Initialize() {
    UIBaseWindow::Initialize();
}

void UIOfferWindow::Show() {
    UIBaseWindow::Show();
}

void UIOfferWindow::Close() {
    UIBaseWindow::Close();
}

void UIOfferWindow::OnOfferPopupShow() {
    // Before the first bundle the stored list is empty, and this then hides every entry tile.
    PopulateInAppCatalogItems(inAppBundleItems);
}

void UIOfferWindow::PopulateOfferItem(std::string_view productName, std::string_view textureName,
                                      std::string_view flavor, std::string_view description, std::string_view price,
                                      bool isBundle, std::vector<Ref<Item>> items) {
    // The texts are given by position, so their order here must match the struct's. They are
    // copied into strings because the caller's views need not last until the routine below uses
    // them.
    InAppBundleData product{std::string(productName), std::string(textureName), std::string(flavor),
                            std::string(description), std::string(price)};
    // The routine gets a copy of product: it reads the texts only at the end of the frame, when
    // the original may already have been moved into inAppBundleData.
    StartRoutine(FillProduct(product));
    SetActive(inAppCatalogBundleItemsContainer, isBundle);
    // A single product leaves the stored bundle alone and its items argument unused, so
    // OnInAppCatalogBundleClick can still bring back the last bundle.
    if (!isBundle) return;
    inAppBundleData = std::move(product);
    // Must come before the tiles are filled, since they read the new list. Items of the old bundle
    // that are not in the new one are destroyed here.
    KeepBundleItems(inAppBundleItems, std::move(items));
    isInAppCatalogBundleSelected = true;
    PopulateInAppCatalogBundle();
    PopulateInAppCatalogItems(inAppBundleItems);
}

void UIOfferWindow::SetOfferStorageNotificationActive(bool value) const {
    SetActive(offerStorageNotification, value);
}

void UIOfferWindow::OnOfferItemTapped(std::string_view itemId) {
    // The tap itself changes neither the selection nor the texts; it hands the listeners their own
    // copy of the id.
    OnOutsideOfferItemClick(std::string(itemId));
}

void UIOfferWindow::OnInAppCatalogBundleClick() {
    isInAppCatalogBundleSelected = true;
    StartRoutine(FillProduct(inAppBundleData));
    PopulateInAppCatalogBundle();
    PopulateInAppCatalogItems(inAppBundleItems);
}

void UIOfferWindow::OnInAppCatalogItemClick(int index) {
    isInAppCatalogBundleSelected = false;
    // index is the tile's position as ShowBundleEntries numbered it, not a place in
    // inAppBundleItems: duplicates and empty items shift the two apart. An index of 2 unmarks the
    // bundle's tile and marks the third entry.
    currentInAppCatalogItemIndex = index;
    PopulateInAppCatalogBundle();
    PopulateInAppCatalogItems(inAppBundleItems);
}

void UIOfferWindow::OnInAppStorageNotificationOkClick() {
    OnOfferNotificationConfirm();
}

void UIOfferWindow::OnAcceptOfferButtonClicked() {
    OnAcceptOfferButtonClick();
}

void UIOfferWindow::OnCloseOfferButtonClicked() {
    OnCloseOfferButtonClick();
}

void UIOfferWindow::PopulateInAppCatalogBundle() {
    inAppCatalogBundle->UpdateBundleSlot(inAppBundleData.textureName, isInAppCatalogBundleSelected);
}

void UIOfferWindow::PopulateInAppCatalogItems(const std::vector<Ref<Item>>& items) {
    // Tiles count from 0, so -1 marks none of them while the bundle itself is selected. The result
    // holds, for each distinct item, its place in items.
    inAppBundleItemsIndex = ShowBundleEntries(inAppCatalogItemSlots, items,
                                              isInAppCatalogBundleSelected ? -1 : currentInAppCatalogItemIndex);
}

// Takes the texts by value because they must outlast the wait. The flavor given to
// PopulateOfferItem is not shown.
Routine UIOfferWindow::FillProduct(InAppBundleData data) {
    co_await EndOfFrame();
    currentOfferItemNameLabel->text = data.productName;
    // ShowPicture leaves an unchanged picture alone, so tapping the bundle again does not release
    // unused content for nothing.
    ShowPicture(*currentOfferTexture, ItemsManager::GetInAppTexture(data.textureName));
    currentOfferNewPriceLabel->text = data.price;
    currentOfferItemDescriptionLabel->text = data.description;
}

// A card.

void UIOfferItem::Describe(Type<UIOfferItem>& type) {
    type.Field("slot", &UIOfferItem::slot);
    type.Field("window", &UIOfferItem::window).Required();
    type.Field("nameLabel", &UIOfferItem::nameLabel).Required();
    type.Field("texture", &UIOfferItem::texture).Required();
    type.Field("offerDescription", &UIOfferItem::offerDescription).Required();
    type.Field("newPriceLabel", &UIOfferItem::newPriceLabel);
    type.Field("statPanel", &UIOfferItem::statPanel);
    type.Field("takeALookButton", &UIOfferItem::takeALookButton);
    type.Operation("OnTap", &UIOfferItem::OnTap);
}

void UIOfferItem::UpdatePackSlot(std::string packName, std::string textureName, std::string description,
                                 std::string price, bool /*useTakeALook*/, bool /*bestDeal*/, bool /*topSeller*/,
                                 bool /*useMore*/, bool /*useOff*/, int /*percent*/) {
    // Only the card routine is started, with no counterpart to UIShopInAppItem::FillBadges, so the
    // flags and the percent have no effect.
    StartRoutine(FillStoreCardPack(Card(), std::move(packName), std::move(textureName), std::move(description),
                                   std::move(price)));
}

void UIOfferItem::UpdateSlot(Ref<Item> item, std::string price) {
    // FillStoreCardItem writes no description, so offerDescription keeps the text it had.
    StartRoutine(FillStoreCardItem(Card(), item, std::move(price)));
}

void UIOfferItem::OnTap() {
    Log::Info("Item");
    window->OnOfferItemTapped(slot);
}

// The bundle's tile.

void UIOfferInAppCatalogBundle::Describe(Type<UIOfferInAppCatalogBundle>& type) {
    type.Base<StoreBundleTile>();
    type.Field("window", &UIOfferInAppCatalogBundle::window).Required();
    type.Operation("OnTap", &UIOfferInAppCatalogBundle::OnTap);
}

void UIOfferInAppCatalogBundle::OnTap() {
    // Brings back the bundle's own texts as well as its mark, whereas a tap on an entry moves only
    // the mark.
    window->OnInAppCatalogBundleClick();
}

// A bundle's entry.

void UIOfferInAppCatalogItem::Describe(Type<UIOfferInAppCatalogItem>& type) {
    type.Base<StoreBundleEntry>();
    type.Field("window", &UIOfferInAppCatalogItem::window).Required();
    type.Operation("OnTap", &UIOfferInAppCatalogItem::OnTap);
}

void UIOfferInAppCatalogItem::OnTap() {
    // slot is a tile position here, while the slot of a UIOfferItem is a product id.
    window->OnInAppCatalogItemClick(slot);
}

// A showcase card.

void UIOfferShowcaseItem::Describe(Type<UIOfferShowcaseItem>& type) {
    type.Base<ShowcaseCard>();
    type.Field("window", &UIOfferShowcaseItem::window).Required();
    type.Operation("OnTap", &UIOfferShowcaseItem::OnTap);
}

}  // namespace Ui

// An item cell.

void UIOfferDragAndDropItem::Describe(Type<UIOfferDragAndDropItem>& type) {
    type.Base<Ui::ItemListCell>();
    type.Field("window", &UIOfferDragAndDropItem::window).Required();
    type.Operation("OnTap", &UIOfferDragAndDropItem::OnTap);
}

void UIOfferDragAndDropItem::OnTap() {
    window->OnCatalogItemTaped(slot);
}
