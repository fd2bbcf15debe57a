/*
 * Shows two lists of items side by side and turns a hold, drag and drop of a cell into an event
 * that carries the cell's index. The controller hands over two desks; the window grows its pools
 * of cells to match, and each cell redraws itself at the end of the frame. During a drag the cell
 * reports to its window, which shows the drop area for the source list, hides it on release and
 * raises the event for the surface hit. No item changes place here: the lists change only when the
 * controller sends new desks. The two scrolling flags, set by the scroll views, keep a scroll from
 * becoming a drag.
 */
#include "game/ui/windows/storage/ui_player_storage_window.h"

#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_root.h"
#include "game/items/item.h"
#include "game/items/player_sheet_manager.h"
#include "game/ui/windows/item_icon.h"

namespace Ui {

namespace {

// These overloads let a cell leave out any of its decorations: a null reference is skipped. For a
// label or bar, the whole object that owns it is switched.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const Ref<Label>& label, bool shown) {
    if (label) label->GetObject().SetActive(shown);
}

void SetShown(const Ref<ProgressBar>& bar, bool shown) {
    if (bar) bar->GetObject().SetActive(shown);
}

}  // namespace

// The cell.

void UIPlayerStorageDragAndDropItem::Describe(Type<UIPlayerStorageDragAndDropItem>& type) {
    type.Base<DragItem>();
    type.Field("type", &UIPlayerStorageDragAndDropItem::type);
    type.Field("sprite", &UIPlayerStorageDragAndDropItem::sprite);
    type.Field("frameSprite", &UIPlayerStorageDragAndDropItem::frameSprite);
    type.Field("backgroundSprite", &UIPlayerStorageDragAndDropItem::backgroundSprite);
    type.Field("quantityLabel", &UIPlayerStorageDragAndDropItem::quantityLabel);
    type.Field("brokenSprite", &UIPlayerStorageDragAndDropItem::brokenSprite);
    type.Field("durabilityBar", &UIPlayerStorageDragAndDropItem::durabilityBar);
    type.Field("parentObject", &UIPlayerStorageDragAndDropItem::parentObject);
}

void UIPlayerStorageDragAndDropItem::OnCreate() {
    // ShowDesk uses parentObject without a check, so it must never stay null.
    if (!parentObject) parentObject = GetObject();
    // Stays null on a cell without this component; the window tests for that before it sets the
    // scroll view.
    dragScrollView = GetComponent<ScrollDrag>();
}

bool UIPlayerStorageDragAndDropItem::IsListMoving() const {
    // A cell with no window counts as not scrolling, so this test alone does not stop it from
    // being picked up.
    if (!window) return false;
    switch (type) {
        case PlayerStorageSlotTypeEnum::Interactor: return window->IsMovingInteractorScrollView();
        case PlayerStorageSlotTypeEnum::Storage: return window->IsMovingStorageScrollView();
        default: return false;
    }
}

bool UIPlayerStorageDragAndDropItem::IsUnderPointer() const {
    // Compares object identity, so hovering over a child or parent of the cell does not count.
    return pointer && pointer->hovered == &GetObject();
}

void UIPlayerStorageDragAndDropItem::OnPress(bool pressed) {
    DragItem::OnPress(pressed);
    // The base handles the press first, then it is withdrawn if the pointer is elsewhere or the
    // list is moving. Clearing isPressed is what stops OnFrame from starting a drag later. A drag
    // already under way is left alone.
    if (isPressed && !IsDragging() && (!IsUnderPointer() || IsListMoving())) {
        isPressed = false;
        pointer = nullptr;
    }
}

