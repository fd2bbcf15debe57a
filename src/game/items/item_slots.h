#pragma once

#include "engine/core.h"
#include "game/core/utils/dictionary_utils.h"

class Item;

/// What all rows of item slots have in common. An empty handle is an empty slot.
namespace ItemSlots {

using Row = std::vector<Ref<Item>>;

std::optional<int> FirstEmpty(const Row& slots);
/// The slot of that very item.
std::optional<int> Find(const Row& slots, Ref<Item> item);
Ref<Item> FirstWithId(const Row& slots, std::string_view id);
/// Destroys the items' objects and leaves the slots empty.
void DestroyAll(Row& slots);
/// One saved item for each slot, in slot order, and none for an empty one: as the save holds a row.
std::vector<std::optional<StringDictionary>> GeneratePersistenceData(const Row& slots);

}  // namespace ItemSlots
