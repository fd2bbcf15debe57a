/*
 * Drives the storage window with simulated mouse and finger input, then checks what its cells show
 * and what it asks for. SetUp opens the window, and the tests hand it two desks, one carried and
 * one kept in the chest, where a position in the desk is the slot number. Touches are aimed at
 * places read from the cells and the drop areas. The drop events move no item here: they append
 * words such as "store 1 " to one string, so a test can read which event fired, for which slot and
 * in what order.
 */
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_box.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/storage/ui_player_storage_window.h"
#include "support/world_test.h"

namespace {

using Ui::PlayerStorageSlotTypeEnum;
using Ui::UIPlayerStorageDragAndDropItem;
using Ui::UIPlayerStorageWindow;
using Desk = std::vector<Ref<Item>>;

/// The storage window alone, open over nothing, with what it asks its controller for written down.
class StorageWindowTest : public WorldTest {
protected:
    void SetUp() override {
        // The items manager is loaded beside the UI because Make reaches it through its instance.
        // ShowWindow asks for the storage window by the id listed here.
        world.LoadObjects(R"(
            <Object template="managers/items"/>
            <Object name="UI" template="ui/registry">
              <UIManager itemAtlas="items">
                <listOfWindowsAsTemplates>
                  <Window id="UIPlayerStorageWindow" theWindowObject="@ui/windows/storage"/>
                </listOfWindowsAsTemplates>
              </UIManager>
            </Object>)");
        world.RunFrames();
        window =
            Ui::UIManager::instance->ShowWindow<UIPlayerStorageWindow>(Ui::UIEnumIdentifier::UIPlayerStorageWindow);
        // Both listeners write to the same string and end their entry with a space, so two drops
        // in a row would read "store 1 carry 2 ".
        window->OnDropItemOnStoreArea.Add(&*window, [this](int slot) { asked += fmt::format("store {} ", slot); });
        window->OnDropItemOnCarryArea.Add(&*window, [this](int slot) { asked += fmt::format("carry {} ", slot); });
        world.RunFor(0.5s);  // the screen's fade from black
    }

    static Ref<Item> Make(std::string_view id) { return ItemsManager::instance->InstantiateItem(id); }
    // Builds a desk of null references. A null entry stands for a free slot, which still gets a
    // cell.
    static Desk Empty(int count) { return Desk(count); }
    /// The carried katana, bow and arrows, and three free slots; an empty chest of twelve.
    void Fill() {
        carried = {Make("W_Katana"), Make("W_Yumi"), Make("M_Arrows"), {}, {}, {}};
        window->UpdateItemDesks(carried, Empty(12));
        world.RunFor(0.5s);  // the lists settle
    }

    static bool Shown(const Component& part) { return part.GetObject().IsActive(); }
    // Reads the place at the moment of the call. Take it again after a scroll or a new layout,
    // because a stored place does not follow the cell.
    static Vec2 PlaceOf(const Component& part) { return part.GetComponent<TouchBox>()->ScreenRect().Center(); }
    // Slots count from 0, and at() throws for a slot that has no cell, so a wrong number ends the
    // test instead of reading past the list.
    Ref<UIPlayerStorageDragAndDropItem> Carried(int slot) const { return window->InteractorItemSlots().at(slot); }
    Ref<UIPlayerStorageDragAndDropItem> Kept(int slot) const { return window->StorageItemSlots().at(slot); }
    bool StoreAreaShown() const { return window->storeArea->IsActive(); }
    bool CarryAreaShown() const { return window->carryArea->IsActive(); }
    // Counts active cells rather than the list's size, because a list that has shrunk keeps its
    // surplus cells hidden.
    static int ShownCells(const std::vector<Ref<UIPlayerStorageDragAndDropItem>>& cells) {
        return static_cast<int>(std::ranges::count_if(cells, [](const auto& cell) { return Shown(*cell); }));
    }

