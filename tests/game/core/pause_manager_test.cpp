/*
 * Plays the castle level and checks everything that stops or resumes it: the pause window, the
 * forfeit pop-up, the older in-game menu and the loss of focus. They share the time scale, the
 * gameplay state and a count of holds on the pause, so most tests check that each opening adds one
 * hold and that each way out gives it back. The window's settings are followed to where they take
 * effect and where they are kept, often by entering the castle a second time. The last fixture
 * takes pictures instead of checking values.
 */
#include "game/core/pause_manager.h"

#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/platform/services/online_services.h"
#include "engine/platform/services/web_pages.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_faults.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_box.h"
#include "engine/ui/tweens.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/core/game_state_statistics.h"
#include "game/core/level_end/defeated_manager.h"
#include "game/core/statistics_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/core/world_map/map_point_progress.h"
#include "game/input_camera/input/input_manager.h"
#include "game/persistence/persistence_manager.h"
#include "game/scripting/events/events_manager.h"
#include "game/services/rewards/timed_reward_manager.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/hud/small_hud_widgets.h"
#include "game/ui/framework/ui_notify_window.h"
#include "game/ui/windows/ui_pause_window.h"
#include "support/hud_shots.h"
#include "support/world_test.h"

namespace {

/// The castle, as the game opens it: its statistics baseline, HUD, hero and managers.
class PauseManagerTest : public WorldTest {
protected:
    // Loading is kept apart in Enter, so a test can enter the castle again and a derived fixture
    // can put off the first load.
    void SetUp() override { Enter(); }

    void Enter() {
        world.LoadScene("Level_A_ZudCastle");
        // A castle that has welcomed him home already: the steward's welcome would hold the game in its scene.
        ObjectAt("Welcome").SetActive(false);
        world.RunFrames(2);
        // Activated only after the frames above have run, and again on each entry. `pause` is
        // likewise taken anew, because a reload leaves the earlier reference behind.
        EventsSystem::EventsManager::instance->ActivateEvent(EventsSystem::EventIdEnum::Zud_Castle_FirstTime);
        pause = PauseManager::instance;
    }

    // A closed window is an inactive object, so the search has to include those; without that, a
    // test could not reach the window before it is first shown.
    static Ref<Ui::UIPauseWindow> Window() { return Scenes::Find<Ui::UIPauseWindow>(Search::IncludeInactive); }
    static bool Shown() { return Window() && Window()->GetObject().IsActive(); }
    // Counts those that hold the pause at this moment: 0 while the game runs, 1 with the pause
    // window open, 2 with the forfeit pop-up over it.
    static int Holds() { return TimeScaleManager::instance->PauseSubcribesCount(); }
    // Both halves are needed, since the gameplay state and the time scale are set separately and
    // could drift apart.
    static bool Paused() { return GameManager::GetGameplayState() == GameplayState::PAUSE && Time::Scale() == 0; }

    Ref<PauseManager> pause;
};

TEST_F(PauseManagerTest, OneStrokeOfEscapePausesAndTheNextResumes) {
    input.Press(Key::Escape);
    // Several frames, so that both the press and the release of the key are handled while the
    // window is open.
    world.RunFrames(3);
    // The release of the stroke that opened it must not close it again.
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Holds(), 1);
    input.Press(Key::Escape);
    world.RunFrames();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Holds(), 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(GameManager::GetGameplayState(), GameplayState::NORMAL);

    // The pad's start button resumes as it is let go.
    HudManager::instance->OnPauseButtonClick();
    ASSERT_TRUE(Shown());
    // Holding the button down leaves the window open; only the release closes it, so the check in
    // between tells the two apart.
    input.Set(PadButton::Start, true);
    world.RunFrames();
    EXPECT_TRUE(Shown());
    input.Set(PadButton::Start, false);
    world.RunFrames();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Holds(), 0);
}

