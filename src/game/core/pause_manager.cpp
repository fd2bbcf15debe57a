/*
 * Opens, fills and closes the pause window, and carries out what the player picks in it. Opening
 * attaches the handlers, stops time and hides the on-screen sticks; closing lets time run again
 * and brings the sticks back. Restart and main menu share one path: the forfeit manager tells what
 * would be lost, and the player leaves at once if that is nothing, or else is asked first. The
 * volume goes in and out with the save events, while the stick setting in use is read from the
 * input manager.
 */
#include "game/core/pause_manager.h"

#include "engine/audio/audio.h"
#include "game/core/game_state.h"
#include "game/core/level_end/forfeit_manager.h"
#include "game/core/loading_window_manager.h"
#include "game/core/statistics_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/core/world_map/map_point_lookup.h"
#include "game/input_camera/input/input_manager.h"
#include "game/persistence/persistence_manager.h"
#include "game/scripting/tutorial/tutorial_manager.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/rewards/timed_reward_manager.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/ui_pause_window.h"

void PauseManager::Describe(Type<PauseManager>& type) {
    type.Field("currentMasterVolume", &PauseManager::currentMasterVolume);
    // The cast picks the overload without a parameter, as the bare name would be ambiguous between
    // the two.
    type.Operation("ShowPauseWindow", static_cast<void (PauseManager::*)()>(&PauseManager::ShowPauseWindow));
    type.Operation("ClosePauseWindow", &PauseManager::ClosePauseWindow);
    type.Operation("PauseResumeClickAction", &PauseManager::PauseResumeClickAction);
    type.Operation("PauseHelpClickAction", &PauseManager::PauseHelpClickAction);
    type.Operation("PauseRestartClickAction", &PauseManager::PauseRestartClickAction);
    type.Operation("PauseMainMenuClickAction", &PauseManager::PauseMainMenuClickAction);
    type.Operation("OnMasterVolumeChange", &PauseManager::OnMasterVolumeChange);
    type.Operation("VirtualStickStatusChange", &PauseManager::VirtualStickStatusChange);
}

bool PauseManager::GetVirtualStickStatus() {
    return InputManager::GetVirtualStickStatus();
}

void PauseManager::OnCreate() {
    // The field is static and outlives the component, so it is read again here to match the input
    // manager's setting before a window shows it.
    virtualStickActivationStatus = GetVirtualStickStatus();
    // A second one keeps the first, and says nothing.
    if (!instance) instance = this;
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->OnStateDataLoaded.Add(this, &PauseManager::OnStateDataLoaded);
        persistence->OnWillSaveStateData.Add(this, &PauseManager::OnWillSaveStateData);
    }
}

void PauseManager::OnStart() {
    if (const Ref<Ui::UIManager> ui = Ui::UIManager::instance) {
        // Stays registered while the window is closed, since this same handler also opens it.
        ui->RegisterOnBackButtonCallback({this, &PauseManager::OnBackButtonAtPause});
    }
    if (const Ref<HudManager> hud = HudManager::instance) {
        // The button reaches the overload that passes false, so a pause from the HUD adds no back
        // key handler of its own.
        hud->OnPauseButtonClick.Add(this, static_cast<void (PauseManager::*)()>(&PauseManager::ShowPauseWindow));
    }
}

void PauseManager::OnDestroy() {
    // The persistence manager may already be gone when the scene is torn down, hence the check.
    // Each removal names the same object and method as its Add in OnCreate.
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->OnStateDataLoaded.Remove(this, &PauseManager::OnStateDataLoaded);
        persistence->OnWillSaveStateData.Remove(this, &PauseManager::OnWillSaveStateData);
    }
}

void PauseManager::OnApplicationFocus(bool focused) {
    // Focus is true on the return, so only the loss of it opens the window.
    PauseWhenAway(focused);
}

void PauseManager::OnApplicationPause(bool paused) {
    // The call that says it is no longer paused is the return from the background.
    PauseWhenAway(paused);
}

// Opens the window when the argument is false. A lost focus arrives as false and opens it; a later
// OnApplicationPause(false) for the same absence finds isPauseWindowOpen set and does nothing, so
// time is not paused twice. OnApplicationPause(true) does nothing by itself.
void PauseManager::PauseWhenAway(bool present) {
    if (!present && !isPauseWindowOpen && !isShopWindowOpen) ShowPauseWindow(true);
}

