/*
 * Runs the logo phase of the start-up. Show starts the social network, asks for the storage
 * permission if it is lacking, and turns the phase on with a fade requested. From then on the
 * frame timer or a tap can end the phase through EndLogoPhase, which raises OnAnimationDone if no
 * fade is pending.
 */
#include "game/ui/framework/ui_splash_window.h"

#include "engine/platform/application.h"
#include "engine/platform/services/online_services.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/services/analytics/analytics_manager.h"

namespace Ui {

void UISplashWindow::Describe(Type<UISplashWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("timeOnLogo", &UISplashWindow::timeOnLogo);
    type.Field("textureLogo", &UISplashWindow::textureLogo).Required();
    type.Field("restartDeviceLabel", &UISplashWindow::restartDeviceLabel).Required();
    type.Operation("OnTap", &UISplashWindow::OnTap);
}

void UISplashWindow::Initialize() {
    timer = 0;
    splashActive = false;
}

void UISplashWindow::Show() {
    UIBaseWindow::Show();
    FacebookInit();
    AnalyticsManager::TrackInitialCodeFlow(1, "1) Start Fade In of Splash Logo.");
    ExpansionFiles& download = OnlineServices::Download();
    // Asked only when not yet granted. A grant needs no further step, while a denial closes the
    // game.
    if (!download.HasPermission(DevicePermission::WriteExternalStorage)) {
        download.RequestPermission(DevicePermission::WriteExternalStorage,
                                   {this, &UISplashWindow::ExternalPermissionGaranted},
                                   {this, &UISplashWindow::ExternalPermissionDenied});
    }
    splashActive = true;
    textureLogo->SetAlpha(1);
    FadeTo(1);
}

// Activation has to follow initialization, so on a first start it waits in the callback, and on
// later calls it runs at once.
void UISplashWindow::FacebookInit() {
    SocialNetwork& social = OnlineServices::Social();
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        social.Initialize({this, [] { OnlineServices::Social().ActivateApp(); }});
    }
}

void UISplashWindow::FadeTo(float to) {
    alphaTarget = to;
    fadeActive = true;
}

// A tap counts only once OnStart has run and while the logo phase lasts.
void UISplashWindow::OnTap() {
    if (sceneFullyLoaded && splashActive) EndLogoPhase();
}

void UISplashWindow::ShowRestartDeviceDialog() const {
    restartDeviceLabel->GetObject().SetActive(true);
}

void UISplashWindow::ExternalPermissionDenied() {
    Application::Quit();
}

void UISplashWindow::OnFrame() {
    // Time spent in a fade is not counted, so timeOnLogo measures the logo at rest.
    if (fadeActive || !splashActive) return;
    timer += Time::Delta();
    if (timer > timeOnLogo) EndLogoPhase();
}

void UISplashWindow::EndLogoPhase() {
    // Cleared first, so neither the timer nor another tap can end the same phase twice.
    splashActive = false;
    if (fadeActive) return;
    OnAnimationDone();
    AnalyticsManager::TrackInitialCodeFlow(3, "3) Animation of Splash Screen done and call to Load Menu made.");
}

}  // namespace Ui
