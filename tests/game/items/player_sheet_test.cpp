// The rules behind the hero's sheet: opening it, moving his items between slots, the description's buttons, his Ki
// powers and skills, and the word that wear brings.

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/characters/combat/weapon_base.h"
#include "game/characters/ki_powers/ki_power_base.h"
#include "game/core/game_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/items/skills_manager.h"
#include "game/level_objects/pickups/dumb_collectable_item_component.h"
#include "game/persistence/persistence_manager.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/hud/ui_hud_window.h"
#include "game/ui/windows/player_sheet/ui_item_description_window.h"
#include "game/ui/windows/player_sheet/ui_ki_powers_description_window.h"
#include "game/ui/windows/player_sheet/ui_skills_description_window.h"
#include "sheet_fixture.h"

namespace {

using KiPowers::KiPowerId;

// A token names the place that a slot number belongs to, so each end of a move is a pair of token
// and slot. The first three serve items, the last two serve Ki powers.
constexpr char B = PlayerSheetManager::BACKPACK_TOKEN;
constexpr char E = PlayerSheetManager::EQUIPMENT_TOKEN;
constexpr char D = PlayerSheetManager::DROP_TOKEN;
constexpr char K = PlayerSheetManager::KIPOWER_TOKEN;
constexpr char R = PlayerSheetManager::READYKIPOWER_TOKEN;
// The hero's equipment slots.
constexpr int WEAPON = 0;
constexpr int SECOND_WEAPON = 1;
constexpr int SHORT_SWORD = 2;  // fixed
// The first of the ready slots; the next one holds ready items too, which lets a test move food
// from READY to READY + 1.
constexpr int READY = 3;
constexpr int HELM = 7;
constexpr int BAG = 10;

constexpr std::string_view CANT_EQUIP_HERE = "This item can't be equipped here";
constexpr std::string_view NEED_FREE_SLOTS = "You must have free inventory slots before proceeding";
constexpr std::string_view BROKEN = "You cannot equip broken equipment!";

class PlayerSheetTest : public SheetTest {
protected:
    // Leaves the sheet closed and the inventory empty, so slot numbers and counts in the tests
    // depend on what each test puts in. Tests that need the windows call Open themselves.
    void SetUp() override {
        Load();
        EmptyInventory();
    }

