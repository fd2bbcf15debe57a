#pragma once

#include "engine/core.h"
#include "game/core/game_state.h"
#include "game/scripting/cutscene_enum.h"

class AudioSource;

namespace Ui {
class UICutsceneWindow;
}

/// Opens the cutscene window and decides what follows it: the next scene, or the scene it was played in.
class CutsceneManager : public Component, public Singleton<CutsceneManager> {
public:
    using CutsceneEnum = ::CutsceneEnum;

    /// What one scene asks of the next. A service.
    struct Request {
        CutsceneEnum currentCutscene{};
        bool loadAtStart = false;
    };

    static void Describe(Type<CutsceneManager>& type);

    /// Plays it in this scene.
    void StartCutscene(CutsceneEnum cutscene);
    /// Plays it in the scene "Cutscene", on the way to `nextScene`.
    static void StartCutscene(CutsceneEnum cutscene, GameState::STATE nextScene);

    Event<CutsceneEnum> OnCutsceneFinish;
    Ref<AudioSource> sceneMusic;  // rests while a cutscene plays
    bool loadNextSceneDuringCutscene = true;

private:
    void OnCreate() override;
    void OnStart() override;

    Routine OpenWindow();
    void OnCutsceneEnd();
    void OnFadeEnd();
    void LetNextSceneIn();

    bool isLoadCutscene = false;  // a scene follows this cutscene
    Ref<Ui::UICutsceneWindow> uiCutsceneWindow;
};

/// All there is to a scene that stands for a cutscene: it asks for the cutscene and the scene after it.
class CutsceneStarter : public Component {
public:
    static void Describe(Type<CutsceneStarter>& type);

    CutsceneEnum cutscene{};
    GameState::STATE nextScene = GameState::STATE::Level_A_ZudCastle;

private:
    void OnStart() override { CutsceneManager::StartCutscene(cutscene, nextScene); }
};
