#pragma once

#include <string>

#include "engine/core.h"
#include "game/core/game_state.h"

class VictoryManager;

/// Ends the level being played as won: counts what its end rewards, completes its point on the world map with the
/// stars of this try, and, when asked and there is a victory manager, shows the victory window with each star as new,
/// earlier or missed. Returns the victory manager whose window is then up; its Continue is the caller's to answer.
Ref<VictoryManager> CompleteCurrentLevel(bool showVictoryWindow);

/// Where a way out of a level leads. The first flag set wins.
struct LevelDestination {
    bool goToWorldMap = false;
    bool showCutscene = false;
    bool goToGameState = false;
    bool goToScene = false;
    std::string cutscene;  // a scene's name
    GameState::STATE nextGameState{};
    std::string sceneName;
};

/// The world map at once; after a fade to black of `fadeDuration`, the cutscene, the level through the loading screen,
/// or the scene; with no flag, the castle through the loading screen at once. The load after the fade is dropped if
/// `owner` is gone by then.
void GoToLevelDestination(const Component& owner, LevelDestination destination, float fadeDuration);
