/*
 * Plays a cutscene either over the current scene or in a scene of its own on the way to another.
 * Both ways leave the choice in the shared `Request` and meet in `OpenWindow`. The end of the
 * cutscene then starts a fade to black, and the end of that fade either lets the next scene in or
 * closes the window and goes on with this one.
 */
#include "game/scripting/cutscene_manager.h"

#include "engine/audio/audio_source.h"
#include "game/core/loading_scene_manager.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/ui/framework/ui_cutscene_window.h"
#include "game/ui/framework/ui_manager.h"

namespace {

// In seconds.
constexpr float OPENING_DELAY = 0.1f;
constexpr float FADE_DURATION = 1.5f;
constexpr float DELAY_OF_LOAD_DURING = 3;
constexpr float DELAY_OF_LOAD_AFTER = 0.5f;

constexpr auto WINDOW = Ui::UIEnumIdentifier::UICutsceneWindow;

}  // namespace

void CutsceneManager::Describe(Type<CutsceneManager>& type) {
    type.Field("sceneMusic", &CutsceneManager::sceneMusic);
    type.Field("loadNextSceneDuringCutscene", &CutsceneManager::loadNextSceneDuringCutscene);
}

void CutsceneManager::StartCutscene(CutsceneEnum cutscene) {
    // Replaces the cutscene alone; whether a scene follows was settled in `OnStart`.
    Service<Request>().currentCutscene = cutscene;
    StartRoutine(OpenWindow());
}

void CutsceneManager::StartCutscene(CutsceneEnum cutscene, GameState::STATE nextScene) {
    // Must be filled before the load: the manager in the scene "Cutscene" reads it in its
    // `OnStart` to learn what to play.
    Service<Request>() = {.currentCutscene = cutscene, .loadAtStart = true};
    GameState::changeState(nextScene);
    Scenes::Load("Cutscene");
}

void CutsceneManager::OnCreate() {
    // The first instance stays registered; a later one just logs the warning.
    if (instance) {
        return Log::Warning("[CutceneManager] CutsceneManager has multiple instances and it should have only one.");
    }
    instance = this;
}

void CutsceneManager::OnStart() {
    isLoadCutscene = LoadingSceneManager::instance && Service<Request>().loadAtStart;
    if (!isLoadCutscene) return;
    StartRoutine(OpenWindow());
    if (loadNextSceneDuringCutscene) {
        StartRoutine(LoadingSceneManager::instance->StartLoading(DELAY_OF_LOAD_DURING, Color::BLACK, false));
        // Holds the loaded scene back until `LetNextSceneIn` sets the flag again, so that a quick
        // load does not cut the cutscene short.
        Service<LoadingSceneManager::Shared>().allowLoadedSceneToActivate = false;
    }
}

Routine CutsceneManager::OpenWindow() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    co_await Seconds(OPENING_DELAY);
    if (sceneMusic) sceneMusic->Stop();
    uiCutsceneWindow = Ui::UIManager::instance->ShowWindow<Ui::UICutsceneWindow>(WINDOW);
    // The second argument is true just when a scene follows and its loading waits for the end of
    // the cutscene.
    uiCutsceneWindow->StartCutscene(Service<Request>().currentCutscene, isLoadCutscene && !loadNextSceneDuringCutscene,
                                    isLoadCutscene);
    uiCutsceneWindow->OnCutsceneEnd.Set(this, &CutsceneManager::OnCutsceneEnd);
}

void CutsceneManager::OnCutsceneEnd() {
    Ui::UIManager::instance->StartFade(true, FADE_DURATION, 0, {this, &CutsceneManager::OnFadeEnd}, Color::BLACK);
}

void CutsceneManager::OnFadeEnd() {
    if (isLoadCutscene) {
        LetNextSceneIn();
    } else {
        Ui::UIManager::instance->CloseWindow(WINDOW);
        // The scene goes on, and nothing else would lift the black.
        Ui::UIManager::instance->SetFadeInColorAndAlpha(Color::BLACK, 0);
        if (sceneMusic) sceneMusic->Play();
    }
    // Raised on both paths, after the window is closed or the next scene has been let in.
    OnCutsceneFinish(Service<Request>().currentCutscene);
}

void CutsceneManager::LetNextSceneIn() {
    uiCutsceneWindow->ShowLoadingScreen();
    if (loadNextSceneDuringCutscene) {
        Service<LoadingSceneManager::Shared>().allowLoadedSceneToActivate = true;
    } else {
        StartRoutine(LoadingSceneManager::instance->StartLoading(DELAY_OF_LOAD_AFTER, Color::BLACK, true));
    }
    AnalyticsManager::TrackInitialCodeFlow(14, "14) Load next Scene After Cutscene");
}

void CutsceneStarter::Describe(Type<CutsceneStarter>& type) {
    type.Field("cutscene", &CutsceneStarter::cutscene);
    type.Field("nextScene", &CutsceneStarter::nextScene);
}
