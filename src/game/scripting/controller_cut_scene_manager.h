#pragma once

#include "engine/core.h"
#include "game/core/game_state.h"

class Label;

/// One slide: a picture from a template of "CutScenes/Templates/" and two lines under it.
struct CutScene {
    static void Describe(Type<CutScene>& type);

    std::string imageName;
    std::string textLine1;
    std::string textLine2;
};

/// Fills a scene of its own with slides, one for each call of `NextScene`, and then goes on to the next scene, where
/// it may put the hero at a given entry point.
class Controller_CutSceneManager : public Component {
public:
    static constexpr std::string_view SLIDES_FOLDER = "CutScenes/Templates/";

    static void Describe(Type<Controller_CutSceneManager>& type);

    /// The next slide, or the end after the last one. The scene's "next" control calls it.
    void NextScene();
    void EndScene();

    std::vector<CutScene> scenes;
    Ref<SceneObject> imageHolder;  // the slide's picture is made below it
    Ref<Label> text;
    GameState::STATE sceneToLoad = GameState::STATE::Level_A_ZudCastle;
    bool setSpawnPosition = false;  // the entry point at which the hero appears in `sceneToLoad`
    bool saveSpawnPosition = true;  // and keep it in the save at once
    int spawnPositionIndex = 0;
    std::string baseScenePath;  // read by nothing

    int currentSceneIndex = 0;  // the next slide to show
    Ref<SceneObject> currentImage;

private:
    void OnStart() override { NextScene(); }
};
