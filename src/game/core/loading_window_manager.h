#pragma once

#include "engine/core.h"
#include "game/core/game_state.h"

namespace Ui {
class UILoadingWindow;
}

/// Runs the loading screen, through which the game goes from scene to scene.
class LoadingWindowManager : public Component, public Singleton<LoadingWindowManager> {
public:
    /// The current scene ends after this frame.
    static void StartLoadingWindow(GameState::STATE sceneToLoad);
    /// Loads the running level again.
    static void StartLoadingWindow() { Scenes::Load("LoadingScreen"); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Ref<Ui::UILoadingWindow> uiLoadingWindow;
};
