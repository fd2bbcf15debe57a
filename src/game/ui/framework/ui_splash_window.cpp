#include "game/ui/framework/ui_splash_window.h"

#include "engine/platform/application.h"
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
    // TODO(services): FacebookInit starts the social service if need be, then reports the app as activated.
    AnalyticsManager::TrackInitialCodeFlow(1, "1) Start Fade In of Splash Logo.");
    // TODO(services): ask for the storage permission unless it is granted; the two ExternalPermission methods answer.
    splashActive = true;
    textureLogo->SetAlpha(1);
    FadeTo(1);
}

void UISplashWindow::FadeTo(float to) {
    alphaTarget = to;
    fadeActive = true;
}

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
    if (fadeActive || !splashActive) return;
    timer += Time::Delta();
    if (timer > timeOnLogo) EndLogoPhase();
}

void UISplashWindow::EndLogoPhase() {
    splashActive = false;
    if (fadeActive) return;
    OnAnimationDone();
    AnalyticsManager::TrackInitialCodeFlow(3, "3) Animation of Splash Screen done and call to Load Menu made.");
}

}  // namespace Ui
