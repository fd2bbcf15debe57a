#pragma once

#include "game/core/game_state.h"
#include "game/scripting/game_action.h"

/// Points the world map's story to a point, if it is open or locked.
class SetNextWorldMapPointGameAction : public GameActionWorker {
public:
    static void Describe(Type<SetNextWorldMapPointGameAction>& type);

    GameState::STATE nextState{};

private:
    void OnActivated() override;
};

/// Opens a point of the world map, or locks it when it needs a key.
class MakeAvailableWorldMapPointGameAction : public GameActionWorker {
public:
    static void Describe(Type<MakeAvailableWorldMapPointGameAction>& type);

    GameState::STATE state{};

private:
    void OnActivated() override;
};

/// Chooses the entry point at which the hero appears when that scene next loads. Without `silentSave` the choice
/// reaches the save with the next full save.
class SetSpawnPositionGameAction : public GameActionWorker {
public:
    static void Describe(Type<SetSpawnPositionGameAction>& type);

    GameState::STATE gameState{};
    int positionindex = 0;
    bool silentSave = false;  // write the entry points into the stored save at once

private:
    void OnActivated() override;
};

/// Saves the game, after the steps that its end starts.
class SavePersistenceGameAction : public GameActionWorker {
private:
    void OnActivated() override;
};

/// Goes on, saves if asked, and loads a cutscene's scene at once, with no fade and no loading screen.
class ShowCutsceneGameAction : public GameActionWorker {
public:
    static void Describe(Type<ShowCutsceneGameAction>& type);

    std::string cutsceneName;  // a scene's name
    bool saveGame = true;

private:
    void OnActivated() override;
};

/// Ends the level in a scripted sequence as its exit does: completes it with its statistics and stars when asked,
/// chooses the hero's entry point, saves, and leaves for the next destination, or shows the victory window first,
/// whose Continue then leaves.
class LevelCompleteGameAction : public GameActionWorker {
public:
    static constexpr float FADE_IN_DURATION = 1.5f;  // seconds of the fade to black before a scene change

    static void Describe(Type<LevelCompleteGameAction>& type);

    /// The world map at once; a cutscene, a level or a scene after the fade; with none, the castle.
    void ChooseAction();

    int spawnPositionIndex = 0;
    bool completeLevel = false;
    bool showVictoryWindow = false;
    bool saveGame = false;
    bool goToWorldMap = false;
    bool goToGameState = false;
    bool showCutscene = false;
    std::string cutsceneName;          // a scene's name
    GameState::STATE nextGameState{};  // also whose entry point is chosen
    bool goToScene = false;
    std::string sceneName;

private:
    void OnActivated() override;
};
