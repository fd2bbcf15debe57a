/*
 * Drives the options window and the scrolling credits window. The options window is one screen
 * with three views, general, cutscenes and credits, and `ShowPage` is the single place that
 * switches between them. New Game first opens a data-loss notice, and just its confirmation raises
 * the event. The Facebook button logs out directly or starts a login, whose outcome arrives later
 * through listeners that are added for that attempt and then removed. The credits window moves its
 * content frame by frame while `updateOn` is set.
 */
#include "game/ui/windows/menus/ui_options_window.h"

#include "engine/platform/services/online_services.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/online/facebook_integration_manager.h"

namespace {

// The label names what the next press will do, not the current state: a connected player reads the
// disconnect text.
constexpr std::string_view CONNECT_TEXT = "Connect with Facebook";
constexpr std::string_view DISCONNECT_TEXT = "Disconnect from Facebook";

// Both overloads skip an empty reference, so buttons that the layout leaves out need no checks at
// the calls.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const Ref<Button>& button, bool shown) {
    if (button) button->GetObject().SetActive(shown);
}

// `setting` is a key in the application settings, not an address; the address is looked up at each
// press.
void OpenPage(std::string_view setting) {
    OnlineServices::Pages().Open(AppSettings::Get(setting));
}

}  // namespace

// Operation names are the link between the layout's buttons and these methods, so they must stay
// in step with the layout. Fields that are not required may be empty.
void UIOptionsWindow::Describe(Type<UIOptionsWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("optionsDynamicLabel", &UIOptionsWindow::optionsDynamicLabel).Required();
    type.Field("closeOptionsWindowsButton", &UIOptionsWindow::closeOptionsWindowsButton).Required();
    type.Field("watchCutscenesButton", &UIOptionsWindow::watchCutscenesButton);
    type.Field("closeCutscenesWindowButton", &UIOptionsWindow::closeCutscenesWindowButton).Required();
    type.Field("openCreditsButton", &UIOptionsWindow::openCreditsButton);
    type.Field("closeCreditsWindowButton", &UIOptionsWindow::closeCreditsWindowButton).Required();
    type.Field("facebookConnectionButton", &UIOptionsWindow::facebookConnectionButton);
    type.Field("facebookConnectionDynamicLabel", &UIOptionsWindow::facebookConnectionDynamicLabel).Required();
    type.Field("newGameButton", &UIOptionsWindow::newGameButton);
    type.Field("generalOptionsContainer", &UIOptionsWindow::generalOptionsContainer).Required();
    type.Field("socialMediaIconsContainer", &UIOptionsWindow::socialMediaIconsContainer).Required();
    type.Field("cutsceneContainer", &UIOptionsWindow::cutsceneContainer).Required();
    type.Field("creditsContainer", &UIOptionsWindow::creditsContainer).Required();
    type.Field("containerDataLossNotification", &UIOptionsWindow::containerDataLossNotification).Required();
    type.Field("confirmNewGameButton", &UIOptionsWindow::confirmNewGameButton);
    type.Field("cancelNewGameButton", &UIOptionsWindow::cancelNewGameButton);
    type.Field("facebookIconButton", &UIOptionsWindow::facebookIconButton);
    type.Field("twitterIconButton", &UIOptionsWindow::twitterIconButton);
    type.Field("youtubeIconButton", &UIOptionsWindow::youtubeIconButton);
    type.Field("privacyPolicyButton", &UIOptionsWindow::privacyPolicyButton);

    type.Operation("ButtonCloseOptionsWindowOnClick", &UIOptionsWindow::ButtonCloseOptionsWindowOnClick);
    type.Operation("ButtonNewGameOnClick", &UIOptionsWindow::ButtonNewGameOnClick);
    type.Operation("ButtonNewGameCancelOnClick", &UIOptionsWindow::ButtonNewGameCancelOnClick);
    type.Operation("ButtonNewGameConfirmation", &UIOptionsWindow::ButtonNewGameConfirmation);
    type.Operation("StartNewGameExecution", &UIOptionsWindow::StartNewGameExecution);
    type.Operation("ButtonWatchCutscenesOnClick", &UIOptionsWindow::ButtonWatchCutscenesOnClick);
    type.Operation("ButtonCloseCutscenesWindowOnClick", &UIOptionsWindow::ButtonCloseCutscenesWindowOnClick);
    type.Operation("ButtonOpenCreditsOnClick", &UIOptionsWindow::ButtonOpenCreditsOnClick);
    type.Operation("ButtonCloseCreditsOnClick", &UIOptionsWindow::ButtonCloseCreditsOnClick);
    type.Operation("ButtonFacebookConnectionOnClick", &UIOptionsWindow::ButtonFacebookConnectionOnClick);
    type.Operation("ButtonGoToPrivacyPolicyPageOnClick", &UIOptionsWindow::ButtonGoToPrivacyPolicyPageOnClick);
    type.Operation("ButtonFacebookPageOnClick", &UIOptionsWindow::ButtonFacebookPageOnClick);
    type.Operation("ButtonTwitterPageOnClick", &UIOptionsWindow::ButtonTwitterPageOnClick);
    type.Operation("ButtonYoutubeChannelOnClick", &UIOptionsWindow::ButtonYoutubeChannelOnClick);
}

