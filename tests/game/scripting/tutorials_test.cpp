/*
 * Drives the tutorial manager and its window through side panels, help pages and hand gestures,
 * and checks what the player would read. The first fixture builds a small scene from markup with
 * tutorials of known length and turns labels and buttons into short strings, so that one
 * comparison covers text, page count and arrows. The second loads the castle to see what a panel
 * or the help does to the HUD, the virtual stick, the pause and time. Both take the manager from
 * its static instance once the scene is loaded, so loading comes before any other call.
 */
#include "engine/platform/screen.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/core/pause_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/input_camera/input/input_manager.h"
#include "game/scripting/tutorial/tutorial_manager.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/tutorial/tutorial_gesture.h"
#include "game/ui/framework/tutorial/ui_tutorial_window.h"
#include "game/ui/framework/ui_manager.h"
#include "support/world_test.h"

namespace {

using ID = TutorialID;
using Side = SideTutorialPosition;

/// A step of a tutorial of the test, whose side text names it: "Lock 2" is the second step of CombatLocking.
std::string Steps(std::string_view name, int count, std::string_view side = "Right") {
    // The side text and the help text differ, so a check can tell which of the two is on screen:
    // Steps("Lock", 2) gives "Lock 1" and "Lock 2" beside "Lock help 1" and "Lock help 2". The
    // sprite is the same for each step and tells nothing apart.
    std::string steps;
    for (int step = 1; step <= count; ++step) {
        steps += fmt::format(R"(<Step spriteFileName="lock_tap" side="{0}" sideTutorialText="{1} {2}"
                                      helpTutorialText="{1} help {2}"/>)",
                             side, name, step);
    }
    return steps;
}

/// Tutorials of two, three and one steps, a help tutorial of seven, and the hands; with the registry that lists the
/// window, the pause's manager and, for a 16:9 screen, the camera by whose shape the manager pages its help.
class TutorialManagerTest : public WorldTest {
protected:
    // The size is set before the objects are loaded, so the shape is already in place when the
    // manager starts. 960 by 720 is 4:3, and a width of 1280 makes it 16:9.
    void Load(int width = 960) {
        world.Get<ScreenState>().width = width;
        world.Get<ScreenState>().height = 720;
        // The five placeholders take the Steps calls in order. The order of the tutorials matters
        // too, since ShowHelpTutorialPage takes a place counted from zero, where blocking is 1. Of
        // the gestures, Lock names a template that does not exist and Dodge is left out, and the
        // tests rely on both.
        world.LoadObjects(fmt::format(R"(
            <Object name="Eye" tag="MainCamera"><Camera/></Object>
            <Object name="Time"><TimeScaleManager/><GameManager/></Object>
            <Object name="UI" template="ui/registry">
              <UIManager><listOfWindowsAsTemplates>
                <Window id="UITutorialWindow" theWindowObject="@ui/windows/tutorial"/>
              </listOfWindowsAsTemplates></UIManager>
            </Object>
            <Object name="Tutorials"><TutorialManager>
              <tutorialData>
                <Tutorial id="CombatLocking" title="Locking on" subtitle="Choose">{}</Tutorial>
                <Tutorial id="CombatBlock" title="Blocking" subtitle="Guard">{}</Tutorial>
                <Tutorial id="CombatDodge" title="Dodging" subtitle="Leap">{}</Tutorial>
                <Tutorial id="CombatAttack" title="Attacking" subtitle="Cut">{}</Tutorial>
                <Tutorial id="CombatParry" title="Parrying" subtitle="Meet">{}</Tutorial>
              </tutorialData>
              <gesturesData>
                <Gesture id="Swipe" templateName="swipe"/><Gesture id="Block" templateName="block"/>
                <Gesture id="Lock" templateName="missing"/>
              </gesturesData>
            </TutorialManager></Object>)",
                                      Steps("Lock", 2), Steps("Block", 3), Steps("Dodge", 1), Steps("Attack", 7),
                                      Steps("Parry", 2)));
        world.RunFrames();
        tutorials = TutorialManager::instance;
    }

    // A closed window is inactive, so the search has to include inactive objects. The result is
    // dereferenced unchecked, so call this only after something has opened the window; WindowOpen
    // also copes with one that was never made.
    static Ui::UITutorialWindow& Window() { return *Scenes::Find<Ui::UITutorialWindow>(Search::IncludeInactive); }
    static bool WindowOpen() {
        const Ref<Ui::UITutorialWindow> window = Scenes::Find<Ui::UITutorialWindow>(Search::IncludeInactive);
        return window && window->GetObject().IsActive();
    }
    static bool SideShown() { return WindowOpen() && Window().sideTutorialContainer->IsActive(); }
    /// The side panel as the player sees it once it is laid out: "Lock 1 @ 1/5".
    std::string Side() {
        // Runs frames first, which a check of the labels straight after a call does not. Read the
        // label directly, as the test of the queue does, to prove that a change needs no frame.
        world.RunFrames();
        Ui::UITutorialWindow& window = Window();
        return fmt::format("{} @ {}", window.sideTutorialContentContainer->tutorialTextLabel->text,
                           window.sideTutorialCurrentPage->text);
    }
    // An arrow stands for an active button, so "< Cut 2/4 [Attack help 3] [Attack help 4] >" is a
    // middle page and a string with no arrows is the only page. No frame is run here: the page
    // must be right as soon as the call returns.
    static std::string HelpPage() {
        Ui::UITutorialWindow& window = Window();
        std::string page = fmt::format("{} {}", window.helpTutorialPageSubtitleLabel->text,
                                       window.helpTutorialPageCurrentPageLabel->text);
        for (const Ref<Ui::UITutorialContent>& block :
             window.helpTutorialPageGrig->GetObject().GetComponentsInChildren<Ui::UITutorialContent>()) {
            page += fmt::format(" [{}]", block->tutorialTextLabel->text);
        }
        if (window.helpTutorialPagePreviousButton->IsActive()) page = "< " + page;
        if (window.helpTutorialPageNextButton->IsActive()) page += " >";
        return page;
    }

    Ref<TutorialManager> tutorials;
};

