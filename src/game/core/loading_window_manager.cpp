/*
 * Works in two halves: the static call switches to the loading scene, and the component there
 * opens the window, starts the real load and passes its progress on each frame.
 */
#include "game/core/loading_window_manager.h"

#include "game/core/loading_scene_manager.h"
#include "game/ui/framework/ui_loading_window.h"
#include "game/ui/framework/ui_manager.h"

namespace {

constexpr float LOAD_DELAY = 1.5f;  // seconds

}  // namespace

void LoadingWindowManager::StartLoadingWindow(GameState::STATE sceneToLoad) {
    StartLoadingWindow();
    // Setting the state after the request is in time, since the loader reads it later, in the new
    // scene.
    GameState::changeState(sceneToLoad);
}

void LoadingWindowManager::OnCreate() {
    if (instance) {
        return Log::Warning("[LoadingManager] LoadingManager has multiple instances and it should have only one.");
    }
    instance = this;
}

void LoadingWindowManager::OnStart() {
    uiLoadingWindow = Ui::UIManager::instance->ShowWindow<Ui::UILoadingWindow>(Ui::UIEnumIdentifier::UILoadingWindow);
    // The load starts with activation held back; this flag lets LoadingSceneManager release it.
    Service<LoadingSceneManager::Shared>().allowLoadedSceneToActivate = true;
    StartRoutine(LoadingSceneManager::instance->StartLoading(LOAD_DELAY, Color::WHITE, false));
}

void LoadingWindowManager::OnFrame() {
    if (uiLoadingWindow) uiLoadingWindow->SetPercent(LoadingSceneManager::instance->GetLoadingProgress());
}
