#pragma once

#include <array>
#include <string_view>

namespace Iap {

/// The store's product ids. Those outside the two lists are declared only: neither registered nor described.
struct KavrelIapItemIds {
    static constexpr std::string_view NO_ADS = "no_ads";
    static constexpr std::string_view HANDFUL_OF_GOLD = "resource_0";
    static constexpr std::string_view PILE_OF_GOLD = "resource_1";
    static constexpr std::string_view BAG_OF_GOLD = "resource_2";
    static constexpr std::string_view SACK_OF_GOLD = "resource_3";
    static constexpr std::string_view HEAP_OF_GOLD = "resource_4";
    static constexpr std::string_view CHEST_OF_GOLD = "resource_5";
    static constexpr std::string_view TREASURE_COFFER = "resource_6";
    static constexpr std::string_view ITEM_BUNDLE1 = "itembundle_1";
    static constexpr std::string_view ITEM_BUNDLE2 = "itembundle_2";
    static constexpr std::string_view STARTER_BUNDLE1 = "starterbundle_1";
    static constexpr std::string_view UPGRADE_BUNDLE1 = "upgradebundle_1";
    static constexpr std::string_view UPGRADE_BUNDLE2 = "upgradebundle_2";
    static constexpr std::string_view BRONZE_KEY_PACK = "key_1";
    static constexpr std::string_view SILVER_KEY_PACK = "key_2";
    static constexpr std::string_view GOLD_KEY_PACK = "key_3";
    static constexpr std::string_view MAGICAL_KEY_PACK = "keybundle_1";

    /// The registered products, in the order of registration and of the store window's tiles.
    static constexpr std::array<std::string_view, 13> IdList{
        NO_ADS,          STARTER_BUNDLE1, ITEM_BUNDLE1,  SACK_OF_GOLD, MAGICAL_KEY_PACK, HEAP_OF_GOLD,   BAG_OF_GOLD,
        BRONZE_KEY_PACK, SILVER_KEY_PACK, GOLD_KEY_PACK, PILE_OF_GOLD, CHEST_OF_GOLD,    TREASURE_COFFER};
    /// Those shown as offer cards.
    static constexpr std::array<std::string_view, 2> OfferIdList{STARTER_BUNDLE1, ITEM_BUNDLE1};
};

}  // namespace Iap
