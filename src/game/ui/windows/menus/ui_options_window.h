#pragma once

#include "game/ui/framework/ui_base_window.h"

class Button;
class Label;

/// The main menu's options: New Game behind a warning that the save will be lost, the social login, the privacy
/// page and the social pages, and the Cutscenes and Credits pages, which take the general page's place.
class UIOptionsWindow : public Ui::UIBaseWindow {
public:
    static void Describe(Type<UIOptionsWindow>& type);

    void ChangeFacebookButton(bool isConnected) const;

    void ButtonCloseOptionsWindowOnClick() const { OnOutsideCloseClick(); }
    void ButtonNewGameOnClick() const;
    void ButtonNewGameCancelOnClick() const;
    /// Sends trace 10, then asks the controller for the new game.
    void ButtonNewGameConfirmation() const;
    void StartNewGameExecution() const { OnOutsideNewGameClick(); }

    void ButtonWatchCutscenesOnClick() const;
    void ButtonCloseCutscenesWindowOnClick() const;
    void ButtonOpenCreditsOnClick() const;
    void ButtonCloseCreditsOnClick() const;

    /// Logs out at once, or starts the login and waits for its outcome.
    void ButtonFacebookConnectionOnClick();
    void OnFacebookLogin();
    void OnFacebookLoginCancelled();

    void ButtonGoToPrivacyPolicyPageOnClick() const;
    void ButtonFacebookPageOnClick() const;
    void ButtonTwitterPageOnClick() const;
    void ButtonYoutubeChannelOnClick() const;

    Event<> OnOutsideNewGameClick;
    Event<> OnOutsideCloseClick;

private:
    /// Shows one page, or the general one when `page` is null, with the title and the back button that go with it.
    void ShowPage(const Ref<SceneObject>& page, const Ref<Button>& back, std::string_view title) const;
    void StopListeningForLogin();

    Ref<Label> optionsDynamicLabel;
    Ref<Button> closeOptionsWindowsButton;
    Ref<Button> watchCutscenesButton;
    Ref<Button> closeCutscenesWindowButton;
    Ref<Button> openCreditsButton;
    Ref<Button> closeCreditsWindowButton;
    Ref<Button> facebookConnectionButton;
    Ref<Label> facebookConnectionDynamicLabel;
    Ref<Button> newGameButton;
    Ref<SceneObject> generalOptionsContainer;
    Ref<SceneObject> socialMediaIconsContainer;
    Ref<SceneObject> cutsceneContainer;
    Ref<SceneObject> creditsContainer;
    Ref<SceneObject> containerDataLossNotification;
    Ref<Button> confirmNewGameButton;
    Ref<Button> cancelNewGameButton;
    Ref<Button> facebookIconButton;
    Ref<Button> twitterIconButton;
    Ref<Button> youtubeIconButton;
    Ref<Button> privacyPolicyButton;
};

namespace Ui {

/// A block of credits that scrolls by itself towards an end position while the window is shown, and stops there.
class UICreditsWindow : public UIBaseWindow {
public:
    static void Describe(Type<UICreditsWindow>& type);

    void Initialize() override;
    void Show() override;
    void Close() override;

    Ref<SceneObject> containerContent;
    Vec3 scrollEndPosition{};  // from the window's panel; a world position once created
    float scrollSpeed = 0.1f;  // world units per second
    bool updateOn = false;

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace Ui
