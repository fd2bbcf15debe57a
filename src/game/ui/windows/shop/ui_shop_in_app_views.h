#pragma once

#include "engine/core.h"
#include "game/ui/windows/item_stat_panel.h"

class Item;
class Label;
class Picture;
class Sprite;
class Texture;
struct PurchaseQuestion;

namespace Ui {

class UIOfferWindow;
class UIShopWindow;

/// The stat panel's factors of the store's own cards, the product tile and the offer card: those of every item card,
/// but protection at a tenth of the showcase's.
struct StoreCardStatFactors {
    static constexpr float RANGER_MULTIPLIER = ItemStatFigures::RANGER_MULTIPLIER;
    static constexpr float DAMEGE_MULTIPLIER = ItemStatFigures::DAMEGE_MULTIPLIER;
    static constexpr float SPEED_MULTIPLIER = ItemStatFigures::SPEED_MULTIPLIER;
    static constexpr float DEFENSE_MULTIPLIER = ItemStatFigures::DEFENSE_MULTIPLIER;
    static constexpr float CRITICAL_MULTIPLIER = ItemStatFigures::CRITICAL_MULTIPLIER;
    static constexpr float PROTECTION_MULTIPLIER = 10;
    static constexpr float PROTECTION_SUBSTRACTION = ItemStatFigures::PROTECTION_BASE;
    static constexpr float ENCUMBRANCE_DIVIDER = ItemStatFigures::ENCUMBRANCE_DIVIDER;
    static constexpr float ENCUMBRANCE_SUBSTRACTION = ItemStatFigures::ENCUMBRANCE_BASE;
    static constexpr float DEFLECTION_DIVISOR = ItemStatFigures::DEFLECTION_DIVISOR;

    static constexpr ItemStatStyle STYLE{.protectionFactor = PROTECTION_MULTIPLIER};
};

/// The texts of a store product as the purchase flow gives them. The offer window leaves out the flavour.
struct StoreProductTexts {
    std::string productName;
    std::string textureName;
    std::string flavor;
    std::string description;
    std::string price;
};

/// What every store card fills alike, whether a product or an item shows on it. A card's badges are its own.
struct StoreCard {
    Ref<Label> nameLabel;
    Ref<Picture> texture;
    Ref<Label> priceLabel;  // optional
    Ref<Label> descriptionLabel;
    ItemStatPanel statPanel;
};

/// At the end of the frame, a product on a card: its name, its picture from the store's own, its price text as it
/// stands and its words, and none of the figures. What nothing uses any more is let go a frame later.
Routine FillStoreCardPack(StoreCard card, std::string packName, std::string textureName, std::string description,
                          std::string price);
/// At the end of the frame, an item on a card: its name, picture, price and the figures of a store card; without one
/// the picture is cleared and the figures hidden. What nothing uses any more is let go a frame later.
Routine FillStoreCardItem(StoreCard card, Ref<Item> item, std::string price);

/// Shows the picture. Another that it replaces is let go.
void ShowPicture(Picture& picture, Resource<Texture> texture);

/// A tile of the store's product list: the product's name, picture, teaser and price, its badges and its percentage
/// tag. The purchase flow fills it and gives it the product's id, which a tap sends back through the window.
class UIShopInAppItem : public Component, public StoreCardStatFactors {
public:
    static constexpr std::string_view MORE_SUFFIX = "% more!";
    static constexpr std::string_view OFF_SUFFIX = "% off!";

    static void Describe(Type<UIShopInAppItem>& type);

    /// At the end of the frame. With both `useMore` and `useOff`, the tag reads "off".
    void UpdatePackSlot(std::string packName, std::string textureName, std::string description, std::string price,
                        bool useTakeALook, bool bestDeal, bool topSeller, bool useMore, bool useOff, int percent);
    /// An item in place of a product, with the stat panel of a store tile.
    void UpdateSlot(Ref<Item> item, std::string price);
    void SetSlot(std::string itemId) { slot = std::move(itemId); }
    void OnTap();