// Page numbers run over the whole scene and not over one tutorial: 2 steps of locking and 3 of
// blocking make 5, and the single step of dodging later makes 6.
TEST_F(TutorialManagerTest, SideTutorialsQueueBehindEachOtherOnceAScene) {
    Load();
    tutorials->ShowSideTutorial(ID::CombatLocking);
    EXPECT_EQ(Side(), "Lock 1 @ 1/2");
    // Asking again for the tutorial that is showing must add nothing, or the total below would be
    // 7 and not 5.
    tutorials->ShowSideTutorial(ID::CombatLocking);
    tutorials->ShowSideTutorial(ID::CombatBlock);
    EXPECT_EQ(Window().sideTutorialCurrentPage->text, "1/5") << "the total grows at once";
    EXPECT_FALSE(Window().sideTutorialPreviousButton->IsActive());
    EXPECT_TRUE(Window().sideTutorialNextButton->IsActive());

    std::vector<std::string> seen;
    // From page 1, four clicks reach page 5 and pass from locking to blocking between pages 2 and
    // 3, with the panel open throughout.
    for (int step = 0; step < 4; ++step) {
        tutorials->OnSideTutorialNextButtonClick();
        seen.push_back(Side());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Lock 2 @ 2/5", "Block 1 @ 3/5", "Block 2 @ 4/5", "Block 3 @ 5/5"}));
    for (int step = 0; step < 3; ++step) tutorials->OnSideTutorialPreviousButtonClick();
    EXPECT_EQ(Side(), "Lock 2 @ 2/5") << "back across the two tutorials";
    // From page 2, three clicks reach page 5 and the fourth ends the panel. With no help or hand
    // open, the window closes as well.
    for (int step = 0; step < 4; ++step) tutorials->OnSideTutorialNextButtonClick();
    EXPECT_FALSE(tutorials->IsSideTutorialOpen());
    EXPECT_FALSE(WindowOpen());

    // An unknown id only changes the buttons; one already shown in the scene is refused.
    tutorials->ShowSideTutorial(ID::DuelBasics, false);
    tutorials->ShowSideTutorial(ID::CombatBlock, false);
    EXPECT_FALSE(WindowOpen());
    EXPECT_FALSE(tutorials->CanShowSideTutorialNextButton());

    // A later one goes on from the scene's count, and Previous reaches back into the ones that ended.
    tutorials->ShowSideTutorial(ID::CombatDodge);
    // The five pages already shown still count, so the new one is 5 + 1 = 6 of 6.
    EXPECT_EQ(Side(), "Dodge 1 @ 6/6");
    EXPECT_TRUE(Window().sideTutorialPreviousButton->IsActive());
    tutorials->OnSideTutorialPreviousButtonClick();
    EXPECT_EQ(Side(), "Block 3 @ 5/6");
}

// The position must hold still while no panel is open, since a click that moved it would show up
// in the numbers of the next tutorial.
TEST_F(TutorialManagerTest, NextWithNoSideTutorialOpenDoesNothing) {
    Load();
    tutorials->ShowSideTutorial(ID::CombatDodge);
    tutorials->OnSideTutorialNextButtonClick();
    ASSERT_FALSE(tutorials->IsSideTutorialOpen());
    // A scripted step asks for the next page after the player has closed the panel himself.
    tutorials->OnSideTutorialNextButtonClick();
    tutorials->OnSideTutorialNextButtonClick();
    world.RunFrames();
    EXPECT_FALSE(WindowOpen());
    tutorials->ShowSideTutorial(ID::CombatLocking);
    // Dodging took page 1 and locking adds two, so the total is 3 and its first step is page 2.
    // The two spare clicks have not shifted it.
    EXPECT_EQ(Side(), "Lock 1 @ 2/3");
}

// Seven steps go two to a page on the 4:3 screen, which makes four pages with one step on the
// last, and three to a page on 16:9, which makes three pages, again with one left over. Opening
// the help adds one hold on time, and closing it must take that same hold away.
TEST_F(TutorialManagerTest, HelpPagesHoldTheirPauseAndPageByTheScreensShape) {
    for (const int width : {960, 1280}) {
        SCOPED_TRACE(width);
        Load(width);
        tutorials->ShowHelpTutorial();
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(TimeScaleManager::instance->PauseSubcribesCount(), 1);
        std::vector<std::string> seen{HelpPage()};
        // Three clicks after the opening page give four strings. On 4:3 the last click reaches
        // page 4; on 16:9 it is one click too many and must leave page 3 as it is.
        for (int page = 1; page < 4; ++page) {
            tutorials->HelpTutorialNextPage();
            seen.push_back(HelpPage());
        }
        if (width == 960) {
            EXPECT_EQ(seen,
                      (std::vector<std::string>{
                          "Cut 1/4 [Attack help 1] [Attack help 2] >", "< Cut 2/4 [Attack help 3] [Attack help 4] >",
                          "< Cut 3/4 [Attack help 5] [Attack help 6] >", "< Cut 4/4 [Attack help 7]"}));
        } else {
            EXPECT_EQ(seen.front(), "Cut 1/3 [Attack help 1] [Attack help 2] [Attack help 3] >");
            EXPECT_EQ(seen[2], "< Cut 3/3 [Attack help 7]");
            EXPECT_EQ(seen[3], seen[2]) << "no page past the last";
        }

        // A tab, then the back key: time runs again and the next opening is at the first page of attacking.
        Window().HelpTutorialButtonClick(ID::CombatParry);
        EXPECT_EQ(HelpPage(), "Meet 1/1 [Parry help 1] [Parry help 2]");
        input.Press(Key::Escape);
        world.RunFrames();
        EXPECT_FALSE(tutorials->IsHelpTutorialOpen());
        EXPECT_FALSE(WindowOpen());
        EXPECT_EQ(Time::Scale(), 1);
        tutorials->ShowHelpTutorial();
        // Only the start is compared, because the total is 4 or 3 by the width.
        EXPECT_TRUE(HelpPage().starts_with("Cut 1/"));
        // The close button lets go of the hold within the call, so the count is read without
        // running a frame. The key press above needed one to be noticed.
        Window().HelpTutorialButtonCloseOnClick();
        EXPECT_EQ(TimeScaleManager::instance->PauseSubcribesCount(), 0);
    }
}

// Goes through the window's own button handlers, where the test before calls the manager, so it
// also covers the way from one to the other. Page 1 comes back without its left arrow.
TEST_F(TutorialManagerTest, TheHelpsButtonsPageForwardAndBack) {
    Load();
    tutorials->ShowHelpTutorial();
    Window().HelpTutorialButtonNextOnClick();
    Window().HelpTutorialButtonNextOnClick();
    EXPECT_EQ(HelpPage(), "< Cut 3/4 [Attack help 5] [Attack help 6] >");
    Window().HelpTutorialButtonPreviousOnClick();
    EXPECT_EQ(HelpPage(), "< Cut 2/4 [Attack help 3] [Attack help 4] >");
    Window().HelpTutorialButtonPreviousOnClick();
    EXPECT_EQ(HelpPage(), "Cut 1/4 [Attack help 1] [Attack help 2] >");
}

// A page asked for by the tutorial's place in the list opens at its first page; no tutorial leaves the page shown
// as it was, and the page buttons then do nothing.
TEST_F(TutorialManagerTest, AHelpAskedForByItsPlaceOpensAtItsFirstPage) {
    Load();
    tutorials->ShowHelpTutorial();
    tutorials->HelpTutorialNextPage();
    ASSERT_EQ(HelpPage(), "< Cut 2/4 [Attack help 3] [Attack help 4] >");
    // The help stood at page 2 of attacking, so "1/2" shows that the page number starts over and
    // is not carried to the next tutorial. Three steps at two to a page make two pages.
    tutorials->ShowHelpTutorialPage(1);  // blocking
    EXPECT_EQ(HelpPage(), "Guard 1/2 [Block help 1] [Block help 2] >");
    tutorials->HelpTutorialNextPage();
    EXPECT_EQ(HelpPage(), "< Guard 2/2 [Block help 3]");

    tutorials->ShowHelpTutorialPage(-1);
    tutorials->HelpTutorialPreviousPage();
    EXPECT_EQ(HelpPage(), "< Guard 2/2 [Block help 3]");
}

// Side panel, help and hand share one window, which may close only when the last of them is gone.
// Here the side panel ends first and the help second.
TEST_F(TutorialManagerTest, TheWindowStaysWhileAnyPartIsLeft) {
    Load();
    tutorials->ShowSideTutorial(ID::CombatDodge);
    tutorials->ShowHelpTutorial();
    tutorials->OnSideTutorialNextButtonClick();
    EXPECT_TRUE(WindowOpen()) << "the help is still open";
    tutorials->HelpTutorialCloseButton();
    EXPECT_FALSE(WindowOpen());

    // The listed gesture with the missing template logs exactly one error. Dodge, below, has no
    // entry in the list at all.
    tutorials->ShowGesture(GesturesEnum::Lock, {});
    EXPECT_EQ(log.TakeErrors("no gesture hint at TutorialGestures/missing"), 1);
    tutorials->ShowGesture(GesturesEnum::Dodge, {});
    EXPECT_TRUE(WindowOpen()) << "asking for a hint opens it, even one that is not there";
}

TEST_F(TutorialManagerTest, AHandShownAgainReplaysAndAnotherTakesItsPlace) {
    Load();
    int finished = 0;
    tutorials->OnGestureFinished.Add([&] { ++finished; });
    // Inactive hands are counted too, so a size of 1 proves that a repeat made no second hand and
    // that no old one was left behind hidden.
    const auto hands = [] { return Scenes::FindAll<TutorialGesture>(Search::IncludeInactive); };

    tutorials->ShowGesture(GesturesEnum::Swipe, {});
    ASSERT_EQ(hands().size(), 1u);
    const Ref<TutorialGesture> swipe = hands().front();
    EXPECT_TRUE(swipe->GetObject().IsWithin(*Window().gesturePanel));
    world.RunFor(0.5s);
    EXPECT_TRUE(swipe->isOnScreen);
    // Asked again while it shows: it fades out and plays once more, the same hand.
    tutorials->ShowGesture(GesturesEnum::Swipe, {});
    // Waits for the first finish since the test began to listen. The hand must then be the very
    // object seen before, not an equal copy.
    ASSERT_TRUE(world.RunUntil([&] { return finished == 1; }, 4s));
    EXPECT_EQ(hands().size(), 1u);
    EXPECT_EQ(hands().front(), swipe);

    // Another takes its place, once the one that shows has faded.
    tutorials->ShowGesture(GesturesEnum::Block, {});
    // A count of one could be met by the old hand alone, so the wait also asks that the hand be a
    // different one.
    ASSERT_TRUE(world.RunUntil([&] { return hands().size() == 1 && hands().front() != swipe; }, 1s));
    tutorials->CloseGesture();
    // Closing only starts the fade. The window has to stay open until then, or the hand would
    // vanish with it.
    EXPECT_TRUE(WindowOpen());
    ASSERT_TRUE(world.RunUntil([&] { return hands().empty(); }, 2s));
    EXPECT_FALSE(WindowOpen()) << "it closes once the hand has faded";
}

// The other way to close a hand: it has already faded by itself, so there is no fade left to wait
// for, and a few frames must be enough to remove it and close the window.
TEST_F(TutorialManagerTest, AHandClosedOnceItHasPlayedAndFadedLetsTheWindowClose) {
    Load();
    tutorials->ShowGesture(GesturesEnum::Swipe, {});
    const Ref<TutorialGesture> swipe = Scenes::Find<TutorialGesture>(Search::IncludeInactive);
    ASSERT_TRUE(swipe);
    ASSERT_TRUE(world.RunUntil([&] { return !swipe->isOnScreen; }, 5s)) << "played once and faded, at rest";
    tutorials->CloseGesture();
    world.RunFrames();
    // The reference turns false when its object is destroyed, so this checks that the hand is gone
    // and not merely hidden.
    EXPECT_FALSE(swipe);
    EXPECT_FALSE(WindowOpen());
}

/// The castle as the game opens it, with its HUD and the stick's manager.
class TutorialHudTest : public WorldTest {
protected:
    // The castle's own tutorials are replaced by two of a single step, so one click on Next ends a
    // panel. Their sides differ because the side decides which part of the HUD is taken. A failed
    // assertion here keeps the test body from running, so the tests use these pointers unchecked.
    void SetUp() override {
        world.LoadScene("Level_A_ZudCastle");
        world.RunFrames(2);
        tutorials = TutorialManager::instance;
        hud = HudManager::instance;
        ASSERT_TRUE(tutorials && hud && InputManager::instance);
        tutorials->tutorialData = {{.id = ID::CombatBlock, .tutorialStep = {{.side = Side::Bottom}}},
                                   {.id = ID::CombatDodge, .tutorialStep = {{.side = Side::Right}}}};
    }

    // All four flags go into one string, so a comparison also catches a flag that changed when it
    // should not have.
    std::string Flags() const {
        return fmt::format("resources {} left {} right {} stick {}", hud->canShowResourcesUi, hud->onSideTutorialLeft,
                           hud->onSideTutorialRight, InputManager::instance->virtualStickActivationStatus);
    }

    Ref<TutorialManager> tutorials;
    Ref<HudManager> hud;
};

TEST_F(TutorialHudTest, APanelTakesThePartOfTheHudByItsSideAndGivesItBack) {
    // The stick is switched on first so that its return can be seen: the bottom panel turns it
    // off, and closing must bring it back to true.
    InputManager::instance->SwitchVirtualJoystick(true);
    const std::string before = Flags();
    tutorials->ShowSideTutorial(ID::CombatBlock);
    EXPECT_EQ(Flags(), "resources true left true right false stick false");
    tutorials->OnSideTutorialNextButtonClick();
    EXPECT_EQ(Flags(), before) << "the stick comes back as it was";

    tutorials->ShowSideTutorial(ID::CombatDodge);
    // A panel on the right is the opposite case: it hides the resources and leaves the stick on,
    // where the bottom one kept the resources and took the stick.
    EXPECT_EQ(Flags(), "resources false left false right true stick true");
    tutorials->OnSideTutorialNextButtonClick();
    EXPECT_EQ(Flags(), before);
}

TEST_F(TutorialHudTest, HelpFromThePauseWindowHoldsTheGameAndEscapeShutsItAndResumes) {
    input.Press(Key::Escape);
    world.RunFrames(3);
    ASSERT_TRUE(PauseManager::instance->IsPauseWindowOpen());
    PauseManager::instance->PauseHelpClickAction();
    world.RunFrames(2);
    EXPECT_TRUE(tutorials->IsHelpTutorialOpen());
    EXPECT_FALSE(PauseManager::instance->IsPauseWindowOpen());
    // A hold left behind by the pause window would make this 2, and time would then stay stopped
    // after the help closes.
    EXPECT_EQ(TimeScaleManager::instance->PauseSubcribesCount(), 1) << "the help's own hold";
    EXPECT_EQ(Time::Scale(), 0);

    // Escape also opens the pause window when nothing else is up, as at the start of this test.
    // One press must therefore close the help without reaching the pause as well.
    input.Press(Key::Escape);
    world.RunFrames(3);
    EXPECT_FALSE(tutorials->IsHelpTutorialOpen());
    EXPECT_FALSE(PauseManager::instance->IsPauseWindowOpen()) << "the key closed the help alone";
    EXPECT_EQ(TimeScaleManager::instance->PauseSubcribesCount(), 0);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
