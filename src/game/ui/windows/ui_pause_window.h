#pragma once

#include "game/ui/framework/ui_base_window.h"

class AlphaTween;
class Label;
class Slider;
class Sprite;
struct GameStateStatistics;
struct MapPointProgress;
struct TaskData;

namespace Ui {

/// The level's pause screen: the level's three star challenges, the master volume, the on-screen stick, and the ways
/// on. While it is open the game stands still, and Escape or the pad's start button resume it.
class UIPauseWindow : public UIBaseWindow {
public:
    static constexpr std::string_view DISABLE_VIRTUAL_STICK_TEXT = "Disable Virtual Stick";
    static constexpr std::string_view ENABLE_VIRTUAL_STICK_TEXT = "Enable Virtual Stick";
    static constexpr std::string_view START_BUTTON = "Xbox_Controller_Button_Start";

    static void Describe(Type<UIPauseWindow>& type);

    /// A key or button that is down as the window opens opened it, most likely: its release does not resume.
    void Show() override;

    /// The label shows a whole percentage, rounded up.
    void SetCurrentMasterVolume(float volume) const;
    /// Switches the stick for the hero, which stores the choice, and lets the HUD catch up.
    void SetVirtualStickStatus(bool status) const;
    /// A star that the map point already holds, or that the attempt has reached, is lit; none goes out again while
    /// the window lives. The level may have no map point.
    void PopulateMissionChallengeData(const GameStateStatistics& gameStateStatistics,
                                      const MapPointProgress* gameStateMapPoint, bool firstStarReached,
                                      bool secondStarReached, bool thirdStarReached) const;
    void DeactivateMissionChallengesInfo() const { containerProgress->SetActive(false); }
    /// The daily task's text with its total steps and its level's title, "done/total" with the steps done capped at the
    /// total, and the check mark once it is done.
    void UpdateTaskProgress(const TaskData& task, int taskDifficulty, int completedTaskSteps) const;

    // Presses of the buttons that test interaction are ignored while it is off. An event without a listener is
    // skipped.
    void ButtonCloseOnClick() const;
    void ButtonMainMenuOnClick() const;
    void ButtonRestartOnClick() const;
    void ButtonHelpOnClick() const;
    void ButtonAchievementsOnClick() const;
    void ButtonCloseAchievementsOnClick() const;
    void OnMasterVolumeChange(float volume) const;
    void ButtonVirtualStickActivationStatusOnClick() const { OnOutsideButtonVirtualStickStatusChange(); }
    // The fan page, the other social page and the video channel, as the options window opens them.
    void ButtonFacebookPageOnClick() const;
    void ButtonTwitterPageOnClick() const;
    void ButtonYoutubeChannelOnClick() const;

    Ref<SceneObject> optionsPanel;  // Resume hides it for good
    Ref<SceneObject> achievementsPanel;
    Ref<SceneObject> containerProgress;  // the level's challenges
    Ref<SceneObject> achievementsCloseButton;
    Ref<SceneObject> resumeGameButton;
    Ref<SceneObject> achievementsButton;
    Ref<Slider> masterVolumeSlider;  // 0 to 1
    Ref<Label> currentVolumeLabel;
    Ref<Label> currentVirtualStickStatusLabel;
    bool currentVirtualStickStatus = false;  // not read
    Ref<SceneObject> facebookIconButton;
    Ref<SceneObject> twitterIconButton;
    Ref<SceneObject> youtubeIconButton;
    Ref<Sprite> firstStarReachedSprite;
    Ref<Sprite> secondStarReachedSprite;
    Ref<Sprite> thirdStarReachedSprite;
    Ref<Label> firstStarChallengeLabel;
    Ref<Label> secondStarChallengeLabel;
    Ref<Label> thirdStarChallengeLabel;
    Ref<Sprite> taskCompletedCheckSprite;
    Ref<Label> dailyTaskTitleLabel;
    Ref<Label> dailyTaskProgressLabel;

    // Set by the controller as it opens the window, and cleared as it closes it.
    Event<> OnOutsideButtonResumeClick;
    Event<> OnOutsideButtonMainMenuClick;
    Event<> OnOutsideButtonRestartClick;
    Event<> OnOutsideButtonHelpClick;
    Event<float> OnOutsideMasterVolumeChange;
    Event<> OnOutsideButtonVirtualStickStatusChange;
    // Nothing listens to these.
    Event<> OnOutsideButtonAchievementsClick;
    Event<> OnOutsideButtonCloseAchievementsClick;

private:
    void OnCreate() override;
    void OnFrame() override;

    /// A release that resumes, unless it ends the press that was down as the window opened.
    static bool Resumes(bool released, bool& heldAtShow);

    bool escapeHeldAtShow = false;
    bool startHeldAtShow = false;
};

}  // namespace Ui

/// An older in-level menu with Resume, Restart and Main Menu, which its buttons' bindings drive. It holds the pause
/// while shown and fades in and out with the alpha tween on its object.
class MenuInGameController : public Component {
public:
    static void Describe(Type<MenuInGameController>& type);

    void show();
    void resumeButton();
    void restartButton();
    void mainMenuButton();

    Ref<AlphaTween> tweenAlpha;  // taken from its object as it starts

private:
    void OnStart() override;
};
