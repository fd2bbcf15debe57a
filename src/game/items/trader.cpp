/*
 * Equips a component to trade: it gathers its sibling components at creation, checks the
 * character's purse, and sorts the goods its equipment offers. A trader without a character can
 * afford nothing, and one without equipment has an empty desk.
 */
#include "game/items/trader.h"

#include <algorithm>

#include "game/characters/character_component.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"

void Trader::Describe(Type<Trader>& type) {
    type.Field("buyTag", &Trader::buyTag);
    type.Field("sellTag", &Trader::sellTag);
    type.Field("repairTag", &Trader::repairTag);
}

void Trader::OnCreate() {
    equipment = GetComponent<EquipmentManager>();
    backpack = GetComponent<Backpack>();
    characterComponent = GetComponent<CharacterComponent>();
}

bool Trader::CanAfford(int price) const {
    // A price equal to the purse is affordable. Without a character even a price of 0 is not.
    return characterComponent && characterComponent->GetMon() >= price;
}

void Trader::RefreshNegotiableDesk(const std::vector<ItemData::SubtypeEnum>& subtypes) {
    const std::vector<Ref<Item>> desk =
        equipment ? equipment->GenerateItemsDesk(subtypes, true) : std::vector<Ref<Item>>();
    // Best first; an empty entry weighs as an item of no quality and no price, and ties keep their order, so the
    // empty ones stay behind every item.
    struct Entry {
        ItemData::QualityEnum quality;
        int price;
        // Place in the unsorted desk: the last sort key, and the way back to the item.
        int index;
    };
    std::vector<Entry> order;
    for (int index = 0; index < Count(desk); ++index) {
        const Ref<Item>& item = desk[index];
        order.push_back(item ? Entry{item->itemData->quality, item->itemData->price, index}
                             : Entry{ItemData::QualityEnum::None, 0, index});
    }
    std::ranges::sort(order, [](const Entry& a, const Entry& b) {
        if (a.quality != b.quality) return a.quality > b.quality;
        if (a.price != b.price) return a.price > b.price;
        // std::ranges::sort does not promise to keep equals in order, so the index decides: two
        // items alike at places 1 and 4 stay in that order.
        return a.index < b.index;
    });
    negotiableDesk.clear();
    for (const Entry& entry : order) negotiableDesk.push_back(desk[entry.index]);
}
