#pragma once

#include "engine/core.h"

class UIOptionsWindow;

namespace Ui {
class UIMainMenuWindow;
}

/// Runs the main menu: decides between New Game and Continue, and takes the road that the player picks.
class MenuSceneManager : public Component {
public:
    /// A preference that is 0 once the sign-in prompt has been settled.
    static constexpr std::string_view PF_KEY_FIRST_RUN = "DDSDK_FIRST_RUN";

    static void Describe(Type<MenuSceneManager>& type);

    void ShowMainMenuWindow();

    // The four roads. After the first one the others are shut.
    void CreateNewGame();
    void ContinueGame();
    void GodNewGame();
    void Arena();
    void DisableButtons() const;

    void ShowCutscenes() const;
    void ShowOptionsWindow();
    void CloseOptionsWindow();
    void ShowExitDialog();
    void CloseExitDialog();

private:
    void OnStart() override;

    void ConnectButtons();
    void OnExitDialogYesButton() const;
    void OnFbLikeButton() const;

    // The sign-in prompt of the first run. Its window shows nothing, so the back key is what settles it.
    void FirstFacebookLogin();
    static bool MayAskForFirstLogin();
    static void SettleFirstRun();
    void RemoveSignInPromptHandlers();
    void OnOutsideFbSignInYesButtonClick();
    void OnOutsideFbSignInNoButtonClick();
    void OnBackButtonClickAtFacebookSignIn();
    void CloseFacebookSignInWindow();
    void OnFirstFacebookLogin();
    void OnFirstFacebookLoginCancelled();
    void StopListeningForFirstLogin();

    // The social button: logs out at once, or logs in and waits for the outcome.
    void OnFacebookButtonClick();
    void OnFacebookLogin();
    void OnFacebookLoginCancelled();
    void StopListeningForLogin();

    Ref<Ui::UIMainMenuWindow> uiMainMenuWindow;
    Ref<UIOptionsWindow> uiOptionsWindow;
};
