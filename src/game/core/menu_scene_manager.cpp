/*
 * Runs the main menu: it prepares the save, opens the window, connects the buttons and leads each
 * choice to a scene, a dialog or a login. ShowMainMenuWindow has to come first, as it fills the
 * window reference that the dialogs use without a check. A dialog adds its back-key handler and
 * listeners when it opens and takes the same ones away when it closes. The first-run prompt and
 * the Facebook button share the login events but use separate handlers, so one can stop listening
 * without disturbing the other.
 */
#include "game/core/menu_scene_manager.h"

#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/online_services.h"
#include "engine/platform/settings.h"
#include "game/core/loading_window_manager.h"
#include "game/core/version_controller.h"
#include "game/core/world_map/world_map_manager.h"
#include "game/persistence/persistence_manager.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/online/facebook_integration_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/menus/ui_main_menu_window.h"
#include "game/ui/windows/menus/ui_options_window.h"

using Ui::UIEnumIdentifier;
using Ui::UIManager;

namespace {

// A scene without the integration manager counts as logged out, so callers need no check of their
// own.
bool IsLoggedInToSocialNetwork() {
    const Ref<FacebookIntegrationManager> social = FacebookIntegrationManager::instance;
    return social && social->IsLoggedIn();
}

}  // namespace

void MenuSceneManager::Describe(Type<MenuSceneManager>& type) {
    type.Operation("ShowExitDialog", &MenuSceneManager::ShowExitDialog);
}

void MenuSceneManager::OnStart() {
    if (UIManager::instance) ShowMainMenuWindow();
}

void MenuSceneManager::ShowMainMenuWindow() {
    PersistenceManager& persistence = *PersistenceManager::instance;
    // An unreadable save leaves the version at 0 too, but it has been moved aside, out of the deletion's reach.
    if (persistence.loadedStateDataVersion <= 0) {
        // The load is repeated after the deletion, before IsDefaultStateData is asked below, so
        // that the choice of buttons rests on the state now in memory.
        PersistenceManager::DeleteStateData();
        persistence.LoadStateData();
    }
    // Registered before FirstFacebookLogin adds its own handler: the latest one hears the back key
    // first, so the exit dialog has to lie beneath the prompt.
    UIManager::instance->RegisterOnBackButtonCallback({this, &MenuSceneManager::ShowExitDialog});
    AnalyticsManager::TrackInitialCodeFlow(7, "7) MenuSceneManager Start, showing the menu UI.");
    uiMainMenuWindow = UIManager::instance->ShowWindow<Ui::UIMainMenuWindow>(UIEnumIdentifier::UIMainMenuWindow);

    // One of the two buttons is always disabled: Continue without a save of the player's own, New
    // Game with one. A player who has a save can still start over from the options window.
    if (persistence.IsDefaultStateData()) {
        uiMainMenuWindow->DisableContinueButton();
    } else {
        uiMainMenuWindow->DisableNewGameButton();
    }
    if (const Ref<VersionController> version = VersionController::instance) {
        uiMainMenuWindow->SetVersion(version->bundleVersion, version->BundleIdentifierIsBeta(), version->date);
    }
    uiMainMenuWindow->ChangeFacebookButton(IsLoggedInToSocialNetwork());
    ConnectButtons();
    FirstFacebookLogin();
    // A missing key reads as 1, so the button stays until OnFbLikeButton has stored a 0.
    if (Preferences::GetInt(FacebookIntegrationManager::PF_FB_FANPAGE_LIKE, 1) == 0) {
        uiMainMenuWindow->CloseFbLikeButton();
    }
}

void MenuSceneManager::ConnectButtons() {
    Ui::UIMainMenuWindow& window = *uiMainMenuWindow;
    window.OnOutsideButtonContinueClick.Set(this, &MenuSceneManager::ContinueGame);
    window.OnOutsideButtonNewGameClick.Set(this, &MenuSceneManager::CreateNewGame);
    window.OnOutsideButtonGodNewGameClick.Set(this, &MenuSceneManager::GodNewGame);
    window.OnOutsideButtonArenaClick.Set(this, &MenuSceneManager::Arena);
    window.OnOutsideButtonCutscenesClick.Set(this, &MenuSceneManager::ShowCutscenes);
    window.OnOutsideButtonOptionsClick.Set(this, &MenuSceneManager::ShowOptionsWindow);
    window.OnFbLikeButtonClick.Set(this, &MenuSceneManager::OnFbLikeButton);
    window.OnFacebookButtonClick.Set(this, &MenuSceneManager::OnFacebookButtonClick);
}

