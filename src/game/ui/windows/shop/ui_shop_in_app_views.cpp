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
#include "game/ui/windows/player_sheet/ui_offer_window.h"
#include "game/ui/windows/shop/ui_shop_window.h"

namespace Ui {

// A product tile.

void UIShopInAppItem::Describe(Type<UIShopInAppItem>& type) {
    type.Field("slot", &UIShopInAppItem::slot);
    type.Field("window", &UIShopInAppItem::window).Required();
    type.Field("nameLabel", &UIShopInAppItem::nameLabel).Required();
    type.Field("texture", &UIShopInAppItem::texture).Required();
    type.Field("inAppDescription", &UIShopInAppItem::inAppDescription).Required();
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
    StartRoutine(FillPack({std::move(packName), std::move(textureName), std::move(description), std::move(price),
                           useTakeALook, bestDeal, topSeller, useMore, useOff, percent}));
}

void UIShopInAppItem::UpdateSlot(Ref<Item> item, std::string price) {
    StartRoutine(FillItem(item, std::move(price)));
}

void UIShopInAppItem::OnTap() {
    window->OnInAppItemTaped(slot);
}

Routine UIShopInAppItem::FillPack(Pack pack) {
    co_await EndOfFrame();
    nameLabel->text = pack.name;
    texture->texture = ItemsManager::GetInAppTexture(pack.textureName);
    if (priceLabel) priceLabel->text = pack.price;
    takeALookContainer->SetActive(pack.useTakeALook);
    bestDealContainer->SetActive(pack.bestDeal);
    topSellerConatiner->SetActive(pack.topSeller);
    percentConatiner->SetActive(pack.useMore || pack.useOff);
    if (pack.useMore) percentLabel->text = fmt::format("{}{}", pack.percent, MORE_SUFFIX);
    if (pack.useOff) percentLabel->text = fmt::format("{}{}", pack.percent, OFF_SUFFIX);
    inAppDescription->text = pack.description;
    statPanel.HideAll();
    co_await EndOfFrame();
    Service<Content>().ReleaseUnused();
}

Routine UIShopInAppItem::FillItem(Ref<Item> item, std::string price) {
    co_await EndOfFrame();
    if (item) {
        nameLabel->text = item->itemData->name;
        texture->texture = ItemsManager::GetItemResourcesTexture(item);
        if (priceLabel) priceLabel->text = price;
        statPanel.Fill(item.Get(), STYLE);
    } else {
        texture->texture = {};
        statPanel.HideAll();
    }
    co_await EndOfFrame();
    Service<Content>().ReleaseUnused();
}

// The bundle's picture.

void UIShopInAppCatalogBundle::Describe(Type<UIShopInAppCatalogBundle>& type) {
    type.Field("window", &UIShopInAppCatalogBundle::window).Required();
    type.Field("sprite", &UIShopInAppCatalogBundle::sprite).Required();
    type.Field("currentItemSprite", &UIShopInAppCatalogBundle::currentItemSprite).Required();
    type.Operation("OnTap", &UIShopInAppCatalogBundle::OnTap);
}

void UIShopInAppCatalogBundle::UpdateBundleSlot(std::string textureName, bool isCurrentItem) {
    StartRoutine(FillBundle(std::move(textureName), isCurrentItem));
}

void UIShopInAppCatalogBundle::OnTap() {
    window->OnInAppCatalogBundleClick();
}

Routine UIShopInAppCatalogBundle::FillBundle(std::string textureName, bool isCurrentItem) {
    co_await EndOfFrame();
    currentItemSprite->SetActive(isCurrentItem);
    sprite->texture = ItemsManager::GetInAppTexture(textureName);
    co_await EndOfFrame();
    Service<Content>().ReleaseUnused();
}

// A bundle's entry.

void UIShopInAppCatalogItem::Describe(Type<UIShopInAppCatalogItem>& type) {
    type.Field("slot", &UIShopInAppCatalogItem::slot);
    type.Field("window", &UIShopInAppCatalogItem::window);
    type.Field("offerWindow", &UIShopInAppCatalogItem::offerWindow);
    type.Field("sprite", &UIShopInAppCatalogItem::sprite).Required();
    type.Field("quantityLabel", &UIShopInAppCatalogItem::quantityLabel).Required();
    type.Field("currentItemSprite", &UIShopInAppCatalogItem::currentItemSprite).Required();
    type.Operation("OnTap", &UIShopInAppCatalogItem::OnTap);
}

void UIShopInAppCatalogItem::UpdateItemSlot(Ref<Item> item, bool isCurrentItem) {
    StartRoutine(FillItem(item, isCurrentItem));
}

void UIShopInAppCatalogItem::OnTap() {
    if (offerWindow) {
        offerWindow->OnInAppCatalogItemClick(slot);
    } else if (window) {
        window->OnInAppCatalogItemClick(slot);
    }
}

Routine UIShopInAppCatalogItem::FillItem(Ref<Item> item, bool isCurrentItem) {
    co_await EndOfFrame();
    ShowBundleEntry(*sprite, *quantityLabel, *currentItemSprite, item.Get(), isCurrentItem);
}

void ShowBundleEntry(Sprite& sprite, Label& quantityLabel, SceneObject& currentItemSprite, const Item* item,
                     bool isCurrentItem) {
    currentItemSprite.SetActive(isCurrentItem);
    const ItemData* data = item ? item->itemData.Get() : nullptr;
    ItemIcon::Show(sprite, data);
    quantityLabel.GetObject().SetActive(data && data->stackable);
    if (data) quantityLabel.text = std::to_string(data->quantity);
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
    if (!std::exchange(isAsking, false)) return;
    OnlineServices::Store().Answer(buy);
    GetObject().SetActive(false);
}

}  // namespace Ui
