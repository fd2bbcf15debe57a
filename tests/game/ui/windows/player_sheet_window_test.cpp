// The hero's sheet as the player sees and handles it: its figures, its cells that are held and dragged, and its tab
// bar over the page strip.

#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_root.h"
#include "game/characters/ki_powers/ki_power_base.h"
#include "game/core/time_scale_manager.h"
#include "game/items/sheet_fixture.h"
#include "game/ui/windows/player_sheet/ui_item_description_window.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_button.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_item_and_ki_power.h"
#include "game/ui/windows/player_sheet/ui_skills_description_window.h"

namespace {

using Slot = Ui::UIPlayerSheetWindow::PlayerSheetSlotTypeEnum;
using Cell = Ui::UIPlayerSheetItemAndKiPower;

// Opens the sheet on an empty inventory and gives the tests short ways to its cells, tabs and
// pages. The window pointer is taken once in SetUp and owns nothing; the tab test closes and
// reopens the sheet and goes on using it, so the window object has to survive being closed.
class SheetWindowTest : public SheetTest {
protected:
    void SetUp() override {
        Load();
        // Emptied before opening, so the cells start bare and slot numbers in the tests are
        // predictable: the first item packed without a slot lands in slot 0.
        EmptyInventory();
        window = &Open();
    }

    // The path is relative to the window and has to exist, since the result is dereferenced at
    // once.
    SceneObject& Part(std::string_view path) const { return *window->GetObject().FindChild(path); }
    Cell& PackCell(int slot) const {
        return *Part(fmt::format("Frame/Strip/Pages/Gear/Pack/View/Rows/Slot{}", slot)).GetComponent<Cell>();
    }
    Cell& GearCell(int slot) const { return *window->itemEquipSlot.at(slot); }
    // Gives the centre where the cell is now. A dragged cell moves with the finger, so tests take
    // the points they need before touching down.
    static Vec2 Middle(const Component& cell) { return cell.GetComponent<TouchBox>()->ScreenRect().Center(); }
    UIPlayerSheetButton& Tabs() const { return *window->containerButtons; }
    // The lit tab is the one whose button is disabled. A tab object without a Button counts as
    // unlit.
    bool IsLit(int tab) const {
        const Ref<Button> button = Tabs().button.at(tab)->GetComponent<Button>();
        return button && !button->IsEnabled();
    }
    /// How far the page of that place is from the middle of the strip, in layout pixels.
    float OffCentre(int place) const {
        // Positions are in world units; dividing by the world scale lets the tests allow one
        // layout pixel of error whatever the screen size.
        return (Tabs().position.at(place)->Position().x - Tabs().referencePoint->Position().x) / UiRoot::WorldScale();
    }
    // The strip slides to the page over time, so a second is run before anyone reads cell
    // positions from it.
    void ShowPage(int place) {
        Tabs().SetCurrentButton(place);
        world.RunFor(1s);
    }

