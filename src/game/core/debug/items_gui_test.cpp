/*
 * Shows a debug panel that lists the contents of the backpack and the equipment slots on the same
 * object, and lets a tester use an equipped item by its slot number. A key toggles the panel, and
 * while it is shown the listing is rebuilt from the live slots in each frame. The text fields keep
 * what was typed between frames, and the button reads them when pressed.
 */
#include "game/core/debug/items_gui_test.h"

#include "engine/debug_gui/debug_panel.h"
#include "engine/input/input.h"
#include "game/core/utils/convert_utils.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/item_records.h"

namespace {

constexpr std::string_view BACKPACK_HEADING =
    "########################################################### BACKPACK "
    "########################################################### \n\n";
constexpr std::string_view EQUIPMENT_HEADING =
    "\n########################################################### EQUIPMENT "
    "########################################################### \n\n";
constexpr std::string_view SLOT_END = "]          ";

std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

void AddItem(std::string& text, const Ref<Item>& item) {
    // A slot without an item and an item without data look the same in the listing, and the return
    // keeps the code below from reading missing data.
    if (!item || !item->itemData) {
        text += "<null == Empty>";
        return;
    }
    const ItemData& data = *item->itemData;
    text += fmt::format("Id: {} | SlotType: {} | Equippable: {} | Stackable: {} | UseQuantity: {} | Quantity: {} | ",
                        data.id, EnumName(data.slotType), TrueOrFalse(data.equippable), TrueOrFalse(data.stackable),
                        TrueOrFalse(data.useQuantity), data.quantity);
    if (item->effectData) text += fmt::format("EffectId: {} | ", item->effectData->effectId);
    if (item->dependenceData) text += fmt::format("DependenceItemId: {} | ", item->dependenceData->dependenceItemId);
}

}  // namespace

void ItemsGuiTest::Describe(Type<ItemsGuiTest>& type) {
    type.Field("showGUI", &ItemsGuiTest::showGUI);
    type.Field("textSlotFrom", &ItemsGuiTest::textSlotFrom);
    type.Field("textSlotTo", &ItemsGuiTest::textSlotTo);
    type.Field("textTokenFrom", &ItemsGuiTest::textTokenFrom);
    type.Field("textTokenTo", &ItemsGuiTest::textTokenTo);
    type.Operation("Use", &ItemsGuiTest::Use);
}

// Either component may be absent. Its heading then stands over an empty section, and without
// equipment the Use button does nothing.
void ItemsGuiTest::OnCreate() {
    backpack = GetComponent<Backpack>();
    equipment = GetComponent<EquipmentManager>();
}

void ItemsGuiTest::OnFrame() {
    // Read before the early return below, or the key could not bring back a hidden panel.
    if (Input::KeyPressed(Key::I)) {
        showGUI = !showGUI;
        IsOpen = !IsOpen;
    }
    if (!showGUI) return;
    DebugPanel panel(fmt::format("ItemsGuiTest {}", GetObject().name), LISTING_POSITION);
    panel.TextArea(Listing(), LISTING_SIZE);
    panel.TextField("Slot from:", textSlotFrom);
    panel.TextField("Slot to:", textSlotTo);
    panel.TextField("Token from:", textTokenFrom);
    panel.TextField("Token to:", textTokenTo);
    panel.Button("Do");
    panel.SameLine();
    if (panel.Button("Use")) Use();
}

std::string ItemsGuiTest::Listing() const {
    std::string text(BACKPACK_HEADING);
    if (backpack) {
        for (int slot = 0; slot < Count(backpack->slots); ++slot) {
            // Slots are numbered from 0, so the first line of an empty backpack reads "[0]", some
            // spaces and the empty marker.
            text += fmt::format("[{}{}", slot, SLOT_END);
            AddItem(text, backpack->slots[slot]);
            text += '\n';
        }
    }
    text += EQUIPMENT_HEADING;
    if (equipment) {
        for (int slot = 0; slot < Count(equipment->slots); ++slot) {
            text += fmt::format("[{} => Accepts : ", slot);
            // The configuration may be shorter than the list of slots. A slot beyond its end is
            // still listed, with no accepted kinds.
            if (slot < Count(equipment->slotsConfig)) {
                for (const ItemData::SlotTypeEnum kind : equipment->slotsConfig[slot].holdTypes) {
                    text += fmt::format("{}...", EnumName(kind));
                }
            }
            text += SLOT_END;
            AddItem(text, equipment->slots[slot]);
            text += '\n';
        }
    }
    return text;
}

void ItemsGuiTest::Use() {
    // Only a capital E, exactly, selects the equipment; other text ends the call here.
    if (textTokenFrom != "E") return;
    const int slot = ConvertUtils::ToInt(textSlotFrom);
    // The number is typed by hand, so it is checked before it is used as an index: with four
    // slots, 0 to 3 pass. An empty slot is turned away as well.
    if (!equipment || slot < 0 || slot >= Count(equipment->slots) || !equipment->slots[slot]) return;
    equipment->slots[slot]->Use();
}