// Disconnects the buttons that lead out of the menu, so that a second tap before the next scene
// arrives cannot start another move or delete the save again. The cutscene, options and social
// buttons stay connected.
void MenuSceneManager::DisableButtons() const {
    if (!uiMainMenuWindow) return;
    uiMainMenuWindow->OnOutsideButtonContinueClick.Clear();
    uiMainMenuWindow->OnOutsideButtonNewGameClick.Clear();
    uiMainMenuWindow->OnOutsideButtonGodNewGameClick.Clear();
    uiMainMenuWindow->OnOutsideButtonArenaClick.Clear();
}

void MenuSceneManager::CreateNewGame() {
    AnalyticsManager::TrackInitialCodeFlow(11,
                                           "11) MenuSceneManager, new game getting started! Going to Load Cutscene.");
    DisableButtons();
    // Also reached from the options window, where a real save may exist; default data has nothing
    // worth deleting.
    if (!PersistenceManager::instance->IsDefaultStateData()) PersistenceManager::DeleteStateData();
    LoadingWindowManager::StartLoadingWindow(GameState::STATE::Cutscene_1_Opening);
}

void MenuSceneManager::ContinueGame() {
    AnalyticsManager::TrackInitialCodeFlow(21,
                                           "21) MenuSceneManager, On to continue game. About to Load World Map scene.");
    DisableButtons();
    if (AnalyticsManager::instance) AnalyticsManager::instance->MenuContinueGame();
    LoadingWindowManager::StartLoadingWindow(GameState::STATE::Level_A_ZudCastle);
}

void MenuSceneManager::GodNewGame() {
    DisableButtons();
    // The flag goes first, so that it is set by the time LoadStateData runs. The old save is
    // deleted in between, so that the load does not bring it back.
    PersistenceManager::instance->useGodStateData = true;
    PersistenceManager::DeleteStateData();
    PersistenceManager::instance->LoadStateData();
    WorldMapManager::LoadWorldMapScene();
}

void MenuSceneManager::Arena() {
    DisableButtons();
    // Loaded directly, without the loading window and without a change of the game state here.
    Scenes::Load("Zud_Dojo");
}

void MenuSceneManager::ShowCutscenes() const {
    uiMainMenuWindow->ShowCutscenes();
}

void MenuSceneManager::ShowOptionsWindow() {
    UIManager::instance->RegisterOnBackButtonCallback({this, &MenuSceneManager::CloseOptionsWindow});
    uiOptionsWindow = UIManager::instance->ShowWindow<UIOptionsWindow>(UIEnumIdentifier::UIOptionsWindow);
    if (!uiOptionsWindow) return;
    uiOptionsWindow->ChangeFacebookButton(IsLoggedInToSocialNetwork());
    // This is the way to a new game while the main menu's own button is disabled.
    uiOptionsWindow->OnOutsideNewGameClick.Add(this, &MenuSceneManager::CreateNewGame);
    uiOptionsWindow->OnOutsideCloseClick.Add(this, &MenuSceneManager::CloseOptionsWindow);
}

// Undoes what ShowOptionsWindow set up, for the close button and the back key alike. With its
// handler gone, the back key leads to the exit dialog again.
void MenuSceneManager::CloseOptionsWindow() {
    UIManager::instance->UnregisterOnBackButtonCallback({this, &MenuSceneManager::CloseOptionsWindow});
    if (uiOptionsWindow) {
        uiOptionsWindow->OnOutsideNewGameClick.Remove(this, &MenuSceneManager::CreateNewGame);
        uiOptionsWindow->OnOutsideCloseClick.Remove(this, &MenuSceneManager::CloseOptionsWindow);
    }
    // The player may have logged in or out while the options were open, so the menu's button is
    // brought up to date.
    if (uiMainMenuWindow) uiMainMenuWindow->ChangeFacebookButton(IsLoggedInToSocialNetwork());
    UIManager::instance->CloseWindow(UIEnumIdentifier::UIOptionsWindow);
}

