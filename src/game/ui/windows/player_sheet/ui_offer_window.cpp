/*
 * Shows an in-app offer and, for a bundle, the items it contains. PopulateOfferItem stores the
 * bundle and its items; a tap on the bundle's tile or on an entry changes the selection, and the
 * window repaints tile and entries from that stored state. The cards, tiles and cells write their
 * contents in routines that first wait for the end of the frame, so a caller does not find them
 * changed on return. They report taps to their window with the slot number, except for the
 * bundle's tile, which needs none.
 */
#include "game/ui/windows/player_sheet/ui_offer_window.h"

#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/items/player_sheet_manager.h"
#include "game/ui/framework/ui_switches.h"
#include "game/ui/windows/shop/ui_shop_in_app_views.h"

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

// Repaints the entries from the stored items and keeps the selection; the product's own texts are
// not written again.
void UIOfferWindow::OnOfferPopupShow() {
    PopulateInAppCatalogItems(inAppBundleItems);
}

// Shows a product and, if it is a bundle, takes over its items. The window destroys the objects of
// items it replaces, so a caller must not go on using an item once a later bundle without it has
// been passed in. For a single product only the texts, the picture and the container change; the
// stored bundle and the selection stay as they were.
void UIOfferWindow::PopulateOfferItem(std::string_view productName, std::string_view textureName,
                                      std::string_view flavor, std::string_view description, std::string_view price,
                                      bool isBundle, std::vector<Ref<Item>> items) {
    InAppBundleData product{std::string(productName), std::string(textureName), std::string(flavor),
                            std::string(description), std::string(price)};
    // The routine receives its own copy of the product, which is why the original can be moved
    // into inAppBundleData below although the texts are written later.
    StartRoutine(FillProduct(product));
    SetActive(inAppCatalogBundleItemsContainer, isBundle);
    if (!isBundle) return;
    inAppBundleData = std::move(product);
    // An item that is also in the new list is spared: with A and B stored and B and C arriving,
    // only A is destroyed. This has to run before items is moved from, since the new list is
    // searched here.
    for (const Ref<Item>& old : inAppBundleItems) {
        if (old && !Contains(items, old)) Destroy(old->GetObject());
    }
    // A new bundle starts with its own tile selected, so no entry is marked, whatever
    // currentInAppCatalogItemIndex still holds from before.
    isInAppCatalogBundleSelected = true;
    inAppBundleItems = std::move(items);
    PopulateInAppCatalogBundle();
    PopulateInAppCatalogItems(inAppBundleItems);
}

void UIOfferWindow::SetOfferStorageNotificationActive(bool value) const {
    SetActive(offerStorageNotification, value);
}

void UIOfferWindow::OnOfferItemTapped(std::string_view itemId) {
    // The id is copied into a string of its own, so listeners do not depend on the buffer behind
    // the caller's view.
    OnOutsideOfferItemClick(std::string(itemId));
}

// Returns from an entry to the bundle as a whole. The flag is set first because both repaints
// below read it.
void UIOfferWindow::OnInAppCatalogBundleClick() {
    isInAppCatalogBundleSelected = true;
    StartRoutine(FillProduct(inAppBundleData));
    PopulateInAppCatalogBundle();
    PopulateInAppCatalogItems(inAppBundleItems);
}

