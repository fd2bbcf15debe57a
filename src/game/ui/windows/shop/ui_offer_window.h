#pragma once

#include "game/ui/framework/ui_base_window.h"
#include "game/ui/windows/item_stat_panel.h"
#include "game/ui/windows/shop/ui_shop_in_app_views.h"
#include "game/ui/windows/shop/ui_shop_slot_views.h"

class Item;
class Label;
class Picture;
class Sprite;

namespace Ui {

class UIOfferInAppCatalogBundle;
class UIOfferItem;

/// The store's special offers: a card for each product offered, the product chosen last with its picture, price and
/// words, a bundle's own tile and one tile for each thing it holds, and the notice that bought things went to the
/// storage chest. A passive view: the purchase manager fills it and hears its buttons.
class UIOfferWindow : public UIBaseWindow {
public:
    /// The texts of the bundle shown, kept to show it again.
    using InAppBundleData = StoreProductTexts;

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
    StoreCard Card() const { return {nameLabel, texture, newPriceLabel, offerDescription, statPanel}; }
};

/// The bundle's own tile in the offer window; a tap selects the bundle again.
class UIOfferInAppCatalogBundle : public StoreBundleTile {
public:
    static void Describe(Type<UIOfferInAppCatalogBundle>& type);

    void OnTap();

    Ref<UIOfferWindow> window;
};

/// A tile for one thing of a bundle in the offer window, as the shop's bundle entry but selecting in the offer window.
class UIOfferInAppCatalogItem : public StoreBundleEntry {
public:
    static void Describe(Type<UIOfferInAppCatalogItem>& type);

    void OnTap();

    Ref<UIOfferWindow> window;
};

/// A showcase card of the offer window. A card shows; it selects nothing. Without an item its picture is cleared too.
class UIOfferShowcaseItem : public ShowcaseCard {
public:
    static void Describe(Type<UIOfferShowcaseItem>& type);

    UIOfferShowcaseItem() : ShowcaseCard(true) {}

    void OnTap() {}

    Ref<UIOfferWindow> window;
};

}  // namespace Ui

/// An item cell of the offer window. It is tapped, never dragged.
class UIOfferDragAndDropItem : public Ui::ItemListCell {
public:
    static void Describe(Type<UIOfferDragAndDropItem>& type);

    void OnTap();

    Ref<Ui::UIOfferWindow> window;
};
