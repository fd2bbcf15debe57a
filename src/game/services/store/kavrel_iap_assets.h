#pragma once

#include <memory>

#include "engine/core.h"

namespace Iap {

/// What the game tells of a store product: its texts and picture, and what a purchase grants. A value that readers
/// copy; the copies of one product share its map of items, which nobody changes.
class ProductExtraData {
public:
    /// Item ids and counts, in the order granted.
    using ItemCounts = OrderedMap<std::string, int>;

    ProductExtraData() = default;
    ProductExtraData(std::string title, std::string tease, std::string description, std::string priceString,
                     std::string spriteName, int mon, std::string flavor, bool isBundle, bool useMore, bool useOff,
                     int percent, bool isTopSeller, bool isBestDeal);
    ProductExtraData(std::string title, std::string tease, std::string description, std::string priceString,
                     std::string spriteName, int mon, std::string flavor, bool isBundle, bool useMore, bool useOff,
                     int percent, bool isTopSeller, bool isBestDeal, ItemCounts itemsIds);
    ProductExtraData(std::string title, std::string tease, std::string description, std::string priceString,
                     std::string spriteName, int mon, std::string flavor, bool isBundle, bool useMore, bool useOff,
                     int percent, bool isTopSeller, bool isBestDeal, bool isNoAds);

    /// What an id without a row reads as: empty, but for the no-ads state, which it grants.
    static const ProductExtraData DEFAULT;

    const std::string& Title() const { return title; }
    const std::string& Description() const { return description; }
    /// The price when the store cannot be reached; the store's own text is shown otherwise.
    const std::string& PriceString() const { return priceString; }
    const std::string& Tease() const { return tease; }
    const std::string& SpriteName() const { return spriteName; }
    int Mon() const { return mon; }
    const std::string& Flavor() const { return flavor; }
    bool IsBundle() const { return isBundle; }
    bool UseMore() const { return useMore; }
    bool UseOff() const { return useOff; }
    int Percent() const { return percent; }
    bool IsTopSeller() const { return isTopSeller; }
    bool IsBestDeal() const { return isBestDeal; }
    /// Null for a product that grants no items.
    const ItemCounts* ItemsIds() const { return itemsIds.get(); }
    bool IsNoAds() const { return isNoAds; }

private:
    std::string title;
    std::string description;
    std::string priceString;
    std::string tease;
    std::string spriteName;
    int mon = 0;
    std::string flavor;
    bool isBundle = false;
    bool useMore = false;
    bool useOff = false;
    int percent = 0;
    bool isTopSeller = false;
    bool isBestDeal = false;
    std::shared_ptr<const ItemCounts> itemsIds;
    bool isNoAds = false;
};

/// The built-in catalogue of the thirteen registered products, made at its first use.
class KavrelIapAssets {
public:
    using ProductExtraData = Iap::ProductExtraData;

    /// A copy of the product's row, or of `ProductExtraData::DEFAULT` for an id without one.
    static ProductExtraData GetExtraData(std::string_view itemId);

    /// The rows by product id, in the catalogue's order. Made before the program's first use and never changed.
    static const OrderedMap<std::string, ProductExtraData> dictionaryOfProductsExtraData;
};

}  // namespace Iap
