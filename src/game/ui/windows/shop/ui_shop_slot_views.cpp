/*
 * Fills the shop's item cells, showcase cards and filter buttons, and sends their taps to the shop
 * window. Updating a cell or card just starts a routine that writes to the widgets once the frame
 * ends, so the caller sees no change straight away. A tap hands over the stored slot number or
 * category and not the item, so that value has to be kept in step with the contents.
 */
#include "game/ui/windows/shop/ui_shop_slot_views.h"

#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"
#include "game/items/item.h"
#include "game/items/player_sheet_manager.h"
#include "game/ui/framework/ui_switches.h"
#include "game/ui/windows/shop/ui_shop_in_app_views.h"
#include "game/ui/windows/shop/ui_shop_window.h"

namespace Ui {

// An item's cell.

void ItemListCell::Describe(Type<ItemListCell>& type) {
    type.Field("slot", &ItemListCell::slot);
    type.Field("sprite", &ItemListCell::sprite).Required();
    type.Field("frameSprite", &ItemListCell::frameSprite).Required();
    type.Field("quantityLabel", &ItemListCell::quantityLabel).Required();
    type.Field("currentItemSprite", &ItemListCell::currentItemSprite).Required();
}

void ItemListCell::UpdateSlot(Ref<Item> item, bool isCurrentItem) {
    StartRoutine(FillSlot(item, isCurrentItem));
}

// The item is taken by value because the routine outlives the call that starts it; a reference to
// the caller's variable could be gone when the frame ends.
Routine ItemListCell::FillSlot(Ref<Item> item, bool isCurrentItem) {
    co_await EndOfFrame();
    ShowBundleEntry(*sprite, *quantityLabel, *currentItemSprite, item.Get(), isCurrentItem);
    // The shared entry look takes no quality frame, so it is set here. An empty cell has no
    // quality to read, and the frame's sprite name stays as it was.
    if (item) frameSprite->spriteName = PlayerSheetManager::GetItemQualityFrameSpriteName(item->itemData->quality);
}

// A showcase card.

void ShowcaseCard::Describe(Type<ShowcaseCard>& type) {
    type.Field("slot", &ShowcaseCard::slot);
    type.Field("nameLabel", &ShowcaseCard::nameLabel).Required();
    type.Field("texture", &ShowcaseCard::texture).Required();
    type.Field("frameSprite", &ShowcaseCard::frameSprite).Required();
    type.Field("priceLabel", &ShowcaseCard::priceLabel);
    type.Field("statPanel", &ShowcaseCard::statPanel);
}

void ShowcaseCard::UpdateSlot(Ref<Item> item, int price) {
    StartRoutine(FillCard(item, price));
}

Routine ShowcaseCard::FillCard(Ref<Item> item, int price) {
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
        // The flag is fixed by the derived card's constructor. Whatever it says, the frame and the
        // figures are hidden.
        if (clearsPictureWithoutItem) texture->texture = {};
        SetActive(frameSprite, false);
        statPanel.HideAll();
    }
    // The second wait puts the release a frame after the change. It runs with or without an item.
    co_await EndOfFrame();
    Service<Content>().ReleaseUnused();
}

void UIShopShowcaseItem::Describe(Type<UIShopShowcaseItem>& type) {
    type.Base<ShowcaseCard>();
    type.Field("window", &UIShopShowcaseItem::window).Required();
    type.Operation("OnTap", &UIShopShowcaseItem::OnTap);
}

void UIShopShowcaseItem::OnTap() {
    window->OnShowcaseItemTaped(slot);
}

}  // namespace Ui

// A list slot.

void UIShopDragAndDropItem::Describe(Type<UIShopDragAndDropItem>& type) {
    type.Base<Ui::ItemListCell>();
    type.Field("window", &UIShopDragAndDropItem::window).Required();
    type.Operation("OnTap", &UIShopDragAndDropItem::OnTap);
}

void UIShopDragAndDropItem::OnTap() {
    window->OnCatalogItemTaped(slot);
}

// A filter button.

void UIShopFilterCategorie::Describe(Type<UIShopFilterCategorie>& type) {
    type.Field("sprite", &UIShopFilterCategorie::sprite).Required();
    type.Field("window", &UIShopFilterCategorie::window).Required();
    type.Field("categorie", &UIShopFilterCategorie::categorie);
    type.Operation("OnFilterClick", &UIShopFilterCategorie::OnFilterClick);
}

// Takes effect at once, unlike the cells and cards. Sprite and category change together, as a
// click reports the stored category and not what the picture shows.
void UIShopFilterCategorie::UpdateFilterCategorie(std::string_view spriteName,
                                                  ItemsManager::ItemCategorieEnum newCategorie) {
    categorie = newCategorie;
    sprite->spriteName = spriteName;
}

void UIShopFilterCategorie::OnFilterClick() {
    window->OnFilterClick(categorie);
}
