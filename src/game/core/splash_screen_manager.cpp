/*
 * Shows the splash window and leaves for the menu when its animation ends or when time runs out,
 * whichever comes first. Both ways meet in SplashAnimationDone, which acts only once. If an OBB
 * file has to be downloaded, the downloader takes over and the menu is not loaded from here.
 */
#include "game/core/splash_screen_manager.h"

#include "game/core/game_state.h"
#include "game/persistence/cloud/google_play_game_service_manager.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/online/kavrel_obb_downloader.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_splash_window.h"

namespace {

constexpr float RESTART_HINT_DELAY = 6;  // seconds

}  // namespace

void SplashScreenManager::OnStart() {
    uiSplashWindow = Ui::UIManager::instance->ShowWindow<Ui::UISplashWindow>(Ui::UIEnumIdentifier::UISplashWindow);
    uiSplashWindow->OnAnimationDone.Set(this, &SplashScreenManager::SplashAnimationDone);
    if (const Ref<GooglePlayGameServiceManager> cloud = GooglePlayGameServiceManager::instance) cloud->Login();
    StartRoutine(ShowRestartDeviceText());
}

void SplashScreenManager::OnFrame() {
    // Once the limit has passed, the timer is spent and the timeout is reported only once.
    if (safetyTimerOnSplashDone) return;
    totalTimerOnSplashWindow += Time::Delta();
    if (totalTimerOnSplashWindow <= MAX_TIME_ON_SPLASH_WINDOW) return;
    safetyTimerOnSplashDone = true;
    Log::Info("[SplashScreenManager] Splash Screen TIME OUT! Skipping to Menu Scene at time {}",
              FormatFloat(Time::Now()));
    AnalyticsManager::TrackInitialCodeFlow(500, "X) Splash Screen TIME OUT. Consider it done.");
    SplashAnimationDone();
}

Routine SplashScreenManager::ShowRestartDeviceText() {
    co_await Seconds(RESTART_HINT_DELAY);
    // The delay is longer than MAX_TIME_ON_SPLASH_WINDOW, so the hint is for a scene that is still
    // up after the timeout, as during a download.
    if (uiSplashWindow) uiSplashWindow->ShowRestartDeviceDialog();
}

void SplashScreenManager::SplashAnimationDone() {
    // The animation may still end after the timeout has called this, and the second call must not
    // load the menu or start the downloader again.
    if (isLeaving) return;
    Log::Info("[SplashScreenManager] Splash Animation done at time {}", FormatFloat(Time::Now()));
    AnalyticsManager::TrackInitialCodeFlow(2, "2) Splash Animation Done, let's load Menu scene.");
    isLeaving = true;
    if (const Ref<KavrelObbDownloader> downloader = GetComponent<KavrelObbDownloader>();
        downloader && downloader->NeedToDownloadObb()) {
        AnalyticsManager::TrackInitialCodeFlow(100, "100) Need download of OBB file, running the OBB downloader.");
        downloader->Run();
        return;
    }
    // Set before the load, so that code in the menu scene finds the new state.
    Service<GameState>().state = GameState::STATE::Menu;
    Scenes::Load("Menu");
}
