#include "game/ui/windows/shop/ui_shop_slot_views.h"

#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"
#include "game/items/item.h"
#include "game/items/player_sheet_manager.h"
#include "game/ui/framework/ui_switches.h"
#include "game/ui/windows/item_icon.h"
#include "game/ui/windows/shop/ui_shop_window.h"

// A list slot.

void UIShopDragAndDropItem::Describe(Type<UIShopDragAndDropItem>& type) {
    type.Field("slot", &UIShopDragAndDropItem::slot);
    type.Field("window", &UIShopDragAndDropItem::window).Required();
    type.Field("sprite", &UIShopDragAndDropItem::sprite).Required();
    type.Field("frameSprite", &UIShopDragAndDropItem::frameSprite).Required();
    type.Field("quantityLabel", &UIShopDragAndDropItem::quantityLabel).Required();
    type.Field("currentItemSprite", &UIShopDragAndDropItem::currentItemSprite).Required();
    type.Operation("OnTap", &UIShopDragAndDropItem::OnTap);
}

void UIShopDragAndDropItem::UpdateSlot(Ref<Item> item, bool isCurrentItem) {
    StartRoutine(FillSlot(item, isCurrentItem));
}

void UIShopDragAndDropItem::OnTap() {
    window->OnCatalogItemTaped(slot);
}

Routine UIShopDragAndDropItem::FillSlot(Ref<Item> item, bool isCurrentItem) {
    co_await EndOfFrame();
    currentItemSprite->SetActive(isCurrentItem);
    if (item) {
        const ItemData& data = *item->itemData;
        Ui::ItemIcon::Show(*sprite, &data);
        frameSprite->spriteName = PlayerSheetManager::GetItemQualityFrameSpriteName(data.quality);
        Ui::SetActive(quantityLabel, data.stackable);
        quantityLabel->text = std::to_string(data.quantity);
    } else {
        Ui::ItemIcon::Show(*sprite, nullptr);
        Ui::SetActive(quantityLabel, false);
    }
}

// A card.

namespace Ui {

void UIShopShowcaseItem::Describe(Type<UIShopShowcaseItem>& type) {
    type.Field("slot", &UIShopShowcaseItem::slot);
    type.Field("window", &UIShopShowcaseItem::window).Required();
    type.Field("nameLabel", &UIShopShowcaseItem::nameLabel).Required();
    type.Field("texture", &UIShopShowcaseItem::texture).Required();
    type.Field("frameSprite", &UIShopShowcaseItem::frameSprite).Required();
    type.Field("priceLabel", &UIShopShowcaseItem::priceLabel);
    type.Field("statPanel", &UIShopShowcaseItem::statPanel);
    type.Operation("OnTap", &UIShopShowcaseItem::OnTap);
}

void UIShopShowcaseItem::UpdateSlot(Ref<Item> item, int price) {
    StartRoutine(FillCard(item, price));
}

void UIShopShowcaseItem::OnTap() {
    window->OnShowcaseItemTaped(slot);
}

Routine UIShopShowcaseItem::FillCard(Ref<Item> item, int price) {
    co_await EndOfFrame();
    if (item) {
        const ItemData& data = *item->itemData;
        nameLabel->text = data.name;
        texture->texture = ItemsManager::GetItemResourcesTexture(item);
        SetActive(frameSprite, true);
        frameSprite->spriteName = PlayerSheetManager::GetItemQualityFrameSpriteName(data.quality);
        if (priceLabel) priceLabel->text = FormatGrouped(price);
        statPanel.Fill(item.Get(), ItemStatStyle{});
    } else {
        SetActive(frameSprite, false);
        statPanel.HideAll();
    }
    co_await EndOfFrame();
    Service<Content>().ReleaseUnused();
}

}  // namespace Ui

// A filter button.

void UIShopFilterCategorie::Describe(Type<UIShopFilterCategorie>& type) {
    type.Field("sprite", &UIShopFilterCategorie::sprite).Required();
    type.Field("window", &UIShopFilterCategorie::window).Required();
    type.Field("categorie", &UIShopFilterCategorie::categorie);
    type.Operation("OnFilterClick", &UIShopFilterCategorie::OnFilterClick);
}

void UIShopFilterCategorie::UpdateFilterCategorie(std::string_view spriteName,
                                                  ItemsManager::ItemCategorieEnum newCategorie) {
    categorie = newCategorie;
    sprite->spriteName = spriteName;
}

void UIShopFilterCategorie::OnFilterClick() {
    window->OnFilterClick(categorie);
}
