/*
 * Fills the item, ki power and skill description windows from the game's catalogues and checks
 * what each shows, hides and answers. The fixture loads the managers and a UI whose list names the
 * three windows as templates, and small helpers fetch each window by showing it. Showing comes
 * before filling, because showing the item window again empties its card. A second fixture reuses
 * the same loading to take pictures at two screen shapes.
 */
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_box.h"
#include "game/characters/ki_powers/ki_power_base.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/items/player_sheet_manager.h"
#include "game/items/skills_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/player_sheet/ui_item_description_window.h"
#include "game/ui/windows/player_sheet/ui_ki_powers_description_window.h"
#include "game/ui/windows/player_sheet/ui_skills_description_window.h"
#include "support/hud_shots.h"
#include "support/world_test.h"

namespace {

using Ui::UIEnumIdentifier;

/// The item catalogue and the three description windows as the levels list them.
class DescriptionWindowsTest : public WorldTest {
protected:
    void SetUp() override { Load(); }

    // Puts extra beside the managers and the UI, as further root objects. The plain tests pass
    // nothing, and the picture tests add a garden and a camera.
    void Load(std::string_view extra = {}) {
        world.LoadObjects(fmt::format(R"(
            <Object name="Managers"><TimeScaleManager/><GameManager/>
              <Object template="managers/items"/>
            </Object>
            <Object name="UI" template="ui/registry">
              <UIManager itemAtlas="items">
                <listOfWindowsAsTemplates>
                  <Window id="UIItemDescriptionWindow" theWindowObject="@ui/windows/item_description"/>
                  <Window id="UIKiPowersDescriptionWindow" theWindowObject="@ui/windows/ki_power_description"/>
                  <Window id="UISkillsDescriptionWindow" theWindowObject="@ui/windows/skill_description"/>
                </listOfWindowsAsTemplates>
              </UIManager>
            </Object>{})",
                                      extra));
        world.RunFrames(2);
    }

    // Each call shows the window as well as returning it, so it also reopens one that was closed.
    // The result is dereferenced at once, so the window must be in the scene's list.
    static Ui::UIItemDescriptionWindow& ItemWindow() {
        return *Ui::UIManager::instance->ShowWindow<Ui::UIItemDescriptionWindow>(
            UIEnumIdentifier::UIItemDescriptionWindow);
    }
    static Ui::UIKiPowersDescriptionWindow& KiWindow() {
        return *Ui::UIManager::instance->ShowWindow<Ui::UIKiPowersDescriptionWindow>(
            UIEnumIdentifier::UIKiPowersDescriptionWindow);
    }
    static Ui::UISkillsDescriptionWindow& SkillWindow() {
        return *Ui::UIManager::instance->ShowWindow<Ui::UISkillsDescriptionWindow>(
            UIEnumIdentifier::UISkillsDescriptionWindow);
    }
    // Gives a new item made from the catalogue entry, so a test can change its wear or quantity.
    static Ref<Item> Make(std::string_view id) { return ItemsManager::instance->InstantiateItem(id); }
    static Ref<KiPowers::KiPowerBase> Power(std::string_view name) {
        return LoadTemplate(fmt::format("ki_powers/{}", name)).GetComponent<KiPowers::KiPowerBase>();
    }
    // Refers to the catalogue's own entry. A test that wants to change a skill has to copy it
    // first.
    static const SkillData& Skill(SkillId id) { return SkillsManager::instance->skills.At(id); }

    static bool Shown(const Ref<SceneObject>& object) { return object->IsActive(); }
    // Takes a component and asks its object. A Ref<SceneObject> goes to the overload above, since
    // a plain function wins over a template when both match equally well.
    template <class Widget>
    static bool Shown(const Ref<Widget>& widget) {
        return widget->GetObject().IsActive();
    }
    // Goes through the touch input instead of calling the button's handler, so the object needs a
    // TouchBox and must be where the player would find it.
    void Tap(const SceneObject& object) { input.Tap(object.GetComponent<TouchBox>()->ScreenRect().Center()); }
};