    Ref<UIPlayerStorageWindow> window;
    Desk carried;
    std::string asked;
};

TEST_F(StorageWindowTest, EachListShowsACellForEveryEntryOfItsDeskAndHidesTheCellsItNoLongerNeeds) {
    Fill();
    // The sizes are asserted, not just expected, since the loop and Kept(11) below index up to the
    // last cell.
    ASSERT_EQ(window->InteractorItemSlots().size(), 6u);
    ASSERT_EQ(window->StorageItemSlots().size(), 12u);
    for (int slot = 0; slot < 6; ++slot) {
        const auto& cell = Carried(slot);
        EXPECT_EQ(cell->slotIndex, slot);
        EXPECT_EQ(cell->type, PlayerStorageSlotTypeEnum::Interactor);
        EXPECT_EQ(cell->GetObject().Parent(), &window->interactorItemsGrid->GetObject());
    }
    EXPECT_EQ(Kept(11)->type, PlayerStorageSlotTypeEnum::Storage);

    // Growing from 6 to 9 and from 12 to 15 entries has to add cells, and the added ones must
    // carry on the numbering: the ninth has index 8.
    window->UpdateItemDesks(Empty(9), Empty(15));
    EXPECT_EQ(window->InteractorItemSlots().size(), 9u);
    EXPECT_EQ(Carried(8)->slotIndex, 8);
    EXPECT_EQ(ShownCells(window->StorageItemSlots()), 15);
    // Shrinking to 2 entries keeps the 9 cells made before and hides 7 of them. Code that walks
    // the slots therefore cannot take the list's size for the number of entries.
    window->UpdateItemDesks(Empty(2), Empty(12));
    EXPECT_EQ(window->InteractorItemSlots().size(), 9u);
    EXPECT_EQ(ShownCells(window->InteractorItemSlots()), 2);
    EXPECT_EQ(ShownCells(window->StorageItemSlots()), 12);
}

TEST_F(StorageWindowTest, ACellShowsItsItemsIconQualityCountAndWearAndAnEmptyOneNothing) {
    carried = {Make("W_Katana"), Make("M_Arrows"), Make("H_Jingasa"), {}};
    // A quarter of the full durability must show as 0.25 on the bar, still with the regular frame
    // and no broken mark. The hat below is worn down to 0 and gets the low frame and the broken
    // mark.
    carried[0]->attritionData->SetCurrentDurability(carried[0]->attritionData->durability / 4);
    carried[1]->itemData->quantity = 17;
    carried[2]->attritionData->SetCurrentDurability(0);
    window->UpdateItemDesks(carried, Empty(12));
    world.RunFrames();

    const auto& katana = *Carried(0);
    EXPECT_EQ(katana.sprite->spriteName, carried[0]->itemData->spriteIconName);
    // Comparing names would also pass for a name the atlas lacks, so the atlas is asked as well.
    // The frame and the empty cell's picture are checked the same way.
    EXPECT_TRUE(katana.sprite->atlas.Contains(katana.sprite->spriteName));
    EXPECT_EQ(katana.frameSprite->spriteName, "GUI_Frame_Slot_Regular");
    EXPECT_TRUE(katana.frameSprite->atlas.Contains("GUI_Frame_Slot_Regular"));
    EXPECT_TRUE(Shown(*katana.durabilityBar));
    EXPECT_FLOAT_EQ(katana.durabilityBar->Value(), 0.25f);
    EXPECT_FALSE(katana.brokenSprite->IsActive());
    EXPECT_FALSE(Shown(*katana.quantityLabel));

    const auto& arrows = *Carried(1);
    EXPECT_TRUE(Shown(*arrows.quantityLabel));
    EXPECT_EQ(arrows.quantityLabel->text, "17");
    EXPECT_FALSE(Shown(*arrows.durabilityBar));
    EXPECT_TRUE(Carried(2)->brokenSprite->IsActive());
    EXPECT_EQ(Carried(2)->frameSprite->spriteName, "GUI_Frame_Slot_Low");

    const auto& empty = *Carried(3);
    EXPECT_EQ(empty.sprite->spriteName, "GUI_Item_None");
    EXPECT_TRUE(empty.sprite->atlas.Contains("GUI_Item_None"));
    EXPECT_FALSE(empty.interactable);
    EXPECT_FALSE(Shown(*empty.durabilityBar) || empty.brokenSprite->IsActive() || Shown(*empty.quantityLabel));

    // An item taken out leaves its cell empty at the next refresh.
    window->UpdateItemDesks(Desk{{}, carried[1]}, Empty(12));
    world.RunFrames();
    EXPECT_EQ(Carried(0)->sprite->spriteName, "GUI_Item_None");
    EXPECT_FALSE(Carried(0)->interactable);
    // This cell showed the katana with its bar a moment ago, so the check catches anything left
    // over from the earlier item.
    EXPECT_FALSE(Shown(*Carried(0)->durabilityBar));
}

TEST_F(StorageWindowTest, HoldingACarriedItemShowsTheStoreAreaAndDroppingItThereAsksToStoreIt) {
    Fill();
    const Vec2 home = PlaceOf(*Carried(1));
    input.MouseDown(home);
    world.RunFor(0.15s);
    EXPECT_FALSE(StoreAreaShown());  // not held long enough yet
    // The hold now adds up to 0.15 + 0.2 = 0.35 s. The delay before a cell is picked up must lie
    // between 0.15 and 0.35 s, and a change to it has to keep these waits on either side.
    world.RunFor(0.2s);
    EXPECT_TRUE(Carried(1)->IsDragging());
    EXPECT_TRUE(StoreAreaShown());
    EXPECT_FALSE(CarryAreaShown());
    input.MouseMove(PlaceOf(*window->storeArea->GetComponent<UIPlayerStorageDragAndDropItem>()));
    world.RunFrames();
    input.MouseUp(PlaceOf(*window->storeArea->GetComponent<UIPlayerStorageDragAndDropItem>()));
    world.RunFrames(2);
    // The number is the slot the bow came from, not a place in the store area.
    EXPECT_EQ(asked, "store 1 ");
    EXPECT_FALSE(StoreAreaShown());
    // The cell returns to its place even after an accepted drop. The event is a request, and the
    // desk stays as it was until UpdateItemDesks is called.
    EXPECT_TRUE(IsNear(Vec3(PlaceOf(*Carried(1)), 0), Vec3(home, 0), 0.5f));

    // Put down anywhere else, it goes back and asks for nothing.
    asked.clear();
    input.Drag(home, PlaceOf(*Carried(5)), 0.3s, 0.35s);
    world.RunFrames(2);
    EXPECT_EQ(asked, "");
    EXPECT_FALSE(StoreAreaShown());
}

TEST_F(StorageWindowTest, AStoredItemIsTakenAlongOverTheCarryArea) {
    Fill();
    // The bandage lies at index 2 of a chest of four, which is the number expected in "carry 2 "
    // below.
    window->UpdateItemDesks(carried, Desk{{}, {}, Make("C_Bandage"), {}});
    world.RunFrames();
    input.MouseDown(PlaceOf(*Kept(2)));
    world.RunFor(0.35s);
    EXPECT_TRUE(CarryAreaShown());
    EXPECT_FALSE(StoreAreaShown());
    const Vec2 carryArea = PlaceOf(*window->carryArea->GetComponent<UIPlayerStorageDragAndDropItem>());
    input.MouseMove(carryArea);
    world.RunFrames();
    input.MouseUp(carryArea);
    world.RunFrames();
    EXPECT_EQ(asked, "carry 2 ");
    EXPECT_FALSE(CarryAreaShown());
}

TEST_F(StorageWindowTest, EachAreaTakesOnlyTheItemsOfTheListItServes) {
    // One finger holds a carried item, so that the store area shows; another brings a stored item there.
    Fill();
    window->UpdateItemDesks(carried, Desk{{}, {}, Make("C_Bandage"), {}});
    world.RunFrames();
    const Vec2 storeArea = PlaceOf(*window->storeArea->GetComponent<UIPlayerStorageDragAndDropItem>());
    input.FingerDown(1, PlaceOf(*Carried(0)));
    input.FingerDown(2, PlaceOf(*Kept(2)));
    world.RunFor(0.35s);
    ASSERT_TRUE(StoreAreaShown() && CarryAreaShown());
    // The event passes a bare slot number. Had the store area accepted the bandage from chest slot
    // 2, "store 2 " would have meant the arrows in carried slot 2.
    input.FingerMove(2, storeArea);
    world.RunFrames();
    input.FingerUp(2, storeArea);
    world.RunFrames();
    EXPECT_EQ(asked, "");  // the index of a stored item names another item among the carried ones
    // Finger 1 still holds the katana, so the end of the other finger's drag must not hide the
    // area.
    EXPECT_TRUE(StoreAreaShown());

    input.FingerMove(1, storeArea);
    world.RunFrames();
    input.FingerUp(1, storeArea);
    world.RunFrames();
    EXPECT_EQ(asked, "store 0 ");
}

TEST_F(StorageWindowTest, NoCellIsPickedUpWhileItsListScrollsNorAnEmptyOne) {
    Fill();
    // An empty cell.
    input.MouseDown(PlaceOf(*Carried(4)));
    // Half a second is longer than the 0.35 s that picks up a filled cell in the other tests, so a
    // short hold cannot be why nothing happens.
    world.RunFor(0.5s);
    input.MouseUp(PlaceOf(*Carried(4)));
    world.RunFrames();
    EXPECT_FALSE(StoreAreaShown() || Carried(4)->IsDragging());

    // One finger drags the chest's list; another holds a chest cell meanwhile.
    window->UpdateItemDesks(carried, Desk{Make("C_Bandage"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
    world.RunFrames();
    const Vec2 list = PlaceOf(*Kept(6));
    input.FingerDown(1, list);
    world.RunFrames();
    // Six steps of 8 move the finger 48 in all, with a frame after each step so that the list
    // follows a gradual drag.
    for (int step = 1; step <= 6; ++step) {
        input.FingerMove(1, list + Vec2(0, 8.0f * step));
        world.RunFrames();
    }
    ASSERT_TRUE(window->IsMovingStorageScrollView());
    // The cell's place is read after the scroll has moved it. The cell holds a bandage, so being
    // empty cannot explain that it stays put.
    input.FingerDown(2, PlaceOf(*Kept(0)));
    world.RunFor(0.5s);
    EXPECT_FALSE(Kept(0)->IsDragging());
    EXPECT_FALSE(CarryAreaShown());
    input.FingerUp(2, PlaceOf(*Kept(0)));
    input.FingerUp(1, list);
    world.RunFrames();
    EXPECT_FALSE(window->IsMovingStorageScrollView());
}

TEST_F(StorageWindowTest, ClosingTheWindowPutsDownWhatIsHeld) {
    Fill();
    input.MouseDown(PlaceOf(*Carried(0)));
    world.RunFor(0.35s);
    ASSERT_TRUE(Carried(0)->IsDragging());
    // The mouse button is still down here, so the window closes in the middle of a drag. The
    // release comes afterwards and must not count as a drop, neither then nor when the window is
    // shown again.
    Ui::UIManager::instance->CloseWindow(Ui::UIEnumIdentifier::UIPlayerStorageWindow);
    world.RunFrames();
    EXPECT_FALSE(Carried(0)->IsDragging());
    input.MouseUp(PlaceOf(*Carried(0)));
    Ui::UIManager::instance->ShowWindow(Ui::UIEnumIdentifier::UIPlayerStorageWindow);
    world.RunFrames();
    EXPECT_FALSE(StoreAreaShown());
    EXPECT_EQ(asked, "");
}

}  // namespace
