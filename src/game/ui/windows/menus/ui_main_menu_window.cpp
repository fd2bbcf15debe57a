/*
 * Runs the title screen: it turns button presses into events for outside listeners and reports
 * startup steps to analytics. `Initialize` fetches the audio source and hides the sign-in prompt,
 * then `OnStart` clears the fade and reports its start and end. Continue, New Game, God New Game
 * and Arena go through `PressOnce`, which plays the click, raises the event and then closes the
 * window to further presses. The window's interaction state is what those presses share.
 */
#include "game/ui/windows/menus/ui_main_menu_window.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/scripting/cutscene_manager.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/ui/framework/ui_manager.h"

namespace Ui {

// Parts marked as required are used unchecked elsewhere in the class. The sign-in window and the
// like button are optional, and the methods that hide them test for them first. The names given to
// the operations are what the layout binds to, so renaming one here means changing the layout too.
void UIMainMenuWindow::Describe(Type<UIMainMenuWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("goButtonContinue", &UIMainMenuWindow::goButtonContinue).Required();
    type.Field("newGameButton", &UIMainMenuWindow::newGameButton).Required();
    type.Field("cutscenesContainer", &UIMainMenuWindow::cutscenesContainer).Required();
    type.Field("labelVersion", &UIMainMenuWindow::labelVersion).Required();
    type.Field("exitDialogWindow", &UIMainMenuWindow::exitDialogWindow).Required();
    type.Field("optionsButton", &UIMainMenuWindow::optionsButton);
    type.Field("facebookLoginButton", &UIMainMenuWindow::facebookLoginButton);
    type.Field("facebookLogoutButton", &UIMainMenuWindow::facebookLogoutButton);
    type.Field("facebookSignInWindow", &UIMainMenuWindow::facebookSignInWindow);
    type.Field("facebookLikeButton", &UIMainMenuWindow::facebookLikeButton);

    type.Operation("ShowCutscenes", &UIMainMenuWindow::ShowCutscenes);
    type.Operation("ButtonContinueOnClick", &UIMainMenuWindow::ButtonContinueOnClick);
    type.Operation("ButtonNewGameOnClick", &UIMainMenuWindow::ButtonNewGameOnClick);
    type.Operation("ButtonGodNewGameOnClick", &UIMainMenuWindow::ButtonGodNewGameOnClick);
    type.Operation("ButtonArenaOnClick", &UIMainMenuWindow::ButtonArenaOnClick);
    type.Operation("ButtonOptionsOnClick", &UIMainMenuWindow::ButtonOptionsOnClick);
    type.Operation("ButtonCutscene", &UIMainMenuWindow::ButtonCutscene);
    type.Operation("ButtonFacebookLoginOnClick", &UIMainMenuWindow::ButtonFacebookLoginOnClick);
    type.Operation("OnFbLikeButton", &UIMainMenuWindow::OnFbLikeButton);
    type.Operation("OnFacebookSignInYesButton", &UIMainMenuWindow::OnFacebookSignInYesButton);
    type.Operation("OnFacebookSignInNoButton", &UIMainMenuWindow::OnFacebookSignInNoButton);
    type.Operation("OnExitDialogYesButton", &UIMainMenuWindow::OnExitDialogYesButton);
    type.Operation("OnExitDialogNoButton", &UIMainMenuWindow::OnExitDialogNoButton);
    type.Operation("ContinueGameExecution", &UIMainMenuWindow::ContinueGameExecution);
    type.Operation("StartNewGameExecution", &UIMainMenuWindow::StartNewGameExecution);
    type.Operation("StartGodNewGameExecution", &UIMainMenuWindow::StartGodNewGameExecution);
    type.Operation("StartArenaExecution", &UIMainMenuWindow::StartArenaExecution);
}

void UIMainMenuWindow::Initialize() {
    // `PressOnce` uses this without a check, so the window needs an `AudioSource` with a clip.
    myAudioSource = GetComponent<AudioSource>();
    UIBaseWindow::Initialize();
    CloseFacebookSignInWindow();
    AnalyticsManager::TrackInitialCodeFlow(4, "4) Initialize of Main Menu UI.");
}

// No fade is awaited here: alpha is set to 0 and steps 8 and 9 are reported back to back.
void UIMainMenuWindow::OnStart() {
    UIManager::instance->SetFadeInColorAndAlpha(Color::BLACK, 0);
    AnalyticsManager::TrackInitialCodeFlow(8, "8) Start of Main Menu UI FADE.");
    OnMainMenuFadeInEnd();
}

void UIMainMenuWindow::OnMainMenuFadeInEnd() const {
    AnalyticsManager::TrackInitialCodeFlow(9, "9) End of Main Menu UI FADE.");
}

void UIMainMenuWindow::SetVersion(const std::string& bundleVersion, bool isBeta, const std::string& date) const {
    // Version "1.2" with date "D" gives "Beta 1.2 [ D]" for a beta and "1.2" otherwise; the date
    // is then unused.
    labelVersion->text = isBeta ? fmt::format("Beta {} [ {}]", bundleVersion, date) : bundleVersion;
}

void UIMainMenuWindow::ShowCutscenes() {
    // The flag starts false and is not read from the container, so the container should start
    // hidden for the first press to show it.
    cutscenesActive = !cutscenesActive;
    cutscenesContainer->SetActive(cutscenesActive);
}

void UIMainMenuWindow::CloseFacebookSignInWindow() const {
    if (facebookSignInWindow) facebookSignInWindow->SetActive(false);
}

void UIMainMenuWindow::CloseFbLikeButton() const {
    if (facebookLikeButton) facebookLikeButton->SetActive(false);
}

// A press while interaction is off has no sound, trace or event. After one accepted press the
// others stay blocked until interaction is enabled again.
void UIMainMenuWindow::PressOnce(const Event<>& event, int traceId, std::string_view trace) {
    if (!InteractionEnabled()) return;
    // As a one-shot it outlasts the scene, which ends with this frame.
    myAudioSource->PlayOneShot(myAudioSource->Clip());
    // God New Game and Arena pass no trace text, so they report nothing and their default id of 0
    // goes unused.
    if (!trace.empty()) AnalyticsManager::TrackInitialCodeFlow(traceId, trace);
    event();
    // Interaction goes off last, so listeners are called while the window still accepts presses.
    DisableInteraction();
}

void UIMainMenuWindow::ButtonContinueOnClick() {
    PressOnce(OnOutsideButtonContinueClick, 20, "20) Button of Continue on MAIN MENU Clicked.");
}

void UIMainMenuWindow::ButtonNewGameOnClick() {
    PressOnce(OnOutsideButtonNewGameClick, 10, "10) Button of New Game on MAIN MENU Clicked.");
}

void UIMainMenuWindow::ButtonGodNewGameOnClick() {
    PressOnce(OnOutsideButtonGodNewGameClick);
}

void UIMainMenuWindow::ButtonArenaOnClick() {
    PressOnce(OnOutsideButtonArenaClick);
}

void UIMainMenuWindow::ButtonOptionsOnClick() const {
    // Interaction is left on, since the player can come back from the options and press again.
    if (InteractionEnabled()) OnOutsideButtonOptionsClick();
}

void UIMainMenuWindow::ButtonCutscene(CutsceneEnum cutscene) const {
    CutsceneManager::instance->StartCutscene(cutscene);
}

}  // namespace Ui