TEST_F(PauseManagerTest, LosingTheFocusOrComingBackFromTheBackgroundPausesOnce) {
    world.SetPaused(true);  // going to the background says nothing yet
    world.RunFrames();
    EXPECT_FALSE(Shown());
    world.SetPaused(false);
    // The window opens within the call that reports the return; no frame is needed.
    EXPECT_TRUE(Shown());
    // Focus goes twice more while the window is already open. Neither loss may add a hold, or a
    // single close would leave the game stopped.
    world.SetFocused(false);
    world.SetFocused(true);
    world.SetFocused(false);
    EXPECT_EQ(Holds(), 1);
    // The focus-off opening answers the back key through its own handler, the newest.
    input.Press(Key::Escape);
    // Closed without a frame in between, so the handler runs during the press itself. The presses
    // that follow open and close the window in turn.
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Holds(), 0);
    input.Press(Key::Escape);
    EXPECT_TRUE(Shown());
    input.Press(Key::Escape);
    EXPECT_FALSE(Shown());

    // Focus is given back first, so that the loss below is a real change, and only the open shop
    // can be what keeps the window away.
    world.SetFocused(true);
    pause->isShopWindowOpen = true;
    world.SetFocused(false);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Holds(), 0);
}

TEST_F(PauseManagerTest, TheChallengesShowTheLevelsStarsFromTheAttemptOrTheMap) {
    pause->ShowPauseWindow();
    Ui::UIPauseWindow& window = *Window();
    EXPECT_TRUE(window.containerProgress->IsActive());
    // The texts come from the castle's own content, so a change of its challenges has to be
    // matched here.
    EXPECT_EQ(window.firstStarChallengeLabel->text, "Drive the raider from the shrine");
    EXPECT_EQ(window.thirdStarChallengeLabel->text, "Take no wound");
    // Unharmed so far, the attempt has its third star.
    EXPECT_FALSE(window.firstStarReachedSprite->GetObject().IsActive());
    EXPECT_FALSE(window.secondStarReachedSprite->GetObject().IsActive());
    // Compared with the statistics' own answer and not with a fixed value, so the window and the
    // attempt cannot disagree.
    EXPECT_EQ(window.thirdStarReachedSprite->GetObject().IsActive(), StatisticsManager::instance->ThirdStarReached());

    // A star won on an earlier try is lit, and none goes out while the window lives.
    MapPointProgress point;
    // The second star is won on the map only, while the call below passes the first as won in the
    // attempt. Either source is enough to light a star.
    point.secondStarReached = true;
    window.PopulateMissionChallengeData(
        StatisticsManager::instance->basisStatistics[GameState::STATE::Level_A_ZudCastle], &point, true, false, false);
    // No baseline content, no map point and no star won: a refresh like this must not put out the
    // stars lit before.
    window.PopulateMissionChallengeData({}, nullptr, false, false, false);
    EXPECT_TRUE(window.firstStarReachedSprite->GetObject().IsActive());
    EXPECT_TRUE(window.secondStarReachedSprite->GetObject().IsActive());
    pause->ClosePauseWindow();

    // A level without a baseline has no challenges to show.
    StatisticsManager::instance->basisStatistics.clear();
    // The baseline was cleared while the window was closed, so it is this opening that must notice
    // the lack and hide the container.
    pause->ShowPauseWindow();
    EXPECT_FALSE(window.containerProgress->IsActive());
}