void MenuSceneManager::ShowExitDialog() {
    // While the dialog is open, the back key closes it instead of asking for it a second time.
    UIManager::instance->RegisterOnBackButtonCallback({this, &MenuSceneManager::CloseExitDialog});
    uiMainMenuWindow->ShowExitDialogWindow();
    uiMainMenuWindow->OnOutsideExitYesButtonClick.Add(this, &MenuSceneManager::OnExitDialogYesButton);
    uiMainMenuWindow->OnOutsideExitNoButtonClick.Add(this, &MenuSceneManager::CloseExitDialog);
}

// Answers both the No button and the back key. The listeners come off here because ShowExitDialog
// adds them anew at each opening.
void MenuSceneManager::CloseExitDialog() {
    UIManager::instance->UnregisterOnBackButtonCallback({this, &MenuSceneManager::CloseExitDialog});
    uiMainMenuWindow->CloseExitDialogWindow();
    uiMainMenuWindow->OnOutsideExitYesButtonClick.Remove(this, &MenuSceneManager::OnExitDialogYesButton);
    uiMainMenuWindow->OnOutsideExitNoButtonClick.Remove(this, &MenuSceneManager::CloseExitDialog);
}

void MenuSceneManager::OnExitDialogYesButton() const {
    Application::Quit();
}

// Tells whether the login question can be put at all: the manager exists, the first run is not
// settled, the social service is ready and nobody is logged in. A missing key reads as 1, so a new
// install passes the test 1 > 0; after SettleFirstRun the stored 0 fails it.
bool MenuSceneManager::MayAskForFirstLogin() {
    const Ref<FacebookIntegrationManager> social = FacebookIntegrationManager::instance;
    return social && Preferences::GetInt(PF_KEY_FIRST_RUN, 1) > 0 && OnlineServices::Social().IsInitialized() &&
           !social->IsLoggedIn();
}

// Written out at once, so that the answer survives even if the game ends right afterwards.
void MenuSceneManager::SettleFirstRun() {
    Preferences::SetInt(PF_KEY_FIRST_RUN, 0);
    Preferences::Save();
}

void MenuSceneManager::FirstFacebookLogin() {
    // A start on which the question cannot be put uses up the first run too. If the social service
    // is not ready at this moment, for example, later starts do not ask either.
    if (!MayAskForFirstLogin()) {
        SettleFirstRun();
        return;
    }
    // The prompt's back-key handler is the latest, so the next back press settles it before the menu hears one.
    UIManager::instance->RegisterOnBackButtonCallback({this, &MenuSceneManager::OnBackButtonClickAtFacebookSignIn});
    uiMainMenuWindow->ShowFacebookSignInWindow();
    uiMainMenuWindow->OnOutsideFBSignInYesButtonClick.Add(this, &MenuSceneManager::OnOutsideFbSignInYesButtonClick);
    uiMainMenuWindow->OnOutsideFBSignInNoButtonClick.Add(this, &MenuSceneManager::OnOutsideFbSignInNoButtonClick);
}

// Takes down the prompt and its two listeners, whatever the answer was. The back-key handler is
// left to the callers, which remove it themselves beforehand.
void MenuSceneManager::RemoveSignInPromptHandlers() {
    uiMainMenuWindow->CloseFacebookSignInWindow();
    uiMainMenuWindow->OnOutsideFBSignInYesButtonClick.Remove(this, &MenuSceneManager::OnOutsideFbSignInYesButtonClick);
    uiMainMenuWindow->OnOutsideFBSignInNoButtonClick.Remove(this, &MenuSceneManager::OnOutsideFbSignInNoButtonClick);
}