// One row of the table below: an item and where it lies, then which buttons must show and what the
// equip button must say.
struct SheetCase {
    std::string_view id;
    bool isBackpackItem;
    bool drop, use, equip;
    std::string_view equipLabel;
};

TEST_F(DescriptionWindowsTest, TheSheetsButtonsFollowWhereTheItemIsAndWhatItIs) {
    Ui::UIItemDescriptionWindow& window = ItemWindow();
    // The food can be used in both places and the sword in neither, and both can be dropped only
    // from the backpack. The letter offers no button even there, and the painting can just be
    // dropped. The equip text is compared in those two rows as well, though their button is
    // hidden.
    for (const auto& [id, isBackpackItem, drop, use, equip, equipLabel] : std::vector<SheetCase>{
             {"C_Onigiri", true, true, true, true, "Equip"},
             {"C_Onigiri", false, false, true, true, "Unequip"},
             {"W_Katana", true, true, false, true, "Equip"},
             {"W_Katana", false, false, false, true, "Unequip"},
             {"Q_Sealed_Letter", true, false, false, false, "Unequip"},
             {"T_Ink_Painting", true, true, false, false, "Equip"},
         }) {
        // Empties the card, so that what the row before switched on does not carry over.
        window.Show();
        window.PopulatePlayerSheetItemDescription(Make(id), 1234567.f, isBackpackItem);
        const auto where = fmt::format("{} {}", id, isBackpackItem ? "in the backpack" : "equipped");
        EXPECT_TRUE(Shown(window.playersheetButtonsContainer)) << where;
        EXPECT_FALSE(Shown(window.shopButtonsContainer)) << where;
        EXPECT_EQ(Shown(window.dropButton), drop) << where;
        EXPECT_EQ(Shown(window.useButton), use) << where;
        EXPECT_EQ(Shown(window.playerseetEquipButton), equip) << where;
        EXPECT_EQ(window.playersheetEquipButtonLabel->text, equipLabel) << where;
        // 1234567 is small enough for a float to hold exactly, so the grouped text can be compared
        // digit for digit.
        EXPECT_EQ(window.itemPlayerSheetMonValue->text, "1,234,567");
    }
    EXPECT_EQ(window.useButtonLabel->text, "Use");
}

TEST_F(DescriptionWindowsTest, TheCardShowsWearOrQuantityAndTheFiguresOfItsKind) {
    Ui::UIItemDescriptionWindow& window = ItemWindow();
    const Ref<Item> sword = Make("W_Katana");
    sword->attritionData->durability = 40;
    sword->attritionData->SetCurrentDurability(37.6f);
    window.PopulateItemDescription(sword);
    EXPECT_EQ(window.itemName->text, "Katana");
    EXPECT_EQ(window.frameSprite->spriteName, "GUI_Frame_Slot_Regular");
    EXPECT_TRUE(window.itemTexture->texture);
    // The label cuts the fraction off, so 37.6 reads as 37, while the bar keeps it: 37.6 / 40 =
    // 0.94.
    EXPECT_EQ(window.itemQuantityOurDurabilityLabel->text, "37/40");
    EXPECT_TRUE(Shown(window.itemDurabilityBar));
    EXPECT_FLOAT_EQ(window.itemDurabilityBar->Value(), 0.94f);
    EXPECT_EQ(window.itemDurabilityBarForeground->color, PlayerSheetManager::DURABILITY_ABOVE_BREAK_POINT_COLOR);
    EXPECT_TRUE(Shown(window.statPanel.weaponContainer));
    EXPECT_EQ(window.statPanel.weaponDurabilityLabel->text, "40");

    // 4 of 40 is a tenth, which lies below the break point and must change the colour of the bar.
    sword->attritionData->SetCurrentDurability(4);
    window.PopulateItemDescription(sword);
    EXPECT_EQ(window.itemDurabilityBarForeground->color, PlayerSheetManager::DURABILITY_BELOW_BREAK_POINT_COLOR);

    // Without wear, a quantity of two or more stands in the label; the card before leaves nothing behind.
    const Ref<Item> rice = Make("C_Onigiri");
    for (const auto& [quantity, text] : std::vector<std::pair<int, std::string>>{{3, "3"}, {1, ""}}) {
        window.Show();
        // The same item is filled in twice with another quantity, so the label has to be written
        // on both fills, the second time with nothing.
        rice->itemData->quantity = quantity;
        window.PopulateItemDescription(rice);
        EXPECT_EQ(window.itemQuantityOurDurabilityLabel->text, text) << quantity;
        EXPECT_FALSE(Shown(window.itemDurabilityBar));
        EXPECT_FALSE(Shown(window.statPanel.weaponContainer));
        EXPECT_TRUE(Shown(window.statPanel.generalContainer));
    }

    window.Show();
    window.PopulateItemDescription(Make("A_Tatami"));
    EXPECT_TRUE(Shown(window.statPanel.helmAndArmorContainer));
    EXPECT_EQ(window.statPanel.helmAndArmorProtectionLabel->text, "21%");
    EXPECT_EQ(window.statPanel.helmAndArmorDurabilityLabel->text, "3000");
    // Armour writes its effect line to the same label as weapons do, whatever the label's name
    // says.
    EXPECT_EQ(window.statPanel.weaponEffectDescription->text,
              "Effect: Folding plates sewn to cloth; light for its strength.");
}