void UIPlayerStorageDragAndDropItem::OnFrame() {
    // The hold is timed by polling: dragStartTime is compared with real time on each frame, and
    // the drag begins only once that moment has passed. With dragStartTime at 12.5, a frame at
    // exactly 12.5 still waits.
    if (!isPressed || IsDragging() || !(dragStartTime < Time::Real())) return;
    // Checked again here because the list may have begun to move since the press. The press is
    // kept, so a later frame can still start the drag.
    if (!IsUnderPointer() || IsListMoving()) return;
    StartDragging();
    // The list must not scroll along with the dragged cell. OnDragDropRelease switches it back on,
    // so the two calls have to stay paired.
    if (dragCustomScrollview) dragCustomScrollview->SetEnabled(false);
}

void UIPlayerStorageDragAndDropItem::OnDragDropStart() {
    if (window) window->OnStartDragItem(slotIndex, type);
    DragItem::OnDragDropStart();
}

void UIPlayerStorageDragAndDropItem::OnDragDropMove(Vec2 delta) {
    if (!pointer) {
        DragItem::OnDragDropMove(delta);
        return;
    }
    // The cell is placed at the pointer itself and delta is ignored, so small errors can't add up
    // over a long drag. Without a pointer the base moves it by delta.
    const Vec3 point = UiRoot::ScreenToWorld(pointer->position);
    GetTransform().SetPosition({point.x, point.y, 0});
}

void UIPlayerStorageDragAndDropItem::OnDragDropRelease(Ref<SceneObject> surface) {
    if (dragCustomScrollview) dragCustomScrollview->SetEnabled(true);
    if (window) window->OnDragReleaseItem(type);
    // The surface was settled before this call, so hiding the drop area just above does not change
    // the target. A drop on nothing, or on an object without a cell, gives null here and asks for
    // no move.
    surfaceScript = surface ? surface->GetComponent<UIPlayerStorageDragAndDropItem>() : nullptr;
    if (surfaceScript && window) window->OnItemMove(type, slotIndex, surfaceScript->type);
    DragItem::OnDragDropRelease(surface);
}

void UIPlayerStorageDragAndDropItem::UpdateSlot(Ref<Item> item) {
    StartRoutine(Refresh(item));
}

// The item is taken by value because the routine resumes after the caller has returned. Its data
// is read only then, so changes made to it earlier in the same frame are shown too.
Routine UIPlayerStorageDragAndDropItem::Refresh(Ref<Item> item) {
    co_await EndOfFrame();
    if (!item) {
        if (sprite) ItemIcon::Show(*sprite, nullptr);
        interactable = false;
        SetShown(durabilityBar, false);
        SetShown(brokenSprite, false);
        SetShown(quantityLabel, false);
        co_return;
    }
    // Undoes the false set for an empty cell, since cells are reused for different items.
    interactable = true;
    const ItemData& data = *item->itemData;
    const Ref<AttritionData> attrition = item->attritionData;
    if (sprite) ItemIcon::Show(*sprite, &data);
    if (frameSprite) frameSprite->spriteName = PlayerSheetManager::GetItemQualityFrameSpriteName(data.quality);
    // The label is shown for stackable items only, yet its text is written either way.
    SetShown(quantityLabel, data.stackable);
    if (quantityLabel) quantityLabel->text = std::to_string(data.quantity);
    SetShown(brokenSprite, attrition && attrition->isBroken);
    // An item without attrition data gets neither the bar nor the broken mark.
    SetShown(durabilityBar, static_cast<bool>(attrition));
    // The bar takes the current durability divided by the item's durability, not the points
    // themselves.
    if (attrition && durabilityBar) durabilityBar->SetValue(attrition->GetCurrentDurability() / attrition->durability);
}

// The window.