// The index is a tile number and not a position in inAppBundleItems; the two differ once
// duplicates are skipped. Both repaints are needed: the first takes the mark off the bundle's
// tile, the second puts it on the chosen entry. The product's name, price and description stay
// those of the offer.
void UIOfferWindow::OnInAppCatalogItemClick(int index) {
    isInAppCatalogBundleSelected = false;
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

// Gives each distinct item id one tile, skipping null items and repeats. inAppBundleItemsIndex
// maps a tile to the item's position: the ids a, a, b give 0 and 2, so tile 1 shows items[2]. It
// is rebuilt on each call and must be in place before the tiles are filled.
void UIOfferWindow::PopulateInAppCatalogItems(const std::vector<Ref<Item>>& items) {
    inAppBundleItemsIndex.clear();
    // Holds views into the items' own id strings, without copies. That works because the list
    // lives only for this call and the items are not changed in it.
    std::vector<std::string_view> kept;
    for (int index = 0; index < Count(items); ++index) {
        const Ref<Item>& item = items[index];
        if (!item || Contains(kept, std::string_view(item->itemData->id))) continue;
        kept.push_back(item->itemData->id);
        inAppBundleItemsIndex.push_back(index);
    }
    // Walks over all tiles and not only those needed, so that tiles left from a longer bundle are
    // hidden. If there are more distinct items than tiles, the surplus is not shown.
    for (int tile = 0; tile < Count(inAppCatalogItemSlots); ++tile) {
        const Ref<UIShopInAppCatalogItem>& view = inAppCatalogItemSlots[tile];
        const bool shown = tile < Count(inAppBundleItemsIndex);
        view->GetObject().SetActive(shown);
        if (!shown) continue;
        // Numbers the tile with the same index that the selection is compared with on the next
        // line.
        view->SetSlot(tile);
        // While the bundle itself is selected no entry is marked; otherwise only the tile with the
        // current index is.
        view->UpdateItemSlot(items[inAppBundleItemsIndex[tile]],
                             !isInAppCatalogBundleSelected && tile == currentInAppCatalogItemIndex);
    }
}

// Takes the data by value because the routine goes on after its caller has returned; a reference
// could point to a product that no longer exists by then.
Routine UIOfferWindow::FillProduct(InAppBundleData data) {
    co_await EndOfFrame();
    currentOfferItemNameLabel->text = data.productName;
    Resource<Texture> picture = ItemsManager::GetInAppTexture(data.textureName);
    // Choosing the same product again finds the same texture and skips the release of unused
    // content. When the picture does change, the new texture is assigned first, so that the
    // label's old one is no longer held here at the release.
    if (currentOfferTexture->texture != picture) {
        currentOfferTexture->texture = std::move(picture);
        Service<Content>().ReleaseUnused();
    }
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
    // The strings are moved into the routine's parameters, which live as long as the routine and
    // so outlast this call.
    StartRoutine(FillPack(std::move(packName), std::move(textureName), std::move(description), std::move(price)));
}

void UIOfferItem::UpdateSlot(Ref<Item> item, std::string price) {
    StartRoutine(FillItem(item, std::move(price)));
}

void UIOfferItem::OnTap() {
    Log::Info("Item");
    window->OnOfferItemTapped(slot);
}

Routine UIOfferItem::FillPack(std::string packName, std::string textureName, std::string description,
                              std::string price) {
    co_await EndOfFrame();
    nameLabel->text = packName;
    texture->texture = ItemsManager::GetInAppTexture(textureName);
    if (newPriceLabel) newPriceLabel->text = price;
    offerDescription->text = description;
    // A pack has no single item whose figures could be shown, so the panel is cleared of those of
    // an item shown on this card before.
    statPanel.HideAll();
    // The release waits for another end of frame after the picture was swapped; by then this card
    // no longer holds the texture it replaced.
    co_await EndOfFrame();
    Service<Content>().ReleaseUnused();
}

// Without an item the picture and the figures are cleared, while the name and price keep their
// last text. The price arrives as finished text and is shown as it is, where the card has a label
// for it.
Routine UIOfferItem::FillItem(Ref<Item> item, std::string price) {
    co_await EndOfFrame();
    if (item) {
        nameLabel->text = item->itemData->name;
        texture->texture = ItemsManager::GetItemResourcesTexture(item);
        if (newPriceLabel) newPriceLabel->text = price;
        statPanel.Fill(item.Get(), STYLE);
    } else {
        texture->texture = {};
        statPanel.HideAll();
    }
    co_await EndOfFrame();
    Service<Content>().ReleaseUnused();
}

// The bundle's tile.

void UIOfferInAppCatalogBundle::Describe(Type<UIOfferInAppCatalogBundle>& type) {
    type.Field("window", &UIOfferInAppCatalogBundle::window).Required();
    type.Field("sprite", &UIOfferInAppCatalogBundle::sprite).Required();
    type.Field("currentItemSprite", &UIOfferInAppCatalogBundle::currentItemSprite).Required();
    type.Operation("OnTap", &UIOfferInAppCatalogBundle::OnTap);
}

void UIOfferInAppCatalogBundle::UpdateBundleSlot(std::string textureName, bool isCurrentItem) {
    StartRoutine(FillBundle(std::move(textureName), isCurrentItem));
}

void UIOfferInAppCatalogBundle::OnTap() {
    window->OnInAppCatalogBundleClick();
}

// The mark and the picture change together after the wait. The picture is looked up again on each
// repaint, even if only the selection has changed.
Routine UIOfferInAppCatalogBundle::FillBundle(std::string textureName, bool isCurrentItem) {
    co_await EndOfFrame();
    currentItemSprite->SetActive(isCurrentItem);
    sprite->texture = ItemsManager::GetInAppTexture(textureName);
    co_await EndOfFrame();
    Service<Content>().ReleaseUnused();
}

// A bundle's entry.

void UIOfferInAppCatalogItem::Describe(Type<UIOfferInAppCatalogItem>& type) {
    type.Field("slot", &UIOfferInAppCatalogItem::slot);
    type.Field("window", &UIOfferInAppCatalogItem::window).Required();
    type.Field("sprite", &UIOfferInAppCatalogItem::sprite).Required();
    type.Field("quantityLabel", &UIOfferInAppCatalogItem::quantityLabel).Required();
    type.Field("currentItemSprite", &UIOfferInAppCatalogItem::currentItemSprite).Required();
    type.Operation("OnTap", &UIOfferInAppCatalogItem::OnTap);
}

void UIOfferInAppCatalogItem::UpdateItemSlot(Ref<Item> item, bool isCurrentItem) {
    StartRoutine(FillItem(item, isCurrentItem));
}

void UIOfferInAppCatalogItem::OnTap() {
    // Sends the slot number, which the window takes as the index of the chosen tile.
    window->OnInAppCatalogItemClick(slot);
}

Routine UIOfferInAppCatalogItem::FillItem(Ref<Item> item, bool isCurrentItem) {
    co_await EndOfFrame();
    // The drawing is shared with UIOfferDragAndDropItem. The item goes on as a plain pointer, null
    // included, so an empty entry is handled in ShowBundleEntry and not here.
    ShowBundleEntry(*sprite, *quantityLabel, *currentItemSprite, item.Get(), isCurrentItem);
}

// A showcase card.

void UIOfferShowcaseItem::Describe(Type<UIOfferShowcaseItem>& type) {
    type.Field("slot", &UIOfferShowcaseItem::slot);
    type.Field("window", &UIOfferShowcaseItem::window).Required();
    type.Field("nameLabel", &UIOfferShowcaseItem::nameLabel).Required();
    type.Field("texture", &UIOfferShowcaseItem::texture).Required();
    type.Field("frameSprite", &UIOfferShowcaseItem::frameSprite).Required();
    type.Field("priceLabel", &UIOfferShowcaseItem::priceLabel);
    type.Field("statPanel", &UIOfferShowcaseItem::statPanel);
    type.Operation("OnTap", &UIOfferShowcaseItem::OnTap);
}

void UIOfferShowcaseItem::UpdateSlot(Ref<Item> item, int price) {
    StartRoutine(FillCard(item, price));
}

// A card can change between an item and none, so the quality frame is switched on in one branch
// and off in the other; setting it in one alone would leave the earlier state behind.
Routine UIOfferShowcaseItem::FillCard(Ref<Item> item, int price) {
    co_await EndOfFrame();
    if (item) {
        const ItemData& data = *item->itemData;
        nameLabel->text = data.name;
        texture->texture = ItemsManager::GetItemResourcesTexture(item);
        SetActive(frameSprite, true);
        frameSprite->spriteName = PlayerSheetManager::GetItemQualityFrameSpriteName(data.quality);
        // Here the price is a number and gets its digits grouped, unlike the ready-made text that
        // UIOfferItem receives.
        if (priceLabel) priceLabel->text = FormatGrouped(price);
        statPanel.Fill(item.Get(), ItemStatStyle{});
    } else {
        texture->texture = {};
        SetActive(frameSprite, false);
        statPanel.HideAll();
    }
    co_await EndOfFrame();
    Service<Content>().ReleaseUnused();
}

}  // namespace Ui

