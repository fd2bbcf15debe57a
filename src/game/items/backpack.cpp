/*
 * Keeps a row of item references whose length follows natural plus extra capacity, and a quest bag
 * of fixed length. Packing first looks for a stack to join, in the equipment as well as the row,
 * and only then for an empty slot. Unpacking empties a slot and leaves the item's links alone, so
 * whoever unpacks decides what becomes of the item.
 */
#include "game/items/backpack.h"

#include "game/items/equipment_manager.h"
#include "game/items/item.h"

void Backpack::Describe(Type<Backpack>& type) {
    type.Field("naturalCapacity", &Backpack::naturalCapacity);
}

void Backpack::OnCreate() {
    slots.resize(GetTotalCapacity());
    questSlots.resize(QUEST_BAG_CAPACITY);
    itemsExceedOfNaturalBackpack.clear();
    equipment = GetComponent<EquipmentManager>();
}

void Backpack::SetNaturalCapacity(int capacity) {
    naturalCapacity = capacity;
    RefreshArrayOfSlotsSize();
}

void Backpack::SetExtraCapacity(int capacity) {
    extraCapacity = capacity;
    RefreshArrayOfSlotsSize();
}

void Backpack::RefreshArrayOfSlotsSize() {
    // The floor of zero matters because resize takes an unsigned size, and a negative total would
    // turn into a huge one.
    if (Count(slots) != GetTotalCapacity()) slots.resize(std::max(GetTotalCapacity(), 0));
}

int Backpack::GetQuantityOfItemsPacked() const {
    return static_cast<int>(
        std::ranges::count_if(slots, [](const Ref<Item>& item) { return static_cast<bool>(item); }));
}

Ref<Item> Backpack::HeldStack(std::string_view id) const {
    // The equipment's search covers this row too; the line after it serves an owner without
    // equipment, such as a chest.
    if (equipment) {
        if (const Ref<Item> held = equipment->TryGetItemById(id)) return held;
    }
    return ItemSlots::FirstWithId(slots, id);
}

bool Backpack::CanPack(Ref<Item> item, std::optional<int> slot) const {
    return CanPack(item->itemData->id, item->itemData->stackable, 0, slot);
}

bool Backpack::CanPack(std::string_view itemId, bool stackable, int /*quantity*/, std::optional<int> slot) const {
    // A held stack takes the item in without a slot, so this passes even when the row is full.
    if (stackable && HeldStack(itemId)) return true;
    if (slot && *slot >= 0 && *slot < Count(slots) && !slots[*slot]) return true;
    return static_cast<bool>(TryGetEmptySlotIndex());
}

void Backpack::Pack(Ref<Item> item, std::optional<int> slot) {
    if (!CanPack(item, slot)) return;
    if (item->itemData->stackable) {
        // An item already held here must not merge with itself, or it would double its quantity
        // and then be destroyed.
        if (const Ref<Item> held = HeldStack(item->itemData->id); held && held != item) {
            held->itemData->quantity += item->itemData->quantity;
            item->Pack(GetObject());
            Destroy(item->GetObject());
            OnItemPacked(held);
            return;
        }
    }
    // A wanted slot that is taken or out of range gives way to the first empty one: asked for 3
    // while 3 is taken and 5 is the first gap, the item goes to 5.
    const std::optional<int> target =
        slot && *slot >= 0 && *slot < Count(slots) && !slots[*slot] ? slot : TryGetEmptySlotIndex();
    // The held stack that let it pass was the item itself, and there is no room for it.
    if (!target) return;
    item->slotIndex = target;
    slots[*target] = item;
    item->Pack(GetObject());
    OnItemPacked(item);
}

Ref<Item> Backpack::Unpack(Ref<Item> item) {
    const std::optional<int> slot = GetItemIndex(item);
    return slot ? Unpack(*slot) : Ref<Item>();
}

void Backpack::OrganizeItems() {
    const auto end = std::remove_if(slots.begin(), slots.end(), [](const Ref<Item>& item) { return !item; });
    // remove_if leaves unspecified values behind the kept items, so the tail is emptied to avoid
    // stale references.
    std::fill(end, slots.end(), Ref<Item>());
}

void Backpack::ReceiveQuestItem(Ref<Item> item) {
    // Listeners hear of the item before it has a slot in the bag.
    OnReceivedQuestItem(item);
    PackQuestItem(item);
}

void Backpack::PackQuestItem(Ref<Item> item) {
    const std::optional<int> slot = ItemSlots::FirstEmpty(questSlots);
    if (!slot) return;
    questSlots[*slot] = item;
    item->slotIndex = slot;
    item->QuestPack(GetObject());
}

Ref<Item> Backpack::UnpackQuestItem(Ref<Item> item) {
    const std::optional<int> slot = GetQuestItemIndex(item);
    return slot ? UnpackQuestItem(*slot) : Ref<Item>();
}