void UIPlayerStorageWindow::Describe(Type<UIPlayerStorageWindow>& type) {
    type.Base<UIBaseWindow>();
    // As in the cells, what is marked Required is used unchecked, and the scroll views may be
    // absent.
    type.Field("itemSlotTemplate", &UIPlayerStorageWindow::itemSlotTemplate).Required();
    type.Field("playerLevelLabel", &UIPlayerStorageWindow::playerLevelLabel).Required();
    type.Field("interactorScrollView", &UIPlayerStorageWindow::interactorScrollView);
    type.Field("interactorDragScrollView", &UIPlayerStorageWindow::interactorDragScrollView);
    type.Field("interactorItemsGrid", &UIPlayerStorageWindow::interactorItemsGrid).Required();
    type.Field("storageScrollView", &UIPlayerStorageWindow::storageScrollView);
    type.Field("storageDragScrollView", &UIPlayerStorageWindow::storageDragScrollView);
    type.Field("storageItemsGrid", &UIPlayerStorageWindow::storageItemsGrid).Required();
    type.Field("carryArea", &UIPlayerStorageWindow::carryArea).Required();
    type.Field("storeArea", &UIPlayerStorageWindow::storeArea).Required();
    type.Operation("OnCloseButtonClick", &UIPlayerStorageWindow::OnCloseButtonClick);
    type.Operation("ShowStoreArea", &UIPlayerStorageWindow::ShowStoreArea);
    type.Operation("ShowCarryArea", &UIPlayerStorageWindow::ShowCarryArea);
}

void UIPlayerStorageWindow::OnCreate() {
    interactorItemSlots.clear();
    storageItemSlots.clear();
}

void UIPlayerStorageWindow::OnStart() {
    // A list without a scroll view never sets its flag, so its cells always count as resting.
    if (interactorScrollView) {
        interactorScrollView->OnDragStarted.Add(this, &UIPlayerStorageWindow::OnInteractorScrollViewDragStart);
        interactorScrollView->OnDragFinished.Add(this, &UIPlayerStorageWindow::OnInteractorScrollViewDragFinish);
    }
    if (storageScrollView) {
        storageScrollView->OnDragStarted.Add(this, &UIPlayerStorageWindow::OnStorageScrollViewDragStart);
        storageScrollView->OnDragFinished.Add(this, &UIPlayerStorageWindow::OnStorageScrollViewDragFinish);
    }
}

void UIPlayerStorageWindow::UpdatePlayerLevel(int level) {
    playerLevelLabel->text = std::to_string(level);
}

void UIPlayerStorageWindow::UpdateItemDesks(const std::vector<Ref<Item>>& interactorItemsDesk,
                                            const std::vector<Ref<Item>>& storageItemsDesk) {
    // The pools must grow first: ShowDesk walks the cells, not the desk, and would silently pass
    // over entries that have no cell.
    FixUiItemsSlotsCapacities(Count(interactorItemsDesk), Count(storageItemsDesk));
    ShowDesk(interactorItemSlots, interactorItemsDesk);
    ShowDesk(storageItemSlots, storageItemsDesk);
}

void UIPlayerStorageWindow::ShowDesk(const std::vector<Ref<UIPlayerStorageDragAndDropItem>>& slots,
                                     const std::vector<Ref<Item>>& desk) {
    for (int slot = 0; slot < Count(slots); ++slot) {
        // Pools never shrink. If a list had 5 cells and the new desk has 2 entries, cells 0 and 1
        // are refreshed and 2 to 4 are hidden, ready for a longer desk. A null entry still uses
        // its cell, which is drawn empty.
        const bool isUsed = slot < Count(desk);
        slots[slot]->parentObject->SetActive(isUsed);
        if (isUsed) slots[slot]->UpdateSlot(desk[slot]);
    }
}

void UIPlayerStorageWindow::FixUiItemsSlotsCapacities(int interactorCount, int storageCount) {
    // Ends because each call appends exactly one cell to the list being counted.
    while (Count(interactorItemSlots) < interactorCount) {
        InstantiateAndInsertUiItemSlot(PlayerStorageSlotTypeEnum::Interactor);
    }
    while (Count(storageItemSlots) < storageCount) {
        InstantiateAndInsertUiItemSlot(PlayerStorageSlotTypeEnum::Storage);
    }
}

