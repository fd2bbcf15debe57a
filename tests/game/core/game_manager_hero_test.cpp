// The game manager and the spawner with a hero and an enemy in the scene.

#include "engine/navigation/nav_agent.h"
#include "engine/ui/tweens.h"
#include "game/characters/controllers/character_base_controller.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/core/spawn_manager.h"
#include "game/persistence/persistence_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "support/fighters_field.h"
#include "support/world_test.h"

namespace {

// A flat level with the managers, a spawner and the hero. The spawner's entries are counted from 0
// in the order of spawnPositions: 0 is A at (3, 0, -2) and 1 is B at (-4, 0, 5), turned by 180
// degrees to face -z.
const std::string LEVEL = std::string(FLAT_GROUND) + R"(
    <Object name="Managers" template="managers/persistence">
      <TimeScaleManager/><SpawnManager/><GameManager monTemplate="@test/mon"/>
    </Object>
    <Object name="Spawner"><PlayerSpawnerComponent spawnPositions="./A, ./B"/>
      <Object name="A" position="3 0 -2" rotation="0 90 0"/><Object name="B" position="-4 0 5" rotation="0 180 0"/>
    </Object>
    <Object name="Hero" tag="Player" layer="Player" template="characters/figure_hero">
      <NavAgent radius="0.35"/>
      <PlayerComponent totalHealth="100" health="100" totalKi="100" ki="100"/>
      <PlayerController considerDistanceToCamera="false"/><CharacterAudioController/>
    </Object>)";

// The smallest and largest drop are both 2, so a kill gives a fixed number of pickups. He stands
// at (0, 0, 4) and faces -z.
constexpr std::string_view BANDIT = R"(
    <Object name="Bandit" tag="Enemy" layer="Character" position="0 0 4" rotation="0 180 0"
            template="characters/figure_bandit">
      <NavAgent radius="0.35"/>
      <EnemyComponent totalHealth="100" health="100" minMonDropAmount="2" maxMonDropAmount="2"/>
      <CharacterBaseController considerDistanceToCamera="false"/><CharacterAudioController/>
    </Object>)";

class GameManagerHeroTest : public WorldTest {
protected:
    // The level's monTemplate names this file, so it is added before any test loads the level. The
    // Item tag is what Pickups searches for.
    GameManagerHeroTest() { world.AddFile("templates/test/mon.xml", R"(<Object name="Mon" tag="Item"/>)"); }

    // May be called again within a test to begin with a fresh hero. Both references are fetched
    // anew each time, since those from the former load belong to a scene that is gone.
    void Load(std::string_view extra = {}) {
        world.LoadObjects(fmt::format("{}{}", LEVEL, extra));
        world.RunFrames(2);
        hero = PlayerController::instance;
        player = PlayerComponent::instance;
    }

    static std::vector<Vec3> Pickups() {
        std::vector<Vec3> at;
        for (const Ref<SceneObject>& mon : Scenes::FindAllWithTag("Item")) at.push_back(mon->GetTransform().Position());
        return at;
    }

    Ref<PlayerController> hero;
    Ref<PlayerComponent> player;
};

TEST_F(GameManagerHeroTest, TheSaveKeepsTheHerosProgress) {
    Load();
    player->InitializeXp(12345);
    player->level = 2;
    player->SetMon(77);
    player->powerPoints = 3;
    player->skillPoints = 4;
    player->SetHealth(42);
    // The values live only in the save file from here on. The second Load builds a hero with the
    // template's values, and LoadStateData must then put the saved ones back.
    PersistenceManager::instance->SaveStateData();

    Load();
    PersistenceManager::instance->LoadStateData();
    EXPECT_FLOAT_EQ(player->GetXp(), 12345);
    EXPECT_EQ(player->GetLevel(), 2);
    EXPECT_EQ(player->GetMon(), 77);
    EXPECT_EQ(player->powerPoints, 3);
    EXPECT_EQ(player->skillPoints, 4);
    EXPECT_FLOAT_EQ(player->GetHealth(), 42);  // after the level's set-up
}

TEST_F(GameManagerHeroTest, AnEnemyKilledByAFallDropsItsMonBehindItself) {
    Load(BANDIT);
    auto& bandit = ComponentAt<CharacterBaseController>("Bandit");
    std::vector<Ref<AbstractCharacterController>> killed;
    // The bandit is passed as the owner of the handler, which collects the targets so that the
    // test can see both who was reported and how often.
    GameManager::onKill.Add(&bandit, [&](Ref<AbstractCharacterController> target) { killed.push_back(target); });

    GameManager::instance->NotifyKill({}, bandit, false, true);
    EXPECT_EQ(killed, (std::vector<Ref<AbstractCharacterController>>{bandit}));
    const std::vector<Vec3> mons = Pickups();
    // Asserted before the loop, so the position checks are known to run on two pickups.
    ASSERT_EQ(mons.size(), 2u);
    for (const Vec3 at : mons) {
        // It faces -z, so behind it is +z: 1.2 from (0, 0, 4).
        EXPECT_FLOAT_EQ(at.y, 1.2f);
        EXPECT_LE(std::abs(at.x), 1.2f);
        EXPECT_LE(std::abs(at.z - 5.2f), 1.2f);
    }
}

