/*
 * Runs scripted steps that steer the world map, choose spawn points, save, show a cutscene or end
 * a level. A step's OnActivated hands its fields to the managers and reports the end with Done().
 * The map and spawn steps call Done() after their work; the steps that save or change scene call
 * it first, so what their end starts comes before the save or the load.
 */
#include "game/scripting/steps/world_steps.h"

#include "game/core/level_end/level_completion.h"
#include "game/core/level_end/victory_manager.h"
#include "game/core/spawn_manager.h"
#include "game/core/world_map/world_map_manager.h"
#include "game/persistence/persistence_manager.h"

void SetNextWorldMapPointGameAction::Describe(Type<SetNextWorldMapPointGameAction>& type) {
    type.Field("nextState", &SetNextWorldMapPointGameAction::nextState);
}

void SetNextWorldMapPointGameAction::OnActivated() {
    WorldMapManager::instance->SetNext(nextState);
    Done();
}

void MakeAvailableWorldMapPointGameAction::Describe(Type<MakeAvailableWorldMapPointGameAction>& type) {
    type.Field("state", &MakeAvailableWorldMapPointGameAction::state);
}

void MakeAvailableWorldMapPointGameAction::OnActivated() {
    WorldMapManager::instance->MakeAvailableMapPointState(state);
    Done();
}

void SetSpawnPositionGameAction::Describe(Type<SetSpawnPositionGameAction>& type) {
    type.Field("gameState", &SetSpawnPositionGameAction::gameState);
    type.Field("positionindex", &SetSpawnPositionGameAction::positionindex);
    type.Field("silentSave", &SetSpawnPositionGameAction::silentSave);
}

void SetSpawnPositionGameAction::OnActivated() {
    SpawnManager& spawns = *SpawnManager::instance;
    spawns.SetSpawnPositionIndex(gameState, positionindex);
    // Must follow the line above, so that the stored save gets the new index.
    if (silentSave) spawns.SilentSaveSpawnPosition();
    Done();
}

void SavePersistenceGameAction::OnActivated() {
    Done();
    PersistenceManager::instance->SaveStateData();
}

void ShowCutsceneGameAction::Describe(Type<ShowCutsceneGameAction>& type) {
    type.Field("cutsceneName", &ShowCutsceneGameAction::cutsceneName);
    type.Field("saveGame", &ShowCutsceneGameAction::saveGame);
}

void ShowCutsceneGameAction::OnActivated() {
    Done();
    if (saveGame) PersistenceManager::instance->SaveStateData();
    Scenes::Load(cutsceneName);
}

void LevelCompleteGameAction::Describe(Type<LevelCompleteGameAction>& type) {
    type.Field("spawnPositionIndex", &LevelCompleteGameAction::spawnPositionIndex);
    type.Field("completeLevel", &LevelCompleteGameAction::completeLevel);
    type.Field("showVictoryWindow", &LevelCompleteGameAction::showVictoryWindow);
    type.Field("saveGame", &LevelCompleteGameAction::saveGame);
    type.Field("goToWorldMap", &LevelCompleteGameAction::goToWorldMap);
    type.Field("goToGameState", &LevelCompleteGameAction::goToGameState);
    type.Field("showCutscene", &LevelCompleteGameAction::showCutscene);
    type.Field("cutsceneName", &LevelCompleteGameAction::cutsceneName);
    type.Field("nextGameState", &LevelCompleteGameAction::nextGameState);
    type.Field("goToScene", &LevelCompleteGameAction::goToScene);
    type.Field("sceneName", &LevelCompleteGameAction::sceneName);
    type.Operation("ChooseAction", &LevelCompleteGameAction::ChooseAction);
}

void LevelCompleteGameAction::OnActivated() {
    Done();
    Ref<VictoryManager> victory;
    if (completeLevel) {
        victory = CompleteCurrentLevel(showVictoryWindow);
        // From here the victory window decides when to leave: ChooseAction runs on Continue, and
        // the return below keeps it from running now as well.
        if (victory) victory->OnContinueButtonClick.Add(this, &LevelCompleteGameAction::ChooseAction);
    }
    // As the level's exit does, a scene without these managers still ends the level.
    if (const Ref<SpawnManager> spawns = SpawnManager::instance) {
        // goToWorldMap does not count here: with it alone and spawnPositionIndex 3, the choice is
        // index 0 of Level_A_ZudCastle. With goToGameState set too, it is index 3 of
        // nextGameState.
        const bool leaves = showCutscene || goToGameState || goToScene;
        spawns->SetSpawnPositionIndex(leaves ? nextGameState : GameState::STATE::Level_A_ZudCastle,
                                      leaves ? spawnPositionIndex : 0);
    }
    // completeLevel saves even when saveGame is false. The entry point is set above so that this
    // save can include it. `victory` is set only under completeLevel, so the return in this block
    // covers every wait for Continue.
    if (saveGame || completeLevel) {
        if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) persistence->SaveStateData();
        if (victory) return;  // Continue moves on
    }
    ChooseAction();
}

void LevelCompleteGameAction::ChooseAction() {
    // The values go by position; cutsceneName and sceneName are both strings, so swapping them
    // would still compile.
    GoToLevelDestination(*this,
                         {goToWorldMap, showCutscene, goToGameState, goToScene, cutsceneName, nextGameState, sceneName},
                         FADE_IN_DURATION);
}