TEST_F(DescriptionWindowsTest, TheTradeRowsPriceWhatTheyOffer) {
    Ui::UIItemDescriptionWindow& window = ItemWindow();
    // The first number is what the hero gets for the item and the second what its repair costs.
    // Each goes to its own label.
    window.PopulateInteractorItemDescription(Make("W_Katana"), 1500, 25);
    EXPECT_TRUE(Shown(window.shopButtonsContainer));
    EXPECT_FALSE(Shown(window.playersheetButtonsContainer));
    EXPECT_TRUE(Shown(window.sellButton));
    EXPECT_TRUE(Shown(window.repairButton));
    EXPECT_FALSE(Shown(window.buyButton));
    EXPECT_EQ(window.itemShopSellMonValue->text, "1,500");
    EXPECT_EQ(window.itemShopRepairMonValue->text, "25");

    window.Show();
    window.PopulateInteractorItemDescription(Make("C_Onigiri"), 4, 0);
    // The rice does not wear and its repair price is 0, so the row is left with selling alone.
    EXPECT_FALSE(Shown(window.repairButton));

    window.Show();
    // When the item is the shopkeeper's, the row turns round: buying takes the place of selling,
    // and there is one price.
    window.PopulateShopkeeperItemDescription(Make("C_Onigiri"), 12.f);
    EXPECT_TRUE(Shown(window.buyButton));
    EXPECT_FALSE(Shown(window.sellButton));
    EXPECT_EQ(window.itemShopBuyMonValue->text, "12");
}

TEST_F(DescriptionWindowsTest, ShowingAgainStartsFromAnEmptyCardButLeavesTheDropButton) {
    Ui::UIItemDescriptionWindow& window = ItemWindow();
    // Filled as a backpack item, so that the use and drop buttons, the general panel and the
    // quantity's card have all been in use before the window is shown again.
    window.PopulatePlayerSheetItemDescription(Make("C_Onigiri"), 4, true);
    window.Show();
    EXPECT_FALSE(Shown(window.playersheetButtonsContainer));
    EXPECT_FALSE(Shown(window.useButton));
    EXPECT_FALSE(Shown(window.statPanel.generalContainer));
    EXPECT_EQ(window.statPanel.generalEffectDescriptionLabel->text, "");
    EXPECT_EQ(window.itemQuantityOurDurabilityLabel->text, "");
    // Showing does not touch this flag. Filling the player sheet's card sets it both ways, so the
    // button is right again once the card is filled.
    EXPECT_TRUE(Shown(window.dropButton));
}

