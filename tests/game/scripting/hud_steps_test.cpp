/*
 * Runs the steps that change what the player sees on screen, and checks the result on the real
 * HUD, notification and tutorial windows. Create builds the scene; Load also lets it start and
 * fetches the HUD and its window, which most tests then read directly. Run activates a step by
 * name and returns a counter that goes on counting, so a test can check a step that ends at once
 * as well as one that ends later. Steps written without an attribute rely on its default, which is
 * often the "off" half of a pair.
 */
#include "game/scripting/steps/hud_steps.h"

#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/touch_box.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/scripting/scene_steps.h"
#include "game/scripting/tutorial/tutorial_manager.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/hud/ui_hud_window.h"
#include "game/ui/framework/notify_manager.h"
#include "game/ui/framework/tutorial/tutorial_gesture.h"
#include "game/ui/framework/tutorial/ui_tutorial_window.h"
#include "support/fighters_field.h"

namespace {

/// The hero in a level with the HUD, the notices and the game's tutorials, each with its window.
class HudStepsTest : public SceneStepsTest<> {
protected:
    /// The scene is made, but has not started.
    void Create(std::string_view steps) {
        // The windows are registered by id as templates, and the steps go in last. Nothing is
        // updated here, so a test that calls Create alone can run a step before the managers have
        // started.
        world.LoadObjects(fmt::format(R"({}{}{}
            <Object name="UI" template="ui/registry">
              <UIManager><listOfWindowsAsTemplates>
                <Window id="UIHudWindow" theWindowObject="@ui/windows/hud"/>
                <Window id="UINotifyWindow" theWindowObject="@ui/windows/notify"/>
                <Window id="UITutorialWindow" theWindowObject="@ui/windows/tutorial"/>
              </listOfWindowsAsTemplates></UIManager>
            </Object>
            <Object name="HUD"><HudManager/></Object>
            <Object name="Services"><NotifyManager/></Object>
            <Object name="Managers"><TimeScaleManager/><GameManager/></Object>
            <Object template="managers/tutorials"/>
            <Object name="Bandit" tag="Enemy" position="3 0 3"><EnemyComponent addPlayerAsHostile="true"/></Object>
            {})",
                                      FLAT_GROUND, FIELD_EYE, HeroFigure(R"(name="Renzo")"), steps));
    }
    // The two frames let the HUD come up before its window is fetched. Both pointers stay null
    // after Create alone, so such a test has to fetch them itself.
    void Load(std::string_view steps) {
        Create(steps);
        world.RunFrames(2);
        hud = HudManager::instance.Get();
        window = hud->Window().Get();
    }

    static SceneObject& Notice(std::string_view path) { return ObjectAt(fmt::format("UI/Notify/{}", path)); }
    static std::string NoticeText(std::string_view path) { return Notice(path).GetComponent<Label>()->text; }
    static Ui::UITutorialWindow& TutorialWindow() {
        // The search includes inactive objects because the window may be closed. The result is
        // dereferenced unchecked, so the scene must contain the window.
        return *Scenes::Find<Ui::UITutorialWindow>(Search::IncludeInactive);
    }
    /// The side panel's words and page, or "" while it is closed.
    std::string SidePanel() {
        // A frame passes first, so that a page turn or a close requested just before shows in the
        // answer.
        world.RunFrames();
        if (!TutorialManager::instance->IsSideTutorialOpen()) return "";
        Ui::UITutorialWindow& panel = TutorialWindow();
        return fmt::format("{} @ {}", panel.sideTutorialContentContainer->tutorialTextLabel->text,
                           panel.sideTutorialCurrentPage->text);
    }

    HudManager* hud = nullptr;
    Ui::UIHudWindow* window = nullptr;
};

TEST_F(HudStepsTest, TheHudsButtonsAreTakenAwayAndGivenBack) {
    // "Off" gives no active attribute, so it also checks that the default takes the buttons away.
    Load(Step("Off", "ActiveHudGameAction") + Step("On", "ActiveHudGameAction", R"(active="true")"));
    EXPECT_EQ(*Run("Off"), 1);
    EXPECT_FALSE(window->buttonPlayerSheetCollider->IsEnabled());
    EXPECT_FALSE(window->buttonPauseCollider->IsEnabled());
    EXPECT_EQ(*Run("On"), 1);
    EXPECT_TRUE(window->buttonPlayerSheetCollider->IsEnabled());
    EXPECT_TRUE(window->buttonPauseCollider->IsEnabled());
}