    Ui::UIPlayerSheetWindow* window = nullptr;
};

TEST_F(SheetWindowTest, TheFiguresAreWorkedOutFromTheHerosNumbers) {
    // Varies only the four inputs under test and returns five labels in a fixed order: parry,
    // armour, dexterity, attack, defence. Everything else passed in stays the same between calls.
    const auto stats = [&](float defensePower, float toughness, int baseAttack, int baseDefense) {
        window->SetPlayerStats(4, 83.6f, 62.5f, 100, 100, baseAttack, baseDefense, defensePower, 61, 1.5f, toughness,
                               49999, 40000, 50000);
        return std::vector<std::string>{window->parryLabel->text, window->armorLabel->text,
                                        window->dexterityLabel->text, window->attackLabel->text,
                                        window->defenseLabel->text};
    };
    // The low case covers the edges: a defence power of 0 must still give a plain 0%, and an
    // attack of 19 gives 1 and 3, which fits division by ten and by five with the fraction
    // dropped. An attack of 50 divides evenly into 5 and 10.
    EXPECT_THAT(stats(0, 1, 19, 0), testing::ElementsAre("0%", "0%", "1", "3", "5"));
    EXPECT_THAT(stats(0.8f, 1.25f, 50, 25), testing::ElementsAre("-25%", "25%", "5", "10", "10"));
    // These labels come from the fixed arguments. Current health is rounded, 83.6 to 84, while the
    // maximum keeps its fraction; the experience still needed is 50,000 less 49,999, so 1.
    EXPECT_EQ(window->healthLabel->text, "84/62.5");
    EXPECT_EQ(window->mightLabel->text, "12");
    EXPECT_EQ(window->vitalityLabel->text, "3");
    EXPECT_EQ(window->damageLabel->text, "91");
    EXPECT_EQ(window->totalXpLabel->text, "49,999");
    EXPECT_EQ(window->nextLevelXpLabel->text, "1");
    // The bar spans the level he has to the next: 9,999 of 10,000 is nearly full.
    EXPECT_NEAR(window->nextLevelProgressBar->Value(), 0.9999f, 1e-4f);

    hero->level = 2;
    hero->xp = 25000;
    hero->SetMon(12450);
    // Now the numbers come from the hero through the controller, which has to find the bounds of
    // level 2 itself. A half-full bar means 25,000 lies midway between them.
    sheet->UpdatePlayerStats();
    EXPECT_NEAR(window->nextLevelProgressBar->Value(), 0.5f, 1e-4f);
    EXPECT_EQ(window->monLabel->text, "12,450");
}

TEST_F(SheetWindowTest, ItStaysDrawnForAMomentOfRealTimeAfterClosingUnlessItIsShownAgain) {
    window->Close();
    world.RunFor(0.3s);
    EXPECT_TRUE(window->GetObject().IsActive());
    // Shown again during the closing delay. The second that follows is longer than that delay, so
    // a hide left pending would be caught.
    window->Show();
    world.RunFor(1s);
    EXPECT_TRUE(window->GetObject().IsActive());

    // The level is paused all the while.
    window->Close();
    // Still drawn at 0.55 s and gone by 0.65 s, so the delay must end between the two. It has to
    // run on real time, because game time stands still here.
    world.RunFor(0.55s);
    EXPECT_TRUE(window->GetObject().IsActive());
    world.RunFor(0.1s);
    EXPECT_FALSE(window->GetObject().IsActive());
    // Only the window was closed, not the sheet through its controller, so the one pause is still
    // held.
    EXPECT_EQ(TimeScaleManager::instance->PauseSubcribesCount(), 1);
}

TEST_F(SheetWindowTest, TheMoveTablesDecideWhichDropsReachTheController) {
    std::vector<std::string> reported;
    // Builds a handler that writes a move down as, for instance, "item B1>E3". It keeps the list
    // by reference and the word as a view, which is fine for the literals passed below.
    const auto record = [&](std::string_view what) {
        return Callback<void(char, int, char, int)>([&reported, what](char type, int slot, char to, int toSlot) {
            reported.push_back(fmt::format("{} {}{}>{}{}", what, type, slot, to, toSlot));
        });
    };
    // Assigned rather than added, so the recorder takes the place of the handlers that were there.
    window->OnItemMove = record("item");
    window->OnKiPowerMove = record("ki");
    // The first table governs moves out of the pack, the second moves out of a ready slot such as
    // D.
    window->itemSlotMovePossibilities = {Slot::E};
    window->itemReadyMovePossibilities = {Slot::B};
    // Of these seven drops three get through. B to B fails because the pack's table lists only E;
    // D to B passes by the ready table; Deprecated and Q may not move to B at all. A power from K
    // is accepted by R without either table naming it, but not by the pack.
    window->KiPowerOurItemMove(Slot::B, 1, Slot::B, 2);
    window->KiPowerOurItemMove(Slot::B, 1, Slot::E, 3);
    window->KiPowerOurItemMove(Slot::Deprecated, 0, Slot::B, 4);
    window->KiPowerOurItemMove(Slot::D, 0, Slot::B, 4);
    window->KiPowerOurItemMove(Slot::Q, 0, Slot::B, 4);
    window->KiPowerOurItemMove(Slot::K, 5, Slot::R, 1);
    window->KiPowerOurItemMove(Slot::K, 5, Slot::B, 1);
    EXPECT_THAT(reported, testing::ElementsAre("item B1>E3", "item D0>B4", "ki K5>R1"));
}

TEST_F(SheetWindowTest, TheBackpackShowsAsManyCellsAsItHasSlots) {
    world.RunFrames(2);
    EXPECT_EQ(window->backpackCapacityLabel->text, "0/12");
    // Twelve slots use cells 0 to 11. Cell 12 exists already and is only switched off.
    EXPECT_TRUE(PackCell(11).GetObject().IsActive());
    EXPECT_FALSE(PackCell(12).GetObject().IsActive());
    Pack("P_Slot_D");
    // Worn in gear slot 10, the item adds six slots, 12 to 18. The count is 0 again because it no
    // longer lies in the pack itself.
    sheet->OnItemMove('B', 0, 'E', 10);
    world.RunFrames(2);
    EXPECT_EQ(window->backpackCapacityLabel->text, "0/18");
    EXPECT_TRUE(PackCell(17).GetObject().IsActive());
}

TEST_F(SheetWindowTest, ACellShowsTheCountOfAStackTheWearAndThePowersLevel) {
    Cell& cell = PackCell(0);
    const Ref<Item> food = Pack("C_Onigiri", 0);
    // A stack of one still shows its count. The sword beside it shows none, so the label depends
    // on the kind of item and not on the number being above 1.
    food->itemData->quantity = 1;
    const Ref<Item> sword = Pack("W_Katana", 1);
    const AttritionData& wear = *sword->attritionData;
    // The break point is a fraction of full durability, hence the product. Sitting exactly on it
    // must still count as above, so a comparison that excludes equality would fail here.
    sword->attritionData->SetCurrentDurability(wear.breakPoint * wear.durability);  // at its break point exactly
    window->UpdateItemSlots(*backpack);
    world.RunFrames();
    EXPECT_TRUE(cell.quantityLabel->GetObject().IsActive());
    EXPECT_EQ(cell.quantityLabel->text, "1");
    EXPECT_EQ(cell.sprite->spriteName, "onigiri");
    EXPECT_TRUE(cell.interactable);
    Cell& swordCell = PackCell(1);
    EXPECT_FALSE(swordCell.quantityLabel->GetObject().IsActive());
    EXPECT_EQ(swordCell.durabilityBarForeground->color, PlayerSheetManager::DURABILITY_ABOVE_BREAK_POINT_COLOR);
    EXPECT_EQ(swordCell.frameSprite->spriteName, "GUI_Frame_Slot_Regular");

    // The same cell is emptied to show that picture, frame and touch response all go back, with
    // nothing left over from the food.
    backpack->Unpack(0);
    window->UpdateItemSlots(*backpack);
    world.RunFrames();
    EXPECT_EQ(cell.sprite->spriteName, "GUI_Item_None");
    EXPECT_EQ(cell.frameSprite->spriteName, "GUI_Frame_Default");
    EXPECT_FALSE(cell.interactable);

    Cell& power = *window->kiPowerSlot.at(0);
    const Ref<KiPowers::KiPowerBase> tiger =
        LoadTemplate("ki_powers/tiger_slice").GetComponent<KiPowers::KiPowerBase>();
    power.UpdateSlotKiPower(tiger, true, 3);
    world.RunFrames();
    const auto shown = [](const std::vector<Ref<Sprite>>& pips) {
        return std::ranges::count_if(pips, [](const Ref<Sprite>& pip) { return pip->GetObject().IsActive(); });
    };
    // The level passed in, 3, decides how many pips are filled; the borders number five.
    EXPECT_EQ(shown(power.kiPowerLevelBorderSprites), 5);
    EXPECT_EQ(shown(power.kiPowerLevelActiveSprites), 3);
    EXPECT_EQ(power.sprite->spriteName, "ki_tiger_slice");
}

TEST_F(SheetWindowTest, AHeldItemGoesUpFollowsTheFingerAndIsPutWhereItIsLetGo) {
    ShowPage(1);
    Pack("C_Onigiri", 0);
    window->UpdateItemSlots(*backpack);
    world.RunFrames();
    Cell& from = PackCell(0);
    // Both points are taken before the touch, since the cell will leave its place once it is
    // lifted.
    const Vec2 start = Middle(from);
    const Vec2 target = Middle(PackCell(4));
    const Vec2 stripAt = Vec2(window->mainScrollView->GetTransform().Position());

    input.FingerDown(0, start);
    // Holding still for 0.35 s is enough to lift the item, and the drop box appears only while one
    // is held.
    world.RunFor(0.35s);
    EXPECT_TRUE(from.IsDragging());
    EXPECT_TRUE(window->dropItemsBox->GetObject().IsActive());
    input.FingerMove(0, (start + target) / 2.0f);
    world.RunFrames(2);
    // Halfway through, the cell itself must be under the finger, give or take a pixel and a half.
    EXPECT_NEAR(from.GetComponent<TouchBox>()->ScreenRect().Center().x, (start.x + target.x) / 2, 1.5f);
    input.FingerMove(0, target);
    world.RunFrames(2);
    input.FingerUp(0, target);
    world.RunFrames(2);
    EXPECT_FALSE(from.IsDragging());
    EXPECT_FALSE(window->dropItemsBox->GetObject().IsActive());
    EXPECT_EQ(backpack->slots[4]->itemData->id, "C_Onigiri");
    EXPECT_EQ(Vec2(window->mainScrollView->GetTransform().Position()), stripAt);  // the strip did not follow

    // Let go over the drop box, it lies on the ground.
    input.Drag(Middle(PackCell(4)), Middle(*window->dropItemsBox), 0.4s, 0.35s);
    EXPECT_FALSE(backpack->slots[4]);
}

TEST_F(SheetWindowTest, AQuickSwipeOverACellScrollsThePagesInsteadOfPickingItUp) {
    ShowPage(1);
    Pack("C_Onigiri", 0);
    window->UpdateItemSlots(*backpack);
    world.RunFrames();
    const Vec2 start = Middle(PackCell(0));
    input.FingerDown(0, start);
    world.RunFrames();
    // The finger moves after a single frame, well before the hold would lift the item, so the
    // touch goes to the strip.
    input.FingerMove(0, start + Vec2(-60, 0));
    world.RunFrames();
    EXPECT_TRUE(window->IsMovingMainScrollView());
    // The finger now rests for longer than a lifting hold takes. Once the touch belongs to the
    // strip, resting must not hand it back to the cell.
    world.RunFor(0.4s);
    EXPECT_FALSE(PackCell(0).IsDragging());
    input.FingerUp(0, start + Vec2(-60, 0));
    world.RunFor(1s);
    EXPECT_FALSE(window->IsMovingMainScrollView());
    EXPECT_EQ(backpack->slots[0]->itemData->id, "C_Onigiri");
}

TEST_F(SheetWindowTest, AWornItemLeavesTheSilhouetteOfItsSlotAndClosingPutsItBack) {
    ShowPage(1);
    const Ref<Item> hat = Pack("H_Jingasa");
    sheet->OnItemMove('B', 0, 'E', 7);
    world.RunFrames();
    Cell& cell = GearCell(7);
    // The silhouette marks a gear slot with nothing lying in it: hidden while the hat is worn,
    // shown again while it is lifted.
    EXPECT_FALSE(cell.equipmentSlotSprite->GetObject().IsActive());
    input.FingerDown(0, Middle(cell));
    world.RunFor(0.35s);
    ASSERT_TRUE(cell.IsDragging());
    EXPECT_TRUE(cell.equipmentSlotSprite->GetObject().IsActive());

    // The sheet closes with the finger still down, so closing has to end the drag by itself.
    sheet->ClosePlayerSheet();
    EXPECT_FALSE(cell.IsDragging());
    EXPECT_FALSE(window->dropItemsBox->GetObject().IsActive());
    // The late release must not be taken for a drop. The hat never left its slot in the equipment,
    // and it has to be there still.
    input.FingerUp(0, Middle(cell));
    world.RunFrames();
    EXPECT_EQ(equipment->slots[7], hat);
}

TEST_F(SheetWindowTest, ATapOnACellOpensItsDescriptionButNotOnAnEmptyOne) {
    ShowPage(1);
    Pack("W_Katana", 2);
    window->UpdateItemSlots(*backpack);
    world.RunFrames();
    // The empty cell is tapped first, while no description has been opened yet, so the missing
    // window is proof that the tap was ignored.
    input.Tap(Middle(PackCell(1)));
    EXPECT_FALSE(sheet->uiItemDescriptionWindow);
    input.Tap(Middle(PackCell(2)));
    ASSERT_TRUE(sheet->uiItemDescriptionWindow);
    EXPECT_EQ(sheet->currentItem, backpack->slots[2]);
    sheet->OnItemDescriptionCloseButtonClick();

    ShowPage(3);
    input.Tap(Middle(*Part("Frame/Strip/Pages/Skills/Cells/Swimming/Cell").GetComponent<TouchBox>()));
    // For skills the window must also accept input; that it exists is not taken as enough.
    EXPECT_TRUE(sheet->uiSkillsDescriptionWindow && sheet->uiSkillsDescriptionWindow->InteractionEnabled());
}

TEST_F(SheetWindowTest, TabsCentreTheirPagesAndTwoPlacesCloseTheSheet) {
    EXPECT_NEAR(OffCentre(0), 0, 1);
    EXPECT_TRUE(IsLit(0));
    ShowPage(3);
    EXPECT_NEAR(OffCentre(3), 0, 1);
    EXPECT_TRUE(IsLit(3));
    EXPECT_FALSE(IsLit(0));

    // The help page has no tab to light.
    Tabs().OnButtomClicked(Tabs().button.at(UIPlayerSheetButton::UNMARKED_POSITION_INDEX));
    world.RunFor(1s);
    EXPECT_NEAR(OffCentre(6), 0, 1);
    // The strip has moved to place 6 but the light stays on the last real tab.
    EXPECT_TRUE(IsLit(3));

    const float stripAt = window->mainScrollView->GetTransform().Position().x;
    Tabs().OnButtomClicked(Tabs().button.at(UIPlayerSheetButton::CLOSE_POSITION_INDEX));
    EXPECT_FALSE(sheet->IsPlayerSheetOpen());
    // The closing tab has no page to slide to, so the strip must stay where it was. This is read
    // before any frame runs.
    EXPECT_EQ(window->mainScrollView->GetTransform().Position().x, stripAt);

    // It opens again on the first page.
    world.RunFor(1s);
    // The second run just before lets the closing delay expire, so this is a full reopening and
    // not a window caught while still drawn.
    Open();
    world.RunFor(1s);
    EXPECT_NEAR(OffCentre(0), 0, 1);
    EXPECT_TRUE(IsLit(0));
}

TEST_F(SheetWindowTest, ADraggedStripSnapsToTheNearestPageOrClosesPastTheFirst) {
    const Vec2 middle = Middle(*window->mainScrollView);
    // Dragged leftwards by a page and a bit: the next page lights at once, and is centred a moment later.
    input.Drag(middle, middle + Vec2(-520, 0), 0.5s);
    // Checked without running further frames: the light follows the nearest page at release,
    // before the strip has settled.
    EXPECT_TRUE(IsLit(1));
    world.RunFor(1.5s);
    EXPECT_NEAR(OffCentre(1), 0, 1);

    // The same distance back returns to the first page and leaves the sheet open, so an ordinary
    // swipe between pages does not count as pulling it shut.
    input.Drag(middle, middle + Vec2(520, 0), 0.5s);
    world.RunFor(1.5s);
    EXPECT_NEAR(OffCentre(0), 0, 1);
    EXPECT_TRUE(sheet->IsPlayerSheetOpen());
    // Pulled far past the first page, it closes as it is let go.
    input.Drag(middle, middle + Vec2(700, 0), 0.3s);
    EXPECT_FALSE(sheet->IsPlayerSheetOpen());

    // Of two pages as near, the first in order is the nearest.
    Transform& reference = *Tabs().referencePoint;
    // Puts the reference exactly midway between pages 2 and 3. No frame runs before the question
    // is asked, so nothing can slide and break the tie; the answer stays 2 only if a later page
    // must be strictly nearer to win.
    reference.SetPosition({(Tabs().position[2]->Position().x + Tabs().position[3]->Position().x) / 2,
                           reference.Position().y, reference.Position().z});
    EXPECT_EQ(Tabs().MostCloserPoint(), 2);
}

}  // namespace
