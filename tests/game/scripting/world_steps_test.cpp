/*
 * Runs the scripted steps whose effects outlast a scene: map points, entry points, saves,
 * cutscenes and the end of a level. Each test builds its level with Enter from the markup of its
 * steps and starts them by name with Run. It then compares places that may disagree: the live
 * managers, the stored save and the current scene. Saves are counted through the save's event, so
 * a silent write shows in the store but not in the count. A scene change shows only after frames
 * have run, so results that belong to the old scene are read before that.
 */
#include "game/scripting/steps/world_steps.h"

#include "engine/ui/sprite.h"
#include "game/core/level_end/victory_manager.h"
#include "game/core/spawn_manager.h"
#include "game/core/statistics_manager.h"
#include "game/core/world_map/map_point_domain.h"
#include "game/core/world_map/world_map_manager.h"
#include "game/items/inventory_fixture.h"
#include "game/persistence/persistence_manager.h"
#include "game/scripting/scene_steps.h"
#include "game/ui/framework/notify_manager.h"
#include "game/ui/windows/ui_victory_window.h"

namespace {

using STATE = GameState::STATE;

/// The road as it starts from the save, with the whole world map, the entry points, the road's challenges and the
/// victory window. The notices' manager outlives a scene, and is made once.
class WorldStepsTest : public SceneStepsTest<InventoryTest> {
protected:
    // The order matters: the objects come first, then the current level, the stored data and a new
    // statistics try for that same level. Finishing the level is worth 300 experience, a number
    // the completion test relies on.
    void Enter(std::string_view steps) {
        Load(fmt::format(R"(
            <Object template="managers/world_map"/>
            <Object name="Level">
              <SpawnManager/>
              <StatisticsManager><basisStatisticsInspector>
                <Level gameState="Level_001" gameLevel="1" firstStarUnlockStatistic="Enemy">
                  <enemyStatistic count="2" xpUnit="40"/><levelCompletedStatistic count="1" xpUnit="300"/>
                </Level>
              </basisStatisticsInspector></StatisticsManager>
              <VictoryManager/>
            </Object>
            <Object name="UI" template="ui/registry">
              <UIManager><listOfWindowsAsTemplates>
                <Window id="UINotifyWindow" theWindowObject="@ui/windows/notify"/>
                <Window id="UIVictoryWindow" theWindowObject="@ui/windows/victory"/>
              </listOfWindowsAsTemplates></UIManager>
            </Object>
            {}{})",
                         NotifyManager::instance ? "" : R"(<Object name="Services"><NotifyManager/></Object>)", steps));
        GameState& game = Service<GameState>();
        game.state = game.currentState = STATE::Level_001;
        PersistenceManager::instance->LoadStateData();
        StatisticsManager::instance->StartNewStatisticTry(STATE::Level_001);
        world.RunFrames();
        // The counter is cleared and attached last, so a save made while the level was being
        // entered is not counted.
        saves = 0;
        PersistenceManager::instance->OnWillSaveStateData.Add([this](PersistenceStateData&) { ++saves; });
    }

    // What is in the store now, as opposed to what the managers hold in memory; Spawn below reads
    // the live side of the same index.
    static PersistenceStateData Stored() { return PersistenceManager::instance->SilentlyLoadStateData(); }
    /// The stored entry point of a level, or -1.
    static int StoredSpawn(STATE state) {
        // The loop binds to a data member of the returned state, which keeps the whole temporary
        // alive. A getter that returned a reference would not, under the rules before C++23.
        // Entries hold text, so the level is matched by its name and the index is parsed; -1
        // cannot be mistaken for entry point 0.
        for (const StringDictionary& entry : Stored().spawnPositionData) {
            if (entry.At("GameState") == EnumName(state)) return std::stoi(entry.At("Index"));
        }
        return -1;
    }
    static int Spawn(STATE state) { return SpawnManager::instance->GetSpawnPositionIndex(state); }
    // Dereferenced without a check, so the level must have a point on the map.
    static MapPointDomain& Point(STATE state) { return **WorldMapManager::instance->mapPoints.Find(state); }
    static bool VictoryShown() { return ObjectAt("UI/Victory").IsActive(); }

