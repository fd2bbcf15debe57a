/*
 * Switches the three panels of the arena overlay and passes its button presses on as events.
 * Initialize starts with all three hidden; after that each Show or Close call touches its own
 * panel and leaves the others as they are, so the caller decides what is visible together. The
 * button handlers go through Raise, which checks interaction in one place.
 */
#include "game/ui/windows/ui_arena_menu_window.h"

#include "engine/ui/label.h"

namespace Ui {

// The Required fields are the ones the methods use without a null test.
void UIArenaMenuWindow::Describe(Type<UIArenaMenuWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("startMenuContainer", &UIArenaMenuWindow::startMenuContainer).Required();
    type.Field("finishMenuContainer", &UIArenaMenuWindow::finishMenuContainer).Required();
    type.Field("wavesCompletedLabel", &UIArenaMenuWindow::wavesCompletedLabel).Required();
    type.Field("enemiesKilledLabel", &UIArenaMenuWindow::enemiesKilledLabel).Required();
    type.Field("scoreLabel", &UIArenaMenuWindow::scoreLabel).Required();
    type.Field("waveNotifyContainer", &UIArenaMenuWindow::waveNotifyContainer).Required();
    type.Field("currentWaveLabel", &UIArenaMenuWindow::currentWaveLabel).Required();

    type.Operation("ShowStartContainer", &UIArenaMenuWindow::ShowStartContainer);
    type.Operation("CloseStartContainer", &UIArenaMenuWindow::CloseStartContainer);
    type.Operation("ShowFinishContainer", &UIArenaMenuWindow::ShowFinishContainer);
    type.Operation("CloseFinishContainer", &UIArenaMenuWindow::CloseFinishContainer);
    type.Operation("ShowWaveNotifyContainer", &UIArenaMenuWindow::ShowWaveNotifyContainer);
    type.Operation("CloseWaveNotifyContainer", &UIArenaMenuWindow::CloseWaveNotifyContainer);
    type.Operation("ButtonStartOnClick", &UIArenaMenuWindow::ButtonStartOnClick);
    type.Operation("ButtonRestartOnClick", &UIArenaMenuWindow::ButtonRestartOnClick);
    type.Operation("ButtonMenuOnClick", &UIArenaMenuWindow::ButtonMenuOnClick);
}

void UIArenaMenuWindow::Initialize() {
    UIBaseWindow::Initialize();
    // These calls use the containers directly, so the references must be bound by the time
    // Initialize runs.
    CloseStartContainer();
    CloseFinishContainer();
    CloseWaveNotifyContainer();
}

void UIArenaMenuWindow::ShowFinishContainer(int wavesCompleted, int enemiesKilled, int score) const {
    // The texts come first and the panel last, so it does not appear with the numbers of an
    // earlier fight.
    wavesCompletedLabel->text = std::to_string(wavesCompleted);
    enemiesKilledLabel->text = std::to_string(enemiesKilled);
    scoreLabel->text = std::to_string(score);
    finishMenuContainer->SetActive(true);
}

void UIArenaMenuWindow::ShowWaveNotifyContainer(int currentWave) const {
    currentWaveLabel->text = std::to_string(currentWave);
    waveNotifyContainer->SetActive(true);
}

void UIArenaMenuWindow::Raise(const Event<>& event) const {
    // A press while interaction is off is dropped, not kept for when interaction returns.
    if (InteractionEnabled()) event();
}

void UIArenaMenuWindow::ButtonStartOnClick() const {
    Raise(OnOutsideButtonStartClick);
}

void UIArenaMenuWindow::ButtonRestartOnClick() const {
    Raise(OnOutsideButtonRestartClick);
}

void UIArenaMenuWindow::ButtonMenuOnClick() const {
    Raise(OnOutsideButtonMenuClick);
}

}  // namespace Ui
