/*
 * Carries out what the player does with items on the sheet: dragging them between backpack,
 * equipment and the drop area, or tapping one to open its description. Drags arrive in OnItemMove
 * and are sorted by their pair of tokens, while the description's equip button reaches the same
 * EquipItem and UnequipItem, so both routes share the room checks. A tap stores the item in
 * currentItem, and the description's button handlers act on that. Since a worn bag adds backpack
 * slots, the room is worked out before anything is moved.
 */
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/player_sheet_manager.h"
#include "game/items/trade_service.h"
#include "game/items/trader.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/player_sheet/ui_item_description_window.h"

namespace {

constexpr std::string_view CANT_EQUIP_HERE = "This item can't be equipped here";
constexpr std::string_view NEED_FREE_SLOTS = "You must have free inventory slots before proceeding";
constexpr std::string_view CANT_EQUIP_BROKEN = "You cannot equip broken equipment!";

/// The backpack slots that the item adds while it is worn.
int ExtraSlotsOf(const Ref<Item>& item) {
    // An empty slot and an item without extra slot data both count as 0, so callers can pass
    // whatever a slot contains.
    return item && item->extraSlotsData ? item->extraSlotsData->extraSlots : 0;
}

/// A bag that must stay on: taking it off would leave items without a slot.
bool IsHoldingItems(const Item& item, const Backpack& backpack) {
    // Counts items, not positions. With a natural capacity of 10, a bag can come off while 10
    // items are packed, but not with 11.
    return item.itemData->hasExtraSlots && backpack.GetQuantityOfItemsPacked() > backpack.GetNaturalCapacity();
}

int ClampedSlot(int slot, const Backpack& backpack) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. With a capacity of 8, slot 11 becomes 7; with a capacity of 0, the result is 0.
    return std::clamp(slot, 0, std::max(0, backpack.GetTotalCapacity() - 1));
}

}  // namespace

// The sheet and the stats are refreshed even when the operation was refused or did nothing.
void PlayerSheetManager::OnItemMove(char type, int slot, char surfaceType, int surfaceSlot) {
    DoInventoryItemOperation(type, slot, surfaceType, surfaceSlot);
    RefreshSheetItems();
    UpdatePlayerStats();
}