TEST_F(HudStepsTest, LeavingCombatIsPermittedAtTheNextRefreshOrForbiddenWithTheButtonsAtOnce) {
    Load(Step("Permit", "CombatHudGameAction", R"(canShowExitCombatButton="true")") +
         Step("Forbid", "CanShowHUDCombatButtonsGameAction", R"(canShowChangeWeaponButton="true")"));
    // Locking onto the bandit puts the hero in combat. The exit button must still be hidden at
    // this point, or its later appearance would prove nothing about the step.
    ComponentAt<PlayerComponent>("Hero").SetLockTarget(ComponentAt<EnemyComponent>("Bandit"));
    world.RunFrames();
    SceneObject& exit = *window->buttonExiteCombat;
    ASSERT_FALSE(exit.IsActive());

    EXPECT_EQ(*Run("Permit"), 1);
    // The permission alone changes nothing on screen; the button appears only when the combat HUD
    // is refreshed.
    EXPECT_FALSE(exit.IsActive());
    hud->RefreshCombatHud();
    EXPECT_TRUE(exit.IsActive());

    // This step hides the button without a refresh. It also writes every permission it holds: only
    // the weapon change was given as true, so the other two read false.
    EXPECT_EQ(*Run("Forbid"), 1);
    EXPECT_FALSE(exit.IsActive());
    EXPECT_EQ(fmt::format("{} {} {}", hud->canShowChangeWeaponButton, hud->canShowReadyItems, hud->canShowReadyKipower),
              "true false false");
}

TEST_F(HudStepsTest, VendorButtonsLeftAsTheyAreMadeHideTheGroupAndPermitEachAlsoBeforeTheFirstFrame) {
    // Create is used instead of Load so that the step runs before the first frame. What it decides
    // must still hold when the HUD comes up two frames later.
    Create(Step("Vendors", "CanShowVendorsButtonsGameAction"));
    EXPECT_EQ(*Run("Vendors"), 1);
    world.RunFrames(2);
    hud = HudManager::instance.Get();
    window = hud->Window().Get();
    // These calls ask for the buttons to be shown, and the permissions left by the step decide:
    // the group stays hidden, while the smith and the map buttons turn active.
    hud->SetVendorsButtonsActive(true);
    hud->SetSmithButtonActive(true);
    hud->SetWorldMapButtonActive(true);
    EXPECT_FALSE(window->zudVendorsContainer->IsActive());
    EXPECT_TRUE(window->smithButton->IsActive());
    EXPECT_TRUE(window->worldMapButton->IsActive());
}

TEST_F(HudStepsTest, TheTimedRewardButtonShowsAndGoes) {
    Load(Step("Show", "ShowTimedRewardGameAction", R"(showTimedRewardButton="true")") +
         Step("Hide", "ShowTimedRewardGameAction"));
    EXPECT_EQ(*Run("Show"), 1);
    EXPECT_TRUE(window->timedRewardContainer->IsActive());
    EXPECT_EQ(*Run("Hide"), 1);
    EXPECT_FALSE(window->timedRewardContainer->IsActive());
}