TEST_F(GameManagerHeroTest, AKillerSendsTheDropAwayFromItself) {
    Load(BANDIT);
    // The killer stands at z 8 and the bandit at z 4, so away from the killer is -z and the centre
    // of the drop is 4 - 1.2 = 2.8. Behind the bandit would be 5.2, as in the fall above.
    hero->navMeshAgent->Warp({0, 0, 8});
    world.RunFrames();
    GameManager::instance->NotifyKill(hero, ComponentAt<CharacterBaseController>("Bandit"), false, false);
    for (const Vec3 at : Pickups()) EXPECT_LE(std::abs(at.z - 2.8f), 1.2f);
}

TEST_F(GameManagerHeroTest, AnEnemyWithoutItsComponentDropsNothing) {
    Load(
        R"(<Object name="Dummy" template="characters/figure_bandit"><NavAgent/><CharacterComponent/><CharacterBaseController/><CharacterAudioController/></Object>)");
    // The dummy has a plain CharacterComponent, so there is no drop amount to read. The kill is
    // reported as one error and leaves no pickup.
    GameManager::instance->NotifyKill({}, ComponentAt<CharacterBaseController>("Dummy"), false, true);
    EXPECT_EQ(log.TakeErrors("[GameManager] Could not get EnemyComponent from a supposed enemy. Character: Dummy"), 1);
    EXPECT_TRUE(Pickups().empty());
}

TEST_F(GameManagerHeroTest, WithAutoRestartTheHerosDeathGoesBackToTheCheckpoint) {
    Load(R"(<Object><RestartFromCheckpointSetup autoRestartFromCheckpoint="true"/></Object>
            <Object name="UI" template="ui/registry"/>)");
    const Ui::UIManager& ui = *Ui::UIManager::instance;
    GameManager::instance->NotifyKill({}, hero, false, true);
    // The screen goes black at once, after a delay, and comes back after the restart.
    ASSERT_TRUE(ui.fadeInImageAlphaTween->IsActiveAndEnabled());
    // The black screen is complete after 2.75 + 1.5 = 4.25 seconds, and the restart comes at that
    // moment. The two runs below stop at 4.2 and 4.3 seconds, one on each side of it.
    EXPECT_FLOAT_EQ(ui.fadeInImageAlphaTween->delay, 2.75f);
    EXPECT_FLOAT_EQ(ui.fadeInImageAlphaTween->duration, 1.5f);

    world.RunFor(4.2s);
    EXPECT_FALSE(log.Has("There is no current checkpoint to continue."));
    world.RunFor(0.1s);
    // This field has no checkpoint, so the message stands for the attempt to restart.
    EXPECT_TRUE(log.Has("[AbstractSceneManagerActionMode] There is no current checkpoint to continue."));
    ASSERT_TRUE(ui.fadeOutImageAlphaTween->IsActiveAndEnabled());
    EXPECT_FLOAT_EQ(ui.fadeOutImageAlphaTween->delay, 0.5f);
    EXPECT_FLOAT_EQ(ui.fadeOutImageAlphaTween->duration, 1.5f);
    // The fade to black must be off once the fade back is running, or both would work on the
    // screen at once.
    EXPECT_FALSE(ui.fadeInImageAlphaTween->IsActiveAndEnabled());
}

TEST_F(GameManagerHeroTest, WithoutAutoRestartThereIsNoCheckpointRestart) {
    Load(R"(<Object><RestartFromCheckpointSetup/></Object>)");
    GameManager::instance->NotifyKill({}, hero, false, true);
    // Five seconds is longer than the 4.25 after which the restart would have been tried.
    world.RunFor(5s);
    EXPECT_FALSE(log.Has("There is no current checkpoint to continue."));
}

TEST_F(GameManagerHeroTest, TheHeroAppearsAtTheEntryThatTheSaveNames) {
    Load();
    Service<GameState>().state = GameState::STATE::Level_B_Kaihin;
    // The index is stored under a level's state, so the same state is set again after the reload,
    // before the save is read. Index 1 is the entry B.
    SpawnManager::instance->SetSpawnPositionIndex(GameState::STATE::Level_B_Kaihin, 1);
    PersistenceManager::instance->SaveStateData();

    Load();
    Service<GameState>().state = GameState::STATE::Level_B_Kaihin;
    PersistenceManager::instance->LoadStateData();
    EXPECT_TRUE(IsNear(hero->GetTransform().Position(), {-4, 0, 5}, 0.05f));
    // B is turned by 180 degrees, so he must face -z. The limit of 0.99 allows about 8 degrees.
    EXPECT_GT(Dot(hero->GetTransform().Forward(), {0, 0, -1}), 0.99f);

    // Once per level load: a later load leaves him where he is.
    hero->navMeshAgent->Warp({0, 0, 0});
    PersistenceManager::instance->LoadStateData();
    EXPECT_TRUE(IsNear(hero->GetTransform().Position(), {0, 0, 0}, 0.05f));
}

TEST_F(GameManagerHeroTest, AnEntryOutOfRangeFallsBackToTheFirst) {
    Load();
    Service<GameState>().state = GameState::STATE::Level_C_Aioi;
    // There are only the entries 0 and 1, so 3 is past the end. The spawner reports it and uses A.
    SpawnManager::instance->SetSpawnPositionIndex(GameState::STATE::Level_C_Aioi, 3);
    // Called directly, without saving or loading a file, since only the step that places the hero
    // matters here.
    PersistenceManager::instance->OnStateDataLoadFinish();
    EXPECT_EQ(log.TakeErrors("[PlayerSpawnerComponent] SpawnPositionData is out of bounds - SpawnPositionData: 3"), 1);
    EXPECT_TRUE(IsNear(hero->GetTransform().Position(), {3, 0, -2}, 0.05f));
}

}  // namespace
