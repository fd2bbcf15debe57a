/*
 * Fills one slot of the forfeit pop-up from an item, or blanks it when there is none. UpdateSlot
 * only starts a routine and returns, so the labels and sprites still hold their old contents until
 * the end of the frame.
 */
#include "game/ui/windows/ui_forfeit_pop_up_slot.h"

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/items/item.h"
#include "game/items/player_sheet_manager.h"
#include "game/ui/framework/ui_notify_window.h"
#include "game/ui/windows/item_icon.h"

void UIForfeitPopUpSlot::Describe(Type<UIForfeitPopUpSlot>& type) {
    type.Field("window", &UIForfeitPopUpSlot::window);
    type.Field("itemName", &UIForfeitPopUpSlot::itemName);
    type.Field("sprite", &UIForfeitPopUpSlot::sprite);
    type.Field("frameSprite", &UIForfeitPopUpSlot::frameSprite);
    type.Field("quantityLabel", &UIForfeitPopUpSlot::quantityLabel);
    type.Field("priceContainer", &UIForfeitPopUpSlot::priceContainer);
    type.Field("priceLabel", &UIForfeitPopUpSlot::priceLabel);
}

void UIForfeitPopUpSlot::UpdateSlot(Ref<Item> item, int price, int forfeitQuantity) {
    StartRoutine(FillAtEndOfFrame(item, price, forfeitQuantity));
}

Routine UIForfeitPopUpSlot::FillAtEndOfFrame(Ref<Item> item, int price, int forfeitQuantity) {
    co_await EndOfFrame();
    if (item) {
        const ItemData& data = *item->itemData;
        itemName->text = data.name;
        Ui::ItemIcon::Show(*sprite, &data);
        frameSprite->spriteName = PlayerSheetManager::GetItemQualityFrameSpriteName(data.quality);
        // The count is visible for stackable items only, though its text is written either way.
        quantityLabel->GetObject().SetActive(data.stackable);
        quantityLabel->text = std::to_string(forfeitQuantity);
        priceContainer->SetActive(true);
        priceLabel->text = std::to_string(price);
    } else {
        // Name, icon and frame are reset, while count and price are merely hidden. Their old texts
        // remain until the next item overwrites them, so visibility has to be switched in both
        // branches.
        itemName->text.clear();
        Ui::ItemIcon::Show(*sprite, nullptr);
        frameSprite->spriteName = DEFAULT_FRAME_SPRITE;
        quantityLabel->GetObject().SetActive(false);
        priceContainer->SetActive(false);
    }
}
