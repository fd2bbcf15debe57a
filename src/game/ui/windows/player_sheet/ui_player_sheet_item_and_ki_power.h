#pragma once

#include "engine/ui/drag_item.h"
#include "game/characters/ki_powers/ki_power_id.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_window.h"

class Item;
class Label;
class ProgressBar;
class ScrollDrag;
class Sprite;

namespace KiPowers {
class KiPowerBase;
}  // namespace KiPowers

namespace Ui {

/// A cell of the sheet that holds an item or a Ki power. Held still for a moment it is picked up, follows the finger
/// exactly and freezes the lists under it; let go over another cell, it tells the sheet where it went, and goes back.
/// A quick swipe over it scrolls the lists instead.
class UIPlayerSheetItemAndKiPower : public DragItem {
public:
    using SlotType = UIPlayerSheetWindow::PlayerSheetSlotTypeEnum;

    static void Describe(Type<UIPlayerSheetItemAndKiPower>& type);

    /// At the end of the frame; none empties the cell.
    void UpdateSlotItem(Ref<Item> item);
    /// At the end of the frame; none empties the cell. An inactive power shows and is not picked up.
    void UpdateSlotKiPower(Ref<KiPowers::KiPowerBase> kiPower, bool isActive, int kiPowerLevel);
    void OnTap();
    /// Puts it back at once, as if let go over nothing.
    void EndDrag();

    SlotType type = SlotType::B;
    int slot = 0;  // within its kind
    bool hasCustomScrollView = false;
    Ref<ScrollDrag> dragMainScrollview;
    Ref<ScrollDrag> dragCustomScrollview;
    Ref<UIPlayerSheetWindow> window;
    Ref<Sprite> sprite;
    Ref<Sprite> frameSprite;
    KiPowers::KiPowerId kiPowerID = KiPowers::KiPowerId::None;  // none for an item cell
    bool showKiPowerLevel = false;
    std::vector<Ref<Sprite>> kiPowerLevelActiveSprites;
    std::vector<Ref<Sprite>> kiPowerLevelBorderSprites;
    Ref<Label> quantityLabel;
    Ref<SceneObject> brokenSprite;
    Ref<ProgressBar> durabilityBar;
    Ref<Sprite> durabilityBarForeground;
    Ref<Sprite> equipmentSlotSprite;  // the silhouette of an empty equipment cell
    // The cell under the last release.
    Ref<UIPlayerSheetItemAndKiPower> surfaceScript;
    SlotType surfaceType = SlotType::B;
    int surfaceSlot = 0;

protected:
    void OnPress(bool pressed) override;
    void OnFrame() override;
    void OnDragDropStart() override;
    void OnDragDropMove(Vec2 delta) override;
    void OnDragDropRelease(Ref<SceneObject> surface) override;

private:
    bool IsAnyListMoving() const;
    void EnableScrollDrags(bool enable) const;
    void ShowPips(int shown, int filled) const;
    Routine FillWithItem(Ref<Item> item);
    Routine FillWithKiPower(Ref<KiPowers::KiPowerBase> kiPower, bool isActive, int kiPowerLevel);
};

}  // namespace Ui