void PauseManager::ShowPauseWindow(bool isFocusOff) {
    const Ref<Ui::UIManager> ui = Ui::UIManager::instance;
    uiPauseWindow = ui ? ui->ShowWindow<Ui::UIPauseWindow>(Ui::UIEnumIdentifier::UIPauseWindow) : nullptr;
    // Leaves before time, the flags or the sticks are touched. Otherwise the game would stand
    // still with no window to resume it from.
    if (!uiPauseWindow) return;
    Ui::UIPauseWindow& window = *uiPauseWindow;
    window.OnOutsideButtonMainMenuClick.Set(this, &PauseManager::PauseMainMenuClickAction);
    window.OnOutsideButtonRestartClick.Set(this, &PauseManager::PauseRestartClickAction);
    window.OnOutsideButtonResumeClick.Set(this, &PauseManager::PauseResumeClickAction);
    window.OnOutsideButtonHelpClick.Set(this, &PauseManager::PauseHelpClickAction);
    // The window is given the values held here at each opening, so it shows changes made by a load
    // since the last one.
    window.SetCurrentMasterVolume(currentMasterVolume);
    window.OnOutsideMasterVolumeChange.Set(this, &PauseManager::OnMasterVolumeChange);
    window.SetVirtualStickStatus(virtualStickActivationStatus);
    window.OnOutsideButtonVirtualStickStatusChange.Set(this, &PauseManager::VirtualStickStatusChange);
    if (InputManager::instance) InputManager::instance->TurnVirtualJoysticksVisible(false, true);

    const GameState::STATE state = Service<GameState>().state;
    const Ref<StatisticsManager> statistics = StatisticsManager::instance;
    // The check guards the subscript below: the baseline is read only for a state that the
    // statistics manager says it has one for.
    if (statistics && statistics->HasGameStateStatistics(state)) {
        // Kept in a local so that the address passed below stays valid for the length of the call.
        // A level that is not on the map passes null instead.
        const std::optional<MapPointProgress> point = MapPointProgressOf(state);
        window.PopulateMissionChallengeData(statistics->basisStatistics[state], point ? &*point : nullptr,
                                            statistics->FirstStarReached(), statistics->SecondStarReached(),
                                            statistics->ThirdStarReached());
    } else {
        window.DeactivateMissionChallengesInfo();
    }

    // Remembered so that ClosePauseWindow knows whether there is an extra back key handler to take
    // off again.
    isFocusOffPause = isFocusOff;
    if (isFocusOff && ui) ui->RegisterOnBackButtonCallback({this, &PauseManager::OnBackButtonAtFocusOffPause});
    if (const Ref<TimedRewardManager> rewards = TimedRewardManager::instance) {
        window.UpdateTaskProgress(rewards->CurrentTask(), rewards->CurrentTaskDifficulty(),
                                  rewards->CompletedTaskSteps());
    }
    isPauseWindowOpen = true;
    // Taken last, once the window is filled. ClosePauseWindow gives this pause back, so whoever
    // opens the window must see to it that it gets closed through that method.
    if (TimeScaleManager::instance) TimeScaleManager::instance->Pause(true);
}

void PauseManager::ClosePauseWindow() {
    const Ref<Ui::UIManager> ui = Ui::UIManager::instance;
    // Must run before isFocusOffPause is cleared below, or the handler would stay registered after
    // the window has gone.
    if (isFocusOffPause && ui) ui->UnregisterOnBackButtonCallback({this, &PauseManager::OnBackButtonAtFocusOffPause});
    isPauseWindowOpen = false;
    isFocusOffPause = false;
    if (TimeScaleManager::instance) TimeScaleManager::instance->Pause(false);
    if (uiPauseWindow) {
        if (ui) ui->CloseWindow(Ui::UIEnumIdentifier::UIPauseWindow);
        // The reference to the window is kept after closing, so its buttons are cut off here to
        // keep them from calling into a pause that is over.
        uiPauseWindow->OnOutsideButtonMainMenuClick.Clear();
        uiPauseWindow->OnOutsideButtonRestartClick.Clear();
        uiPauseWindow->OnOutsideButtonResumeClick.Clear();
        uiPauseWindow->OnOutsideButtonHelpClick.Clear();
    }
    if (InputManager::instance) InputManager::instance->TurnVirtualJoysticksVisible(true, false);
}

// Works as a toggle on isPauseWindowOpen. Opened this way, the pause does not count as one from a
// loss of focus.
void PauseManager::OnBackButtonAtPause() {
    if (isPauseWindowOpen) {
        ClosePauseWindow();
    } else {
        ShowPauseWindow(false);
    }
}

void PauseManager::OnMasterVolumeChange(float volume) {
    Audio::SetVolume(volume);
    // Kept besides being applied, because both the next save and the next opening of the window
    // read it from here.
    currentMasterVolume = volume;
}

