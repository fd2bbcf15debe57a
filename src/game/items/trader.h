#pragma once

#include "engine/core.h"
#include "game/items/item_data.h"

class Backpack;
class CharacterComponent;
class EquipmentManager;
class Item;

/// Whoever buys, sells or has things repaired: its price multipliers, and the desk of what it offers.
class Trader : public Component {
public:
    static void Describe(Type<Trader>& type);

    bool CanAfford(int price) const;
    /// The negotiable items of those subtypes, best quality first, then dearest. The sort is stable, and the empty
    /// entries stay at the end.
    void RefreshNegotiableDesk(const std::vector<ItemData::SubtypeEnum>& subtypes);

    // The multipliers when it buys, sells, or repairs or has repaired.
    float buyTag = 1;
    float sellTag = 1;
    float repairTag = 1;
    std::vector<Ref<Item>> negotiableDesk;  // rebuilt on demand, with empty entries

    Ref<EquipmentManager> equipment;
    Ref<Backpack> backpack;
    Ref<CharacterComponent> characterComponent;

private:
    void OnCreate() override;
};
