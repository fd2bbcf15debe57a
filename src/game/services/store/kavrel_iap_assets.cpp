/*
 * Builds the shop's table of product texts, prices, sprites and contents, keyed by product id, and
 * looks rows up in it. The table is filled once during static initialisation by small helpers, one
 * for each shape of row, and is constant afterwards. GetExtraData hands out copies, and copies of
 * a row share one constant map of item counts. The texts and the numbers are separate literals, so
 * a change to a pack has to be made in both.
 */
#include "game/services/store/kavrel_iap_assets.h"

#include "game/services/store/kavrel_iap_item_ids.h"

namespace Iap {

namespace {

using Ids = KavrelIapItemIds;
using ItemCounts = ProductExtraData::ItemCounts;

// An id listed twice keeps its last count; the counts are not summed.
ItemCounts Counts(std::initializer_list<std::pair<std::string_view, int>> entries) {
    ItemCounts counts;
    for (const auto& [id, count] : entries) counts[std::string(id)] = count;
    return counts;
}

constexpr std::string_view KEYS_TEASE = "These magical keys will unlock...";

OrderedMap<std::string, ProductExtraData> Catalogue() {
    OrderedMap<std::string, ProductExtraData> rows;
    // Assigns by key, so a second row under the same id would replace the first without notice.
    const auto add = [&rows](std::string_view id, ProductExtraData row) { rows[std::string(id)] = std::move(row); };
    const auto gold = [&add](std::string_view id, std::string title, std::string tease, std::string description,
                             std::string price, std::string sprite, int mon, std::string flavor, int more) {
        // The "more" mark follows from the percentage: 0 leaves useMore false, while 11 sets it
        // and is stored as percent. Gold rows carry no item counts, only coins in `mon`.
        add(id, {std::move(title), std::move(tease), std::move(description), std::move(price), std::move(sprite), mon,
                 std::move(flavor), false, more > 0, false, more, false, false});
    };
    const auto keys = [&add](std::string_view id, std::string title, std::string description, std::string price,
                             std::string sprite, bool isBundle, ItemCounts items) {
        // The description is copied and not moved because the same text also serves as the flavor
        // two lines on; a move here would leave that one without its text.
        add(id, {std::move(title), std::string(KEYS_TEASE), description, std::move(price), std::move(sprite), 0,
                 description, isBundle, false, false, 0, false, false, std::move(items)});
    };

    // The last `true` is a fourteenth argument, which selects the constructor that sets isNoAds.
    // With one argument fewer it would land on isBestDeal instead.
    add(Ids::NO_ADS,
        {"No Ads", "Remove Ads", "Removes non-solicited Ads. Keep optional Rewarded Ads.", "US$2.99", "GUI_IAP_no_ads",
         0, "Removes non-solicited Ads. Keep optional solitited Rewarded Ads (when player chooses to see them).", false,
         false, false, 0, false, false, true});
    // Grants seven of one item and no coins, and is not marked as a bundle; the count in the text
    // has to match the one in Counts.
    add(Ids::ITEM_BUNDLE1,
        {"Revival Charm Pack", "These miraculous charms infuses the...",
         "7x Revival Tokens. Revive at last checkpoint.", "US$0.99", "GUI_IAP_itembundle_1", 0,
         "Keep on fighting after a defeat! These miraculous charms infuses the warrior with Shinto guardian "
         "spirits and give them a second chance!",
         false, false, false, 0, false, false, Counts({{"C_Charm_Ressurect", 7}})});
    // The smallest pack is the base for the percentages of the others, so it has none of its own:
    // 18,000 / 1.99 is about 9,045 coins for a dollar.
    gold(Ids::PILE_OF_GOLD, "Pile of Gold", "A collection of valuables from...", "18,000 in-game coins.", "US$1.99",
         "GUI_Resource_1", 18000,
         "A collection of valuables from a noble who passed you by and saw a honorable persuit in your eyes.", 0);
    // The last number is how many more coins a dollar buys than in the smallest pack: 50,000 /
    // 4.99 is about 10,020, and 10,020 / 9,045 is about 1.11, so 11. The larger packs follow the
    // same sum, so a new price or amount needs a new percentage.
    gold(Ids::BAG_OF_GOLD, "Bag of Gold", "Wealthy merchants carry their...", "50,000 in-game coins.", "US$4.99",
         "GUI_Resource_2", 50000,
         "Wealthy merchants carry their profits in bags like this. One of them had Ozaren save his family from an "
         "attack and wishes to return his favor.",
         11);
    gold(Ids::SACK_OF_GOLD, "Sack of Gold", "A collection of gold and jewelry from...", "110,000 in-game coins.",
         "US$9.99", "GUI_Resource_3", 110000,
         "A collection of gold and jewelry from the inheritance of an extravagant Hatamoto. He is willing to "
         "invest it in you if it means Lord Ozaren's safety.",
         22);
    gold(Ids::HEAP_OF_GOLD, "Heap of Gold", "An extravagant gift from a lavish aristocrat who...",
         "240,000 in-game coins.", "US$19.99", "GUI_Resource_4", 240000,
         "An extravagant gift from a lavish aristocrat who believes in your pure heart and honest belief.", 33);
    gold(Ids::CHEST_OF_GOLD, "Chest of Gold", "The word of your quest has...", "650,000 in-game coins.", "US$49.99",
         "GUI_Resource_5", 650000,
         "The word of your quest has reached a sumptuous Feudal Lord Daimyo from a near province. He wishes to "
         "support your mission with an opulent sum of gold and jewels.",
         44);
    // 1,500,000 / 99.99 is about 15,002 coins for a dollar, some 66 percent above the smallest
    // pack.
    gold(Ids::TREASURE_COFFER, "Treasure Coffer", "Inconceivable treasure comprised of...", "1,500,000 in-game coins.",
         "US$99.99", "GUI_Resource_6", 1500000,
         "Inconceivable treasure comprised of an enormous quantity of gems, jewelry, gold bars and jade pieces "
         "from an opulent gift of the Shogun, the Supreme General of Japan.",
         66);
    // The one row that gives both coins and items. Of its flags, the first `true` is isBundle and
    // the last is isBestDeal.
    add(Ids::STARTER_BUNDLE1,
        {"Starter Pack", "Start with an edge! Check them out!",
         "This great offer includes a Superior Quality Katana, a Kusari chain armor, a Tatami chain coif, 7x "
         "Revival Charms, +8 Inventory Slots Backpack and 10,000 coins!",
         "US$2.99", "GUI_IAP_starterbundle_1", 10000,
         "Great assortment of equipment for a worthy samurai warrior. Start with an edge in combat!", true, false,
         false, 0, false, true,
         Counts({{"W_Katana_sup", 1}, {"A_Kusari", 1}, {"A_Tatami", 1}, {"P_Slot_D", 1}, {"C_Charm_Ressurect", 7}})});
    keys(Ids::BRONZE_KEY_PACK, "Bronze Key Pack",
         "5x finely made magical bronze keys. It will open magical bronze chests.", "US$0.99", "GUI_IAP_key_1", false,
         Counts({{"K_BronzeKey", 5}}));
    keys(Ids::SILVER_KEY_PACK, "Silver Key Pack",
         "5x finely made magical silver keys. It will open magical silver chests.", "US$1.99", "GUI_IAP_key_2", false,
         Counts({{"K_SilverKey", 5}}));
    keys(Ids::GOLD_KEY_PACK, "Gold Key Pack", "5x finely made magical gold keys. It will open magical gold chests.",
         "US$4.99", "GUI_IAP_key_3", false, Counts({{"K_GoldKey", 5}}));
    // The only key pack that mixes kinds of key, and so the only one marked as a bundle.
    keys(Ids::MAGICAL_KEY_PACK, "Magical Key Pack",
         "5x bronze keys, 2x silver keys and 1x gold key for opening magical chests.", "US$2.99", "GUI_IAP_keybundle_1",
         true, Counts({{"K_BronzeKey", 5}, {"K_SilverKey", 2}, {"K_GoldKey", 1}}));
    return rows;
}

}  // namespace

const ProductExtraData ProductExtraData::DEFAULT{"", "", "", "", "", 0, "", false, false, false, 0, false, false, true};
// Filled at run time before main. Static initialisers in other source files must not read it,
// since C++ fixes no order between files.
const OrderedMap<std::string, ProductExtraData> KavrelIapAssets::dictionaryOfProductsExtraData = Catalogue();

// The common part of the other two constructors. The tease comes before the description, and as
// six of the parameters are strings, the compiler does not notice two that are swapped.
ProductExtraData::ProductExtraData(std::string title, std::string tease, std::string description,
                                   std::string priceString, std::string spriteName, int mon, std::string flavor,
                                   bool isBundle, bool useMore, bool useOff, int percent, bool isTopSeller,
                                   bool isBestDeal)
    : title(std::move(title)),
      description(std::move(description)),
      priceString(std::move(priceString)),
      tease(std::move(tease)),
      spriteName(std::move(spriteName)),
      mon(mon),
      flavor(std::move(flavor)),
      isBundle(isBundle),
      useMore(useMore),
      useOff(useOff),
      percent(percent),
      isTopSeller(isTopSeller),
      isBestDeal(isBestDeal) {}

// Chosen when the last argument is a set of item counts; a bool there chooses the constructor
// below. No constructor takes both.
ProductExtraData::ProductExtraData(std::string title, std::string tease, std::string description,
                                   std::string priceString, std::string spriteName, int mon, std::string flavor,
                                   bool isBundle, bool useMore, bool useOff, int percent, bool isTopSeller,
                                   bool isBestDeal, ItemCounts itemsIds)
    : ProductExtraData(std::move(title), std::move(tease), std::move(description), std::move(priceString),
                       std::move(spriteName), mon, std::move(flavor), isBundle, useMore, useOff, percent, isTopSeller,
                       isBestDeal) {
    // `this->` is needed because the parameter has the member's name. The map is shared and
    // constant, so copying a row does not copy its counts.
    this->itemsIds = std::make_shared<const ItemCounts>(std::move(itemsIds));
}

ProductExtraData::ProductExtraData(std::string title, std::string tease, std::string description,
                                   std::string priceString, std::string spriteName, int mon, std::string flavor,
                                   bool isBundle, bool useMore, bool useOff, int percent, bool isTopSeller,
                                   bool isBestDeal, bool isNoAds)
    : ProductExtraData(std::move(title), std::move(tease), std::move(description), std::move(priceString),
                       std::move(spriteName), mon, std::move(flavor), isBundle, useMore, useOff, percent, isTopSeller,
                       isBestDeal) {
    // Without `this->` the parameter would be assigned to itself and the member would keep its old
    // value.
    this->isNoAds = isNoAds;
}

// An unknown id is no error: the caller gets a copy of DEFAULT and cannot tell from the call alone
// that the row was absent.
ProductExtraData KavrelIapAssets::GetExtraData(std::string_view itemId) {
    const ProductExtraData* row = dictionaryOfProductsExtraData.Find(itemId);
    return row ? *row : ProductExtraData::DEFAULT;
}

}  // namespace Iap