    int saves = 0;
};

// Level_002 goes from closed to locked and Level_003 straight to open. Locked is enough for the
// story to point there, while the nightmare, which no step made available, is refused and leaves
// Level_002 as the next. The refused step still returns 1 like the others.
TEST_F(WorldStepsTest, MapPointsAreMadeAvailableAndTheStoryPointsOnlyToOneThatIs) {
    Enter(Step("OpenPass", "MakeAvailableWorldMapPointGameAction", R"(state="Level_002")") +
          Step("OpenFort", "MakeAvailableWorldMapPointGameAction", R"(state="Level_003")") +
          Step("ToPass", "SetNextWorldMapPointGameAction", R"(nextState="Level_002")") +
          Step("ToNightmare", "SetNextWorldMapPointGameAction", R"(nextState="Level_X1_Nightmare")"));
    ASSERT_EQ(Point(STATE::Level_002).mapPointState, MapPointState::Closed);
    for (const std::string_view step : {"OpenPass", "OpenFort", "ToPass", "ToNightmare"}) EXPECT_EQ(*Run(step), 1);
    EXPECT_EQ(Point(STATE::Level_002).mapPointState, MapPointState::Locked) << "it needs a key";
    EXPECT_EQ(Point(STATE::Level_003).mapPointState, MapPointState::Open);
    EXPECT_EQ(WorldMapManager::instance->GetNext(), STATE::Level_002);
}

TEST_F(WorldStepsTest, AnEntryPointReachesTheSaveAtOnceOnlyWhenSavedSilently) {
    Enter(Step("Gate", "SetSpawnPositionGameAction", R"(gameState="Level_002" positionindex="2")") +
          Step("Shrine", "SetSpawnPositionGameAction", R"(gameState="Level_003" positionindex="1" silentSave="true")"));
    EXPECT_EQ(*Run("Gate"), 1);
    EXPECT_EQ(Spawn(STATE::Level_002), 2);
    // The manager already has index 2 while the store has no entry for the level; the ordinary
    // save at the end of the test writes it.
    EXPECT_EQ(StoredSpawn(STATE::Level_002), -1);

    EXPECT_EQ(*Run("Shrine"), 1);
    EXPECT_EQ(StoredSpawn(STATE::Level_003), 1);
    EXPECT_EQ(saves, 0) << "without the save's events";
    PersistenceManager::instance->SaveStateData();
    EXPECT_EQ(StoredSpawn(STATE::Level_002), 2);
}

TEST_F(WorldStepsTest, ASaveStepSavesWhatTheStepsItStartsHaveDone) {
    Enter(Step("Save", "SavePersistenceGameAction") +
          Step("Gate", "SetSpawnPositionGameAction", R"(gameState="Level_002" positionindex="2")"));
    // Gate is started from the save step's own done event. If the save were written before that
    // event, the store would still answer -1 below.
    SwitchAt("Save").OnDone.Add([](Ref<GameAction>) { SwitchAt("Gate").Activate(); });
    EXPECT_EQ(*Run("Save"), 1);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(StoredSpawn(STATE::Level_002), 2);
}

TEST_F(WorldStepsTest, ACutsceneLoadsAtOnceAfterASaveUnlessToldNotTo) {
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save);
        // The round that saves leaves the attribute out, which also checks that saving is the
        // default.
        Enter(Step("Cutscene", "ShowCutsceneGameAction",
                   fmt::format(R"(cutsceneName="Cutscene" {})", save ? "" : R"(saveGame="false")")));
        EXPECT_EQ(*Run("Cutscene"), 1);
        EXPECT_EQ(saves, save ? 1 : 0);
        world.RunFrames();
        EXPECT_EQ(Scenes::CurrentName(), "Cutscene");
    }
}