TEST_F(DescriptionWindowsTest, ClosingLetsGoOfThePicture) {
    Ui::UIItemDescriptionWindow& items = ItemWindow();
    items.PopulateItemDescription(Make("W_Katana"));
    Ui::UIKiPowersDescriptionWindow& powers = KiWindow();
    powers.SetKiPowerInfo(Power("tiger_slice"), 1, false);
    Ui::UISkillsDescriptionWindow& skills = SkillWindow();
    skills.SetSkillInfo(Skill(SkillId::Swimming), 1, true);
    // Without three pictures to begin with, the check after closing would hold for windows that
    // never had one.
    ASSERT_TRUE(items.itemTexture->texture && powers.kiPowerTexture->texture && skills.skillTexture->texture);

    for (const UIEnumIdentifier id :
         {UIEnumIdentifier::UIItemDescriptionWindow, UIEnumIdentifier::UIKiPowersDescriptionWindow,
          UIEnumIdentifier::UISkillsDescriptionWindow}) {
        Ui::UIManager::instance->CloseWindow(id);
    }
    // The references are still read here, since closing switches the windows off and keeps their
    // objects.
    EXPECT_FALSE(items.itemTexture->texture || powers.kiPowerTexture->texture || skills.skillTexture->texture);
    EXPECT_FALSE(items.GetObject().IsActive() || powers.GetObject().IsActive() || skills.GetObject().IsActive());
    EXPECT_FALSE(items.InteractionEnabled());
}

// One row: the level and whether the power can be selected, then the three texts expected and the
// x position of the assign button.
struct KiCase {
    int level;
    bool showSelectButton;
    std::string_view current, next, assign;
    float assignX;
};

TEST_F(DescriptionWindowsTest, AKiPowerShowsTheTextsOfItsLevelAndTheNext) {
    Ui::UIKiPowersDescriptionWindow& window = KiWindow();
    // The levels are chosen at the edges: 0 is not learned, 2 has a level on both sides, 5 is the
    // top and has no next, and 6 lies past the top and has no text at all. A missing text is
    // expected as a single space, not as an empty string.
    for (const auto& [level, showSelectButton, current, next, assign, assignX] : std::vector<KiCase>{
             {0, false, "Not learned yet", "8 s of wider cuts", "Learn Power", 0},
             {2, true, "10 s of wider cuts", "12 s of wider cuts", "Improve Power", -220},
             {5, true, "16 s of wider cuts", " ", "Improve Power", -220},
             {6, false, " ", " ", "Improve Power", 0},
         }) {
        window.SetKiPowerInfo(Power("tiger_slice"), level, showSelectButton);
        EXPECT_EQ(window.kiPowerName->text, "Tiger Slice");
        EXPECT_EQ(window.kipowerCurrentLevelDescription->text, current) << level;
        EXPECT_EQ(window.kipowerNextLevelDescription->text, next) << level;
        // Level 0 keeps this heading, for its "Not learned yet". It goes only past the top level,
        // while the heading of the next level goes at the top already.
        EXPECT_EQ(Shown(window.kipowerCurrentLevelLabel), level <= 5) << level;
        EXPECT_EQ(Shown(window.kipowerNextLevelLabel), level < 5) << level;
        EXPECT_EQ(window.kipowerAssignPointsLabel->text, assign) << level;
        EXPECT_EQ(Shown(window.buttonSelectKiPower), showSelectButton);
        // The assign button stands in the middle while it is alone and moves 220 to the left when
        // the select button shares the row. The rows go both ways, so it must also come back.
        EXPECT_EQ(window.buttonAssignPoints->GetTransform().LocalPosition().x, assignX) << level;
        int lit = 0;
        for (const Ref<SceneObject>& pip : window.kiPowerLevelSpriteFull) lit += pip->IsActive() ? 1 : 0;
        // Level 2 lights two pips, and level 6 lights five, so a level past the top must stop at
        // the last pip.
        EXPECT_EQ(lit, std::min(level, 5)) << level;
    }
    // The moves to the side must leave the button's height as the window has it.
    EXPECT_EQ(window.buttonAssignPoints->GetTransform().LocalPosition().y, -188);
}