// Picks the operation by the pair of tokens; a pair that is not listed does nothing. Slot numbers
// are checked here, because EquipItem and UnequipItem use them without a check of their own and
// would throw on a bad one.
void PlayerSheetManager::DoInventoryItemOperation(char tokenFrom, int slotFrom, char tokenTo, int slotTo) {
    const Ref<Backpack> backpack = PlayerBackpack();
    const Ref<EquipmentManager> equipment = PlayerEquipment();
    if (!backpack || !equipment) return;
    const auto inBackpack = [&](int slot) { return slot >= 0 && slot < Count(backpack->slots); };
    const auto inEquipment = [&](int slot) { return slot >= 0 && slot < Count(equipment->slots); };

    if (tokenFrom == BACKPACK_TOKEN && tokenTo == BACKPACK_TOKEN) {
        if (inBackpack(slotFrom) && inBackpack(slotTo)) {
            std::swap(backpack->slots[slotFrom], backpack->slots[slotTo]);
            for (const int slot : {slotFrom, slotTo}) {
                // An item also carries its own slot number, which has to follow the swap. Either
                // slot may be empty, so a swap with an empty slot is simply a move.
                if (const Ref<Item>& item = backpack->slots[slot]) item->slotIndex = slot;
            }
        }
    } else if (tokenFrom == EQUIPMENT_TOKEN && tokenTo == EQUIPMENT_TOKEN) {
        if (!inEquipment(slotFrom) || !inEquipment(slotTo) || slotFrom == slotTo) return;
        // Copies are taken because the slots change before the items are put back.
        const Ref<Item> moved = equipment->GetItemAt(slotFrom);
        if (!moved) return;
        const Ref<Item> other = equipment->GetItemAt(slotTo);
        // Covers only the moved item's side. When this is true and the first branch is not taken,
        // the target holds an item, so the second branch can look at its slot type without a null
        // check.
        const bool canMove = !equipment->IsSlotFixed(slotFrom) && !equipment->IsSlotFixed(slotTo) &&
                             equipment->CanTheSlotHold(slotTo, moved->itemData->slotType);
        if (canMove && !other) {
            equipment->Unequip(slotFrom);
            equipment->Equip(moved, slotTo);
        } else if (canMove && equipment->CanTheSlotHold(slotFrom, other->itemData->slotType)) {
            // Both slots are emptied before either is filled, so neither item is equipped on top
            // of the other.
            equipment->Unequip(slotFrom);
            equipment->Unequip(slotTo);
            equipment->Equip(moved, slotTo);
            equipment->Equip(other, slotFrom);
        } else {
            ShowCenterNotification(CANT_EQUIP_HERE);
            Log::Info("[PlayerSheetManager] Cant Swap Equipment");
        }
    } else if (tokenFrom == BACKPACK_TOKEN && tokenTo == EQUIPMENT_TOKEN) {
        if (!inBackpack(slotFrom) || !inEquipment(slotTo)) return;
        const Ref<Item> item = backpack->slots[slotFrom];
        if (!item) return;
        // EquipItem does not look at the item's condition, so its callers have to turn broken
        // items away first.
        if (item->IsBroken()) {
            ShowCenterNotification(CANT_EQUIP_BROKEN);
        } else {
            EquipItem(slotFrom, slotTo);
        }
    } else if (tokenFrom == EQUIPMENT_TOKEN && tokenTo == BACKPACK_TOKEN) {
        if (inEquipment(slotFrom) && inBackpack(slotTo)) UnequipItem(slotFrom, slotTo);
    } else if (tokenFrom == EQUIPMENT_TOKEN && tokenTo == DROP_TOKEN) {
        if (!inEquipment(slotFrom) || equipment->IsSlotFixed(slotFrom)) return;
        const Ref<Item> item = equipment->GetItemAt(slotFrom);
        // A bag that still holds items stays on without a message. Dropping from the backpack
        // needs no such test, since a packed bag adds no slots.
        if (item && !IsHoldingItems(*item, *backpack)) equipment->DropFromEquipment(slotFrom);
    } else if (tokenFrom == BACKPACK_TOKEN && tokenTo == DROP_TOKEN) {
        if (inBackpack(slotFrom) && backpack->slots[slotFrom]) equipment->DropFromBackpack(slotFrom);
    }
}

// Puts a backpack item into an equipment slot and packs what was worn there. The slot number must
// be valid and the backpack slot occupied; the checks come first, so a refusal changes nothing.
void PlayerSheetManager::EquipItem(int slotFrom, int slotTo) {
    Backpack& backpack = *PlayerBackpack();
    EquipmentManager& equipment = *PlayerEquipment();
    const Ref<Item> incoming = backpack.slots.at(slotFrom);
    if (equipment.IsSlotFixed(slotTo) || !equipment.CanTheSlotHold(slotTo, incoming->itemData->slotType)) {
        ShowCenterNotification(CANT_EQUIP_HERE);
        Log::Info("[PlayerSheetManager] Cant equip from backpack.");
        return;
    }
    const Ref<Item> replaced = equipment.GetItemAt(slotTo);
    // The incoming item frees one slot and the replaced one takes one, so only the bags' extra
    // slots shift the balance. Replacing a bag of 4 with a bag of 2 while 1 slot is empty gives 1
    // - 4 + 2 = -1 and is refused; with 2 empty it gives 0 and fits.
    const int balance = backpack.GetQuantityOfEmptySlots() - ExtraSlotsOf(replaced) + ExtraSlotsOf(incoming);
    if (balance < 0) {
        ShowCenterNotification(NEED_FREE_SLOTS);
        return;
    }
    // The incoming item leaves the backpack first, so that its place is free for the replaced one.
    // The replaced item is packed last, when the capacity already reflects the bag now worn.
    backpack.Unpack(incoming);
    if (replaced) equipment.Unequip(slotTo);
    equipment.Equip(incoming, slotTo);
    // Into its slot when that is free, else where the backpack puts it.
    if (replaced) backpack.Pack(replaced, ClampedSlot(slotFrom, backpack));
}

