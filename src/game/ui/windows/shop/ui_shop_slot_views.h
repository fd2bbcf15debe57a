#pragma once

#include "game/items/items_manager.h"
#include "game/ui/windows/item_stat_panel.h"

class Item;
class Label;
class Picture;
class Sprite;

namespace Ui {

class UIShopWindow;

/// An item's cell in a list: the icon, the quality frame, the stack count and the highlight of the selection. The
/// shop's and the offer window's each call their own window back.
class ItemListCell : public Component {
public:
    static void Describe(Type<ItemListCell>& type);

    /// At the end of the frame. Without an item it shows an empty cell.
    void UpdateSlot(Ref<Item> item, bool isCurrentItem);
    void SetSlot(int indexSlot) { slot = indexSlot; }

    int slot = 0;  // the place of the item shown in what the window lists
    Ref<Sprite> sprite;
    Ref<Sprite> frameSprite;
    Ref<Label> quantityLabel;
    Ref<SceneObject> currentItemSprite;

private:
    Routine FillSlot(Ref<Item> item, bool isCurrentItem);
};

/// A showcase card: an item's name, picture, quality frame, price and figures. The shop's and the offer window's each
/// call their own window back.
class ShowcaseCard : public Component {
public:
    static void Describe(Type<ShowcaseCard>& type);

    /// At the end of the frame; the picture it replaces is let go a frame later.
    void UpdateSlot(Ref<Item> item, int price);
    void SetSlot(int indexSlot) { slot = indexSlot; }

    int slot = 0;  // the place of the item shown in what the window lists
    Ref<Label> nameLabel;
    Ref<Picture> texture;
    Ref<Sprite> frameSprite;
    Ref<Label> priceLabel;  // optional
    ItemStatPanel statPanel;

protected:
    /// Whether a card without an item also clears its picture.
    explicit ShowcaseCard(bool clearsPictureWithoutItem) : clearsPictureWithoutItem(clearsPictureWithoutItem) {}

private:
    Routine FillCard(Ref<Item> item, int price);

    bool clearsPictureWithoutItem;
};

}  // namespace Ui

/// One slot of the shop's item list. A tap selects the item; despite the name it is never dragged.
class UIShopDragAndDropItem : public Ui::ItemListCell {
public:
    static void Describe(Type<UIShopDragAndDropItem>& type);

    void OnTap();

    Ref<Ui::UIShopWindow> window;
};

namespace Ui {

/// A card of the shop's showcase. The upgrade tab previews a vendor level's goods on the same cards, which may have no
/// price. Without an item it keeps its picture.
class UIShopShowcaseItem : public ShowcaseCard {
public:
    static void Describe(Type<UIShopShowcaseItem>& type);

    UIShopShowcaseItem() : ShowcaseCard(false) {}

    void OnTap();

    Ref<UIShopWindow> window;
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
