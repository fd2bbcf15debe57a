/*
 * Fills the store's cards, product tiles and bundle tiles, and puts the purchase question to the
 * player. The fill routines wait for the end of the frame before they touch a widget, so a view
 * still shows its old content when its update method returns. ShowBundleEntries decides which
 * items get a tile and gives each tile its slot, which a tap sends back to the window. In
 * UIStoreQuestion, isAsking makes sure that a question is answered to the store only once, whether
 * by a button or by the object being disabled.
 */
#include "game/ui/windows/shop/ui_shop_in_app_views.h"

#include "engine/platform/services/online_services.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/ui/framework/ui_switches.h"
#include "game/ui/windows/item_icon.h"
#include "game/ui/windows/shop/ui_offer_window.h"
#include "game/ui/windows/shop/ui_shop_window.h"

namespace Ui {

// What every store card fills.

Routine FillStoreCardPack(StoreCard card, std::string packName, std::string textureName, std::string description,
                          std::string price) {
    // What is used after this wait lives in the routine's own parameters. Were they references or
    // string views, the caller's strings could be gone by now.
    co_await EndOfFrame();
    card.nameLabel->text = packName;
    card.texture->texture = ItemsManager::GetInAppTexture(textureName);
    if (card.priceLabel) card.priceLabel->text = price;
    card.descriptionLabel->text = description;
    // Clears the stats that an earlier FillStoreCardItem may have left on the same card.
    card.statPanel.HideAll();
    // The release waits until the new picture is in place and a further frame has ended, so this
    // card no longer holds the picture it replaced.
    co_await EndOfFrame();
    Service<Content>().ReleaseUnused();
}

Routine FillStoreCardItem(StoreCard card, Ref<Item> item, std::string price) {
    co_await EndOfFrame();
    // Without an item the picture and the stats are cleared, but the name and the price keep their
    // last text.
    if (item) {
        card.nameLabel->text = item->itemData->name;
        card.texture->texture = ItemsManager::GetItemResourcesTexture(item);
        if (card.priceLabel) card.priceLabel->text = price;
        card.statPanel.Fill(item.Get(), StoreCardStatFactors::STYLE);
    } else {
        card.texture->texture = {};
        card.statPanel.HideAll();
    }
    co_await EndOfFrame();
    Service<Content>().ReleaseUnused();
}

void ShowPicture(Picture& picture, Resource<Texture> texture) {
    // Setting the same picture again skips the release. Otherwise the release has to follow the
    // assignment, because until then the old texture is still held by the picture.
    if (picture.texture == texture) return;
    picture.texture = std::move(texture);
    Service<Content>().ReleaseUnused();
}

// A product tile.

void UIShopInAppItem::Describe(Type<UIShopInAppItem>& type) {
    type.Field("slot", &UIShopInAppItem::slot);
    type.Field("window", &UIShopInAppItem::window).Required();
    type.Field("nameLabel", &UIShopInAppItem::nameLabel).Required();
    type.Field("texture", &UIShopInAppItem::texture).Required();
    type.Field("inAppDescription", &UIShopInAppItem::inAppDescription).Required();
    // Not required, because both card routines test the price label before writing it. The name
    // and the picture are written without such a test.
    type.Field("priceLabel", &UIShopInAppItem::priceLabel);
    type.Field("bestDealContainer", &UIShopInAppItem::bestDealContainer).Required();
    type.Field("topSellerConatiner", &UIShopInAppItem::topSellerConatiner).Required();
    type.Field("takeALookContainer", &UIShopInAppItem::takeALookContainer).Required();
    type.Field("percentConatiner", &UIShopInAppItem::percentConatiner).Required();
    type.Field("percentLabel", &UIShopInAppItem::percentLabel).Required();
    type.Field("statPanel", &UIShopInAppItem::statPanel);
    type.Operation("OnTap", &UIShopInAppItem::OnTap);
}

void UIShopInAppItem::UpdatePackSlot(std::string packName, std::string textureName, std::string description,
                                     std::string price, bool useTakeALook, bool bestDeal, bool topSeller, bool useMore,
                                     bool useOff, int percent) {
    StartRoutine(FillStoreCardPack(Card(), std::move(packName), std::move(textureName), std::move(description),
                                   std::move(price)));
    // Runs beside the card routine. The two write different widgets, so it does not matter which
    // finishes first.
    StartRoutine(FillBadges({useTakeALook, bestDeal, topSeller, useMore, useOff, percent}));
}

void UIShopInAppItem::UpdateSlot(Ref<Item> item, std::string price) {
    // No badge routine is started, so the badges stay as the last UpdatePackSlot set them.
    StartRoutine(FillStoreCardItem(Card(), item, std::move(price)));
}

void UIShopInAppItem::OnTap() {
    window->OnInAppItemTaped(slot);
}

Routine UIShopInAppItem::FillBadges(Badges badges) {
    co_await EndOfFrame();
    takeALookContainer->SetActive(badges.useTakeALook);
    bestDealContainer->SetActive(badges.bestDeal);
    topSellerConatiner->SetActive(badges.topSeller);
    // One container serves both suffixes. With percent 30 and useOff the label reads 30 followed
    // by OFF_SUFFIX; if both flags are set, the later line wins and OFF_SUFFIX shows. With
    // neither, the old text stays but its container is hidden.
    percentConatiner->SetActive(badges.useMore || badges.useOff);
    if (badges.useMore) percentLabel->text = fmt::format("{}{}", badges.percent, MORE_SUFFIX);
    if (badges.useOff) percentLabel->text = fmt::format("{}{}", badges.percent, OFF_SUFFIX);
}

// A bundle's tile.

void StoreBundleTile::Describe(Type<StoreBundleTile>& type) {
    type.Field("sprite", &StoreBundleTile::sprite).Required();
    type.Field("currentItemSprite", &StoreBundleTile::currentItemSprite).Required();
}

void StoreBundleTile::UpdateBundleSlot(std::string textureName, bool isCurrentItem) {
    StartRoutine(FillBundle(std::move(textureName), isCurrentItem));
}

// Also runs when only the selection changes, so the texture is looked up again each time the mark
// moves.
Routine StoreBundleTile::FillBundle(std::string textureName, bool isCurrentItem) {
    co_await EndOfFrame();
    currentItemSprite->SetActive(isCurrentItem);
    sprite->texture = ItemsManager::GetInAppTexture(textureName);
    co_await EndOfFrame();
    Service<Content>().ReleaseUnused();
}

void UIShopInAppCatalogBundle::Describe(Type<UIShopInAppCatalogBundle>& type) {
    type.Base<StoreBundleTile>();
    type.Field("window", &UIShopInAppCatalogBundle::window).Required();
    type.Operation("OnTap", &UIShopInAppCatalogBundle::OnTap);
}

void UIShopInAppCatalogBundle::OnTap() {
    window->OnInAppCatalogBundleClick();
}

// A bundle's entry.

void StoreBundleEntry::Describe(Type<StoreBundleEntry>& type) {
    type.Field("slot", &StoreBundleEntry::slot);
    type.Field("sprite", &StoreBundleEntry::sprite).Required();
    type.Field("quantityLabel", &StoreBundleEntry::quantityLabel).Required();
    type.Field("currentItemSprite", &StoreBundleEntry::currentItemSprite).Required();
}

void StoreBundleEntry::UpdateItemSlot(Ref<Item> item, bool isCurrentItem) {
    StartRoutine(FillItem(item, isCurrentItem));
}

Routine StoreBundleEntry::FillItem(Ref<Item> item, bool isCurrentItem) {
    co_await EndOfFrame();
    ShowBundleEntry(*sprite, *quantityLabel, *currentItemSprite, item.Get(), isCurrentItem);
}

void UIShopInAppCatalogItem::Describe(Type<UIShopInAppCatalogItem>& type) {
    type.Base<StoreBundleEntry>();
    // Neither window is required, since a tile may belong to either one; a tile with neither
    // ignores taps.
    type.Field("window", &UIShopInAppCatalogItem::window);
    type.Field("offerWindow", &UIShopInAppCatalogItem::offerWindow);
    type.Operation("OnTap", &UIShopInAppCatalogItem::OnTap);
}

void UIShopInAppCatalogItem::OnTap() {
    // The offer window is tried first, so a tile with both set does not reach the shop window.
    if (offerWindow) {
        offerWindow->OnInAppCatalogItemClick(slot);
    } else if (window) {
        window->OnInAppCatalogItemClick(slot);
    }
}

void ShowBundleEntry(Sprite& sprite, Label& quantityLabel, SceneObject& currentItemSprite, const Item* item,
                     bool isCurrentItem) {
    currentItemSprite.SetActive(isCurrentItem);
    // A missing item and an item without data are treated alike: the quantity is hidden and its
    // text left alone. A stackable item with quantity 50 reads 50; for one that does not stack the
    // number is written but stays hidden.
    const ItemData* data = item ? item->itemData.Get() : nullptr;
    ItemIcon::Show(sprite, data);
    quantityLabel.GetObject().SetActive(data && data->stackable);
    if (data) quantityLabel.text = std::to_string(data->quantity);
}

std::vector<int> ShowBundleEntries(const std::vector<Ref<UIShopInAppCatalogItem>>& entries,
                                   const std::vector<Ref<Item>>& items, int currentEntry) {
    // Holds places in items, the first for each distinct id, in list order. Items with the ids a,
    // a, an empty Ref and b give {0, 3}: tile 0 shows item 0, tile 1 shows item 3 and the
    // remaining tiles are hidden.
    std::vector<int> shown;
    // These views borrow the items' own id texts, which works because nothing in this function
    // alters the items while the list is in use.
    std::vector<std::string_view> ids;
    for (int index = 0; index < Count(items); ++index) {
        const Ref<Item>& item = items[index];
        if (!item || Contains(ids, std::string_view(item->itemData->id))) continue;
        ids.push_back(item->itemData->id);
        shown.push_back(index);
    }
    for (int entry = 0; entry < Count(entries); ++entry) {
        const Ref<UIShopInAppCatalogItem>& view = entries[entry];
        // With more distinct items than tiles, the surplus gets no tile but stays in the result.
        const bool isShown = entry < Count(shown);
        view->GetObject().SetActive(isShown);
        if (!isShown) continue;
        // The slot is the tile's position, so a later tap reports a number that can come back as
        // currentEntry.
        view->SetSlot(entry);
        view->UpdateItemSlot(items[shown[entry]], entry == currentEntry);
    }
    return shown;
}

void KeepBundleItems(std::vector<Ref<Item>>& kept, std::vector<Ref<Item>> items) {
    for (const Ref<Item>& old : kept) {
        // Compares references, not ids. Going from {a, b} to {b, c} destroys the object of a and
        // keeps b, so an item handed over again survives. The check has to come before the move,
        // which takes the contents of items.
        if (old && !Contains(items, old)) Destroy(old->GetObject());
    }
    kept = std::move(items);
}

// The store's question.

void UIStoreQuestion::Describe(Type<UIStoreQuestion>& type) {
    type.Field("questionLabel", &UIStoreQuestion::questionLabel).Required();
    type.Field("noticeLabel", &UIStoreQuestion::noticeLabel).Required();
    type.Operation("OnYesButtonClick", &UIStoreQuestion::OnYesButtonClick);
    type.Operation("OnNoButtonClick", &UIStoreQuestion::OnNoButtonClick);
}

void UIStoreQuestion::Ask(const PurchaseQuestion& question, std::string_view notice) {
    questionLabel->text = question.text;
    noticeLabel->text = notice;
    // Set before the object is shown, so that being disabled from then on counts as a refusal.
    isAsking = true;
    GetObject().SetActive(true);
}

void UIStoreQuestion::OnYesButtonClick() {
    Answer(true);
}

void UIStoreQuestion::OnNoButtonClick() {
    Answer(false);
}

void UIStoreQuestion::OnDisable() {
    // A window closed over the question takes the purchase with it, so that the store does not wait for ever.
    if (isAsking) Answer(false);
}

void UIStoreQuestion::Answer(bool buy) {
    // The flag is cleared before anything else because hiding the object below can lead to
    // OnDisable, which would otherwise send a second answer. A second tap on a button ends here
    // too.
    if (!std::exchange(isAsking, false)) return;
    OnlineServices::Store().Answer(buy);
    GetObject().SetActive(false);
}

}  // namespace Ui
