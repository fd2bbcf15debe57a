#pragma once

#include "game/items/item_data.h"
#include "game/items/item_slots.h"

class Backpack;

/// What a character wears and holds, and the way into its whole inventory. It needs a `Backpack` beside it.
class EquipmentManager : public Component {
public:
    struct SlotConfigStruct {
        static void Describe(Type<SlotConfigStruct>& type);

        bool isFixed = false;  // its item cannot be traded, moved or dropped by the player
        std::vector<ItemData::SlotTypeEnum> holdTypes;
    };

    static void Describe(Type<EquipmentManager>& type);

    static const std::vector<ItemData::SubtypeEnum>& allItemSubtypes();

    Ref<Item> GetItemAt(int slot) const { return slots.at(slot); }
    bool IsSlotFixed(int slot) const { return slotsConfig.at(slot).isFixed; }
    bool IsSlotEmpty(int slot) const { return !slots.at(slot); }
    bool CanTheSlotHold(int slot, ItemData::SlotTypeEnum slotType) const;
    std::vector<int> GetSlotsAbleToHoldItem(ItemData::SlotTypeEnum slotType, bool onlyEmptySlots) const;
    std::optional<int> GetItemIndex(Ref<Item> item) const { return ItemSlots::Find(slots, item); }

    // Both search the backpack first, and come back empty when there is no such item.
    Ref<Item> TryGetItemById(std::string_view id) const;
    std::vector<Ref<Item>> TryGetAllItemsById(std::string_view id) const;

    /// Takes the first free slot that fits unless the given one does. The caller unpacks the item, and frees that slot.
    void Equip(Ref<Item> item, std::optional<int> slot = {});
    Ref<Item> Unequip(Ref<Item> item);
    Ref<Item> Unequip(int slot);
    void DestroyAllEquipedItems() { ItemSlots::DestroyAll(slots); }

    // To the ground, as a pickup.
    void Drop(Ref<Item> item);
    void DropFromBackpack(int slot);
    void DropFromEquipment(int slot);

    /// What a trade screen lists: equipment, then the backpack, then an empty entry for each free slot. Without a list
    /// all subtypes count.
    std::vector<Ref<Item>> GenerateItemsDesk(const std::optional<std::vector<ItemData::SubtypeEnum>>& subtypes,
                                             bool onlyNegotiables) const;
    /// Does nothing when the receiver has no room.
    static void TransferItem(Ref<Item> item, Ref<EquipmentManager> from, Ref<EquipmentManager> to);

    std::vector<SlotConfigStruct> slotsConfig;
    std::vector<Ref<Item>> slots;
    Ref<Backpack> backpack;

private:
    void OnCreate() override;

    void LayDown(Ref<Item> item) const;
};