    // Puts the item on directly, without OnItemMove, so the rules under test are not applied and
    // no notice is left behind. The item passes through the backpack, which therefore needs a free
    // slot at that moment.
    Ref<Item> Wear(std::string_view id, int slot) const {
        const Ref<Item> item = Pack(id);
        backpack->Unpack(item);
        equipment->Equip(item, slot);
        return item;
    }
    // An empty slot gives an empty string, which the tests compare with "". A slot number past the
    // end throws from at() and fails the test, instead of reading beyond the vector.
    std::string IdAt(const std::vector<Ref<Item>>& slots, int slot) const {
        return slots.at(slot) ? slots[slot]->itemData->id : std::string();
    }
    std::string Worn(int slot) const { return IdAt(equipment->slots, slot); }
    std::string Carried(int slot) const { return IdAt(backpack->slots, slot); }
    void Move(char from, int slotFrom, char to, int slotTo) const { sheet->OnItemMove(from, slotFrom, to, slotTo); }
    // Counts what lies in the scene now, so within one test the number adds up over successive
    // drops.
    static std::size_t Pickups() { return Scenes::FindAll<DumbCollectableItemComponent>().size(); }
};

TEST_F(PlayerSheetTest, OpeningPausesTheLevelUntilTheSheetIsClosedOnceByAnyWay) {
    int closed = 0;
    sheet->OnPlayerSheetUiClosed.Add([&] { ++closed; });
    Open();
    EXPECT_TRUE(sheet->IsPlayerSheetOpen());
    EXPECT_EQ(GameManager::GetGameplayState(), GameplayState::PAUSE);
    EXPECT_TRUE(sheet->uiPlayerSheetWindow->GetObject().IsActive());

    sheet->ClosePlayerSheet();
    sheet->OnCloseButtonClicked();  // a second way in the same moment changes nothing
    // The window and pause checks come after some frames, so that whatever the closing leaves for
    // later has been done. A count other than zero below would mean that the pause taken by Open
    // was not given back.
    world.RunFrames();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(TimeScaleManager::instance->PauseSubcribesCount(), 0);
    EXPECT_EQ(GameManager::GetGameplayState(), GameplayState::NORMAL);

    Open();
    // The third way to close. The counter goes from 1 to 2, so the handler heard one call for each
    // opening, however many ways of closing were tried.
    input.Press(Key::Escape);
    EXPECT_FALSE(sheet->IsPlayerSheetOpen());
    EXPECT_EQ(closed, 2);
}

TEST_F(PlayerSheetTest, TheBustOpensTheSheetAndClosesItButNotWithASwordInHand) {
    Ui::UIHudWindow& hud = *HudManager::instance->Window();
    hud.ButtonPlayerBustOnClick();
    EXPECT_TRUE(sheet->IsPlayerSheetOpen());
    hud.ButtonPlayerBustOnClick();
    EXPECT_FALSE(sheet->IsPlayerSheetOpen());

    const Ref<WeaponBase> sword = Wear("W_Katana", WEAPON)->GetComponent<WeaponBase>();
    // Wearing the sword is not yet having it in hand: it is made the current weapon and then
    // wielded before the click is tried.
    hero->SetCurrentMeleeWeapon(sword);
    hero->Wield(sword);
    hud.ButtonPlayerBustOnClick();
    EXPECT_FALSE(sheet->IsPlayerSheetOpen());
}

TEST_F(PlayerSheetTest, ABackpackItemSwapsWithAnotherIsWornAndGoesBackWhenReplaced) {
    Pack("C_Onigiri", 0);
    Pack("T_Ink_Painting", 3);
    Move(B, 0, B, 3);
    EXPECT_EQ(Carried(0), "T_Ink_Painting");
    EXPECT_EQ(Carried(3), "C_Onigiri");
    Move(B, 3, B, 5);
    EXPECT_EQ(Carried(3), "");
    EXPECT_EQ(Carried(5), "C_Onigiri");
    // The item keeps its own record of its slot, which has to follow the move; checking the vector
    // alone would miss a stale index.
    EXPECT_EQ(backpack->slots[5]->slotIndex, 5);

    // Into a slot that holds something: that goes back where the new one came from.
    Wear("W_Yumi", SECOND_WEAPON);
    Pack("W_Katana", 7);
    Move(B, 7, E, SECOND_WEAPON);
    EXPECT_EQ(Worn(SECOND_WEAPON), "W_Katana");
    EXPECT_EQ(Carried(7), "W_Yumi");
    // Reading the notice also covers all the moves before it: none of the allowed moves or swaps
    // may have put one up.
    EXPECT_EQ(TakeCenterNotice(), "");
}

TEST_F(PlayerSheetTest, AnItemIsWornOnlyWhereItFitsAndNeverBroken) {
    Pack("C_Onigiri", 0);
    const Ref<Item> nodachi = Pack("W_Nodachi", 1);
    // The nodachi would otherwise fit a weapon slot, so zero durability is the one reason left for
    // its refusal in the table below.
    nodachi->attritionData->SetCurrentDurability(0);
    Pack("W_Katana", 2);
    const struct {
        int from, to;
        std::string_view notice;
    } refusals[] = {
        {0, HELM, CANT_EQUIP_HERE},  // food on the head
        {2, SHORT_SWORD, CANT_EQUIP_HERE},
        {1, WEAPON, BROKEN},
    };
    for (const auto& each : refusals) {
        Move(B, each.from, E, each.to);
        EXPECT_EQ(TakeCenterNotice(), each.notice) << each.from << " to " << each.to;
        EXPECT_EQ(Worn(each.to), "");
    }
    // Three moves are refused, but this line is logged for two of them, so the log is not a full
    // count of refusals. The check after it shows that no refused item left the backpack.
    EXPECT_EQ(log.CountOf("[PlayerSheetManager] Cant equip from backpack."), 2);
    EXPECT_EQ(backpack->GetQuantityOfItemsPacked(), 3);
}

TEST_F(PlayerSheetTest, AWornItemMovesToAFreeSlotOrSwapsOnlyWhereBothFit) {
    Wear("W_Katana", WEAPON);
    Wear("W_Tanto", SHORT_SWORD);
    Wear("C_Onigiri", READY);
    Wear("H_Jingasa", HELM);
    Move(E, READY, E, READY + 1);
    EXPECT_EQ(Worn(READY + 1), "C_Onigiri");
    EXPECT_EQ(Worn(READY), "");
    // This also empties the first weapon slot, on which the exchange with the nodachi further down
    // depends.
    Move(E, WEAPON, E, SECOND_WEAPON);
    EXPECT_EQ(Worn(SECOND_WEAPON), "W_Katana");

    // Both targets are occupied, by a hat and a short sword, so each move would be a swap. It must
    // be refused whole: the checks below find the katana and the hat still where they were.
    for (const auto [from, to] : {std::pair{SECOND_WEAPON, HELM}, std::pair{SECOND_WEAPON, SHORT_SWORD}}) {
        Move(E, from, E, to);
        EXPECT_EQ(TakeCenterNotice(), CANT_EQUIP_HERE);
    }
    EXPECT_EQ(log.CountOf("[PlayerSheetManager] Cant Swap Equipment"), 2);
    EXPECT_EQ(Worn(SECOND_WEAPON), "W_Katana");
    EXPECT_EQ(Worn(HELM), "H_Jingasa");

    // Taken off onto a backpack item that the slot can hold, the two change places.
    Pack("W_Nodachi", 4);
    Move(E, SECOND_WEAPON, B, 4);
    EXPECT_EQ(Carried(4), "W_Katana");
    EXPECT_EQ(Worn(WEAPON), "W_Nodachi");  // the first weapon slot, which was free before the one it left
    // The short sword's slot is fixed, so the sword stays on although backpack slot 0 is free.
    Move(E, SHORT_SWORD, B, 0);
    EXPECT_EQ(log.CountOf("[PlayerSheetManager] Cant pack from equipment."), 1);
    EXPECT_EQ(Worn(SHORT_SWORD), "W_Tanto");
}

TEST_F(PlayerSheetTest, TakingOffNeedsAFreeSlotBeyondThoseThatTheItemItselfAdds) {
    Wear("P_Slot_S", BAG);  // 3 more
    ASSERT_EQ(backpack->GetTotalCapacity(), 15);
    // Thirteen of the 15 slots are now filled. Without the bag there would be 12 slots for those
    // 13 items and the bag itself, so the move below has to fail.
    for (int slot = 0; slot < 13; ++slot) Pack("T_Ink_Painting", slot);
    Move(E, BAG, B, 13);  // 2 free, but 3 go with the bag
    EXPECT_EQ(TakeCenterNotice(), NEED_FREE_SLOTS);
    EXPECT_EQ(Worn(BAG), "P_Slot_S");

    // A bigger bag goes on whatever the space; a smaller one only if the space covers the slots it lacks.
    Pack("P_Slot_D", 13);
    // The swap turns 15 slots into 18 and puts the old bag in slot 13, where the new one was.
    Move(B, 13, E, BAG);
    EXPECT_EQ(Worn(BAG), "P_Slot_D");
    EXPECT_EQ(Carried(13), "P_Slot_S");
    EXPECT_EQ(backpack->GetTotalCapacity(), 18);
    // Slots 0 to 12 hold paintings and 13 holds the small bag, so these four fill the backpack to
    // its last slot. Going back to the small bag would cost 3 slots with none free.
    for (int slot = 14; slot < 18; ++slot) Pack("T_Ink_Painting", slot);
    Move(B, 13, E, BAG);
    EXPECT_EQ(TakeCenterNotice(), NEED_FREE_SLOTS);
    EXPECT_EQ(Worn(BAG), "P_Slot_D");
}

TEST_F(PlayerSheetTest, OnlyWhatMayBeLetGoOfIsDropped) {
    Wear("W_Tanto", SHORT_SWORD);
    Wear("P_Slot_S", BAG);
    Wear("H_Jingasa", HELM);
    // One item more than the 12 slots of the backpack itself, which is what keeps the bag on at
    // first.
    for (int slot = 0; slot < 13; ++slot) Pack("T_Ink_Painting", slot);
    Move(E, SHORT_SWORD, D, 0);
    Move(E, BAG, D, 0);  // the bag holds more than the backpack alone could
    EXPECT_EQ(Pickups(), 0u);
    Move(E, HELM, D, 0);
    // Slot 12 is the first that the bag adds. Once it is empty, 12 items are left for the
    // backpack's own 12 slots, and the same drop of the bag that was refused above goes through.
    Move(B, 12, D, 0);
    EXPECT_EQ(Pickups(), 2u);
    EXPECT_EQ(Worn(HELM), "");
    EXPECT_EQ(Carried(12), "");
    Move(E, BAG, D, 0);
    EXPECT_EQ(Worn(BAG), "");
}

TEST_F(PlayerSheetTest, TheDescriptionShowsTheResaleValueAndEquipsUsesAndDrops) {
    Pack("W_Katana", 0);
    const Ref<Item> food = Pack("C_Onigiri", 1);  // three of them
    Open();
    sheet->OnTapItem(B, 0);
    Ui::UIItemDescriptionWindow& window = *sheet->uiItemDescriptionWindow;
    EXPECT_TRUE(window.GetObject().IsActive());
    EXPECT_EQ(window.itemPlayerSheetMonValue->text, "25");  // a quarter of its price
    window.OnEquipButtonClick();
    EXPECT_EQ(Worn(WEAPON), "W_Katana");
    // The description closes itself once the item has been moved, so the window has to be opened
    // by a new tap for the next item.
    EXPECT_FALSE(window.InteractionEnabled());

    sheet->OnTapItem(B, 1);
    window.OnUseButtonClick();
    EXPECT_EQ(food->itemData->quantity, 2);
    EXPECT_EQ(TakeCenterNotice(), "Consumed!");
    EXPECT_TRUE(window.InteractionEnabled());
    // Set by hand to reach the case where the item on show has run out. The click then gives no
    // "Consumed!" and closes the window, whereas above, with 2 left, it stayed open.
    food->itemData->quantity = 0;  // the rules refuse an empty stack
    window.OnUseButtonClick();
    EXPECT_EQ(TakeCenterNotice(), "");
    EXPECT_FALSE(window.InteractionEnabled());

    // Mon goes into the purse with no word.
    const Ref<Item> coins = Pack("C_Miso_Soup", 2);
    // The soup is turned into coins by its subtype, which is enough for the use button to treat it
    // as money.
    coins->itemData->subtype = ItemData::SubtypeEnum::Mon;
    sheet->OnTapItem(B, 2);
    window.OnUseButtonClick();
    EXPECT_EQ(TakeCenterNotice(), "");

    // The same button takes off what is worn; the back key closes the description and leaves the sheet open.
    sheet->OnTapItem(E, WEAPON);
    EXPECT_EQ(window.playersheetEquipButtonLabel->text, "Unequip");
    window.OnEquipButtonClick();
    EXPECT_EQ(Worn(WEAPON), "");
    // The katana has just been taken off, yet the equipment still finds it by id, so this lookup
    // reaches the backpack as well. The slot it went to is asked for instead of assumed. For the
    // same reason, the failed lookup at the end of the test shows that the dropped sword is in
    // neither place.
    sheet->OnTapItem(B, *backpack->GetItemIndex(equipment->TryGetItemById("W_Katana")));
    input.Press(Key::Escape);
    EXPECT_FALSE(window.InteractionEnabled());
    EXPECT_TRUE(sheet->IsPlayerSheetOpen());

    sheet->OnTapItem(B, *backpack->GetItemIndex(equipment->TryGetItemById("W_Katana")));
    window.OnDropButtonClick();
    EXPECT_FALSE(equipment->TryGetItemById("W_Katana"));
    EXPECT_EQ(Pickups(), 1u);
}

TEST_F(PlayerSheetTest, AReadyItemIsUsedFromItsEquipmentSlotOnly) {
    const Ref<Item> food = Wear("C_Onigiri", READY);
    int used = 0;
    sheet->OnReadyItemUsed.Add([&] { ++used; });
    // The slot number is the right one but the token names the backpack, so the call must do
    // nothing: the stack stays at 3 and the counter at 0.
    sheet->UseReadyItem(B, READY);
    EXPECT_EQ(food->itemData->quantity, 3);
    sheet->UseReadyItem(E, READY);
    EXPECT_EQ(food->itemData->quantity, 2);
    EXPECT_EQ(used, 1);

    // The fallen eat nothing: the tap that comes as he falls leaves him down.
    hero->health = -1;
    // The quantity alone would not prove enough: eating could also have healed him, so the test
    // checks that he is still dead.
    sheet->UseReadyItem(E, READY);
    EXPECT_EQ(food->itemData->quantity, 2);
    EXPECT_TRUE(hero->IsDead());
}

/// A level whose automatic save listens to the sheet.
class SheetAutoSaveTest : public SheetTest {};

TEST_F(SheetAutoSaveTest, ClosingTheSheetAndUsingAReadyItemSave) {
    // The class has no SetUp of its own because the level needs this extra object. Nothing empties
    // the inventory here, so the ready slot used below holds what the level gave the hero.
    Load(R"(<Object name="AutoSave"><AutoSave whenPlayerSheetClosed="true" whenReadyItemUsed="true"/></Object>)");
    int saves = 0;
    PersistenceManager::instance->OnWillSaveStateData.Add([&](PersistenceStateData&) { ++saves; });
    Open();
    EXPECT_EQ(saves, 0);
    sheet->ClosePlayerSheet();
    // No frames are run in between: the save happens within the closing call itself.
    EXPECT_EQ(saves, 1);
    sheet->UseReadyItem(E, READY);
    EXPECT_EQ(saves, 2);
}

TEST_F(PlayerSheetTest, WearIsToldFromTheLeftAsWeaponOrItem) {
    const Ref<Item> sword = Pack("W_Katana");
    const Ref<Item> hat = Pack("H_Jingasa");
    // Two messages are raised in the same moment. The first stays on show and the second waits its
    // turn, which is why the next check runs the level until the text changes instead of reading
    // it at once.
    sheet->OnItemWeakend(sword);
    sheet->OnItemBroken(hat);
    EXPECT_EQ(ToastText(), "Weapon Weakened!");
    EXPECT_TRUE(world.RunUntil([] { return ToastText() == "Item Broken!"; }));
}

// Ki powers.

/// The list cell of each power, as the sheet lays them out.
int ListSlotOf(KiPowerId id) {
    // Asks the window cell by cell, so the tests do not depend on the order of the list. It needs
    // the sheet's window to exist, and gives -1 for a power that no cell shows.
    const Ui::UIPlayerSheetWindow& window = *PlayerSheetManager::instance->uiPlayerSheetWindow;
    for (int slot = 0; slot < Count(window.kiPowerSlot); ++slot) {
        if (window.GetKiPowerIDBySlot(slot) == id) return slot;
    }
    return -1;
}

TEST_F(PlayerSheetTest, APowerIsReadiedByDraggingItOrSelectingItAndAReadySlotIsNeverEmptied) {
    Open();
    hero->myKiPowersDictionary.clear();
    for (const KiPowerId id :
         {KiPowerId::TigerSlice, KiPowerId::WarShout, KiPowerId::FoxWits, KiPowerId::NoMind, KiPowerId::StrikeDown}) {
        hero->myKiPowersDictionary[id] = 1;
    }
    // A reference, so the assignments below set the sheet's own slots and the checks read them
    // live.
    auto& ready = sheet->equipedKiPowerIds;
    ready = {KiPowerId::TigerSlice, KiPowerId::None, KiPowerId::None, KiPowerId::None};
    // Traced by slot: War Shout goes to slot 2 beside Tiger Slice in slot 0. Dragging Tiger Slice
    // to slot 2 then sends War Shout to slot 0, since a power may not be ready twice.
    sheet->OnKiPowerMove(K, ListSlotOf(KiPowerId::WarShout), R, 2);
    sheet->OnKiPowerMove(K, ListSlotOf(KiPowerId::TigerSlice), R, 2);  // already ready: the two change places
    EXPECT_THAT(ready,
                testing::ElementsAre(KiPowerId::WarShout, KiPowerId::None, KiPowerId::TigerSlice, KiPowerId::None));
    // Between ready slots it is an exchange too: War Shout goes to slot 3 and the None there comes
    // to slot 0.
    sheet->OnKiPowerMove(R, 0, R, 3);
    sheet->OnKiPowerMove(K, ListSlotOf(KiPowerId::DragonWrath), R, 1);  // not his
    EXPECT_THAT(ready,
                testing::ElementsAre(KiPowerId::None, KiPowerId::None, KiPowerId::TigerSlice, KiPowerId::WarShout));

    EXPECT_TRUE(sheet->HasEmptyReadyKiPowerSlot());
    ready = {KiPowerId::TigerSlice, KiPowerId::WarShout, KiPowerId::FoxWits, KiPowerId::NoMind};
    EXPECT_FALSE(sheet->HasEmptyReadyKiPowerSlot());
    sheet->OnKiPowerTap(K, ListSlotOf(KiPowerId::StrikeDown));
    sheet->uiKiPowersDescriptionWindow->ButtonSelectKiPowerOnClick();  // all four are filled: the first gives way
    EXPECT_EQ(ready[0], KiPowerId::StrikeDown);
    sheet->OnKiPowerDescriptionCloseButtonClick();
    // Opening the sheet paused the level, so it is closed before the power is invoked. The drop in
    // ki shows that the power put in slot 0 was really used.
    sheet->ClosePlayerSheet();
    sheet->PlayerInvokeKiPower(0);
    EXPECT_LT(hero->ki, hero->totalKi);
}

TEST_F(PlayerSheetTest, APowerIsLearntWithItsDependencesAndPriceAndRaisedUpToFive) {
    Open();
    hero->myKiPowersDictionary.clear();
    // Level 4 serves both halves of the test: it satisfies what Executioner asks for, and it is
    // one step below the top.
    hero->myKiPowersDictionary[KiPowerId::TigerSlice] = 4;
    hero->powerPoints = 1;
    sheet->PlayerObtainKiPower(KiPowerId::Executioner);  // costs 3: nothing, and no word
    EXPECT_FALSE(hero->HasKiPower(KiPowerId::Executioner));
    EXPECT_EQ(TakeCenterNotice(), "");
    // The points run 8, then 5 after Executioner's 3, then 0 after Tiger Slice's fifth level costs
    // 5. The refusal of DragonWrath between them must take nothing, or the last step could not be
    // paid.
    hero->powerPoints = 8;
    sheet->PlayerObtainKiPower(KiPowerId::Executioner);
    EXPECT_EQ(*hero->myKiPowersDictionary.Find(KiPowerId::Executioner), 1);
    EXPECT_EQ(hero->powerPoints, 5);
    sheet->PlayerObtainKiPower(KiPowerId::DragonWrath);  // needs War Shout and Koi Strength
    EXPECT_EQ(TakeCenterNotice(), "You don't have Ki Power dependences!");

    sheet->PlayerUpgradeKiPower(KiPowerId::TigerSlice);  // level 5 costs its fifth price
    EXPECT_EQ(*hero->myKiPowersDictionary.Find(KiPowerId::TigerSlice), 5);
    EXPECT_EQ(hero->powerPoints, 0);
    // Plenty of points, so the level is what stops the upgrade: at 5 the call must not charge for
    // a step that does not exist.
    hero->powerPoints = 10;
    sheet->PlayerUpgradeKiPower(KiPowerId::TigerSlice);
    EXPECT_EQ(hero->powerPoints, 10);
    hero->powerPoints = 0;
    sheet->PlayerUpgradeKiPower(KiPowerId::Executioner);
    EXPECT_EQ(TakeCenterNotice(), "You don't have enough points!");
    EXPECT_EQ(sheet->uiPlayerSheetWindow->kiPowersUnassignedPoitsLabel->text, "0");  // as last spent
}

TEST_F(PlayerSheetTest, TheDescriptionLearnsAPowerAndThenOffersToReadyIt) {
    Open();
    hero->myKiPowersDictionary.clear();
    hero->powerPoints = 2;
    const int slot = ListSlotOf(KiPowerId::TigerSlice);
    sheet->OnKiPowerTap(K, slot);
    Ui::UIKiPowersDescriptionWindow& window = *sheet->uiKiPowersDescriptionWindow;
    EXPECT_FALSE(window.buttonSelectKiPower->GetObject().IsActive());
    window.ButtonAssignPointsOnClick();
    EXPECT_TRUE(hero->HasKiPower(KiPowerId::TigerSlice));
    EXPECT_TRUE(window.buttonSelectKiPower->GetObject().IsActive());
    window.ButtonAssignPointsOnClick();  // no points left; still one answer to Ready
    // Discards whatever notice the click without points left, so it is not found by a later check.
    TakeCenterNotice();
    // With every slot empty, the power goes to the first one, which makes slot 0 the place to
    // look.
    sheet->equipedKiPowerIds.fill(KiPowerId::None);
    window.ButtonSelectKiPowerOnClick();
    EXPECT_EQ(sheet->equipedKiPowerIds[0], KiPowerId::TigerSlice);

    window.CloseButtonOnClick();
    EXPECT_FALSE(window.InteractionEnabled());
    // Cleared again so that slot 0 would show it if the closed window still passed on the click.
    sheet->equipedKiPowerIds.fill(KiPowerId::None);
    window.OnOutsideSelectKiPowerClick();  // no longer heard
    EXPECT_EQ(sheet->equipedKiPowerIds[0], KiPowerId::None);
}

TEST_F(PlayerSheetTest, DependenceListsPassByAllOrAnyOfTheirEntries) {
    hero->myKiPowersDictionary.clear();
    hero->myKiPowersDictionary[KiPowerId::TigerSlice] = 2;
    // Builds a power with the given list from a template written for the case. Each case has its
    // own name and so its own file. The bool is formatted as "true" or "false", the form the
    // attribute takes.
    const auto power = [&](std::string_view name, bool anyOf, std::string_view entries) {
        world.AddFile(fmt::format("templates/{}.xml", name),
                      fmt::format(R"(<Object template="ki_powers/hundred_swords"><HundredSwords isSingleDependency="{}">
                                       <kiPowersDependence>{}</kiPowersDependence></HundredSwords></Object>)",
                                  anyOf, entries));
        return LoadTemplate(name).GetComponent<KiPowers::KiPowerBase>();
    };
    // The hero has Tiger Slice at level 2, so the first entry is met exactly, the second is one
    // level short, and the third names a power he lacks.
    constexpr std::string_view OWNED = R"(<Dependence id="TigerSlice" level="2"/>)";
    constexpr std::string_view LOW = R"(<Dependence id="TigerSlice" level="3"/>)";
    constexpr std::string_view UNOWNED = R"(<Dependence id="NoMind" level="1"/>)";
    constexpr std::string_view NONE = R"(<Dependence id="None"/>)";
    // When all are needed, a None entry is passed over and one unmet entry fails the list. When
    // any will do, the place of None matters: after an unmet entry it lets the list pass, but
    // before one it does not. An empty list asks for nothing and passes.
    const struct {
        std::string_view name;
        bool anyOf;
        std::string entries;
        bool passes;
    } cases[] = {
        {"all_met", false, fmt::format("{}{}", OWNED, NONE), true},
        {"all_low", false, fmt::format("{}{}", NONE, LOW), false},
        {"any_met_last", true, fmt::format("{}{}", UNOWNED, OWNED), true},
        {"any_none_last", true, fmt::format("{}{}", UNOWNED, NONE), true},
        {"any_none_first", true, fmt::format("{}{}", NONE, UNOWNED), false},
        {"any_empty", true, "", true},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(PlayerSheetManager::HasKiPowerDependence(*power(each.name, each.anyOf, each.entries),
                                                           hero->myKiPowersDictionary),
                  each.passes)
            << each.name;
    }
}

