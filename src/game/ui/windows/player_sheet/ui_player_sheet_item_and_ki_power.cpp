/*
 * Shows one item or Ki power in a cell and turns touches on it into taps or a drag. OnPress
 * decides whether a touch may become a drag, OnFrame starts it once the hold has lasted, and the
 * OnDragDrop methods move the cell and report the target to the window. The scroll drags are
 * switched off when the drag starts and on again at its release, so the two must stay paired.
 * Filling runs in routines that wait for the end of the frame, and what they store in
 * `interactable` and `kiPowerID` decides what a later tap does.
 */
#include "game/ui/windows/player_sheet/ui_player_sheet_item_and_ki_power.h"

#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "game/characters/ki_powers/ki_power_base.h"
#include "game/items/item.h"
#include "game/items/player_sheet_manager.h"
#include "game/ui/framework/ui_switches.h"
#include "game/ui/windows/item_icon.h"

namespace Ui {

namespace {

// The frame sprite of a cell without an item.
constexpr std::string_view NO_ITEM_FRAME = "GUI_Frame_Default";

}  // namespace

void UIPlayerSheetItemAndKiPower::Describe(Type<UIPlayerSheetItemAndKiPower>& type) {
    type.Base<DragItem>();
    type.Field("type", &UIPlayerSheetItemAndKiPower::type);
    type.Field("slot", &UIPlayerSheetItemAndKiPower::slot);
    type.Field("hasCustomScrollView", &UIPlayerSheetItemAndKiPower::hasCustomScrollView);
    type.Field("dragMainScrollview", &UIPlayerSheetItemAndKiPower::dragMainScrollview);
    type.Field("dragCustomScrollview", &UIPlayerSheetItemAndKiPower::dragCustomScrollview);
    // `window` and `sprite` are dereferenced in the methods below with hardly a null test, so they
    // have to stay required; the frame, the bar and the scroll drags are tested before use.
    type.Field("window", &UIPlayerSheetItemAndKiPower::window).Required();
    type.Field("sprite", &UIPlayerSheetItemAndKiPower::sprite).Required();
    type.Field("frameSprite", &UIPlayerSheetItemAndKiPower::frameSprite);
    type.Field("kiPowerID", &UIPlayerSheetItemAndKiPower::kiPowerID);
    type.Field("showKiPowerLevel", &UIPlayerSheetItemAndKiPower::showKiPowerLevel);
    type.Field("kiPowerLevelActiveSprites", &UIPlayerSheetItemAndKiPower::kiPowerLevelActiveSprites);
    type.Field("kiPowerLevelBorderSprites", &UIPlayerSheetItemAndKiPower::kiPowerLevelBorderSprites);
    type.Field("quantityLabel", &UIPlayerSheetItemAndKiPower::quantityLabel);
    type.Field("brokenSprite", &UIPlayerSheetItemAndKiPower::brokenSprite);
    type.Field("durabilityBar", &UIPlayerSheetItemAndKiPower::durabilityBar);
    type.Field("durabilityBarForeground", &UIPlayerSheetItemAndKiPower::durabilityBarForeground);
    type.Field("equipmentSlotSprite", &UIPlayerSheetItemAndKiPower::equipmentSlotSprite);
    type.Operation("OnTap", &UIPlayerSheetItemAndKiPower::OnTap);
}

// Picking up and putting down.

bool UIPlayerSheetItemAndKiPower::IsAnyListMoving() const {
    if (window->IsMovingMainScrollView()) return true;
    // Without a list of its own the cell depends on the main one alone; otherwise its type tells
    // which further list to ask about.
    if (!hasCustomScrollView) return false;
    switch (type) {
        case SlotType::K: return window->IsMovingKiPowersScrollView();
        case SlotType::B: return window->IsMovingInventoryScrollView();
        case SlotType::Q: return window->IsMovingQuestScrollView();
        default: return false;
    }
}

void UIPlayerSheetItemAndKiPower::OnPress(bool pressed) {
    // Passing this on would let a second touch disturb the drag under way, and the code below
    // could clear the pointer it is using.
    if (IsDragging()) return;  // another finger
    DragItem::OnPress(pressed);
    const bool isOnThisCell = pointer && pointer->hovered == &GetObject();
    // Forgetting the pointer here keeps OnFrame from starting a drag. It happens on letting go,
    // when the touch is not on this very object, and when a list is still moving, where the touch
    // is more likely meant for the list.
    if (!pressed || !isOnThisCell || IsAnyListMoving()) {
        pointer = nullptr;
        isPressed = false;
    }
}

void UIPlayerSheetItemAndKiPower::OnFrame() {
    if (restriction != Restriction::PressAndHold) return;
    // Each of these must hold before the hold time counts as served; the start time has to be
    // strictly in the past.
    if (!isPressed || IsDragging() || !pointer || !(dragStartTime < Time::Real())) return;
    // Held long enough: it goes up once the finger is back over it and the lists are still.
    if (pointer->hovered != &GetObject() || pointer->captor || IsAnyListMoving()) return;
    // The lists are frozen only once the drag has begun, so until then the same touch can still
    // scroll them.
    StartDragging();
    EnableScrollDrags(false);
}

void UIPlayerSheetItemAndKiPower::EnableScrollDrags(bool enable) const {
    if (dragMainScrollview) dragMainScrollview->SetEnabled(enable);
    if (hasCustomScrollView && dragCustomScrollview) dragCustomScrollview->SetEnabled(enable);
}

void UIPlayerSheetItemAndKiPower::OnDragDropStart() {
    // The empty cell shows under the item that leaves it.
    Ui::SetActive(equipmentSlotSprite, true);
    // The window knows the dragged cell from here until the release hands it an empty reference.
    window->SetDraggedSlot(this);
}

void UIPlayerSheetItemAndKiPower::OnDragDropMove(Vec2 /*delta*/) {
    const Ref<Pointer> finger = Pointer::Current();
    const Ref<SceneObject> parent = GetObject().Parent();
    if (!finger || !parent) return;
    Transform& transform = GetTransform();
    // The place is taken from the finger itself rather than by adding up deltas, so no error
    // builds up. It is measured in the parent's space because a local position is set, and z is
    // kept: a finger at (120, 40) with z at -1 gives (120, 40, -1).
    const Vec2 place = finger->PositionIn(parent->GetTransform());
    transform.SetLocalPosition({place, transform.LocalPosition().z});
}

void UIPlayerSheetItemAndKiPower::OnDragDropRelease(Ref<SceneObject> surface) {
    // Comes before anything else, so the lists scroll again wherever the item was let go.
    EnableScrollDrags(true);
    // The surface may be a picture or label inside a cell, so the search goes up through its
    // parents.
    const Ref<UIPlayerSheetItemAndKiPower> cell =
        surface ? surface->GetComponentInParents<UIPlayerSheetItemAndKiPower>() : nullptr;
    // Letting go over its own cell is no move, and the window hears nothing of it.
    if (cell && cell != this) {
        surfaceScript = cell;
        surfaceType = cell->type;
        surfaceSlot = cell->slot;
        // Only types and slots are passed. This cell does not change its contents or the other's;
        // new contents arrive through the Update methods.
        window->KiPowerOurItemMove(type, slot, surfaceType, surfaceSlot);
    }
    DragItem::OnDragDropRelease(surface);
    if (window) window->SetDraggedSlot({});
}

void UIPlayerSheetItemAndKiPower::EndDrag() {
    // With no drag under way, the switching below would only disturb the cell.
    if (!IsDragging()) return;
    // Switching it off lets go of it, as if the finger had left nowhere.
    SetEnabled(false);
    SetEnabled(true);
}

void UIPlayerSheetItemAndKiPower::OnTap() {
    const bool isKiPowerCell = type == SlotType::R || type == SlotType::K;
    if (isKiPowerCell) {
        // A power is tested by its id and not by `interactable`, so an inactive one, which cannot
        // be dragged, still answers a tap.
        if (kiPowerID != KiPowers::KiPowerId::None) window->onTapKiPower(type, slot);
    } else if (type != SlotType::D && interactable) {
        window->onTapItem(type, slot);
    }
}

// Filling.

void UIPlayerSheetItemAndKiPower::UpdateSlotItem(Ref<Item> item) {
    StartRoutine(FillWithItem(item));
}

Routine UIPlayerSheetItemAndKiPower::FillWithItem(Ref<Item> item) {
    // The item is read after the wait, so changes made to it later in the same frame still show.
    co_await EndOfFrame();
    if (item) {
        Ui::SetActive(equipmentSlotSprite, false);
        interactable = true;
        const ItemData& data = *item->itemData;
        ItemIcon::Show(*sprite, &data);
        Ui::SetActive(frameSprite, true);
        if (frameSprite) frameSprite->spriteName = PlayerSheetManager::GetItemQualityFrameSpriteName(data.quality);
        // The number is written either way, but a thing that does not stack keeps it hidden.
        Ui::SetActive(quantityLabel, data.stackable);
        if (quantityLabel) quantityLabel->text = std::to_string(data.quantity);
        // Not every item wears out. Without this data both the broken mark and the bar are hidden,
        // which also clears what an earlier item left showing.
        const Ref<AttritionData> wear = item->attritionData;
        Ui::SetActive(brokenSprite, wear && wear->isBroken);
        Ui::SetActive(durabilityBar, static_cast<bool>(wear));
        if (wear) {
            const float ratio = wear->GetCurrentDurability() / wear->durability;
            if (durabilityBar) durabilityBar->SetValue(ratio);
            if (durabilityBarForeground) {
                // `breakPoint` is compared with the ratio, not with durability points. A ratio of
                // exactly the break point, such as 0.25 against 0.25, takes the colour for above
                // it.
                durabilityBarForeground->color = ratio < wear->breakPoint
                                                     ? PlayerSheetManager::DURABILITY_BELOW_BREAK_POINT_COLOR
                                                     : PlayerSheetManager::DURABILITY_ABOVE_BREAK_POINT_COLOR;
            }
        }
    } else {
        ItemIcon::Show(*sprite, nullptr);
        if (frameSprite) frameSprite->spriteName = NO_ITEM_FRAME;
        // Makes OnTap ignore the empty cell.
        interactable = false;
        Ui::SetActive(durabilityBar, false);
        Ui::SetActive(brokenSprite, false);
        Ui::SetActive(quantityLabel, false);
        Ui::SetActive(equipmentSlotSprite, true);
    }
}

void UIPlayerSheetItemAndKiPower::UpdateSlotKiPower(Ref<KiPowers::KiPowerBase> kiPower, bool isActive,
                                                    int kiPowerLevel) {
    StartRoutine(FillWithKiPower(kiPower, isActive, kiPowerLevel));
}

void UIPlayerSheetItemAndKiPower::ShowPips(int shown, int filled) const {
    // Both lists fill from the front. With five borders, five shown and a level of 3, all five
    // borders show and the first three are filled; a level above the number of sprites just fills
    // them all.
    for (int i = 0; i < Count(kiPowerLevelBorderSprites); ++i) Ui::SetActive(kiPowerLevelBorderSprites[i], i < shown);
    for (int i = 0; i < Count(kiPowerLevelActiveSprites); ++i) Ui::SetActive(kiPowerLevelActiveSprites[i], i < filled);
}

Routine UIPlayerSheetItemAndKiPower::FillWithKiPower(Ref<KiPowers::KiPowerBase> kiPower, bool isActive,
                                                     int kiPowerLevel) {
    co_await EndOfFrame();
    Ui::SetActive(frameSprite, false);
    if (kiPower) {
        kiPowerID = kiPower->Id();
        interactable = isActive;
        sprite->spriteName = isActive ? kiPower->GetActiveSpriteName() : kiPower->GetInactiveSpriteName();
        // The borders show the highest level there is room for, so all of them appear whatever the
        // power's level. With levels switched off both counts are 0, which hides every pip.
        const int pips = showKiPowerLevel ? Count(kiPowerLevelBorderSprites) : 0;
        ShowPips(pips, showKiPowerLevel ? kiPowerLevel : 0);
    } else {
        sprite->spriteName = ItemIcon::NO_ITEM_SPRITE;
        interactable = false;
        // Clearing the id is what stops taps on an emptied power cell, since OnTap does not look
        // at `interactable` there.
        kiPowerID = KiPowers::KiPowerId::None;
        ShowPips(0, 0);
    }
}

}  // namespace Ui
