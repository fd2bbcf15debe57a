/*
 * Keeps the worn items in a row that runs parallel to slotsConfig, where each entry says which
 * slot types its place accepts. Searches and trade lists span this row and the Backpack on the
 * same object. An item on its way out is first taken from its slot, then detached from its owner,
 * and only then laid on the ground or packed by someone else. That order matters because emptying
 * a backpack slot does not cut the item's link to its owner.
 */
#include "game/items/equipment_manager.h"

#include "game/core/utils/random_positions_service.h"
#include "game/items/backpack.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/level_objects/pickups/dumb_collectable_item_component.h"
#include "game/ui/framework/notify_manager.h"

void EquipmentManager::SlotConfigStruct::Describe(Type<SlotConfigStruct>& type) {
    type.Field("isFixed", &SlotConfigStruct::isFixed);
    type.Field("holdTypes", &SlotConfigStruct::holdTypes);
}

void EquipmentManager::Describe(Type<EquipmentManager>& type) {
    type.Field("slotsConfig", &EquipmentManager::slotsConfig);
}

const std::vector<ItemData::SubtypeEnum>& EquipmentManager::allItemSubtypes() {
    // Built from the enum's table on the first call and shared afterwards, so a subtype added to
    // that table is included without a change here.
    static const std::vector<ItemData::SubtypeEnum> subtypes = [] {
        std::vector<ItemData::SubtypeEnum> all;
        for (const EnumTable::Entry& entry : EnumTableOf<ItemData::SubtypeEnum>().Entries()) {
            all.push_back(static_cast<ItemData::SubtypeEnum>(entry.value));
        }
        return all;
    }();
    return subtypes;
}

void EquipmentManager::OnCreate() {
    // One place for each configured slot, so the same index is valid in both rows.
    slots.resize(slotsConfig.size());
    backpack = GetComponent<Backpack>();
}

bool EquipmentManager::CanTheSlotHold(int slot, ItemData::SlotTypeEnum slotType) const {
    // An index outside the configuration counts as a slot that holds nothing, so callers may pass
    // a wanted slot unchecked.
    if (slot < 0 || slot >= Count(slotsConfig)) return false;
    return std::ranges::find(slotsConfig[slot].holdTypes, slotType) != slotsConfig[slot].holdTypes.end();
}

std::vector<int> EquipmentManager::GetSlotsAbleToHoldItem(ItemData::SlotTypeEnum slotType, bool onlyEmptySlots) const {
    std::vector<int> able;
    for (int slot = 0; slot < Count(slots); ++slot) {
        if (CanTheSlotHold(slot, slotType) && (!onlyEmptySlots || !slots[slot])) able.push_back(slot);
    }
    return able;
}

Ref<Item> EquipmentManager::TryGetItemById(std::string_view id) const {
    // An empty id means no item, and is not compared with the items.
    if (id.empty()) return {};
    if (backpack) {
        if (const Ref<Item> item = ItemSlots::FirstWithId(backpack->slots, id)) return item;
    }
    return ItemSlots::FirstWithId(slots, id);
}

std::vector<Ref<Item>> EquipmentManager::TryGetAllItemsById(std::string_view id) const {
    std::vector<Ref<Item>> found;
    if (id.empty()) return found;
    const auto gather = [&](const ItemSlots::Row& row) {
        for (const Ref<Item>& item : row) {
            if (item && item->itemData->id == id) found.push_back(item);
        }
    };
    if (backpack) gather(backpack->slots);
    gather(slots);
    return found;
}

void EquipmentManager::Equip(Ref<Item> item, std::optional<int> slot) {
    if (!item) {
        Log::Info("[EquipComponent] Equip() You dont have this item in your backpack.");
        return;
    }
    const ItemData& data = *item->itemData;
    if (!data.equippable) {
        if (NotifyManager::instance) NotifyManager::instance->ShowCenterNotification("This item is not equippable!");
        Log::Info("[EquipComponent] You cant equip this item.{}", data.name);
        return;
    }
    std::optional<int> target;
    // Only the fit is checked, not whether the slot is free, as freeing it is up to the caller. If
    // slot 0 is asked for but does not fit, and slots 2 and 4 fit and are free, the item goes to
    // 2.
    if (slot && CanTheSlotHold(*slot, data.slotType)) {
        target = slot;
    } else if (const std::vector<int> free = GetSlotsAbleToHoldItem(data.slotType, true); !free.empty()) {
        target = free.front();
    }
    if (!target) {
        Log::Info("[EquipComponent] You cant equip this item.{}", data.name);
        return;
    }
    // The item is in its slot before it is told, so anything that reacts to Equip finds the row up
    // to date.
    item->slotIndex = target;
    slots[*target] = item;
    item->Equip();
}