TEST_F(PauseManagerTest, TheDailyTaskShowsItsTextItsCappedProgressAndItsCheckOnceDone) {
    // As it opens, the window shows the task that the timed rewards drew.
    pause->ShowPauseWindow();
    Ui::UIPauseWindow& window = *Window();
    const Ref<TimedRewardManager> rewards = TimedRewardManager::instance;
    // The total is taken from the entry for the current difficulty, so the text reads as steps
    // done over that entry's total.
    EXPECT_EQ(window.dailyTaskProgressLabel->text,
              fmt::format("{}/{}", rewards->CompletedTaskSteps(),
                          rewards->CurrentTask().difficultyDatas[rewards->CurrentTaskDifficulty()].totalSteps));
    EXPECT_FALSE(window.dailyTaskTitleLabel->text.empty());

    // {0} takes the total number of steps and {1} the name of the target level, which gives
    // "Defeat 5 enemies in Zud Castle." further down.
    TaskData task{.type = TaskTypeEnum::Enemy, .description = "Defeat {0} enemies in {1}."};
    // One entry only, so difficulty 0 is valid and difficulty 1 lies past the end.
    task.difficultyDatas = {{.totalSteps = 5, .targetGameState = GameState::STATE::Level_A_ZudCastle}};
    struct Case {
        int difficulty;
        int steps;
        std::string_view progress;
        bool done;
    };
    // With a total of 5, 3 steps read "3/5" and 9 are capped to "5/5", with the check lit from 5
    // on. Difficulty 1 has no entry, so the text is empty and the check stays dark whatever the
    // steps.
    for (const Case& c :
         {Case{0, 3, "3/5", false}, Case{0, 5, "5/5", true}, Case{0, 9, "5/5", true}, Case{1, 9, "", false}}) {
        window.UpdateTaskProgress(task, c.difficulty, c.steps);
        EXPECT_EQ(window.dailyTaskProgressLabel->text, c.progress) << c.steps;
        EXPECT_EQ(window.taskCompletedCheckSprite->GetObject().IsActive(), c.done) << c.steps;
    }
    // No steps are done, yet the title still says 5: it names the goal and not the progress.
    window.UpdateTaskProgress(task, 0, 0);
    EXPECT_EQ(window.dailyTaskTitleLabel->text, "Defeat 5 enemies in Zud Castle.");
}

TEST_F(PauseManagerTest, TheWindowHoldsItsChallengesSettingsTaskAndPagesWithoutFaultOnTheNarrowestScreen) {
    // Set before the window opens, so that it is laid out for 960 by 720, which is 4:3.
    world.Get<ScreenState>().width = 960;
    world.Get<ScreenState>().height = 720;
    pause->ShowPauseWindow();
    TaskData task{.type = TaskTypeEnum::Stealth, .description = "Defeat {0} enemies unseen, from behind, in {1}."};
    task.difficultyDatas = {{.totalSteps = 12, .targetGameState = GameState::STATE::Level_A_ZudCastle}};
    // All 12 steps are done, so the check mark takes up its room as well, next to a long
    // description.
    Window()->UpdateTaskProgress(task, 0, 12);
    world.RunFrames(2);
    EXPECT_THAT(FindLayoutFaults(Window()->GetObject()), testing::IsEmpty());
}

TEST_F(PauseManagerTest, TheVolumeIsHeardAtOnceShownInWholePercentsAndKeptInTheSave) {
    pause->ShowPauseWindow();
    Ui::UIPauseWindow& window = *Window();
    EXPECT_EQ(window.currentVolumeLabel->text, "100");
    // Percentages are rounded up, so a volume that is barely audible never reads 0: 0.001 is 0.1
    // percent and shows 1, and 0.571 is 57.1 percent and shows 58.
    for (const auto& [volume, shown] : {std::pair{0.0f, "0"}, {1.0f, "100"}, {0.001f, "1"}, {0.571f, "58"}}) {
        window.SetCurrentMasterVolume(volume);
        EXPECT_EQ(window.currentVolumeLabel->text, shown) << volume;
    }
    window.masterVolumeSlider->SetValue(0.3f);
    // As a float, 0.3 lies slightly above three tenths. The rounding up must not turn that trace
    // into 31.
    EXPECT_EQ(window.currentVolumeLabel->text, "30");
    EXPECT_FLOAT_EQ(Audio::Volume(), 0.3f);
    pause->ClosePauseWindow();
    PersistenceManager::instance->SaveStateData();
    EXPECT_FLOAT_EQ(PersistenceManager::instance->SilentlyLoadStateData().currentMasterVolumeValue, 0.3f);

    // Back to full volume, so that the 0.3 found after entering again can only have come from the
    // save.
    Audio::SetVolume(1);
    Enter();
    EXPECT_FLOAT_EQ(Audio::Volume(), 0.3f);
    pause->ShowPauseWindow();
    EXPECT_EQ(Window()->currentVolumeLabel->text, "30");
}