TEST_F(PlayerSheetTest, ASkillIsRaisedOnceUnlockedWithItsPointsUpToItsTop) {
    Open();
    hero->skillPoints = 5;
    hero->unlockedSkillsIds.clear();
    hero->SetSkillLevel(SkillId::Swimming, 0);
    sheet->PlayerUpgradeSkill(SkillId::Swimming);
    EXPECT_EQ(TakeCenterNotice(), "You haven't unlocked this skill!");
    hero->unlockedSkillsIds = {SkillId::Swimming};
    sheet->OnTapSkill(SkillId::Swimming);
    Ui::UISkillsDescriptionWindow& window = *sheet->uiSkillsDescriptionWindow;
    // The handler is called directly, so the fourth click comes although the skill is at its top,
    // and must cost nothing: 5 points less 1, 1 and 2 leave 1. It also shows that the earlier
    // refusal of the locked skill was free.
    for (int i = 0; i < 4; ++i) window.ButtonAssignPointsOnClick();  // 1, 1 and 2 points to level 3, its top
    EXPECT_EQ(hero->GetSkillLevel(SkillId::Swimming), 3);
    EXPECT_EQ(hero->skillPoints, 1);
    EXPECT_FLOAT_EQ(hero->howMuchTimeCanSwim, 16);
    EXPECT_FALSE(window.buttonAssignPoints->GetObject().IsActive());
    EXPECT_EQ(sheet->uiPlayerSheetWindow->skillsUnassignedPoitsLabel->text, "1");

    hero->unlockedSkillsIds.push_back(SkillId::DeflectArrows);
    // The one point left pays for level 1, and the second call then fails for lack of points with
    // the level unchanged.
    sheet->PlayerUpgradeSkill(SkillId::DeflectArrows);
    sheet->PlayerUpgradeSkill(SkillId::DeflectArrows);  // 2 for level 2
    EXPECT_EQ(TakeCenterNotice(), "You don't have enough points!");
    EXPECT_EQ(hero->GetSkillLevel(SkillId::DeflectArrows), 1);
    window.CloseButtonOnClick();
}

}  // namespace
