#pragma once

#include "engine/core.h"

/// Loads the scene named after the game state in the background, and lets it take over when it is ready.
class LoadingSceneManager : public Component, public Singleton<LoadingSceneManager> {
public:
    /// What outlives the loader's scene. A service.
    struct Shared {
        bool allowLoadedSceneToActivate = false;
        Color loadFadeColor = Color::BLACK;  // for the next scene to fade in from, if it likes
    };

    /// `delayTime` is in scaled seconds. Without automatic activation the scene waits for `allowLoadedSceneToActivate`.
    Routine StartLoading(float delayTime, Color initialScreenColor, bool allowSceneAutoActivation);
    /// Lets the loaded scene take over.
    void OnFadeInDone();
    void OnFadeOutDone() { fadeOutDone = true; }

    bool IsLoading() const { return static_cast<bool>(asyncOperation); }
    /// From 0 to 1; it holds at 0.9 until activation is allowed.
    float GetLoadingProgress() const { return asyncOperation ? asyncOperation->progress : 0; }

private:
    void OnCreate() override { ClaimInstance(); }
    void OnFrame() override;

    Ref<BackgroundLoad> asyncOperation;
    bool fadeInAuthorized = false;
    bool fadeOutDone = true;
};