TEST_F(PauseManagerTest, TheStickButtonSwitchesTheHerosControlsAndKeepsTheChoice) {
    pause->ShowPauseWindow();
    Ui::UIPauseWindow& window = *Window();
    // The label names what the next press will do, not the present state: it offers to enable the
    // stick while it is off, and to disable it while it is on.
    EXPECT_EQ(window.currentVirtualStickStatusLabel->text, Ui::UIPauseWindow::ENABLE_VIRTUAL_STICK_TEXT);
    window.ButtonVirtualStickActivationStatusOnClick();
    EXPECT_EQ(window.currentVirtualStickStatusLabel->text, Ui::UIPauseWindow::DISABLE_VIRTUAL_STICK_TEXT);
    // The choice lives in the static flag, in the hero's controller and in the preferences. One
    // press has to change all three, or the next entry would disagree with this one.
    EXPECT_TRUE(PauseManager::virtualStickActivationStatus);
    EXPECT_TRUE(PlayerController::instance->JoystickMode());
    EXPECT_EQ(Preferences::GetInt(InputManager::VIRTUAL_INPUT_PREF_KEY), 1);
    // The stick stays hidden while the window is open, and comes back with the game.
    EXPECT_FALSE(InputManager::instance->virtualInput->IsActive());
    pause->ClosePauseWindow();
    EXPECT_TRUE(InputManager::instance->virtualInput->IsActive());

    Enter();
    EXPECT_TRUE(PauseManager::virtualStickActivationStatus);
    pause->ShowPauseWindow();
    // Window() is asked again because the castle was reloaded; `window` above belongs to the
    // earlier load.
    Window()->ButtonVirtualStickActivationStatusOnClick();
    EXPECT_FALSE(PlayerController::instance->JoystickMode());
    EXPECT_EQ(Preferences::GetInt(InputManager::VIRTUAL_INPUT_PREF_KEY), 0);
}

TEST_F(PauseManagerTest, TheControlChooserSwitchesTheStickOnceAndThePauseWindowKeepsUpWithIt) {
    const Ref<SceneObject> root = SceneObject::Create("Chooser");
    UIInputUpdate& chooser = *root->AddComponent<UIInputUpdate>();
    // The chooser is built by hand, so the labels and the close button it works with have to be
    // given to it before the first switch.
    chooser.stickLabel = SceneObject::Create("Stick", *root)->AddComponent<Label>();
    chooser.touchlabel = SceneObject::Create("Touch", *root)->AddComponent<Label>();
    chooser.closeButton = SceneObject::Create("Close", *root);
    // The same choice is made twice. SwitchInput sets the stick and does not toggle it: a toggle
    // would end switched off after two rounds.
    for (int i = 0; i < 2; ++i) {
        chooser.SwitchInput(true);
        chooser.End();
    }
    EXPECT_EQ(Preferences::GetInt(InputManager::VIRTUAL_INPUT_PREF_KEY), 1);
    EXPECT_TRUE(PlayerController::instance->JoystickMode());
    // The pause window's own switch starts from the choice made, and turns it off again.
    pause->ShowPauseWindow();
    EXPECT_EQ(Window()->currentVirtualStickStatusLabel->text, Ui::UIPauseWindow::DISABLE_VIRTUAL_STICK_TEXT);
    Window()->ButtonVirtualStickActivationStatusOnClick();
    EXPECT_EQ(Preferences::GetInt(InputManager::VIRTUAL_INPUT_PREF_KEY), 0);
    EXPECT_FALSE(PlayerController::instance->JoystickMode());
}

