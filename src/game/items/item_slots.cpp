/*
 * Searches, empties and saves a row of item slots, where the index is what identifies a slot, so
 * nothing here moves an item or shortens the row.
 */
#include "game/items/item_slots.h"

#include "game/items/item.h"

std::optional<int> ItemSlots::FirstEmpty(const Row& slots) {
    for (int slot = 0; slot < Count(slots); ++slot) {
        if (!slots[slot]) return slot;
    }
    return {};
}

std::optional<int> ItemSlots::Find(const Row& slots, Ref<Item> item) {
    // Without this test an empty handle would match the first empty slot.
    if (!item) return {};
    for (int slot = 0; slot < Count(slots); ++slot) {
        if (slots[slot] == item) return slot;
    }
    return {};
}

Ref<Item> ItemSlots::FirstWithId(const Row& slots, std::string_view id) {
    for (const Ref<Item>& item : slots) {
        if (item && item->itemData->id == id) return item;
    }
    return {};
}

void ItemSlots::DestroyAll(Row& slots) {
    for (Ref<Item>& item : slots) {
        if (item) Destroy(item->GetObject());
        // Clearing the handle lets `FirstEmpty` offer the slot again.
        item = {};
    }
}

std::vector<std::optional<StringDictionary>> ItemSlots::GeneratePersistenceData(const Row& slots) {
    std::vector<std::optional<StringDictionary>> saved;
    for (const Ref<Item>& item : slots) {
        if (item) {
            saved.emplace_back(item->GeneratePersistenceData());
        } else {
            saved.emplace_back();
        }
    }
    return saved;
}
