#pragma once

#include "engine/ui/drag_item.h"
#include "game/ui/framework/ui_base_window.h"

class Grid;
class Item;
class Label;
class ProgressBar;
class ScrollDrag;
class ScrollView;
class Sprite;

namespace Ui {

/// What a cell of the storage window stands for: an item of one of its two lists, or one of its two drop areas.
enum class PlayerStorageSlotTypeEnum { Interactor, Storage, Store, Carry };

class UIPlayerStorageWindow;

/// A cell of the storage window. An item in it is picked up by holding a finger still on it, unless its list is
/// being scrolled, and is put down on one of the window's drop areas. An empty cell cannot be picked up. The drop
/// areas carry one too, which only tells their kind.
class UIPlayerStorageDragAndDropItem : public DragItem {
public:
    static void Describe(Type<UIPlayerStorageDragAndDropItem>& type);

    /// At the end of the frame. Without an item the cell shows itself empty.
    void UpdateSlot(Ref<Item> item);

    PlayerStorageSlotTypeEnum type = PlayerStorageSlotTypeEnum::Interactor;
    int slotIndex = 0;
    Ref<UIPlayerStorageWindow> window;
    Ref<Sprite> sprite;            // the item's icon
    Ref<Sprite> frameSprite;       // its quality
    Ref<Sprite> backgroundSprite;  // not written
    Ref<Label> quantityLabel;
    Ref<SceneObject> brokenSprite;
    Ref<ProgressBar> durabilityBar;
    Ref<SceneObject> parentObject;                      // what the window shows and hides; its own object unless set
    Ref<ScrollDrag> dragCustomScrollview;               // its list's, set by the window
    Ref<ScrollDrag> dragScrollView;                     // its own, which the window points at its list's scroll view
    Ref<UIPlayerStorageDragAndDropItem> surfaceScript;  // the cell under the last release

protected:
    void OnPress(bool pressed) override;
    void OnFrame() override;
    void OnDragDropStart() override;
    void OnDragDropMove(Vec2 delta) override;
    void OnDragDropRelease(Ref<SceneObject> surface) override;

private:
    void OnCreate() override;
    /// Only holding still picks a cell up.
    void OnDragStart() override {}

    /// Whether the list that this cell belongs to is being scrolled. Cells of the drop areas belong to none.
    bool IsListMoving() const;
    bool IsUnderPointer() const;
    Routine Refresh(Ref<Item> item);
};

/// The storage chest's screen: what the hero carries beside what the chest keeps, each a list that grows as it must.
/// Holding a carried item picks it up and shows the store area, holding a stored one shows the carry area, and
/// dropping it there asks the controller to move it. It is a passive view, whose controller is the chest.
class UIPlayerStorageWindow : public UIBaseWindow {
public:
    using PlayerStorageSlotTypeEnum = ::Ui::PlayerStorageSlotTypeEnum;

    static void Describe(Type<UIPlayerStorageWindow>& type);

    // For the controller.
    void UpdatePlayerLevel(int level);
    /// Each list shows as many cells as its desk has entries, empty ones included. Cells are made as they are needed
    /// and hidden when they are not.
    void UpdateItemDesks(const std::vector<Ref<Item>>& interactorItemsDesk,
                         const std::vector<Ref<Item>>& storageItemsDesk);

    // For the cells.
    void OnStartDragItem(int slot, PlayerStorageSlotTypeEnum type);
    void OnDragReleaseItem(PlayerStorageSlotTypeEnum type);
    /// Only a carried item dropped on the store area, or a stored one on the carry area, asks for a move.
    void OnItemMove(PlayerStorageSlotTypeEnum itemType, int itemSlot, PlayerStorageSlotTypeEnum surfaceType);

    // The designer's.
    void OnCloseButtonClick();
    void ShowStoreArea(int slot);
    void ShowCarryArea(int slot);
    void OnInteractorScrollViewDragStart() { isMovingInteractorScrollView = true; }
    void OnInteractorScrollViewDragFinish() { isMovingInteractorScrollView = false; }
    void OnStorageScrollViewDragStart() { isMovingStorageScrollView = true; }
    void OnStorageScrollViewDragFinish() { isMovingStorageScrollView = false; }

    void FixUiItemsSlotsCapacities(int interactorCount, int storageCount);
    /// For the two lists only.
    void InstantiateAndInsertUiItemSlot(PlayerStorageSlotTypeEnum type);

    bool IsMovingInteractorScrollView() const { return isMovingInteractorScrollView; }
    bool IsMovingStorageScrollView() const { return isMovingStorageScrollView; }
    const std::vector<Ref<UIPlayerStorageDragAndDropItem>>& InteractorItemSlots() const { return interactorItemSlots; }
    const std::vector<Ref<UIPlayerStorageDragAndDropItem>>& StorageItemSlots() const { return storageItemSlots; }

    Event<> OnOutsideCloseButtonClicked;
    Event<int> OnDropItemOnCarryArea;  // the stored item's index in the chest's desk
    Event<int> OnDropItemOnStoreArea;  // the carried item's index in the hero's desk

    Ref<SceneObject> itemSlotTemplate;  // holds a cell somewhere
    Ref<Label> playerLevelLabel;
    Ref<ScrollView> interactorScrollView;
    Ref<ScrollDrag> interactorDragScrollView;
    Ref<Grid> interactorItemsGrid;
    Ref<ScrollView> storageScrollView;
    Ref<ScrollDrag> storageDragScrollView;
    Ref<Grid> storageItemsGrid;
    Ref<SceneObject> carryArea;  // with a cell of type Carry
    Ref<SceneObject> storeArea;  // with a cell of type Store

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<Ref<UIPlayerStorageDragAndDropItem>>& SlotsOf(PlayerStorageSlotTypeEnum type);
    static void ShowDesk(const std::vector<Ref<UIPlayerStorageDragAndDropItem>>& slots,
                         const std::vector<Ref<Item>>& desk);

    std::vector<Ref<UIPlayerStorageDragAndDropItem>> interactorItemSlots;
    std::vector<Ref<UIPlayerStorageDragAndDropItem>> storageItemSlots;
    bool isMovingInteractorScrollView = false;
    bool isMovingStorageScrollView = false;
};

}  // namespace Ui
