/*
 * Fills the HUD's ready item and ki power selectors from the equipment and from a list of power
 * ids, and passes the player's choices on to callbacks set from outside. Options count from 0
 * while equipment slots count from firstReadyItemSlot, so the offset is added both when an option
 * is drawn and when it is confirmed.
 */
#include "engine/ui/sprite.h"
#include "game/characters/ki_powers/ki_powers_manager.h"
#include "game/core/utils/widget_utils.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/ui/framework/hud/ui_hud_window.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_slidable_button.h"

namespace Ui {

// The sliding selector is optional and tested here; the fixed one is used without a test and has
// to be set.
void UIHudWindow::UpdateReadyItemSprite(const EquipmentManager& equipment) const {
    if (readyItemsSlidableButton) UpdateReadyItemSprites(*readyItemsSlidableButton, equipment);
}

void UIHudWindow::UpdateFixedReadyItemSprite(const EquipmentManager& equipment) const {
    UpdateReadyItemSprites(*fixedReadyItemsButton, equipment);
}

void UIHudWindow::UpdateReadyItemSprites(UISlidableButton& selector, const EquipmentManager& equipment) const {
    static const std::vector<Atlas> NO_ATLASES;
    const std::vector<Atlas>& itemAtlases = UIManager::instance ? UIManager::instance->itemAtlas : NO_ATLASES;
    for (int option = 0; option < selector.OptionsQuantity(); ++option) {
        // With a firstReadyItemSlot of 4, option 2 shows slot 6. A slot past the end of the
        // equipment counts as empty and is not asked for.
        const int slot = firstReadyItemSlot + option;
        const Ref<Item> item =
            slot < static_cast<int>(equipment.slots.size()) ? equipment.GetItemAt(slot) : Ref<Item>();
        if (item) {
            const std::string& spriteName = item->itemData->spriteIconName;
            const Atlas atlas = WidgetUtils::FindAtlasThatContainsSprite(spriteName, itemAtlases);
            if (atlas) {
                selector.SetupOption(option, atlas, spriteName, item->itemData->quantity);
            } else {
                // An item whose sprite is in no atlas gets the empty picture and a quantity of 0,
                // but its option is still turned on.
                selector.SetupOption(option, inventoryNoneAtlas, INVENTORY_NONE_SPRITE, 0);
            }
            selector.TurnOnOption(option);
        } else if (!selector.IsOptionInCooldown(option)) {
            selector.TurnOffOption(option);
        }
    }
}

bool UIHudWindow::IsAllReadyItemsSlotsEmpty(const EquipmentManager& equipment) const {
    for (int slot = firstReadyItemSlot; slot < firstReadyItemSlot + NUMBER_OF_READY_ITEMS_SLOTS; ++slot) {
        if (slot < static_cast<int>(equipment.slots.size()) && !equipment.IsSlotEmpty(slot)) return false;
    }
    return true;
}

void UIHudWindow::ActiveReadyItems(bool active) const {
    fixedReadyItemsContainer->SetActive(active);
    if (readyItemsContainer) readyItemsContainer->SetActive(false);
}

void UIHudWindow::UpdateKiPowerSprite(std::span<const KiPowers::KiPowerId> ids) const {
    // The shorter of the two lengths is the limit, so options without an id keep the state they
    // had.
    const int options = std::min(kipowersSlidableButton->OptionsQuantity(), static_cast<int>(ids.size()));
    for (int option = 0; option < options; ++option) {
        const KiPowers::KiPowerId id = ids[static_cast<std::size_t>(option)];
        if (id == KiPowers::KiPowerId::None || !KiPowers::KiPowersManager::instance) {
            kipowersSlidableButton->TurnOffOption(option);
            continue;
        }
        kipowersSlidableButton->SetupOption(option, KiPowers::KiPowersManager::instance->GetActiveSpriteName(id));
        kipowersSlidableButton->TurnOnOption(option);
    }
}

// An empty list counts as all empty, since all_of is true when there is nothing to test.
bool UIHudWindow::IsAllEquipedKiPowersSlotsEmpty(std::span<const KiPowers::KiPowerId> ids) {
    return std::ranges::all_of(ids, [](KiPowers::KiPowerId id) { return id == KiPowers::KiPowerId::None; });
}

void UIHudWindow::ActiveKiPowers(bool active) const {
    kiPowersContainer->SetActive(active);
}

void UIHudWindow::OnKipowerOptionConfirmed(int index) {
    if (OnOutsideKipowerOptionConfirmed) OnOutsideKipowerOptionConfirmed(index);
}

void UIHudWindow::OnReadyItemOptionConfirmed(int index) {
    if (OnOutsideReadyItemReadyItemOptionConfirmed) {
        OnOutsideReadyItemReadyItemOptionConfirmed(READY_ITEM_SLOT_TOKEN, index + firstReadyItemSlot);
    }
}

void UIHudWindow::OnReadyItemsCooldownOver() {
    if (OnReadyItemCooldownEnd) OnReadyItemCooldownEnd();
}

}  // namespace Ui
