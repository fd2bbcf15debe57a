/*
 * Starts a background load after a delay, then checks each frame whether the loaded scene may take
 * over and authorises that once.
 */
#include "game/core/loading_scene_manager.h"

#include "game/core/game_state.h"

namespace {

// Kept just below the 0.9 at which progress holds, so that float rounding cannot keep the
// comparison from succeeding.
constexpr float LOADED_PROGRESS = 0.89f;

}  // namespace

Routine LoadingSceneManager::StartLoading(float delayTime, Color initialScreenColor, bool allowSceneAutoActivation) {
    Service<Shared>().loadFadeColor = initialScreenColor;
    fadeOutDone = true;
    co_await Seconds(delayTime);
    asyncOperation = Scenes::LoadInBackground(EnumName(Service<GameState>().state));
    asyncOperation->allowActivation = allowSceneAutoActivation;
}

void LoadingSceneManager::OnFadeInDone() {
    if (asyncOperation) asyncOperation->allowActivation = true;
}

void LoadingSceneManager::OnFrame() {
    if (!Service<Shared>().allowLoadedSceneToActivate || !fadeOutDone || fadeInAuthorized) return;
    if (GetLoadingProgress() > LOADED_PROGRESS) {
        fadeInAuthorized = true;
        OnFadeInDone();
    }
}