TEST_F(PauseManagerTest, LeavingWithNothingToLoseGoesAtOnceToANormalLevelOrTheMenu) {
    PersistenceManager::instance->SaveStateData();  // the welcome given, for the castle that the restart loads
    // In the slow motion of the hero's death, as it were.
    TimeScaleManager::instance->StartAlternateTimeScale(5, 0.15f, true, false);
    pause->ShowPauseWindow();
    // Nothing was gained since the save, so no question comes up and the loading screen is reached
    // within a frame.
    Window()->ButtonRestartOnClick();
    world.RunFrames();
    EXPECT_EQ(Scenes::CurrentName(), "LoadingScreen");
    ASSERT_TRUE(world.RunUntil([] { return Scenes::CurrentName() == "Level_A_ZudCastle"; }));
    world.RunFrames(2);
    // Neither the slow motion nor the pause may follow the hero into the restarted level.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(GameManager::GetGameplayState(), GameplayState::NORMAL);
    EXPECT_TRUE(PlayerController::instance->CanMove());

    // Asked from the manager's instance, because `pause` was taken before the restart loaded the
    // castle anew.
    PauseManager::instance->ShowPauseWindow();
    Window()->ButtonMainMenuOnClick();
    world.RunFrames();
    EXPECT_EQ(Service<GameState>().state, GameState::STATE::Menu);
    EXPECT_EQ(Scenes::CurrentName(), "LoadingScreen");
}

TEST_F(PauseManagerTest, LeavingWithUnsavedGainsAsksFirstAndYesDropsThem) {
    PlayerComponent& player = *PlayerComponent::instance;
    // Both amounts are noted before the gains, as the values that a forfeit has to bring back.
    const int saved = player.GetMon();
    const float savedXp = player.xp;
    player.AddMon(100);
    player.xp += 1500;
    Ui::UINotifyWindow& notify = *Scenes::Find<Ui::UINotifyWindow>();
    pause->ShowPauseWindow();
    Window()->ButtonRestartOnClick();
    ASSERT_TRUE(notify.forfeitPopUpContainer->IsActive());
    // The pause window holds once and the pop-up over it once more.
    EXPECT_EQ(Holds(), 2);
    // A no closes the pop-up and the pause window together and gives back both holds, so the game
    // runs on in the castle.
    notify.ForfeitNoClick();
    EXPECT_FALSE(notify.forfeitPopUpContainer->IsActive());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Holds(), 0);
    // A frame is run so that a change of scene still waiting would show itself here.
    world.RunFrames();
    EXPECT_EQ(Scenes::CurrentName(), "Level_A_ZudCastle");

    pause->ShowPauseWindow();
    Window()->ButtonMainMenuOnClick();
    notify.ForfeitYesClick();
    // Checked before any frame runs: the gains are dropped in the click itself, ahead of the
    // change of scene.
    EXPECT_EQ(player.GetMon(), saved);
    // The experience too, though the hero takes the saved experience by himself only once.
    EXPECT_EQ(player.xp, savedXp);
    EXPECT_EQ(Holds(), 0);
    world.RunFrames();
    EXPECT_EQ(Service<GameState>().state, GameState::STATE::Menu);
    EXPECT_EQ(Scenes::CurrentName(), "LoadingScreen");
}

