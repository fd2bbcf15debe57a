/*
 * Drives the pause screen and, at the end, an older in-level menu that is independent of it. The
 * window shows what its controller pushes in, such as volume, stick state, stars and daily task,
 * and reports most presses back as events for the controller to act on. Show records which resume
 * keys are already down, and OnFrame uses that to tell a fresh release from the end of the opening
 * press. The older menu has no events: it pauses time, plays its tween and loads scenes directly.
 */
#include "game/ui/windows/ui_pause_window.h"

#include "engine/input/input.h"
#include "engine/platform/services/online_services.h"
#include "engine/platform/settings.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweens.h"
#include "game/core/game_manager.h"
#include "game/core/game_state_statistics.h"
#include "game/core/pause_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/core/world_map/map_point_progress.h"
#include "game/input_camera/input/input_manager.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/windows/menus/ui_timed_reward_window.h"

namespace Ui {

// The Required fields are used without a null test. The optional ones that the methods touch are
// tested first, so a layout may leave out the options panel, the achievements panel or the daily
// task.
void UIPauseWindow::Describe(Type<UIPauseWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("optionsPanel", &UIPauseWindow::optionsPanel);
    type.Field("achievementsPanel", &UIPauseWindow::achievementsPanel);
    type.Field("containerProgress", &UIPauseWindow::containerProgress).Required();
    type.Field("achievementsCloseButton", &UIPauseWindow::achievementsCloseButton);
    type.Field("resumeGameButton", &UIPauseWindow::resumeGameButton);
    type.Field("achievementsButton", &UIPauseWindow::achievementsButton);
    type.Field("masterVolumeSlider", &UIPauseWindow::masterVolumeSlider).Required();
    type.Field("currentVolumeLabel", &UIPauseWindow::currentVolumeLabel).Required();
    type.Field("currentVirtualStickStatusLabel", &UIPauseWindow::currentVirtualStickStatusLabel).Required();
    type.Field("currentVirtualStickStatus", &UIPauseWindow::currentVirtualStickStatus);
    type.Field("facebookIconButton", &UIPauseWindow::facebookIconButton);
    type.Field("twitterIconButton", &UIPauseWindow::twitterIconButton);
    type.Field("youtubeIconButton", &UIPauseWindow::youtubeIconButton);
    type.Field("firstStarReachedSprite", &UIPauseWindow::firstStarReachedSprite).Required();
    type.Field("secondStarReachedSprite", &UIPauseWindow::secondStarReachedSprite).Required();
    type.Field("thirdStarReachedSprite", &UIPauseWindow::thirdStarReachedSprite).Required();
    type.Field("firstStarChallengeLabel", &UIPauseWindow::firstStarChallengeLabel).Required();
    type.Field("secondStarChallengeLabel", &UIPauseWindow::secondStarChallengeLabel).Required();
    type.Field("thirdStarChallengeLabel", &UIPauseWindow::thirdStarChallengeLabel).Required();
    type.Field("taskCompletedCheckSprite", &UIPauseWindow::taskCompletedCheckSprite);
    type.Field("dailyTaskTitleLabel", &UIPauseWindow::dailyTaskTitleLabel);
    type.Field("dailyTaskProgressLabel", &UIPauseWindow::dailyTaskProgressLabel);

    type.Operation("ButtonCloseOnClick", &UIPauseWindow::ButtonCloseOnClick);
    type.Operation("ButtonMainMenuOnClick", &UIPauseWindow::ButtonMainMenuOnClick);
    type.Operation("ButtonRestartOnClick", &UIPauseWindow::ButtonRestartOnClick);
    type.Operation("ButtonHelpOnClick", &UIPauseWindow::ButtonHelpOnClick);
    type.Operation("ButtonAchievementsOnClick", &UIPauseWindow::ButtonAchievementsOnClick);
    type.Operation("ButtonCloseAchievementsOnClick", &UIPauseWindow::ButtonCloseAchievementsOnClick);
    type.Operation("OnMasterVolumeChange", &UIPauseWindow::OnMasterVolumeChange);
    type.Operation("ButtonVirtualStickActivationStatusOnClick",
                   &UIPauseWindow::ButtonVirtualStickActivationStatusOnClick);
    type.Operation("ButtonFacebookPageOnClick", &UIPauseWindow::ButtonFacebookPageOnClick);
    type.Operation("ButtonTwitterPageOnClick", &UIPauseWindow::ButtonTwitterPageOnClick);
    type.Operation("ButtonYoutubeChannelOnClick", &UIPauseWindow::ButtonYoutubeChannelOnClick);
}

void UIPauseWindow::OnCreate() {
    // Data can bind a call, but not one that takes the slider's value.
    masterVolumeSlider->OnChanged.Add(this, &UIPauseWindow::OnMasterVolumeChange);
}

void UIPauseWindow::Show() {
    UIBaseWindow::Show();
    // Both flags are sampled anew at each opening, which overwrites one left over from a press
    // whose release was never seen.
    escapeHeldAtShow = Input::KeyHeld(Key::Escape);
    startHeldAtShow = Input::ButtonHeld(START_BUTTON);
}

// At the ends of the range, 0 becomes -0.001 and rounds up to 0, and 1 becomes 99.999 and shows
// 100. In between, 0.305 becomes 30.499 and shows 31.
void UIPauseWindow::SetCurrentMasterVolume(float volume) const {
    // Less a hair, or the float noise of a stored 0.3 would show 31.
    currentVolumeLabel->text = std::to_string(CeilToInt(volume * 100.0 - 0.001));
    masterVolumeSlider->SetValue(volume);
}

void UIPauseWindow::SetVirtualStickStatus(bool status) const {
    // The label names what a press would do, not the present state: with the stick on it offers to
    // disable it.
    currentVirtualStickStatusLabel->text = status ? DISABLE_VIRTUAL_STICK_TEXT : ENABLE_VIRTUAL_STICK_TEXT;
    // The choice is stored and the joystick switched before the HUD refresh, which comes last so
    // that it meets the new state.
    PauseManager::virtualStickActivationStatus = status;
    if (InputManager::instance) InputManager::instance->SwitchVirtualJoystick(status);
    if (HudManager::instance) HudManager::instance->RefreshCombatHud();
}

void UIPauseWindow::PopulateMissionChallengeData(const GameStateStatistics& gameStateStatistics,
                                                 const MapPointProgress* gameStateMapPoint, bool firstStarReached,
                                                 bool secondStarReached, bool thirdStarReached) const {
    firstStarChallengeLabel->text = gameStateStatistics.firstStarText;
    secondStarChallengeLabel->text = gameStateStatistics.secondStarText;
    thirdStarChallengeLabel->text = gameStateStatistics.thirdStarText;
    // A default record stands in for a missing map point, so the three tests below need no null
    // check of their own. It must outlive the reference bound to it, which is why it is a named
    // local of the function.
    const MapPointProgress none;
    const MapPointProgress& stored = gameStateMapPoint ? *gameStateMapPoint : none;
    if (stored.firstStarReached || firstStarReached) firstStarReachedSprite->GetObject().SetActive(true);
    if (stored.secondStarReached || secondStarReached) secondStarReachedSprite->GetObject().SetActive(true);
    if (stored.thirdStarReached || thirdStarReached) thirdStarReachedSprite->GetObject().SetActive(true);
}

void UIPauseWindow::UpdateTaskProgress(const TaskData& task, int taskDifficulty, int completedTaskSteps) const {
    if (dailyTaskTitleLabel) dailyTaskTitleLabel->text = UITimedRewardWindow::DescribeTask(task, taskDifficulty);
    if (dailyTaskProgressLabel) {
        dailyTaskProgressLabel->text = UITimedRewardWindow::DescribeProgress(task, taskDifficulty, completedTaskSteps);
    }
    // An unknown difficulty hides the check mark, and the test in front of the comparison keeps
    // the index within the list. With 5 total steps, 4 completed leave the mark hidden, while 5 or
    // 7 show it.
    const bool known = taskDifficulty >= 0 && taskDifficulty < Count(task.difficultyDatas);
    if (taskCompletedCheckSprite) {
        taskCompletedCheckSprite->GetObject().SetActive(known && completedTaskSteps >=
                                                                     task.difficultyDatas[taskDifficulty].totalSteps);
    }
}

// Escape and the start button arrive here too, through OnFrame. Interaction is not tested, so
// resuming works even while it is off.
void UIPauseWindow::ButtonCloseOnClick() const {
    if (optionsPanel) optionsPanel->SetActive(false);
    OnOutsideButtonResumeClick();
}

void UIPauseWindow::ButtonMainMenuOnClick() const {
    if (InteractionEnabled()) OnOutsideButtonMainMenuClick();
}

void UIPauseWindow::ButtonRestartOnClick() const {
    if (InteractionEnabled()) OnOutsideButtonRestartClick();
}

void UIPauseWindow::ButtonHelpOnClick() const {
    if (InteractionEnabled()) OnOutsideButtonHelpClick();
}

void UIPauseWindow::ButtonAchievementsOnClick() const {
    if (achievementsPanel) achievementsPanel->SetActive(true);
    if (InteractionEnabled()) OnOutsideButtonAchievementsClick();
}

void UIPauseWindow::ButtonCloseAchievementsOnClick() const {
    if (achievementsPanel) achievementsPanel->SetActive(false);
    OnOutsideButtonCloseAchievementsClick();
}

// Called with the slider's new value, so it updates the label and leaves the slider alone. The
// listener receives the exact value, not the rounded percentage.
void UIPauseWindow::OnMasterVolumeChange(float volume) const {
    currentVolumeLabel->text = std::to_string(CeilToInt(volume * 100.0 - 0.001));
    OnOutsideMasterVolumeChange(volume);
}

// The exchange uses the flag up. With Escape down at opening, the first release finds true, clears
// it and returns false; the next release finds false and returns true. Each key needs its own
// flag, passed by reference so that the clearing lasts.
bool UIPauseWindow::Resumes(bool released, bool& heldAtShow) {
    if (!released) return false;
    // The back key opens the window as it goes down; without this its release would shut it again.
    return !std::exchange(heldAtShow, false);
}

void UIPauseWindow::OnFrame() {
    // Both keys are evaluated before they are combined. Inside the condition, a true result for
    // Escape would skip the call for the start button and leave its flag set for a later release.
    const bool escape = Resumes(Input::KeyReleased(Key::Escape), escapeHeldAtShow);
    const bool start = Resumes(Input::ButtonReleased(START_BUTTON), startHeldAtShow);
    // The state test keeps a release from raising the resume event when the game is not in its
    // pause state.
    if ((escape || start) && GameManager::GetGameplayState() == GameplayState::PAUSE) ButtonCloseOnClick();
}

}  // namespace Ui