void MenuSceneManager::OnOutsideFbSignInYesButtonClick() {
    // The prompt is answered, so the back key goes to the menu again.
    UIManager::instance->UnregisterOnBackButtonCallback({this, &MenuSceneManager::OnBackButtonClickAtFacebookSignIn});
    RemoveSignInPromptHandlers();
    // Asked a second time because things may have changed while the prompt stood open. It also
    // ensures that the manager dereferenced below exists.
    if (!MayAskForFirstLogin()) {
        SettleFirstRun();
        return;
    }
    FacebookIntegrationManager& social = *FacebookIntegrationManager::instance;
    // Both listeners are in place before Login is called, so an outcome that arrives at once is
    // not missed. The first run stays unsettled until one of them is called.
    social.OnFacebookLogin.Add(this, &MenuSceneManager::OnFirstFacebookLogin);
    social.OnFacebookLoginCancelled.Add(this, &MenuSceneManager::OnFirstFacebookLoginCancelled);
    social.Login();
}

void MenuSceneManager::OnOutsideFbSignInNoButtonClick() {
    CloseFacebookSignInWindow();
}

void MenuSceneManager::OnBackButtonClickAtFacebookSignIn() {
    CloseFacebookSignInWindow();
}

// Declining counts as an answer, by the No button or the back key: the first run is settled and
// the question does not come back on the next start.
void MenuSceneManager::CloseFacebookSignInWindow() {
    UIManager::instance->UnregisterOnBackButtonCallback({this, &MenuSceneManager::OnBackButtonClickAtFacebookSignIn});
    RemoveSignInPromptHandlers();
    SettleFirstRun();
}

void MenuSceneManager::OnFirstFacebookLogin() {
    StopListeningForFirstLogin();
}

void MenuSceneManager::OnFirstFacebookLoginCancelled() {
    StopListeningForFirstLogin();
}

// Either outcome removes both listeners, since just one of the two events is expected for a login.
// A cancelled login settles the first run as well.
void MenuSceneManager::StopListeningForFirstLogin() {
    if (const Ref<FacebookIntegrationManager> social = FacebookIntegrationManager::instance) {
        social->OnFacebookLogin.Remove(this, &MenuSceneManager::OnFirstFacebookLogin);
        social->OnFacebookLoginCancelled.Remove(this, &MenuSceneManager::OnFirstFacebookLoginCancelled);
    }
    SettleFirstRun();
}

void MenuSceneManager::OnFacebookButtonClick() {
    const Ref<FacebookIntegrationManager> social = FacebookIntegrationManager::instance;
    if (!social) return;
    // Logging out changes the button right away, while after a login it changes when
    // OnFacebookLogin is called.
    if (social->IsLoggedIn()) {
        social->Logout();
        uiMainMenuWindow->ChangeFacebookButton(false);
        return;
    }
    social->Login();
    social->OnFacebookLogin.Add(this, &MenuSceneManager::OnFacebookLogin);
    social->OnFacebookLoginCancelled.Add(this, &MenuSceneManager::OnFacebookLoginCancelled);
}

void MenuSceneManager::OnFacebookLogin() {
    if (uiMainMenuWindow) uiMainMenuWindow->ChangeFacebookButton(IsLoggedInToSocialNetwork());
    StopListeningForLogin();
}

void MenuSceneManager::OnFacebookLoginCancelled() {
    StopListeningForLogin();
}

// Removes the button's own pair of handlers and, unlike StopListeningForFirstLogin, leaves the
// first-run setting alone.
void MenuSceneManager::StopListeningForLogin() {
    if (const Ref<FacebookIntegrationManager> social = FacebookIntegrationManager::instance) {
        social->OnFacebookLogin.Remove(this, &MenuSceneManager::OnFacebookLogin);
        social->OnFacebookLoginCancelled.Remove(this, &MenuSceneManager::OnFacebookLoginCancelled);
    }
}

void MenuSceneManager::OnFbLikeButton() const {
    OnlineServices::Pages().Open(AppSettings::Get("fanPageAddress"));
    // The page-like reward reads it.
    Preferences::SetInt(FacebookIntegrationManager::PF_FB_FANPAGE_LIKE, 0);
    Preferences::Save();
    // Hides the button for the current menu; on later ones the stored 0 does so through the check
    // in ShowMainMenuWindow.
    uiMainMenuWindow->CloseFbLikeButton();
}
