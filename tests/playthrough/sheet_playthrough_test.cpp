#include "engine/ui/label.h"
#include "engine/ui/touch_box.h"
#include "game/characters/player_component.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/player_sheet_manager.h"
#include "game/level_objects/pickups/dumb_collectable_item_component.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_window.h"
#include "game/ui/windows/ui_3d_item_icon.h"
#include "playthrough/playthrough.h"

namespace {

/// The hero's sheet, opened from his bust on a new game and handled by the finger: his gear, what he leaves on the
/// ground and picks up again, and his ready Ki powers.
class SheetPlaythrough : public Playthrough {
protected:
    static const Ui::UIPlayerSheetWindow& Window() { return *PlayerSheetManager::instance->uiPlayerSheetWindow; }
    static bool IsOpen() { return PlayerSheetManager::instance->IsPlayerSheetOpen(); }
    static std::string Worn(int slot) {
        const Ref<Item> item = PlayerComponent::instance->GetComponent<EquipmentManager>()->GetItemAt(slot);
        return item ? item->itemData->id : std::string();
    }
    static Ref<Item> Carried(std::string_view id) {
        return PlayerComponent::instance->GetComponent<EquipmentManager>()->TryGetItemById(id);
    }
};

TEST_F(SheetPlaythrough, HeTakesUpTheNaginataLeavesACordOnTheGroundFetchesItAndReadiesAPower) {
    Launch("--scene Level_002");
    WaitForScene("Level_002");
    Wait(1.5s);

    Tap("TopLeft/Bust");
    WaitForText("Renzo", 2s);
    EXPECT_EQ(Time::Scale(), 0);
    const std::string swordDamage = Window().damageLabel->text;
    Screenshot("his figures");

    // Held in the pack and carried to his hand, the naginata is his weapon; the katana goes where it lay.
    Tap("Tabs/Gear");
    Carry("Pack/View/Rows/Slot0", "InHand/Slot0");
    EXPECT_EQ(Worn(0), "W_Naginata");
    EXPECT_EQ(PlayerComponent::instance->GetComponent<Backpack>()->slots[0]->itemData->id, "W_Katana");
    EXPECT_NE(Window().damageLabel->text, swordDamage);
    Screenshot("the naginata in hand");

    // The cord let go of over the drop box lies at his feet once the sheet is shut, and its icon fetches it.
    Carry("Pack/View/Rows/Slot3", "Frame/Drop");
    EXPECT_FALSE(Carried("J_Red_Cord"));
    Tap("Frame/Close");
    WaitUntil("the game runs again", [] { return Time::Scale() == 1; }, 1s);
    Wait(1s);
    const std::vector<Ref<DumbCollectableItemComponent>> lying = Scenes::FindAll<DumbCollectableItemComponent>();
    ASSERT_EQ(lying.size(), 1u);
    Screenshot("the cord on the ground");
    input->Tap(lying.front()->UiItemIcon()->GetComponentInChildren<TouchBox>()->ScreenRect().Center());
    WaitUntil("he picks the cord up", [] { return static_cast<bool>(Carried("J_Red_Cord")); }, 10s);

    // A ready power dragged from the list onto another ready slot changes places with what was there.
    Tap("TopLeft/Bust");
    WaitForText("Renzo", 2s);
    Tap("Tabs/Ki");
    Carry("Ki/List/View/Rows/TigerSlice", "Ki/Ready/Slot3");
    EXPECT_EQ(PlayerSheetManager::instance->equipedKiPowerIds[3], KiPowers::KiPowerId::TigerSlice);
    EXPECT_EQ(PlayerSheetManager::instance->equipedKiPowerIds[0], KiPowers::KiPowerId::None);
    Screenshot("the tiger's slice readied last");
    input->Press(Key::Escape);
    WaitUntil("the sheet shuts", [] { return !IsOpen(); }, 1s);
}

}  // namespace
