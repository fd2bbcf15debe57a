#pragma once

#include "engine/core.h"

class PersistenceStateData;

namespace Ui {
class UIPauseWindow;
}

/// Owns the level's pause window, which the HUD's pause button and the back key open, and which opens by itself when
/// the game loses the focus or comes back from the background. While it is open the game stands still. From it the
/// player resumes, leaves (asking first when that throws unsaved gains away), sets the master volume, which is
/// saved, and switches the on-screen stick, which is a preference.
class PauseManager : public Component, public Singleton<PauseManager> {
public:
    static inline bool virtualStickActivationStatus = false;  // the on-screen stick moves the hero

    static void Describe(Type<PauseManager>& type);

    static bool GetVirtualStickStatus();

    bool IsPauseWindowOpen() const { return isPauseWindowOpen; }

    void ShowPauseWindow() { ShowPauseWindow(false); }
    /// Holds one pause until it closes. A window opened by a loss of focus also answers the back key itself.
    void ShowPauseWindow(bool isFocusOff);
    void ClosePauseWindow();
    void OnBackButtonAtPause();
    void OnBackButtonAtFocusOffPause() { ClosePauseWindow(); }

    /// Heard at once; saved with the next save.
    void OnMasterVolumeChange(float volume);
    void VirtualStickStatusChange();

    void PauseResumeClickAction() { ClosePauseWindow(); }
    void PauseHelpClickAction();
    void PauseRestartClickAction();
    void OnForfeitRestartResponseRecive(bool confirme);
    void PauseMainMenuClickAction();
    void OnForfeitMainMenuResponseRecive(bool confirme);

    void OnStateDataLoaded(const PersistenceStateData& data);
    void OnWillSaveStateData(PersistenceStateData& data) const;

    Ref<Ui::UIPauseWindow> uiPauseWindow;
    float currentMasterVolume = 1;  // 0 to 1
    bool isShopWindowOpen = false;  // the shop's, which a loss of focus does not pause over

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    using Leave = void (PauseManager::*)(bool reloadSave);
    using Answer = void (PauseManager::*)(bool confirme);

    void PauseWhenAway(bool present);
    /// Goes at once with nothing to lose, and otherwise asks first, with the handler of the answer.
    void AskBeforeLeaving(Leave leave, Answer answer);
    void LeaveOnAnswer(bool confirme, Leave leave, Answer answer);
    /// Drops the run's unsaved gains when asked to, and goes.
    void Restart(bool reloadSave);
    void GoToMainMenu(bool reloadSave);

    bool isPauseWindowOpen = false;
    bool isFocusOffPause = false;
    // The save's own copy of the stick setting, which is read from the preferences and not from it: a level saves
    // over a blank record, so it is carried from the load to the next save, as the menu and the map keep it.
    bool savedVirtualStickStatus = false;
};
