#pragma once

#include "game/items/item_slots.h"

class EquipmentManager;

/// What a character or a chest carries: a row of slots, and a bag for quest items.
///
/// An owner has one stack of each stackable id, counting its equipment, since packing merges into any that it holds.
class Backpack : public Component {
public:
    static constexpr int QUEST_BAG_CAPACITY = 10;

    static void Describe(Type<Backpack>& type);

    int GetNaturalCapacity() const { return naturalCapacity; }
    void SetNaturalCapacity(int capacity);
    int GetExtraCapacity() const { return extraCapacity; }
    void SetExtraCapacity(int capacity);
    int GetTotalCapacity() const { return naturalCapacity + extraCapacity; }
    /// Items beyond a smaller size fall out of the row, neither unpacked nor destroyed.
    void RefreshArrayOfSlotsSize();

    int GetQuantityOfItemsPacked() const;
    int GetQuantityOfEmptySlots() const { return Count(slots) - GetQuantityOfItemsPacked(); }
    std::optional<int> TryGetEmptySlotIndex() const { return ItemSlots::FirstEmpty(slots); }
    bool SlotIsEmpty(int slot) const { return !slots.at(slot); }
    std::optional<int> GetItemIndex(Ref<Item> item) const { return ItemSlots::Find(slots, item); }

    bool CanPack(Ref<Item> item, std::optional<int> slot = {}) const;
    bool CanPack(std::string_view itemId, bool stackable, int quantity, std::optional<int> slot = {}) const;
    /// Does nothing when there is no room. An item that joins a held stack is destroyed.
    void Pack(Ref<Item> item, std::optional<int> slot = {});
    /// Only empties the slot, and gives what was there: the item keeps its links and flags.
    Ref<Item> Unpack(Ref<Item> item);
    Ref<Item> Unpack(int slot) { return std::exchange(slots.at(slot), {}); }
    void DestroyAllPackedItems() { ItemSlots::DestroyAll(slots); }
    /// Closes the gaps. The items keep their `slotIndex`.
    void OrganizeItems();

    void ReceiveQuestItem(Ref<Item> item);
    /// Does nothing when the bag is full.
    void PackQuestItem(Ref<Item> item);
    Ref<Item> UnpackQuestItem(Ref<Item> item);
    Ref<Item> UnpackQuestItem(int slot) { return std::exchange(questSlots.at(slot), {}); }
    std::optional<int> GetQuestItemIndex(Ref<Item> item) const { return ItemSlots::Find(questSlots, item); }
    Ref<Item> GetQuestItemById(std::string_view id) const { return ItemSlots::FirstWithId(questSlots, id); }

    Event<Ref<Item>> OnItemPacked;  // with the held stack, when the item joined one
    Event<Ref<Item>> OnReceivedQuestItem;

    std::vector<Ref<Item>> slots;
    std::vector<Ref<Item>> questSlots;
    std::vector<Ref<Item>> itemsExceedOfNaturalBackpack;  // out of a bag that was taken off, waiting for the next
    Ref<EquipmentManager> equipment;

private:
    void OnCreate() override;

    Ref<Item> HeldStack(std::string_view id) const;

    int naturalCapacity = 12;
    int extraCapacity = 0;
};
