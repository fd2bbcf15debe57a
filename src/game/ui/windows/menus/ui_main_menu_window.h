#pragma once

#include "game/scripting/cutscene_enum.h"
#include "game/ui/framework/ui_base_window.h"

class AudioSource;
class Button;
class Label;

namespace Ui {

/// The title screen. Its four big buttons act once, so that a double tap cannot start two scene loads.
class UIMainMenuWindow : public UIBaseWindow {
public:
    static void Describe(Type<UIMainMenuWindow>& type);

    void Initialize() override;

    /// A release shows its version alone; a beta build adds its mark and date.
    void SetVersion(const std::string& bundleVersion, bool isBeta, const std::string& date) const;
    void DisableContinueButton() const { goButtonContinue->SetActive(false); }
    void DisableNewGameButton() const { newGameButton->SetActive(false); }
    /// Shows the list of cutscenes, or hides it when it is shown.
    void ShowCutscenes();
    void ShowExitDialogWindow() const { exitDialogWindow->SetActive(true); }
    void CloseExitDialogWindow() const { exitDialogWindow->SetActive(false); }
    /// The title screen shows neither the sign-in prompt nor the signed-in state.
    void ShowFacebookSignInWindow() const {}
    void ChangeFacebookButton(bool /*isLoggedIn*/) const {}
    void CloseFacebookSignInWindow() const;
    void CloseFbLikeButton() const;

    void ButtonContinueOnClick();
    void ButtonNewGameOnClick();
    void ButtonGodNewGameOnClick();
    void ButtonArenaOnClick();
    void ButtonOptionsOnClick() const;
    void ButtonCutscene(CutsceneEnum cutscene) const;
    void ButtonFacebookLoginOnClick() const { OnFacebookButtonClick(); }
    void OnFbLikeButton() const { OnFbLikeButtonClick(); }
    void OnFacebookSignInYesButton() const { OnOutsideFBSignInYesButtonClick(); }
    void OnFacebookSignInNoButton() const { OnOutsideFBSignInNoButtonClick(); }
    void OnExitDialogYesButton() const { OnOutsideExitYesButtonClick(); }
    void OnExitDialogNoButton() const { OnOutsideExitNoButtonClick(); }

    /// The big buttons' events without their sound, trace and once-only gate.
    void ContinueGameExecution() const { OnOutsideButtonContinueClick(); }
    void StartNewGameExecution() const { OnOutsideButtonNewGameClick(); }
    void StartGodNewGameExecution() const { OnOutsideButtonGodNewGameClick(); }
    void StartArenaExecution() const { OnOutsideButtonArenaClick(); }

    Event<> OnOutsideButtonContinueClick;
    Event<> OnOutsideButtonNewGameClick;
    Event<> OnOutsideButtonCutscenesClick;
    Event<> OnOutsideButtonGodNewGameClick;
    Event<> OnOutsideButtonArenaClick;
    Event<> OnOutsideButtonOptionsClick;
    Event<> OnFacebookButtonClick;
    Event<> OnFbLikeButtonClick;
    Event<> OnOutsideFBSignInYesButtonClick;
    Event<> OnOutsideFBSignInNoButtonClick;
    Event<> OnOutsideExitYesButtonClick;
    Event<> OnOutsideExitNoButtonClick;

    Ref<SceneObject> goButtonContinue;
    Ref<SceneObject> newGameButton;
    Ref<SceneObject> optionsButton;
    Ref<SceneObject> cutscenesContainer;
    Ref<Label> labelVersion;
    Ref<Button> facebookLoginButton;
    Ref<Button> facebookLogoutButton;
    Ref<SceneObject> facebookSignInWindow;
    Ref<SceneObject> facebookLikeButton;
    Ref<SceneObject> exitDialogWindow;

private:
    void OnStart() override;

    void OnMainMenuFadeInEnd() const;
    void PressOnce(const Event<>& event, int traceId = 0, std::string_view trace = {});

    Ref<AudioSource> myAudioSource;
    bool cutscenesActive = false;
};

}  // namespace Ui