TEST_F(DescriptionWindowsTest, ASkillShowsAPipForEachOfItsLevels) {
    Ui::UISkillsDescriptionWindow& window = SkillWindow();
    window.SetSkillInfo(Skill(SkillId::Swimming), 1, true);
    EXPECT_EQ(window.skillName->text, "Swimming");
    EXPECT_EQ(window.skillCurrentLevelDescription->text, "4 s afloat");
    EXPECT_EQ(window.skillNextLevelDescription->text, "8 s afloat");
    EXPECT_EQ(window.skillAssignPointsLabel->text, "Improve Skill");
    EXPECT_TRUE(Shown(window.buttonAssignPoints));
    std::vector<bool> borders;
    std::vector<bool> filled;
    // Border and filling at the same index belong to one pip, so one loop reads both lists.
    for (std::size_t i = 0; i < window.skillLevelSpriteBorder.size(); ++i) {
        borders.push_back(window.skillLevelSpriteBorder[i]->IsActive());
        filled.push_back(window.skillLevelSpriteFull[i]->IsActive());
    }
    // Swimming has three levels, so three of the five pips get a border, and at level 1 one of
    // these is filled.
    EXPECT_EQ(borders, (std::vector{true, true, true, false, false}));
    EXPECT_EQ(filled, (std::vector{true, false, false, false, false}));

    // The last argument decides whether the assign button shows. Its text follows the level alone,
    // so it changes here although the button is hidden.
    window.SetSkillInfo(Skill(SkillId::Swimming), 0, false);
    EXPECT_EQ(window.skillAssignPointsLabel->text, "Learn Skill");
    EXPECT_FALSE(Shown(window.buttonAssignPoints));

    // A copy, because clearing the texts through the reference would empty the catalogue's entry.
    SkillData silent = Skill(SkillId::Swimming);
    silent.levelDescription.clear();
    // Level 1 has no text to look up here. Both headings must go and the text become a space,
    // rather than a list being read past its end.
    window.SetSkillInfo(silent, 1, true);
    EXPECT_FALSE(Shown(window.skillCurrentLevelLabel) || Shown(window.skillNextLevelLabel));
    EXPECT_EQ(window.skillCurrentLevelDescription->text, " ");
}

TEST_F(DescriptionWindowsTest, OnlyTheItemWindowAnswersButtonsWhileItTakesNoPresses) {
    // One counter for each window, shared by its events, so a stray event of the same window would
    // show in the count.
    int items = 0;
    int powers = 0;
    int skills = 0;
    Ui::UIKiPowersDescriptionWindow& kiWindow = KiWindow();
    kiWindow.OnOutsideAssignPointsClick.Add([&] { ++powers; });
    kiWindow.OnOutsideSelectKiPowerClick.Add([&] { ++powers; });
    kiWindow.OnOutsideCloseButtonClick.Add([&] { ++powers; });
    // Tapped as the player would, while it takes presses.
    kiWindow.SetKiPowerInfo(Power("tiger_slice"), 1, true);
    // The tap reads the button's place on the screen, so the window, just shown and filled, gets a
    // frame first.
    world.RunFrames();
    Tap(kiWindow.buttonSelectKiPower->GetObject());
    world.RunFrames();
    EXPECT_EQ(powers, 1);

    Ui::UIItemDescriptionWindow& itemWindow = ItemWindow();
    Ui::UISkillsDescriptionWindow& skillWindow = SkillWindow();
    itemWindow.OnItemDescriptionCloseButtonClick.Add([&] { ++items; });
    itemWindow.OnItemDescriptionRepairButtonClick.Add([&] { ++items; });
    skillWindow.OnOutsideAssignPointsClick.Add([&] { ++skills; });
    skillWindow.OnOutsideCloseButtonClick.Add([&] { ++skills; });

    // The handlers below are called directly and not through touches, so just a check inside the
    // handler itself can hold an event back.
    for (Ui::UIBaseWindow* window : std::initializer_list<Ui::UIBaseWindow*>{&itemWindow, &kiWindow, &skillWindow}) {
        window->DisableInteraction();
    }
    itemWindow.OnCloseButtonClick();
    itemWindow.OnRepairButtonClick();
    kiWindow.ButtonAssignPointsOnClick();
    kiWindow.ButtonSelectKiPowerOnClick();
    kiWindow.CloseButtonOnClick();
    skillWindow.ButtonAssignPointsOnClick();
    skillWindow.CloseButtonOnClick();
    // The item window has no such check and raises both events. The ki power count stays at the 1
    // from the tap, and the skill window raises nothing.
    EXPECT_EQ(items, 2);
    EXPECT_EQ(powers, 1);
    EXPECT_EQ(skills, 0);
}

