#pragma once

#include "game/ui/framework/ui_base_window.h"

class Label;

namespace Ui {

/// The arena's overlay, open for the whole fight: a start panel, a short notice as each wave begins, and the score at
/// the end with Restart and Menu. Its controller switches the three panels; each shows on its own.
class UIArenaMenuWindow : public UIBaseWindow {
public:
    static void Describe(Type<UIArenaMenuWindow>& type);

    /// Also hides the three panels, so that a window opened in the middle of a fight shows only what is asked of it.
    void Initialize() override;

    void ShowStartContainer() const { startMenuContainer->SetActive(true); }
    void CloseStartContainer() const { startMenuContainer->SetActive(false); }
    void ShowFinishContainer(int wavesCompleted, int enemiesKilled, int score) const;
    void CloseFinishContainer() const { finishMenuContainer->SetActive(false); }
    void ShowWaveNotifyContainer(int currentWave) const;
    void CloseWaveNotifyContainer() const { waveNotifyContainer->SetActive(false); }

    // Presses while interaction is off are ignored, as are those without a listener.
    void ButtonStartOnClick() const;
    void ButtonRestartOnClick() const;
    void ButtonMenuOnClick() const;

    Ref<SceneObject> startMenuContainer;
    Ref<SceneObject> finishMenuContainer;
    Ref<Label> wavesCompletedLabel;
    Ref<Label> enemiesKilledLabel;
    Ref<Label> scoreLabel;
    Ref<SceneObject> waveNotifyContainer;
    Ref<Label> currentWaveLabel;

    Event<> OnOutsideButtonStartClick;
    Event<> OnOutsideButtonRestartClick;
    Event<> OnOutsideButtonMenuClick;

private:
    void Raise(const Event<>& event) const;
};

}  // namespace Ui