// Takes an item off into the given backpack slot. An item already waiting in that slot is equipped
// in exchange, provided that the equipment slot can hold its type.
void PlayerSheetManager::UnequipItem(int slotFrom, int slotTo) {
    Backpack& backpack = *PlayerBackpack();
    EquipmentManager& equipment = *PlayerEquipment();
    if (equipment.IsSlotFixed(slotFrom)) {
        Log::Info("[PlayerSheetManager] Cant pack from equipment.");
        return;
    }
    const Ref<Item> outgoing = equipment.GetItemAt(slotFrom);
    if (!outgoing) return;
    const Ref<Item> waiting = backpack.slots.at(slotTo);
    // The outgoing item needs a slot of its own, so the result must be at least 1. A bag of 4 with
    // 4 empty slots gives 0 and is refused, with 5 it gives 1. A waiting item adds the slot it
    // vacates plus its own extra slots, so a plain exchange works even in a full backpack.
    int balance = backpack.GetQuantityOfEmptySlots() - ExtraSlotsOf(outgoing);
    if (waiting) balance += 1 + ExtraSlotsOf(waiting);
    if (balance <= 0) {
        ShowCenterNotification(NEED_FREE_SLOTS);
        return;
    }
    if (waiting && !equipment.CanTheSlotHold(slotFrom, waiting->itemData->slotType)) {
        ShowCenterNotification(CANT_EQUIP_HERE);
        return;
    }
    if (waiting) backpack.Unpack(waiting);
    equipment.Unequip(slotFrom);
    // Worked out after the item came off, because the wanted slot may have been one of the extra
    // slots that went with it.
    const int target = ClampedSlot(slotTo, backpack);
    if (waiting) equipment.Equip(waiting);
    backpack.Pack(outgoing, target);
}

// The item's description.

float PlayerSheetManager::SellingPrice(const Item& item, int quantity) const {
    // Without a trader the sell tag is 1.
    const float sellTag = playerTrader ? playerTrader->sellTag : 1;
    return static_cast<float>(TradeService::CalculateTransactionPrice(item, quantity, sellTag, BASE_BUYER_TAG));
}

void PlayerSheetManager::OnTapItem(char type, int slot) {
    const Ref<Ui::UIManager> ui = Ui::UIManager::instance;
    const Ref<Backpack> backpack = PlayerBackpack();
    const Ref<EquipmentManager> equipment = PlayerEquipment();
    if (!ui || !backpack || !equipment) return;
    uiItemDescriptionWindow =
        ui->ShowWindow<Ui::UIItemDescriptionWindow>(Ui::UIEnumIdentifier::UIItemDescriptionWindow);
    if (!uiItemDescriptionWindow) return;
    Ui::UIItemDescriptionWindow& window = *uiItemDescriptionWindow;
    window.OnItemDescriptionCloseButtonClick.Set(this, &PlayerSheetManager::OnItemDescriptionCloseButtonClick);
    window.OnItemDescriptionEquipButtonClick.Set(this, &PlayerSheetManager::OnItemDescriptionEquipButtonClick);
    window.OnItemDescriptionUseButtonClick.Set(this, &PlayerSheetManager::OnItemDescriptionUseButtonClick);
    window.OnItemDescriptionDropButtonClick.Set(this, &PlayerSheetManager::OnItemDescriptionDropButtonClick);
    ui->RegisterOnBackButtonCallback({this, &PlayerSheetManager::OnBackButtonClickAtDescription});

    // A slot number out of range gives an empty reference, so the item of an earlier tap does not
    // stay current.
    const auto at = [slot](const std::vector<Ref<Item>>& slots) {
        return slot >= 0 && slot < Count(slots) ? slots[slot] : Ref<Item>();
    };
    if (type == QUEST_ITEM_TOKEN) {
        currentItem = at(backpack->questSlots);
        if (currentItem) window.PopulatePlayerSheetItemDescription(currentItem, 0, true);
    } else if (type == EQUIPMENT_TOKEN) {
        currentItem = at(equipment->slots);
        if (currentItem) {
            // Worn items are priced for their whole quantity, backpack items for a single piece,
            // and quest items are shown with a price of 0.
            window.PopulatePlayerSheetItemDescription(
                currentItem, SellingPrice(*currentItem, currentItem->itemData->quantity), false);
        }
    } else if (type == BACKPACK_TOKEN) {
        currentItem = at(backpack->slots);
        if (currentItem) window.PopulatePlayerSheetItemDescription(currentItem, SellingPrice(*currentItem, 1), true);
    }
}

