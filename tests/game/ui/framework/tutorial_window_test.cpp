/*
 * Fills the tutorial window by hand and reads back what it shows, then takes pictures of it in a
 * real level when asked to. The window comes from a small registry and is filled through two
 * calls: the one for the side panel is laid out as the frame ends, so a frame must run before its
 * results are read, while the one for a help page can be read at once. The pictures go through the
 * tutorial and pause managers instead, with the castle's scene loaded.
 */
#include "engine/platform/screen.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"
#include "game/core/pause_manager.h"
#include "game/scripting/tutorial/tutorial_manager.h"
#include "game/ui/framework/tutorial/ui_tutorial_window.h"
#include "game/ui/framework/ui_manager.h"
#include "support/hud_shots.h"
#include "support/world_test.h"

namespace {

using Side = SideTutorialPosition;

/// The window as the registry makes it, open, with nobody to fill it but the test.
class TutorialWindowTest : public WorldTest {
protected:
    void SetUp() override {
        world.LoadObjects(R"(
            <Object name="UI" template="ui/registry">
              <UIManager><listOfWindowsAsTemplates>
                <Window id="UITutorialWindow" theWindowObject="@ui/windows/tutorial"/>
              </listOfWindowsAsTemplates></UIManager>
            </Object>)");
        world.RunFrames();
        window = Ui::UIManager::instance->ShowWindow<Ui::UITutorialWindow>(Ui::UIEnumIdentifier::UITutorialWindow);
        ASSERT_TRUE(window);
    }

    void LayOut(Side side) {
        window->StartConfigureSideTutorial("lock_tap", "Locking on", "Choose your foe", "Tap him.", "1/2", true, true,
                                           side);
        world.RunFrames();
    }

    // Every step shares one picture name and differs in its text, Step 1 upwards, so the texts
    // alone show which blocks exist and in what order.
    static std::vector<TutorialStep> Steps(int count) {
        std::vector<TutorialStep> steps(count);
        for (int step = 0; step < count; ++step) steps[step] = {"lock_tap", fmt::format("Step {}", step + 1)};
        return steps;
    }

    std::vector<std::string> Blocks() const {
        std::vector<std::string> texts;
        // Read straight from the hierarchy, so a block that lingered after being dropped would
        // show up here.
        for (const Ref<Ui::UITutorialContent>& block :
             window->helpTutorialPageGrig->GetObject().GetComponentsInChildren<Ui::UITutorialContent>())
            texts.push_back(block->tutorialTextLabel->text);
        return texts;
    }