TEST_F(WorldStepsTest, ACompletedLevelIsCountedMappedAndSavedAtOnceAndTheMapLoadsOnContinue) {
    Enter(Step("End", "LevelCompleteGameAction",
               R"(completeLevel="true" showVictoryWindow="true" goToWorldMap="true" spawnPositionIndex="3")"));
    Point(STATE::Level_001).firstStarReached = true;  // in an earlier try
    const float xp = hero->GetXp();
    EXPECT_EQ(*Run("End"), 1);
    // Only the 300 for finishing is added. No enemy was killed in this try, so none of their
    // experience comes with it.
    EXPECT_FLOAT_EQ(hero->GetXp(), xp + 300);
    EXPECT_EQ(Point(STATE::Level_001).replay, 1);
    EXPECT_EQ(saves, 1);
    EXPECT_FLOAT_EQ(Stored().totalExperience, hero->GetXp());
    // Index 3 is given in the markup but must not be applied when the map is where the hero goes
    // next.
    EXPECT_EQ(Spawn(STATE::Level_A_ZudCastle), 0) << "the map is no destination of its own";

    ASSERT_TRUE(VictoryShown());
    const Ui::UIVictoryWindow& window = ComponentAt<Ui::UIVictoryWindow>("UI/Victory");
    EXPECT_TRUE(window.bigStars[0]->GetObject().IsActive()) << "earned before, missed now";
    EXPECT_FALSE(window.bigStars[1]->GetObject().IsActive());
    // Two seconds is longer than the 1.6 that the next test allows a faded change of scene, so
    // staying put shows that the load waits for the button.
    world.RunFor(2s);
    EXPECT_NE(Scenes::CurrentName(), WorldMapManager::WORLDMAP_SCENE_NAME);

    ComponentAt<Ui::UIVictoryWindow>("UI/Victory").ButtonContinueOnClick();
    world.RunFrames();
    EXPECT_EQ(Scenes::CurrentName(), WorldMapManager::WORLDMAP_SCENE_NAME);
}

// Each round names Level_002 and index 2, and the flags decide whether they count. With the map or
// with no flag the castle is checked, at index 0. None of the rounds completes the level, so
// nothing is saved.
TEST_F(WorldStepsTest, EachDestinationIsReachedAtOnceOrAfterTheFadeWithItsEntryPoint) {
    struct Case {
        std::string_view flags;
        std::string_view scene;
        bool fades;
        STATE entered;  // whose entry point is chosen, at index 2 unless it is the castle
    };
    for (const auto& [flags, scene, fades, entered] :
         std::vector<Case>{{R"(goToWorldMap="true")", "WorldMap", false, STATE::Level_A_ZudCastle},
                           {"", "LoadingScreen", false, STATE::Level_A_ZudCastle},
                           {R"(showCutscene="true" cutsceneName="Cutscene")", "Cutscene", true, STATE::Level_002},
                           {R"(goToGameState="true")", "LoadingScreen", true, STATE::Level_002},
                           {R"(goToScene="true" sceneName="Garden")", "Garden", true, STATE::Level_002}}) {
        SCOPED_TRACE(flags);
        Enter(Step("End", "LevelCompleteGameAction",
                   fmt::format(R"({} nextGameState="Level_002" spawnPositionIndex="2")", flags)));
        EXPECT_EQ(*Run("End"), 1);
        EXPECT_EQ(saves, 0);
        EXPECT_EQ(Spawn(entered), entered == STATE::Level_A_ZudCastle ? 0 : 2);
        world.RunFrames();
        if (fades) {
            // Still in the old scene after the first frames, which tells a faded change from an
            // immediate one.
            EXPECT_NE(Scenes::CurrentName(), scene);
            world.RunFor(1.6s);
        }
        EXPECT_EQ(Scenes::CurrentName(), scene);
        if (scene == "LoadingScreen") {
            // Two rounds end at the loading screen, so its name alone does not tell them apart;
            // the game state says which level it is loading.
            EXPECT_EQ(Service<GameState>().state, fades ? STATE::Level_002 : STATE::Level_A_ZudCastle);
        }
    }
}

}  // namespace