void UIOptionsWindow::ChangeFacebookButton(bool isConnected) const {
    facebookConnectionDynamicLabel->text = std::string(isConnected ? DISCONNECT_TEXT : CONNECT_TEXT);
}

// Nothing is started or reported yet; the press just asks for a confirmation.
void UIOptionsWindow::ButtonNewGameOnClick() const {
    SetShown(containerDataLossNotification, true);
}

void UIOptionsWindow::ButtonNewGameCancelOnClick() const {
    SetShown(containerDataLossNotification, false);
}

void UIOptionsWindow::ButtonNewGameConfirmation() const {
    // The id and text equal those the title screen sends for its own New Game button, so both
    // routes count as the same step.
    AnalyticsManager::TrackInitialCodeFlow(10, "10) Button of New Game on MAIN MENU Clicked.");
    OnOutsideNewGameClick();
}

// An empty `page` stands for the general view. Each call sets all seven switched objects, so the
// result does not depend on which view was open before. With `creditsContainer` and its back
// button, the credits and that button are shown and the other five are hidden. A new view needs
// its own line here, or it would stay visible after leaving.
void UIOptionsWindow::ShowPage(const Ref<SceneObject>& page, const Ref<Button>& back, std::string_view title) const {
    optionsDynamicLabel->text = std::string(title);
    const bool general = !page;
    SetShown(cutsceneContainer, page && page == cutsceneContainer);
    SetShown(creditsContainer, page && page == creditsContainer);
    SetShown(closeCutscenesWindowButton, back && back == closeCutscenesWindowButton);
    SetShown(closeCreditsWindowButton, back && back == closeCreditsWindowButton);
    // The window's own close button belongs to the general view; a subpage offers its back button
    // in its place.
    SetShown(closeOptionsWindowsButton, general);
    SetShown(generalOptionsContainer, general);
    SetShown(socialMediaIconsContainer, general);
}

void UIOptionsWindow::ButtonWatchCutscenesOnClick() const {
    ShowPage(cutsceneContainer, closeCutscenesWindowButton, "Cutscenes");
}

void UIOptionsWindow::ButtonCloseCutscenesWindowOnClick() const {
    // Empty page and back button hide both subpages and bring the general view back.
    ShowPage({}, {}, "Options");
}

void UIOptionsWindow::ButtonOpenCreditsOnClick() const {
    ShowPage(creditsContainer, closeCreditsWindowButton, "Credits");
}

void UIOptionsWindow::ButtonCloseCreditsOnClick() const {
    ShowPage({}, {}, "Options");
}

