#pragma once

#include "engine/core.h"
#include "game/ui/windows/item_icon.h"

class Item;
class Label;
class Sprite;

namespace Ui {
class UINotifyWindow;
}

/// One item of the forfeit pop-up: its name, icon, quality frame, count and resale price.
class UIForfeitPopUpSlot : public Component {
public:
    static constexpr std::string_view NO_ITEM_SPRITE = Ui::ItemIcon::NO_ITEM_SPRITE;
    static constexpr std::string_view DEFAULT_FRAME_SPRITE = "GUI_Frame_Default";

    static void Describe(Type<UIForfeitPopUpSlot>& type);

    /// At the end of the frame, once the slot's layout has settled. Without an item it shows an empty slot.
    void UpdateSlot(Ref<Item> item, int price, int forfeitQuantity);

    Ref<Ui::UINotifyWindow> window;  // not read
    Ref<Label> itemName;
    Ref<Sprite> sprite;
    Ref<Sprite> frameSprite;
    Ref<Label> quantityLabel;
    Ref<SceneObject> priceContainer;
    Ref<Label> priceLabel;

private:
    Routine FillAtEndOfFrame(Ref<Item> item, int price, int forfeitQuantity);
};