/// Pictures of the windows, full and empty, when KAVRELON_HUD_SHOTS names a folder.
class DescriptionPictures : public DescriptionWindowsTest {
protected:
    // Loads nothing yet. Take has to set up the shots with their screen size before the scene, and
    // a skipped run needs no scene.
    void SetUp() override {}

    void Take(std::string_view name, int width, int height) {
        // GTEST_SKIP returns from this function only, not from the test that called it, so the
        // tests must do nothing after Take.
        if (!HudShots::Wanted()) GTEST_SKIP() << "KAVRELON_HUD_SHOTS names no folder";
        HudShots shots(world, fmt::format("Description-{}", name), width, height);
        Load(R"(<Object template="places/garden"/>
            <Object name="Eye" tag="MainCamera" position="0 9 -12" rotation="35 0 0"><Camera/></Object>)");
        world.RunFor(0.5s);  // out of the scene's fade from black
        // Two frames let the filled card reach the screen before the shot. The window is closed
        // afterwards, so the next card has to be fetched through its helper, which shows it again.
        // The reference stays that of the same window.
        const auto shoot = [&](Ui::UIBaseWindow& window, std::string_view what) {
            world.RunFrames(2);
            shots.Shoot(what);
            window.Close();
        };

        Ui::UIItemDescriptionWindow& items = ItemWindow();
        const Ref<Item> sword = Make("W_Nodachi");
        // A partly worn weapon, so that the bar in the picture is neither full nor empty.
        sword->attritionData->SetCurrentDurability(sword->attritionData->durability * 0.62f);
        items.PopulatePlayerSheetItemDescription(sword, 95, true);
        shoot(items, "weapon");
        ItemWindow().PopulatePlayerSheetItemDescription(Make("C_Miso_Soup"), 1250, true);
        shoot(items, "food");
        ItemWindow().PopulateInteractorItemDescription(Make("A_Kusari"), 130, 45);
        shoot(items, "armour");
        ItemWindow().PopulateShopkeeperItemDescription(Make("A_Do"), 12500);
        shoot(items, "buy");
        ItemWindow().PopulatePlayerSheetItemDescription(Make("Q_Sealed_Letter"), 0, true);
        shoot(items, "quest");

        Ui::UIKiPowersDescriptionWindow& powers = KiWindow();
        // Three states of a power: not yet learned, at a middle level with the select button, and
        // at the top level with no next text.
        powers.SetKiPowerInfo(Power("dragon_wrath"), 0, false);
        shoot(powers, "power-new");
        KiWindow().SetKiPowerInfo(Power("tiger_slice"), 3, true);
        shoot(powers, "power-ready");
        KiWindow().SetKiPowerInfo(Power("strike_down"), 5, true);
        shoot(powers, "power-top");

        Ui::UISkillsDescriptionWindow& skills = SkillWindow();
        skills.SetSkillInfo(Skill(SkillId::Lightfooted), 1, true);
        shoot(skills, "skill");
        SkillWindow().SetSkillInfo(Skill(SkillId::DeflectArrows), 2, false);
        shoot(skills, "skill-top");
    }
};

TEST_F(DescriptionPictures, Narrow) {
    // 960 by 720 is a ratio of 4 to 3.
    Take("4x3", 960, 720);
}

TEST_F(DescriptionPictures, Widest) {
    // 1680 by 720 is a ratio of 21 to 9 and the same height as the narrow one, so the two differ
    // in width alone.
    Take("21x9", 1680, 720);
}

}  // namespace