void UIOptionsWindow::ButtonFacebookConnectionOnClick() {
    const Ref<FacebookIntegrationManager> social = FacebookIntegrationManager::instance;
    // Without a manager the press does nothing and the label keeps its text.
    if (!social) return;
    if (social->IsLoggedIn()) {
        social->Logout();
        // Logging out changes the label at once, without waiting for an event.
        facebookConnectionDynamicLabel->text = std::string(CONNECT_TEXT);
        return;
    }
    social->Login();
    // The label is left alone until the login reports back. Both outcomes are listened for, and
    // whichever arrives removes both listeners, so a later attempt starts with none left over.
    social->OnFacebookLogin.Add(this, &UIOptionsWindow::OnFacebookLogin);
    social->OnFacebookLoginCancelled.Add(this, &UIOptionsWindow::OnFacebookLoginCancelled);
}

void UIOptionsWindow::OnFacebookLogin() {
    if (const Ref<FacebookIntegrationManager> social = FacebookIntegrationManager::instance) {
        // The state is asked of the manager rather than assumed from the event, so the label
        // matches what `IsLoggedIn` says.
        ChangeFacebookButton(social->IsLoggedIn());
    }
    StopListeningForLogin();
}

// The label was not touched when the login began, so a cancelled one has nothing to restore.
void UIOptionsWindow::OnFacebookLoginCancelled() {
    StopListeningForLogin();
}

// Removes both listeners although just one has fired; the other would otherwise stay attached and
// answer a later login as well.
void UIOptionsWindow::StopListeningForLogin() {
    const Ref<FacebookIntegrationManager> social = FacebookIntegrationManager::instance;
    if (!social) return;
    social->OnFacebookLogin.Remove(this, &UIOptionsWindow::OnFacebookLogin);
    social->OnFacebookLoginCancelled.Remove(this, &UIOptionsWindow::OnFacebookLoginCancelled);
}

void UIOptionsWindow::ButtonGoToPrivacyPolicyPageOnClick() const {
    OpenPage("privacyPolicyAddress");
}

void UIOptionsWindow::ButtonFacebookPageOnClick() const {
    OpenPage("fanPageAddress");
}

void UIOptionsWindow::ButtonTwitterPageOnClick() const {
    OpenPage("socialPageAddress");
}

void UIOptionsWindow::ButtonYoutubeChannelOnClick() const {
    OpenPage("videoChannelAddress");
}

namespace Ui {

void UICreditsWindow::Describe(Type<UICreditsWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("containerContent", &UICreditsWindow::containerContent).Required();
    type.Field("scrollEndPosition", &UICreditsWindow::scrollEndPosition);
    type.Field("scrollSpeed", &UICreditsWindow::scrollSpeed);
}

void UICreditsWindow::OnCreate() {
    // The layout gives the end as an offset from the window, and this turns it into a position:
    // offset y 900 on a window at y 100 gives 1000. It must run once, before the first frame moves
    // the content, as a second run would add the window's position again.
    scrollEndPosition += GetTransform().Position();
}

void UICreditsWindow::Initialize() {
    UIBaseWindow::Initialize();
}

void UICreditsWindow::Show() {
    UIBaseWindow::Show();
    // This restarts the movement from wherever the content stands; its position is not reset here.
    updateOn = true;
}

void UICreditsWindow::Close() {
    UIBaseWindow::Close();
    // Stops the scroll partway, leaving the content where it is.
    updateOn = false;
}

void UICreditsWindow::OnFrame() {
    if (!updateOn) return;
    Transform& content = containerContent->GetTransform();
    // Scaling by the frame time keeps the speed independent of the frame rate: speed 50 with a
    // frame of 0.02 moves at most 1 unit. `MoveTowards` stops at the target instead of passing it.
    content.SetPosition(MoveTowards(content.Position(), scrollEndPosition, scrollSpeed * Time::Delta()));
    if (!Approximately(content.Position(), scrollEndPosition)) return;
    // Ends the per-frame work and keeps the message below from being logged again on every later
    // frame.
    updateOn = false;
    Log::Info("[UICreditsWindow]Credits Animation Done");
}

}  // namespace Ui
