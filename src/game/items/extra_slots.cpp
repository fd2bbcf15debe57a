/*
 * Listens to the equip and unequip events of the Item on the same object and resizes the owner's
 * Backpack to match. Items that no longer fit wait in the backpack's own list until the next
 * widening.
 */
#include "game/items/extra_slots.h"

#include "game/items/backpack.h"
#include "game/items/item.h"

void ExtraSlots::OnCreate() {
    item = GetComponent<Item>();
    item->OnEquip.Add(this, &ExtraSlots::AddSlots);
    item->OnUnequip.Add(this, &ExtraSlots::RemoveSlots);
}

void ExtraSlots::OnDestroy() {
    if (!item) return;
    item->OnEquip.Remove(this, &ExtraSlots::AddSlots);
    item->OnUnequip.Remove(this, &ExtraSlots::RemoveSlots);
}

void ExtraSlots::AddSlots() {
    const Ref<Backpack> backpack = item->ownerBackpack;
    if (!backpack) return;
    backpack->OrganizeItems();
    backpack->SetExtraCapacity(item->extraSlotsData ? item->extraSlotsData->extraSlots : 0);
    // The row is widened first, so the waiting items find room.
    const std::vector<Ref<Item>> waiting = std::exchange(backpack->itemsExceedOfNaturalBackpack, {});
    for (const Ref<Item>& waitingItem : waiting) {
        if (waitingItem && waitingItem->ownerBackpack) waitingItem->ownerBackpack->Pack(waitingItem);
    }
}

void ExtraSlots::RemoveSlots() {
    const Ref<Backpack> backpack = item->ownerBackpack;
    if (!backpack) return;
    // Closing the gaps first leaves only true overflow: with 12 natural slots, 4 extra and 14
    // items, those at 12 and 13 wait.
    backpack->OrganizeItems();
    backpack->itemsExceedOfNaturalBackpack.clear();
    for (int slot = backpack->GetNaturalCapacity(); slot < backpack->GetTotalCapacity(); ++slot) {
        if (backpack->slots[slot]) backpack->itemsExceedOfNaturalBackpack.push_back(backpack->slots[slot]);
    }
    backpack->SetExtraCapacity(0);
}