void MenuInGameController::Describe(Type<MenuInGameController>& type) {
    type.Operation("show", &MenuInGameController::show);
    type.Operation("resumeButton", &MenuInGameController::resumeButton);
    type.Operation("restartButton", &MenuInGameController::restartButton);
    type.Operation("mainMenuButton", &MenuInGameController::mainMenuButton);
}

void MenuInGameController::OnStart() {
    // Without a tween on the object the menu still pauses and resumes, just without the fade.
    tweenAlpha = GetComponent<AlphaTween>();
}

// The pause taken here is given back by resumeButton, or by the forced unpause in the two methods
// that leave the level.
void MenuInGameController::show() {
    if (TimeScaleManager::instance) TimeScaleManager::instance->Pause(true);
    if (tweenAlpha) tweenAlpha->PlayForward();
}

void MenuInGameController::resumeButton() {
    if (TimeScaleManager::instance) TimeScaleManager::instance->Pause(false);
    if (tweenAlpha) tweenAlpha->PlayReverse();
    // The manager is asked first, so resuming does not turn the sticks on when it reports them as
    // not visible.
    if (InputManager::instance && InputManager::instance->VirtualJoysticksVisibility()) {
        InputManager::instance->TurnVirtualJoysticksVisible(true, true);
    }
}

void MenuInGameController::restartButton() {
    // Time is released before the scene loads, so that the pause taken by show does not carry over
    // into the next scene. The same order holds in mainMenuButton.
    if (TimeScaleManager::instance) TimeScaleManager::instance->ForceUnpause();
    Scenes::Load("LoadingScreen");
}

void MenuInGameController::mainMenuButton() {
    if (TimeScaleManager::instance) TimeScaleManager::instance->ForceUnpause();
    Scenes::Load("Menu");
}

// The three page buttons act by themselves, with no event and no interaction test. Each address is
// read from the settings by its key at the moment of the press.
void Ui::UIPauseWindow::ButtonFacebookPageOnClick() const {
    OnlineServices::Pages().Open(AppSettings::Get("fanPageAddress"));
}

void Ui::UIPauseWindow::ButtonTwitterPageOnClick() const {
    OnlineServices::Pages().Open(AppSettings::Get("socialPageAddress"));
}

void Ui::UIPauseWindow::ButtonYoutubeChannelOnClick() const {
    OnlineServices::Pages().Open(AppSettings::Get("videoChannelAddress"));
}