    Ref<Ui::UITutorialWindow> window;
};

TEST_F(TutorialWindowTest, TheSidePanelTakesTheMarkOfItsSideAtTheEndOfTheFrame) {
    Ui::UITutorialContent& content = *window->sideTutorialContentContainer;
    Picture& background = *window->sideTutorialBackgroundTexture;
    Label& text = *content.tutorialTextLabel;
    // Taken before the first layout, since the bottom side changes both; the edges are expected to
    // bring them back.
    const Vec2 edgeTextSize = text.Size();
    const Vec3 edgeTextPlace = text.GetTransform().LocalPosition();
    EXPECT_TRUE(background.texture) << "the strip is loaded as the window opens";

    window->StartConfigureSideTutorial("lock_tap", "Locking on", "Choose", "Tap him.", "1/2", false, true, Side::Left);
    EXPECT_TRUE(window->sideTutorialContainer->IsActive());
    EXPECT_NE(text.text, "Tap him.") << "it is laid out as the frame ends, not during the call";
    world.RunFrames();

    struct Case {
        Side side;
        const Ref<Transform>& marker;
        Vec3 backgroundShift;
        Vec2 backgroundSize;
        float turn;
        Flip flip;
        std::string_view title;
    };
    // Bottom stands between the two edges so that the last case starts from its changed layout.
    for (const Case& expected :
         {Case{
              Side::Right, window->sideTutorialRightPosition, {5, 0, 0}, {426, 730}, 0, Flip::Horizontal, "Locking on"},
          Case{Side::Bottom, window->sideTutorialBottomPosition, {0, -40, 0}, {190, 1280}, 90, Flip::None, ""},
          Case{Side::Left, window->sideTutorialLeftPosition, {-5, 0, 0}, {426, 730}, 0, Flip::None, "Locking on"}}) {
        SCOPED_TRACE(EnumName(expected.side));
        LayOut(expected.side);
        EXPECT_TRUE(IsNear(content.GetTransform().Position(), expected.marker->Position()));
        // The background sits beside the marker, not on it: 5 units to the right or left, or 40
        // down at the bottom.
        EXPECT_TRUE(IsNear(background.GetTransform().LocalPosition(),
                           expected.marker->LocalPosition() + expected.backgroundShift));
        // The bottom strip is 190 by 1280 and turned by 90 degrees, so on the screen it lies 1280
        // wide and 190 high.
        EXPECT_EQ(background.Size(), expected.backgroundSize);
        EXPECT_NEAR(ToEuler(background.GetTransform().LocalRotation()).z, expected.turn, 1e-3f);
        EXPECT_EQ(background.flip, expected.flip);
        // The bottom side shows neither title nor page number, although LayOut passes both each
        // time.
        EXPECT_EQ(content.tutorialTitleLabel->text, expected.title);
        EXPECT_EQ(window->sideTutorialCurrentPage->text, expected.side == Side::Bottom ? "" : "1/2");
        EXPECT_TRUE(content.tutorialTexture->texture);
        EXPECT_TRUE(window->sideTutorialPreviousButton->IsActive() && window->sideTutorialNextButton->IsActive());
        const bool bottom = expected.side == Side::Bottom;
        EXPECT_EQ(text.Size(), bottom ? content.tutorialTextLabelSizeBottomPosition : edgeTextSize);
        EXPECT_TRUE(IsNear(text.GetTransform().LocalPosition(),
                           bottom ? content.tutorialTextLabelBottomPosition->LocalPosition() : edgeTextPlace))
            << "filling the block for an edge undoes the bottom's layout";
    }

    // A name without a picture clears the texture left by the case before it.
    window->StartConfigureSideTutorial("missing", "", "", "", "", false, false, Side::Right);
    world.RunFrames();
    EXPECT_FALSE(content.tutorialTexture->texture);
    EXPECT_FALSE(window->sideTutorialNextButton->IsActive());
    window->Close();
    EXPECT_FALSE(background.texture);
}

// Successive calls reuse the grid, so the number of blocks has to be brought up or down: 2, then
// 3, then 1, then 2 again.
TEST_F(TutorialWindowTest, AHelpPageMakesOrDestroysBlocksToMatchItsSteps) {
    Grid& grid = *window->helpTutorialPageGrig;
    const auto first = [&] { return grid.GetObject().Child(0).GetTransform().LocalPosition(); };
    window->StartConfigureHelpTutorialPage("Attacking", "Cut", Steps(2), "1/3", true, false);
    EXPECT_EQ(Blocks(), (std::vector<std::string>{"Step 1", "Step 2"}));
    const Vec3 firstOfTwo = first();
    window->StartConfigureHelpTutorialPage("Attacking", "Cut", Steps(3), "2/3", true, true);
    EXPECT_EQ(Blocks(), (std::vector<std::string>{"Step 1", "Step 2", "Step 3"}));
    window->StartConfigureHelpTutorialPage("Attacking", "Cut", Steps(1), "3/3", false, true);
    EXPECT_EQ(Blocks(), (std::vector<std::string>{"Step 1"}));
    EXPECT_NE(first(), firstOfTwo) << "the grid lays the one block out alone";
    EXPECT_EQ(window->helpTutorialPageCurrentPageLabel->text, "3/3");
    EXPECT_EQ(window->helpTutorialPageSubtitleLabel->text, "Cut");
    EXPECT_FALSE(window->helpTutorialPageNextButton->IsActive());
    // The dropped blocks vanish from the texts at once, but the child count is read after a frame,
    // when their destruction has been carried out.
    world.RunFrames();
    EXPECT_EQ(grid.GetObject().ChildCount(), 1);
    window->StartConfigureHelpTutorialPage("Attacking", "Cut", Steps(2), "1/3", true, false);
    // The place depends on the number of blocks alone; nothing of the three or the one remains in
    // it.
    EXPECT_TRUE(IsNear(first(), firstOfTwo));
}

TEST_F(TutorialWindowTest, ButtonsTellOnlyWhoListensAndHandsGoToTheHolderAsTheyAre) {
    // Clicked before the test has added a listener, to show that an event without one passes
    // quietly.
    window->SideTutorialButtonNextOnClick();
    window->HelpTutorialButtonCloseOnClick();
    std::vector<TutorialID> tabs;
    window->OnHelpTutorialButtonClick.Add([&](TutorialID id) { tabs.push_back(id); });
    for (const Ref<Ui::UITutorialButton>& tab :
         window->GetObject().GetComponentsInChildren<Ui::UITutorialButton>(Search::IncludeInactive)) {
        tab->OnTutorialButtonClick();
    }
    EXPECT_EQ(tabs.size(), 19u);
    // The tabs report in the order in which the search found them, so index 2 is the third of
    // them.
    EXPECT_EQ(tabs[2], TutorialID::CombatAttack);

    const Ref<SceneObject> hand = SceneObject::Create("Hand");
    // Values other than the defaults, since a hand already at place 0 and scale 1 could not show
    // that the holder resets both.
    hand->GetTransform().SetLocalPosition({40, 20, 3});
    hand->GetTransform().SetLocalScale({2, 2, 2});
    window->ParentToGesturesHolder(hand->GetTransform());
    EXPECT_EQ(hand->Parent(), window->gesturePanel);
    EXPECT_TRUE(IsNear(hand->GetTransform().LocalPosition(), {0, 0, 0}));
    EXPECT_TRUE(IsNear(hand->GetTransform().LocalScale(), {1, 1, 1}));
}

/// With KAVRELON_HUD_SHOTS naming a folder, they leave pictures of every side of the panel, of the help pages and of
/// the hands over the castle, at 4:3 and 21:9.
class TutorialPictures : public WorldTest {
protected:
    void Take(std::string_view name, int width, int height) {
        // The skip returns from Take alone, which is enough because a test's body does nothing
        // after calling it.
        if (!HudShots::Wanted()) GTEST_SKIP() << "KAVRELON_HUD_SHOTS names no folder";
        HudShots shots(world, fmt::format("Tutorial-{}", name), width, height);
        world.LoadScene("Level_A_ZudCastle");
        world.RunFor(1s);  // the screen's fade from black
        TutorialManager& tutorials = *TutorialManager::instance;
        // Pressing next turns a page or, on the last one, closes the panel, so no page count is
        // needed here.
        const auto close = [&] {
            while (tutorials.IsSideTutorialOpen()) tutorials.OnSideTutorialNextButtonClick();
        };

        // A second, so that the HUD has given up what the panel covers.
        tutorials.ShowSideTutorial(TutorialID::MovementBasics);
        // One press, so the picture shows a page past the first.
        tutorials.OnSideTutorialNextButtonClick();
        world.RunFor(1.2s);
        shots.Shoot("right");
        close();
        tutorials.ShowSideTutorial(TutorialID::CombatAttack);
        world.RunFor(1.2s);
        shots.Shoot("bottom");
        close();
        tutorials.ShowSideTutorial(TutorialID::MovementJump);
        world.RunFor(1.2s);
        shots.Shoot("left");
        close();

        PauseManager::instance->ShowPauseWindow();
        world.RunFrames(2);
        shots.Shoot("pause");
        PauseManager::instance->PauseHelpClickAction();
        world.RunFrames(2);
        shots.Shoot("help");
        tutorials.HelpTutorialNextPage();
        world.RunFrames();
        shots.Shoot("help-last");
        tutorials.HelpTutorialCloseButton();

        tutorials.ShowGesture(GesturesEnum::Parry, ObjectAt("Bandit").GetTransform());
        // What a picture catches depends on the pace of its hand, so a change to a gesture's
        // timing calls for another look at these three waits.
        world.RunFor(0.75s);
        shots.Shoot("parry");
        tutorials.ShowGesture(GesturesEnum::Swipe, {});
        world.RunFor(0.7s);
        shots.Shoot("swipe");
        tutorials.ShowGesture(GesturesEnum::Block, {});
        world.RunFor(0.9s);
        shots.Shoot("block");
    }
};

TEST_F(TutorialPictures, Narrow) {
    Take("4x3", 960, 720);
}

// 1680 by 720 is 21:9 at the same height as 960 by 720, so the two sets differ in width alone.
TEST_F(TutorialPictures, Widest) {
    Take("21x9", 1680, 720);
}

}  // namespace
