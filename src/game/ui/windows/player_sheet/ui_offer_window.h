#pragma once

#include "game/ui/framework/ui_base_window.h"
#include "game/ui/windows/item_stat_panel.h"
#include "game/ui/windows/shop/ui_shop_in_app_views.h"

class Item;
class Label;
class Picture;
class Sprite;

namespace Ui {

class UIOfferInAppCatalogBundle;
class UIOfferItem;
class UIShopInAppCatalogItem;
class UIStoreQuestion;

/// The store's special offers: a card for each product offered, the product chosen last with its picture, price and
/// words, a bundle's own tile and one tile for each thing it holds, and the notice that bought things went to the
/// storage chest. A passive view: the purchase manager fills it and hears its buttons.
class UIOfferWindow : public UIBaseWindow {
public:
    /// The texts of the bundle shown, kept to show it again.
    struct InAppBundleData {
        std::string productName;
        std::string textureName;
        std::string flavor;
        std::string description;
        std::string price;
    };

    static void Describe(Type<UIOfferWindow>& type);

    void Initialize() override;
    void Show() override;
    void Close() override;

    /// As the HUD opens it: the bundle's tiles again.
    void OnOfferPopupShow();
    /// A product in the product area. A bundle's items belong to the window until the next bundle replaces them.
    void PopulateOfferItem(std::string_view productName, std::string_view textureName, std::string_view flavor,
                           std::string_view description, std::string_view price, bool isBundle,
                           std::vector<Ref<Item>> items);
    void SetOfferStorageNotificationActive(bool value) const;

    // The views' and the buttons'.
    void OnOfferItemTapped(std::string_view itemId);
    void OnInAppCatalogBundleClick();
    /// Selects the tile; the product area keeps showing the bundle.
    void OnInAppCatalogItemClick(int index);
    void OnInAppStorageNotificationOkClick();
    void OnAcceptOfferButtonClicked();
    void OnCloseOfferButtonClicked();
    /// The taps of the item cells and the showcase cards, which select nothing here.
    void OnCatalogItemTaped(int /*index*/) {}
    void OnShowcaseItemTaped(int /*index*/) {}
    void PopulateInAppCatalogBundle();
    /// Each catalogue id once, by its first item.
    void PopulateInAppCatalogItems(const std::vector<Ref<Item>>& items);

    bool IsInAppCatalogBundleSelected() const { return isInAppCatalogBundleSelected; }
    const std::vector<Ref<Item>>& InAppBundleItems() const { return inAppBundleItems; }

    std::vector<Ref<UIOfferItem>> offerItemSlot;
    Ref<Label> currentOfferItemNameLabel;
    Ref<Label> currentOfferNewPriceLabel;
    Ref<Label> currentOfferItemDescriptionLabel;
    Ref<Picture> currentOfferTexture;
    Ref<UIOfferInAppCatalogBundle> inAppCatalogBundle;
    std::vector<Ref<UIShopInAppCatalogItem>> inAppCatalogItemSlots;
    Ref<SceneObject> inAppCatalogBundleItemsContainer;  // optional: shown with a bundle
    Ref<SceneObject> offerStorageNotification;
    Ref<UIStoreQuestion> storeQuestion;
    Ref<SceneObject> inputBlocker;  // optional

    Event<std::string> OnOutsideOfferItemClick;  // a store product's id
    Event<> OnAcceptOfferButtonClick;
    Event<> OnCloseOfferButtonClick;
    Event<> OnOfferNotificationConfirm;

private:
    Routine FillProduct(InAppBundleData data);

    bool isInAppCatalogBundleSelected = false;
    int currentInAppCatalogItemIndex = 0;
    std::vector<int> inAppBundleItemsIndex;
    InAppBundleData inAppBundleData;
    std::vector<Ref<Item>> inAppBundleItems;
};

/// An offer card: the product's name, picture, words and price.
class UIOfferItem : public Component, public StoreCardStatFactors {
public:
    static void Describe(Type<UIOfferItem>& type);