Ref<Item> EquipmentManager::Unequip(Ref<Item> item) {
    const std::optional<int> slot = GetItemIndex(item);
    return slot ? Unequip(*slot) : Ref<Item>();
}

Ref<Item> EquipmentManager::Unequip(int slot) {
    // The item is told while it still sits in its slot, which is emptied afterwards. An index out
    // of range throws here, before anything has changed.
    if (const Ref<Item> item = slots.at(slot)) item->Unequip();
    return std::exchange(slots.at(slot), {});
}

void EquipmentManager::Drop(Ref<Item> item) {
    if (!item) return;
    // The item's own flags choose the row to search. An item that is not found in that row stays
    // as it is.
    if (item->IsInsideBackpack() && backpack) {
        if (const std::optional<int> slot = backpack->GetItemIndex(item)) DropFromBackpack(*slot);
    } else if (item->IsInsideEquipment()) {
        if (const std::optional<int> slot = GetItemIndex(item)) DropFromEquipment(*slot);
    }
}

void EquipmentManager::DropFromBackpack(int slot) {
    LayDown(backpack->Unpack(slot));
}

void EquipmentManager::DropFromEquipment(int slot) {
    LayDown(Unequip(slot));
}

void EquipmentManager::LayDown(Ref<Item> item) const {
    if (!item) return;
    // Both ways of dropping come here with the slot already empty; this cuts the remaining link
    // before the item becomes a pickup. ItemsManager must exist by now.
    item->DetachFromOwner();
    ItemsManager::instance->SpawnDumbCollectableObjectNear(item, GetTransform().Position());
}

std::vector<Ref<Item>> EquipmentManager::GenerateItemsDesk(
    const std::optional<std::vector<ItemData::SubtypeEnum>>& subtypes, bool onlyNegotiables) const {
    const std::vector<ItemData::SubtypeEnum>& wanted = subtypes ? *subtypes : allItemSubtypes();
    const auto listed = [&](const Ref<Item>& item) {
        const ItemData& data = *item->itemData;
        return std::ranges::find(wanted, data.subtype) != wanted.end() && (!onlyNegotiables || data.negotiable);
    };
    std::vector<Ref<Item>> desk;
    for (int slot = 0; slot < Count(slots); ++slot) {
        const Ref<Item>& item = slots[slot];
        // Fixed slots and items of subtype Slot are held back for equipment only; the backpack
        // loop below applies just the subtype and negotiable filters.
        if (item && !IsSlotFixed(slot) && item->itemData->subtype != ItemData::SubtypeEnum::Slot && listed(item)) {
            desk.push_back(item);
        }
    }
    if (!backpack) return desk;
    for (const Ref<Item>& item : backpack->slots) {
        if (item && listed(item)) desk.push_back(item);
    }
    // Growing the list adds empty references. With 12 slots, 5 items packed and 2 of them filtered
    // out, the backpack gives 3 items and 7 empty entries, so the desk can be shorter than the
    // row.
    desk.resize(desk.size() + backpack->GetQuantityOfEmptySlots());
    return desk;
}

void EquipmentManager::TransferItem(Ref<Item> item, Ref<EquipmentManager> from, Ref<EquipmentManager> to) {
    // Room is checked before anything moves, so a refused transfer leaves the item with its giver.
    if (!to->backpack->CanPack(item)) return;
    if (item->IsInsideBackpack()) {
        from->backpack->Unpack(item);
    } else {
        from->Unequip(item);
    }
    // Pack may merge the item into a stack the receiver holds and destroy it, so the caller should
    // not count on the item afterwards.
    item->DetachFromOwner();
    to->backpack->Pack(item);
}