std::vector<Ref<UIPlayerStorageDragAndDropItem>>& UIPlayerStorageWindow::SlotsOf(PlayerStorageSlotTypeEnum type) {
    // Any type but Interactor yields the storage list, so callers must rule out the drop area
    // types first.
    return type == PlayerStorageSlotTypeEnum::Interactor ? interactorItemSlots : storageItemSlots;
}

void UIPlayerStorageWindow::InstantiateAndInsertUiItemSlot(PlayerStorageSlotTypeEnum type) {
    if (type != PlayerStorageSlotTypeEnum::Interactor && type != PlayerStorageSlotTypeEnum::Storage) return;
    const bool isInteractor = type == PlayerStorageSlotTypeEnum::Interactor;
    const Ref<Grid> grid = isInteractor ? interactorItemsGrid : storageItemsGrid;
    std::vector<Ref<UIPlayerStorageDragAndDropItem>>& slots = SlotsOf(type);

    const Ref<SceneObject> object = Instantiate(*itemSlotTemplate, grid->GetObject());
    object->SetActive(true);
    // The template must hold a cell, as the result is used unchecked; the search also covers
    // inactive children.
    const Ref<UIPlayerStorageDragAndDropItem> cell =
        object->GetComponentInChildren<UIPlayerStorageDragAndDropItem>(Search::IncludeInactive);
    // Taken before the push, so it equals the cell's place in the list: with 3 cells present, the
    // new one gets 3. ShowDesk pairs cells and desk entries by this place, which is why the index
    // can be sent out as a desk index.
    cell->slotIndex = Count(slots);
    cell->type = type;
    cell->window = this;
    cell->dragCustomScrollview = isInteractor ? interactorDragScrollView : storageDragScrollView;
    if (cell->dragScrollView)
        cell->dragScrollView->scrollView = isInteractor ? interactorScrollView : storageScrollView;
    slots.push_back(cell);
    grid->AddChild(*object);
    object->GetTransform().SetLocalScale(Vec3(1));
}

void UIPlayerStorageWindow::OnStartDragItem(int slot, PlayerStorageSlotTypeEnum type) {
    // The type is that of the list the item comes from, so the area shown is the one for the other
    // side. OnDragReleaseItem tests the same type to hide the same area.
    if (type == PlayerStorageSlotTypeEnum::Interactor) {
        ShowStoreArea(slot);
    } else if (type == PlayerStorageSlotTypeEnum::Storage) {
        ShowCarryArea(slot);
    }
}

void UIPlayerStorageWindow::OnDragReleaseItem(PlayerStorageSlotTypeEnum type) {
    if (type == PlayerStorageSlotTypeEnum::Interactor) {
        storeArea->SetActive(false);
    } else if (type == PlayerStorageSlotTypeEnum::Storage) {
        carryArea->SetActive(false);
    }
}

void UIPlayerStorageWindow::OnItemMove(PlayerStorageSlotTypeEnum /*itemType*/, int itemSlot,
                                       PlayerStorageSlotTypeEnum surfaceType) {
    // The surface's type alone picks the event. A release over a cell of either list matches
    // neither branch, so nothing is raised and items can't be reordered by dragging.
    if (surfaceType == PlayerStorageSlotTypeEnum::Store) {
        OnDropItemOnStoreArea(itemSlot);
    } else if (surfaceType == PlayerStorageSlotTypeEnum::Carry) {
        OnDropItemOnCarryArea(itemSlot);
    }
}

void UIPlayerStorageWindow::OnCloseButtonClick() {
    // Clicks are dropped while interaction is disabled; otherwise closing is left to whoever
    // listens.
    if (InteractionEnabled()) OnOutsideCloseButtonClicked();
}

void UIPlayerStorageWindow::ShowStoreArea(int /*slot*/) {
    // The slot is not used: the area looks the same for whichever item is dragged.
    storeArea->SetActive(true);
}

void UIPlayerStorageWindow::ShowCarryArea(int /*slot*/) {
    carryArea->SetActive(true);
}

}  // namespace Ui