// An item cell.

void UIOfferDragAndDropItem::Describe(Type<UIOfferDragAndDropItem>& type) {
    type.Field("slot", &UIOfferDragAndDropItem::slot);
    type.Field("window", &UIOfferDragAndDropItem::window).Required();
    type.Field("sprite", &UIOfferDragAndDropItem::sprite).Required();
    type.Field("frameSprite", &UIOfferDragAndDropItem::frameSprite).Required();
    type.Field("quantityLabel", &UIOfferDragAndDropItem::quantityLabel).Required();
    type.Field("currentItemSprite", &UIOfferDragAndDropItem::currentItemSprite).Required();
    type.Operation("OnTap", &UIOfferDragAndDropItem::OnTap);
}

void UIOfferDragAndDropItem::UpdateSlot(Ref<Item> item, bool isCurrentItem) {
    StartRoutine(FillSlot(item, isCurrentItem));
}

void UIOfferDragAndDropItem::OnTap() {
    // Goes to the window's catalogue handler and not to OnInAppCatalogItemClick, so a tap here
    // does not move the selection within a bundle.
    window->OnCatalogItemTaped(slot);
}

Routine UIOfferDragAndDropItem::FillSlot(Ref<Item> item, bool isCurrentItem) {
    co_await EndOfFrame();
    Ui::ShowBundleEntry(*sprite, *quantityLabel, *currentItemSprite, item.Get(), isCurrentItem);
    // ShowBundleEntry is not given the frame, so the quality's sprite is set here. Without an item
    // there is no quality to read, and the frame keeps its last sprite name.
    if (item) frameSprite->spriteName = PlayerSheetManager::GetItemQualityFrameSpriteName(item->itemData->quality);
}
