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
    void FirstFacebookLogin();
    void OnFbLikeButton() const;

    Ref<Ui::UIMainMenuWindow> uiMainMenuWindow;
    Ref<UIOptionsWindow> uiOptionsWindow;
};