TEST_F(PauseManagerTest, TheOlderInGameMenuHoldsThePauseWhileShownAndLeavesAtNormalSpeed) {
    const Ref<SceneObject> menu = SceneObject::Create("OldMenu");
    // The tween is put on the object first, and the frame below gives the controller time to find
    // it.
    menu->AddComponent<AlphaTween>();
    MenuInGameController& controller = *menu->AddComponent<MenuInGameController>();
    world.RunFrames();
    ASSERT_TRUE(controller.tweenAlpha);
    controller.show();
    EXPECT_TRUE(Paused());
    controller.resumeButton();
    EXPECT_EQ(Holds(), 0);
    // A tween that no longer runs forward is the sign that the menu is being hidden.
    EXPECT_FALSE(controller.tweenAlpha->IsForward());
    // Shown twice and left once. The second show must not add a hold, or one would remain after
    // the restart and the level would load with time stopped.
    controller.show();
    controller.show();
    controller.restartButton();
    EXPECT_EQ(Holds(), 0);
    EXPECT_EQ(Time::Scale(), 1);
    world.RunFrames();
    EXPECT_EQ(Scenes::CurrentName(), "LoadingScreen");
}

TEST_F(PauseManagerTest, ThePagesButtonsOpenTheGamesPagesFromTheSettings) {
    pause->ShowPauseWindow();
    // Gives the window its layout, since the taps below aim at the centres of the buttons' screen
    // rectangles.
    world.RunFrames(2);
    const SceneObject& social = *Window()->GetObject().FindDescendant("Social");
    for (const char* button : {"Fan", "News", "Videos"})
        input.Tap(social.FindChild(button)->GetComponent<TouchBox>()->ScreenRect().Center());
    // The page service used here notes each page asked for, and the order has to be that of the
    // taps.
    EXPECT_THAT(dynamic_cast<NotedPages&>(OnlineServices::Pages()).opened,
                testing::ElementsAre("https://example.org/kavrelon", "https://example.org/kavrelon/social",
                                     "https://example.org/kavrelon/videos"));
    EXPECT_TRUE(Shown());
}

TEST_F(PauseManagerTest, TheOlderInGameMenusWayToTheMenuLetsGoOfThePause) {
    const Ref<SceneObject> menu = SceneObject::Create("OldMenu");
    menu->AddComponent<AlphaTween>();
    MenuInGameController& controller = *menu->AddComponent<MenuInGameController>();
    world.RunFrames();
    controller.show();
    ASSERT_TRUE(Paused());
    controller.mainMenuButton();
    EXPECT_EQ(Holds(), 0);
    EXPECT_EQ(Time::Scale(), 1);
    world.RunFrames();
    // This menu goes straight to the menu scene, whereas the pause window's button passes through
    // the loading screen.
    EXPECT_EQ(Scenes::CurrentName(), "Menu");
}

/// With KAVRELON_HUD_SHOTS naming a folder, they leave pictures there of the pause and defeat windows over the
/// castle at 4:3 and 21:9. Each width is a test of its own, since the picture's surface takes the screen's size once.
class PausePictures : public PauseManagerTest {
protected:
    // Left empty so that the castle is not loaded before Take has set up the screen; Take calls
    // Enter itself.
    void SetUp() override {}

    void Take(std::string_view name, int width, int height) {
        if (!HudShots::Wanted()) GTEST_SKIP() << "KAVRELON_HUD_SHOTS names no folder";
        // Made before Enter, so that the castle and its HUD are loaded at the picture's size.
        HudShots shots(world, fmt::format("Pause-{}", name), width, height);
        Enter();
        world.RunFor(1s);  // the screen's fade from black
        pause->ShowPauseWindow();
        world.RunFrames(2);
        shots.Shoot("pause");
        // Closed first, so that the pause window does not stand in the picture of the defeat.
        pause->ClosePauseWindow();
        DefeatedManager::instance->ShowDefeatedWindow();
        // Gives the defeat window time to come up before its picture is taken.
        world.RunFor(1.5s);
        shots.Shoot("defeated");
    }
};

TEST_F(PausePictures, Narrow) {
    Take("4x3", 960, 720);
}

TEST_F(PausePictures, Widest) {
    // 1680 by 720 is 7:3, the same as 21:9.
    Take("21x9", 1680, 720);
}

}  // namespace