// Flips the setting and then passes it on, so that the field, the input manager and the window
// agree. savedVirtualStickStatus is left alone, so the next save still writes the value that was
// loaded.
void PauseManager::VirtualStickStatusChange() {
    virtualStickActivationStatus = !virtualStickActivationStatus;
    if (InputManager::instance) InputManager::instance->SwitchVirtualJoystick(virtualStickActivationStatus);
    if (uiPauseWindow) uiPauseWindow->SetVirtualStickStatus(virtualStickActivationStatus);
}

void PauseManager::PauseHelpClickAction() {
    // The help holds a pause of its own, so time stays stopped as this window goes.
    if (TutorialManager::instance) TutorialManager::instance->ShowHelpTutorial();
    ClosePauseWindow();
}

// The two pointers travel together: what to do on leaving, and which method hears the answer if
// the player has to be asked.
void PauseManager::PauseRestartClickAction() {
    AskBeforeLeaving(&PauseManager::Restart, &PauseManager::OnForfeitRestartResponseRecive);
}

// Passes its own address on, because the subscription was made with it and has to be removed with
// the same one.
void PauseManager::OnForfeitRestartResponseRecive(bool confirme) {
    LeaveOnAnswer(confirme, &PauseManager::Restart, &PauseManager::OnForfeitRestartResponseRecive);
}

void PauseManager::PauseMainMenuClickAction() {
    AskBeforeLeaving(&PauseManager::GoToMainMenu, &PauseManager::OnForfeitMainMenuResponseRecive);
}

void PauseManager::OnForfeitMainMenuResponseRecive(bool confirme) {
    LeaveOnAnswer(confirme, &PauseManager::GoToMainMenu, &PauseManager::OnForfeitMainMenuResponseRecive);
}

void PauseManager::AskBeforeLeaving(Leave leave, Answer answer) {
    const Ref<ForfeitManager> forfeit = ForfeitManager::instance;
    // Without a forfeit manager a default record stands in. It has to count as empty, since the
    // code after the early return uses the manager unchecked.
    const ForfeitManager::ForfeitDataStruct loss = forfeit ? forfeit->GenerateForfeitData() : ForfeitDataStruct{};
    // Nothing is lost, so there is no question and no reload of the save: leave gets false.
    if (loss.isEmpty) {
        ClosePauseWindow();
        (this->*leave)(false);
        return;
    }
    // The pause window stays open while the question is up, so time remains stopped until
    // LeaveOnAnswer closes it.
    forfeit->ShowForfeitWindow(loss);
    forfeit->OnForfeitPopUpResponse.Add(this, answer);
}

// Runs for either answer. The pause window closes first, so its pause is given back before any
// change of scene.
void PauseManager::LeaveOnAnswer(bool confirme, Leave leave, Answer answer) {
    ClosePauseWindow();
    const Ref<ForfeitManager> forfeit = ForfeitManager::instance;
    // The handler serves one question only. If it stayed, declining a restart and then confirming
    // the main menu would run both handlers, and the restart with them. The manager is used
    // unchecked because the answer comes from its own event.
    forfeit->OnForfeitPopUpResponse.Remove(this, answer);
    forfeit->CloseForfeitWindow();
    // Declined, the game goes on.
    if (confirme) (this->*leave)(true);
}

void PauseManager::Restart(bool reloadSave) {
    // The save is reloaded before the loading window starts, so the gains are dropped before the
    // level goes. True comes only from a confirmed forfeit.
    if (reloadSave) ForfeitManager::ReloadSaveOfScene();
    LoadingWindowManager::StartLoadingWindow();
    if (AnalyticsManager::instance) AnalyticsManager::instance->PlayerAbandonedLevel(AbandonedLevelReasonEnum::Restart);
}

void PauseManager::GoToMainMenu(bool reloadSave) {
    if (reloadSave) ForfeitManager::ReloadSaveOfScene();
    // Names the menu as the target, where Restart passes none.
    LoadingWindowManager::StartLoadingWindow(GameState::STATE::Menu);
    if (AnalyticsManager::instance) {
        AnalyticsManager::instance->PlayerAbandonedLevel(AbandonedLevelReasonEnum::MainMenu);
    }
}

void PauseManager::OnWillSaveStateData(PersistenceStateData& data) const {
    data.currentMasterVolumeValue = currentMasterVolume;
    // Writes the value carried over from the load, not virtualStickActivationStatus, which the
    // player may have switched since.
    data.virtualStickActivationStatus = savedVirtualStickStatus;
}

void PauseManager::OnStateDataLoaded(const PersistenceStateData& data) {
    currentMasterVolume = data.currentMasterVolumeValue;
    savedVirtualStickStatus = data.virtualStickActivationStatus;
    // Applied at once, so the loaded volume is heard without the pause window ever being opened.
    Audio::SetVolume(currentMasterVolume);
    if (Service<GameState>().currentState == GameState::STATE::WorldMap) Log::Info("Estou no WorldMap");
}