    /// At the end of the frame. Only the name, picture, words and price show on a card: its badges are the tiles'.
    void UpdatePackSlot(std::string packName, std::string textureName, std::string description, std::string price,
                        bool useTakeALook, bool bestDeal, bool topSeller, bool useMore, bool useOff, int percent);
    void UpdateSlot(Ref<Item> item, std::string price);
    void SetSlot(std::string itemId) { slot = std::move(itemId); }
    void OnTap();

    std::string slot;  // the product's id
    Ref<UIOfferWindow> window;
    Ref<Label> nameLabel;
    Ref<Picture> texture;
    Ref<Label> offerDescription;
    Ref<Label> newPriceLabel;  // optional
    ItemStatPanel statPanel;
    Ref<SceneObject> takeALookButton;  // the designers'; nothing writes it

private:
    Routine FillPack(std::string packName, std::string textureName, std::string description, std::string price);
    Routine FillItem(Ref<Item> item, std::string price);
};

/// The bundle's own tile in the offer window; a tap selects the bundle again.
class UIOfferInAppCatalogBundle : public Component {
public:
    static void Describe(Type<UIOfferInAppCatalogBundle>& type);

    void UpdateBundleSlot(std::string textureName, bool isCurrentItem);
    void OnTap();

    Ref<UIOfferWindow> window;
    Ref<Picture> sprite;
    Ref<SceneObject> currentItemSprite;

private:
    Routine FillBundle(std::string textureName, bool isCurrentItem);
};

/// A tile for one thing of a bundle in the offer window, as the shop's bundle entry but selecting in the offer window.
class UIOfferInAppCatalogItem : public Component {
public:
    static void Describe(Type<UIOfferInAppCatalogItem>& type);

    /// At the end of the frame. The count shows only for a stackable thing; without one, the empty slot shows.
    void UpdateItemSlot(Ref<Item> item, bool isCurrentItem);
    void SetSlot(int indexSlot) { slot = indexSlot; }
    void OnTap();

    int slot = 0;  // the entry's place in the bundle's list
    Ref<UIOfferWindow> window;
    Ref<Sprite> sprite;
    Ref<Label> quantityLabel;
    Ref<SceneObject> currentItemSprite;

private:
    Routine FillItem(Ref<Item> item, bool isCurrentItem);
};

/// A showcase card of the offer window: an item with its name, picture, quality frame, price and figures.
class UIOfferShowcaseItem : public Component {
public:
    static void Describe(Type<UIOfferShowcaseItem>& type);

    /// At the end of the frame; the picture it replaces is let go a frame later.
    void UpdateSlot(Ref<Item> item, int price);
    void SetSlot(int indexSlot) { slot = indexSlot; }
    /// A card shows; it selects nothing.
    void OnTap() {}

    int slot = 0;
    Ref<UIOfferWindow> window;
    Ref<Label> nameLabel;
    Ref<Picture> texture;
    Ref<Sprite> frameSprite;
    Ref<Label> priceLabel;  // optional
    ItemStatPanel statPanel;

private:
    Routine FillCard(Ref<Item> item, int price);
};

}  // namespace Ui

/// An item cell of the offer window: the icon, the quality frame, the stack count and the selection mark. It is tapped,
/// never dragged.
class UIOfferDragAndDropItem : public Component {
public:
    static void Describe(Type<UIOfferDragAndDropItem>& type);

    /// At the end of the frame. Without an item it shows an empty cell.
    void UpdateSlot(Ref<Item> item, bool isCurrentItem);
    void SetSlot(int indexSlot) { slot = indexSlot; }
    void OnTap();

    int slot = 0;
    Ref<Ui::UIOfferWindow> window;
    Ref<Sprite> sprite;
    Ref<Sprite> frameSprite;
    Ref<Label> quantityLabel;
    Ref<SceneObject> currentItemSprite;

private:
    Routine FillSlot(Ref<Item> item, bool isCurrentItem);
};
