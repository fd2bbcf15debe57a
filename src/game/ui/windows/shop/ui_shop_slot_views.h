#pragma once

#include "game/items/items_manager.h"
#include "game/ui/windows/item_stat_panel.h"

class Item;
class Label;
class Picture;
class Sprite;

namespace Ui {
class UIShopWindow;
}  // namespace Ui

/// One slot of the shop's item list: the icon, the quality frame, the stack count and the highlight of the selection.
/// A tap selects the item; despite the name it is never dragged.
class UIShopDragAndDropItem : public Component {
public:
    static void Describe(Type<UIShopDragAndDropItem>& type);

    /// At the end of the frame. Without an item it shows an empty slot.
    void UpdateSlot(Ref<Item> item, bool isCurrentItem);
    void OnTap();
    void SetSlot(int indexSlot) { slot = indexSlot; }

    int slot = 0;  // the desk index of the item shown
    Ref<Ui::UIShopWindow> window;
    Ref<Sprite> sprite;
    Ref<Sprite> frameSprite;
    Ref<Label> quantityLabel;
    Ref<SceneObject> currentItemSprite;

private:
    Routine FillSlot(Ref<Item> item, bool isCurrentItem);
};

namespace Ui {

/// A card of the shop's showcase: name, picture, quality frame, price and the item's figures. The upgrade tab previews
/// a vendor level's goods on the same cards, which may have no price.
class UIShopShowcaseItem : public Component {
public:
    static void Describe(Type<UIShopShowcaseItem>& type);

    /// At the end of the frame; the picture it replaces is let go a frame later.
    void UpdateSlot(Ref<Item> item, int price);
    void OnTap();
    void SetSlot(int indexSlot) { slot = indexSlot; }

    int slot = 0;  // the desk index of the item shown
    Ref<UIShopWindow> window;
    Ref<Label> nameLabel;
    Ref<Picture> texture;
    Ref<Sprite> frameSprite;
    Ref<Label> priceLabel;  // optional
    ItemStatPanel statPanel;

private:
    Routine FillCard(Ref<Item> item, int price);
};

}  // namespace Ui

/// A button of the shop's open filter menu, for one category.
class UIShopFilterCategorie : public Component {
public:
    static void Describe(Type<UIShopFilterCategorie>& type);

    void UpdateFilterCategorie(std::string_view spriteName, ItemsManager::ItemCategorieEnum newCategorie);
    void OnFilterClick();

    Ref<Sprite> sprite;
    Ref<Ui::UIShopWindow> window;
    ItemsManager::ItemCategorieEnum categorie = ItemsManager::ItemCategorieEnum::None;
};