TEST_F(HudStepsTest, EachKindOfNotificationShowsInItsOwnArea) {
    // The step names its picture only as "gate", which is looked up in this folder as
    // HUD/CustomNotification/gate, so the file has to exist before the step runs.
    world.AddFile("resources/HUD/CustomNotification/gate.svg",
                  R"(<svg viewBox="0 0 4 4"><rect width="4" height="4" fill="#a33"/></svg>)");
    // The first step gives no type and lands in the toast area, which makes that the default kind.
    Load(Step("Toast", "ShowNotificationGameAction", R"(text="Checkpoint reached" sideOffView="Right")") +
         Step("Centre", "ShowNotificationGameAction",
              R"(type="Center" text="Stored" haveTitle="true" titleText="Chest")") +
         Step("Top", "ShowNotificationGameAction", R"(type="Top" text="The lock gives way." time="2")") +
         Step("Custom", "ShowNotificationGameAction",
              R"(type="Custom" text="The gate is shut." haveTitle="true" titleText="Gate"
                 customNotificationResourceName="gate")"));
    // All four run before any text is read, so a notification that replaced one in another area
    // would show up below.
    for (const std::string_view step : {"Toast", "Centre", "Top", "Custom"}) EXPECT_EQ(*Run(step), 1) << step;
    EXPECT_EQ(NoticeText("Toast/Card/Label"), "Checkpoint reached");
    EXPECT_EQ(NoticeText("Center/Frame/Text"), "Stored");
    EXPECT_EQ(NoticeText("Center/Frame/Title/Label"), "Chest");
    EXPECT_EQ(NoticeText("Top/Label"), "The lock gives way.");
    EXPECT_EQ(NoticeText("Custom/Frame/Text"), "The gate is shut.");
    EXPECT_EQ(NoticeText("Custom/Frame/Title/Label"), "Gate");
    const Resource<Texture> picture = ComponentAt<ShowNotificationGameAction>("Custom").customNotificationResourceImage;
    // Without this check, two missing pictures would compare equal in the next expectation.
    ASSERT_TRUE(picture);
    EXPECT_EQ(Notice("Custom/Frame/Well/Picture").GetComponent<Picture>()->texture, picture);
    // The top notification was given a time of 2 seconds, so 2.1 is just past its end.
    world.RunFor(2.1s);
    EXPECT_FALSE(Notice("Top").IsActive());
}

TEST_F(HudStepsTest, ACustomNotificationWithoutItsPictureIsToldAndShownWithTheLayoutsOwn) {
    Load(Step("Custom", "ShowNotificationGameAction",
              R"(type="Custom" text="The gate is shut." customNotificationResourceName="missing")"));
    // The layout's own picture is remembered before the step runs, to show afterwards that a
    // failed load left it in place.
    const Resource<Texture> layouts = Notice("Custom/Frame/Well/Picture").GetComponent<Picture>()->texture;
    EXPECT_EQ(*Run("Custom"), 1);
    EXPECT_EQ(log.TakeErrors("Could not load the picture HUD/CustomNotification/missing"), 1);
    EXPECT_TRUE(Notice("Custom").IsActive());
    EXPECT_EQ(Notice("Custom/Frame/Well/Picture").GetComponent<Picture>()->texture, layouts);
}

TEST_F(HudStepsTest, AHandStepThatWaitsEndsWhenAnyHintHasPlayedThrough) {
    Load(Step("Swipe", "ShowGestureGameAction",
              R"(gestureType="Swipe" waitGestureFinish="true" targetTransform="/Hero")") +
         Step("Block", "ShowGestureGameAction", R"(gestureType="Block")") + Step("Close", "CloseGestureGameAction"));
    // Searches afresh on each call, inactive hints included, so an empty result means the hints
    // are gone and not merely hidden.
    const auto hands = [] { return Scenes::FindAll<TutorialGesture>(Search::IncludeInactive); };
    const auto swiped = Run("Swipe");
    // The counter reads 0 while the step waits and turns to 1 once the hint has played through.
    EXPECT_EQ(*swiped, 0);
    ASSERT_EQ(hands().size(), 1u);
    ASSERT_TRUE(world.RunUntil([&] { return *swiped == 1; }, 5s));

    // Another step's hint ends the wait as well, and only once.
    const auto waiting = Run("Swipe");
    EXPECT_EQ(*Run("Block"), 1);
    ASSERT_TRUE(world.RunUntil([&] { return *waiting == 1; }, 5s));
    // Three more seconds leave time for a late second end, which would raise the count to 2.
    world.RunFor(3s);
    EXPECT_EQ(*waiting, 1);

    EXPECT_EQ(*Run("Close"), 1);
    EXPECT_TRUE(world.RunUntil([&] { return hands().empty(); }, 2s));
}

TEST_F(HudStepsTest, ASideTutorialStepTurnsTheOpenPanelsPageAndNothingOnceThePlayerHasClosedIt) {
    Load(Step("Walk", "ShowSideTutorialGameAction", R"(tutorialID="MovementBasics")") +
         Step("Jump", "ShowSideTutorialGameAction", R"(tutorialID="MovementJump" canSkip="true")") +
         Step("Next", "ShowNextSideTutorialStepGameAction"));
    EXPECT_EQ(*Run("Walk"), 1);
    EXPECT_EQ(SidePanel(), "Tap the ground to walk there. Keep your finger down to lead Renzo along. @ 1/2");
    EXPECT_FALSE(TutorialWindow().sideTutorialNextButton->IsActive()) << "the player may not page it";
    // The sequence may turn the page even though the player's own button is hidden.
    EXPECT_EQ(*Run("Next"), 1);
    EXPECT_EQ(SidePanel(), "Or turn on the stick in the pause window, and steer with it or with W A S D. @ 2/2");

    // The player closes it, and the sequence asks for the next page all the same.
    TutorialManager::instance->OnSideTutorialNextButtonClick();
    // The panel was on its last page, 2/2, so the next button closed it instead of turning a page.
    ASSERT_EQ(SidePanel(), "");
    EXPECT_EQ(*Run("Next"), 1);
    EXPECT_EQ(SidePanel(), "");

    // Only a step that shows a tutorial opens the panel again. This one sets canSkip, which gives
    // the player the next button that the first tutorial withheld.
    EXPECT_EQ(*Run("Jump"), 1);
    EXPECT_EQ(SidePanel(), "Tap the far side of a gap and Renzo leaps across. @ 3/3");
    EXPECT_TRUE(TutorialWindow().sideTutorialNextButton->IsActive());
}

}  // namespace
