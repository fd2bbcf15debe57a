#pragma once

#include "game/items/item.h"

/// Makes the item on its object body armour: it has its effect while it is worn, and takes the wear of its owner's
/// hits.
class Armor : public Component {
public:
    void DealDurabilityDamage(float damage) { item->DealDurabilityDamage(damage); }
    bool IsBroken() const { return item->IsBroken(); }

    Ref<Item> item;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ItemOnEquip();
    void ItemOnUnequip();

    bool isEffectApplied = false;  // it may break, or be repaired, while it is worn
};