void PlayerSheetManager::CloseItemDescriptionWindow() {
    if (const Ref<Ui::UIManager> ui = Ui::UIManager::instance) {
        // The same object and method pair that OnTapItem registered.
        ui->UnregisterOnBackButtonCallback({this, &PlayerSheetManager::OnBackButtonClickAtDescription});
        ui->CloseWindow(Ui::UIEnumIdentifier::UIItemDescriptionWindow);
    }
    if (uiItemDescriptionWindow) {
        uiItemDescriptionWindow->OnItemDescriptionUseButtonClick.Clear();
        uiItemDescriptionWindow->OnItemDescriptionDropButtonClick.Clear();
        uiItemDescriptionWindow->OnItemDescriptionCloseButtonClick.Clear();
    }
}

void PlayerSheetManager::OnItemDescriptionCloseButtonClick() {
    CloseItemDescriptionWindow();
}

void PlayerSheetManager::OnBackButtonClickAtDescription() {
    CloseItemDescriptionWindow();
}

// Works both ways: a packed item is put on, a worn one is taken off. The backpack and the
// equipment are used unchecked, which holds because OnTapItem opens the window only when both
// exist.
void PlayerSheetManager::OnItemDescriptionEquipButtonClick() {
    Backpack& backpack = *PlayerBackpack();
    EquipmentManager& equipment = *PlayerEquipment();
    if (!currentItem) {
        CloseItemDescriptionWindow();
        return;
    }
    if (const std::optional<int> from = backpack.GetItemIndex(currentItem)) {
        const ItemData::SlotTypeEnum slotType = currentItem->itemData->slotType;
        // The query with true is preferred; the wider one with false runs only when the first
        // finds nothing. The first slot of the list is taken.
        std::vector<int> targets = equipment.GetSlotsAbleToHoldItem(slotType, true);
        if (targets.empty()) targets = equipment.GetSlotsAbleToHoldItem(slotType, false);
        if (!targets.empty()) {
            if (currentItem->IsBroken()) {
                ShowCenterNotification(CANT_EQUIP_BROKEN);
            } else {
                EquipItem(*from, targets.front());
            }
        }
    } else if (const std::optional<int> worn = equipment.GetItemIndex(currentItem)) {
        // An empty target means that nothing is exchanged, but UnequipItem may still refuse: a bag
        // of 4 does not come off with just 1 slot empty.
        if (const std::optional<int> free = backpack.TryGetEmptySlotIndex()) {
            UnequipItem(*worn, *free);
        } else {
            ShowCenterNotification(NEED_FREE_SLOTS);
        }
    } else {
        Log::Error("Trying to equip an item that isn't in the player's backpack or equipment");
    }
    RefreshSheetItems();
    UpdatePlayerStats();
    CloseItemDescriptionWindow();
}

void PlayerSheetManager::OnItemDescriptionUseButtonClick() {
    if (!currentItem) return;
    // Read before Use, since the item may be gone afterwards; that is also why currentItem is
    // tested again below.
    const bool isMon = currentItem->itemData->subtype == ItemData::SubtypeEnum::Mon;
    const bool isUsed = currentItem->Use();
    if (!currentItem || currentItem->itemData->quantity <= 0) {
        CloseItemDescriptionWindow();
    } else if (uiItemDescriptionWindow) {
        // Tests whether an index was found, not its value, so an item in slot 0 counts as packed.
        const bool isBackpackItem = PlayerBackpack() && PlayerBackpack()->GetItemIndex(currentItem);
        uiItemDescriptionWindow->PopulatePlayerSheetItemDescription(currentItem, SellingPrice(*currentItem, 1),
                                                                    isBackpackItem);
    }
    RefreshSheetItems();
    UpdatePlayerStats();
    if (isUsed && !isMon) ShowCenterNotification("Consumed!");
}

void PlayerSheetManager::OnItemDescriptionDropButtonClick() {
    const Ref<Backpack> backpack = PlayerBackpack();
    const Ref<EquipmentManager> equipment = PlayerEquipment();
    // Only a worn bag is kept back. The same bag lying in the backpack can be dropped however many
    // items are packed.
    const bool staysOn = currentItem && equipment->GetItemIndex(currentItem) && IsHoldingItems(*currentItem, *backpack);
    if (currentItem && !staysOn) equipment->Drop(currentItem);
    CloseItemDescriptionWindow();
    RefreshSheetItems();
    UpdatePlayerStats();
}