    std::string slot;  // the product's id
    Ref<UIShopWindow> window;
    Ref<Label> nameLabel;
    Ref<Picture> texture;
    Ref<Label> inAppDescription;
    Ref<Label> priceLabel;  // optional
    Ref<SceneObject> bestDealContainer;
    Ref<SceneObject> topSellerConatiner;
    Ref<SceneObject> takeALookContainer;
    Ref<SceneObject> percentConatiner;
    Ref<Label> percentLabel;
    ItemStatPanel statPanel;

private:
    struct Badges {
        bool useTakeALook = false;
        bool bestDeal = false;
        bool topSeller = false;
        bool useMore = false;
        bool useOff = false;
        int percent = 0;
    };

    StoreCard Card() const { return {nameLabel, texture, priceLabel, inAppDescription, statPanel}; }
    Routine FillBadges(Badges badges);
};

/// A bundle's own tile: its picture, with the highlight while the bundle itself is the one chosen. The shop's and the
/// offer window's each call their own window back.
class StoreBundleTile : public Component {
public:
    static void Describe(Type<StoreBundleTile>& type);

    /// At the end of the frame; the picture it replaces is let go a frame later.
    void UpdateBundleSlot(std::string textureName, bool isCurrentItem);

    Ref<Picture> sprite;
    Ref<SceneObject> currentItemSprite;  // the highlight

private:
    Routine FillBundle(std::string textureName, bool isCurrentItem);
};

/// The bundle's own picture in the store's detail; a tap shows the bundle again.
class UIShopInAppCatalogBundle : public StoreBundleTile {
public:
    static void Describe(Type<UIShopInAppCatalogBundle>& type);

    void OnTap();

    Ref<UIShopWindow> window;
};

/// One of the things that a bundle holds, with the count it grants. The shop's and the offer window's entries each
/// call their own window back.
class StoreBundleEntry : public Component {
public:
    static void Describe(Type<StoreBundleEntry>& type);

    /// At the end of the frame. The count shows only for a stackable thing; without one, the empty slot shows.
    void UpdateItemSlot(Ref<Item> item, bool isCurrentItem);
    void SetSlot(int indexSlot) { slot = indexSlot; }

    int slot = 0;  // the entry's place in the bundle's list
    Ref<Sprite> sprite;
    Ref<Label> quantityLabel;
    Ref<SceneObject> currentItemSprite;

private:
    Routine FillItem(Ref<Item> item, bool isCurrentItem);
};

/// A bundle's entry in the store's detail; a tap shows that thing there. The offer window lists a bundle's contents
/// with the same entries.
class UIShopInAppCatalogItem : public StoreBundleEntry {
public:
    static void Describe(Type<UIShopInAppCatalogItem>& type);

    void OnTap();

    Ref<UIShopWindow> window;
    /// Where the offer window lists a bundle, the tap goes there instead.
    Ref<UIOfferWindow> offerWindow;
};

/// A bundle entry's look: the highlight, and the thing's icon with its count when it stacks, or else the empty slot.
void ShowBundleEntry(Sprite& sprite, Label& quantityLabel, SceneObject& currentItemSprite, const Item* item,
                     bool isCurrentItem);

/// A bundle's contents on its entries: the first item of each catalogue id, in order, one an entry, and the entries
/// left over hidden. The highlight is on entry `currentEntry` (on none when it is negative). Gives, for each entry
/// shown, its item's place in `items`.
std::vector<int> ShowBundleEntries(const std::vector<Ref<UIShopInAppCatalogItem>>& entries,
                                   const std::vector<Ref<Item>>& items, int currentEntry);

/// The bundle's items that a window keeps, now `items`: those of the bundle they replace are destroyed.
void KeepBundleItems(std::vector<Ref<Item>>& kept, std::vector<Ref<Item>> items);

/// The question that a store which leaves the asking to the game puts before it takes a purchase, with the line that
/// says what the store is. Yes and no answer the store; hiding the question unanswered refuses the purchase.
class UIStoreQuestion : public Component {
public:
    static void Describe(Type<UIStoreQuestion>& type);

    void Ask(const PurchaseQuestion& question, std::string_view notice);
    void OnYesButtonClick();
    void OnNoButtonClick();
    bool IsAsking() const { return isAsking; }

    Ref<Label> questionLabel;
    Ref<Label> noticeLabel;

private:
    void OnDisable() override;
    void Answer(bool buy);

    bool isAsking = false;
};

}  // namespace Ui
