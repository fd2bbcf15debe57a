#include "game/core/menu_scene_manager.h"

#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "game/core/loading_window_manager.h"
#include "game/core/version_controller.h"
#include "game/core/world_map_manager.h"
#include "game/persistence/persistence_manager.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/menus/ui_main_menu_window.h"

using Ui::UIEnumIdentifier;
using Ui::UIManager;

namespace {

/// A preference that is 0 once the fan page has been visited.
constexpr std::string_view PF_KEY_FAN_PAGE = "FBLIKE_DONE";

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
        PersistenceManager::DeleteStateData();
        persistence.LoadStateData();
    }
    UIManager::instance->RegisterOnBackButtonCallback({this, &MenuSceneManager::ShowExitDialog});
    AnalyticsManager::TrackInitialCodeFlow(7, "7) MenuSceneManager Start, showing the menu UI.");
    uiMainMenuWindow = UIManager::instance->ShowWindow<Ui::UIMainMenuWindow>(UIEnumIdentifier::UIMainMenuWindow);

    if (persistence.IsDefaultStateData()) {
        uiMainMenuWindow->DisableContinueButton();
    } else {
        uiMainMenuWindow->DisableNewGameButton();
    }
    if (const Ref<VersionController> version = VersionController::instance) {
        uiMainMenuWindow->SetVersion(version->bundleVersion, version->BundleIdentifierIsBeta(), version->date);
    }
    // TODO(services): give the window's ChangeFacebookButton the signed-in state.
    ConnectButtons();
    FirstFacebookLogin();
    if (Preferences::GetInt(PF_KEY_FAN_PAGE, 1) == 0) uiMainMenuWindow->CloseFbLikeButton();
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
    // TODO(services): OnFacebookButtonClick signs out, or signs in and waits for the outcome to refresh the button.
}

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
    PersistenceManager::instance->useGodStateData = true;
    PersistenceManager::DeleteStateData();
    PersistenceManager::instance->LoadStateData();
    WorldMapManager::LoadWorldMapScene();
}

void MenuSceneManager::Arena() {
    DisableButtons();
    Scenes::Load("Zud_Dojo");
}

void MenuSceneManager::ShowCutscenes() const {
    uiMainMenuWindow->ShowCutscenes();
}

void MenuSceneManager::ShowOptionsWindow() {
    UIManager::instance->RegisterOnBackButtonCallback({this, &MenuSceneManager::CloseOptionsWindow});
    UIManager::instance->ShowWindow(UIEnumIdentifier::UIOptionsWindow);
    // TODO(services): keep the window, give it the signed-in state, and add CreateNewGame and CloseOptionsWindow to its
    // new-game and close events.
}

void MenuSceneManager::CloseOptionsWindow() {
    UIManager::instance->UnregisterOnBackButtonCallback({this, &MenuSceneManager::CloseOptionsWindow});
    // TODO(services): remove both handlers, and refresh the main window's signed-in state.
    UIManager::instance->CloseWindow(UIEnumIdentifier::UIOptionsWindow);
}

void MenuSceneManager::ShowExitDialog() {
    UIManager::instance->RegisterOnBackButtonCallback({this, &MenuSceneManager::CloseExitDialog});
    uiMainMenuWindow->ShowExitDialogWindow();
    uiMainMenuWindow->OnOutsideExitYesButtonClick.Add(this, &MenuSceneManager::OnExitDialogYesButton);
    uiMainMenuWindow->OnOutsideExitNoButtonClick.Add(this, &MenuSceneManager::CloseExitDialog);
}

void MenuSceneManager::CloseExitDialog() {
    UIManager::instance->UnregisterOnBackButtonCallback({this, &MenuSceneManager::CloseExitDialog});
    uiMainMenuWindow->CloseExitDialogWindow();
    uiMainMenuWindow->OnOutsideExitYesButtonClick.Remove(this, &MenuSceneManager::OnExitDialogYesButton);
    uiMainMenuWindow->OnOutsideExitNoButtonClick.Remove(this, &MenuSceneManager::CloseExitDialog);
}

void MenuSceneManager::OnExitDialogYesButton() const {
    Application::Quit();
}

void MenuSceneManager::FirstFacebookLogin() {
    // TODO(services): on a first run with the social service ready and nobody signed in, show the sign-in prompt
    // instead, with its yes, no and back-key handlers; each outcome then clears the preference.
    Preferences::SetInt(PF_KEY_FIRST_RUN, 0);
}

void MenuSceneManager::OnFbLikeButton() const {
    // TODO(services): open the page of the setting "fanPageAddress".
    Preferences::SetInt(PF_KEY_FAN_PAGE, 0);
    uiMainMenuWindow->CloseFbLikeButton();
}
