// The road's bandits are what first raises a new hero a level.

#include "engine/navigation/nav_agent.h"
#include "game/characters/controllers/character_base_controller.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/core/statistics_manager.h"
#include "game/level_objects/spawners/spawner_component.h"
#include "support/world_test.h"

namespace {

using Level001KillsTest = WorldTest;

// Reports the kills straight to the game manager instead of fighting, then checks the experience,
// the level-ups and the kill count that follow.
TEST_F(Level001KillsTest, ThePatrolsTwoBanditsRaiseANewHeroALevel) {
    world.LoadScene("Level_001");
    world.RunFrames(2);
    PlayerComponent& hero = *PlayerComponent::instance;
    ASSERT_EQ(hero.GetLevel(), 0);
    ASSERT_FLOAT_EQ(hero.GetXp(), 0);
    ASSERT_TRUE(StatisticsManager::instance->HasGameStateStatistics(GameState::STATE::Level_001));
    std::vector<int> levels;
    // Records each level announced, so the list shows both how often the hero rose and to which
    // level.
    hero.OnPlayerLevelUp.Add(&hero, [&](int level) { levels.push_back(level); });

    // Up the road, where the patrol comes out.
    PlayerController::instance->navMeshAgent->Warp({5, 0, -125});
    const SpawnerComponent& patrol = ComponentAt<SpawnerComponent>("PatrolSpawner");
    ASSERT_TRUE(world.RunUntil([&] { return patrol.GetSpawnedObjects().size() == 2; }, 5s));
    // A copy of the list, so the loop does not depend on what the spawner does with its own as
    // kills are reported.
    const std::vector<Ref<SceneObject>> bandits = patrol.GetSpawnedObjects();

    std::vector<float> xp;
    for (const Ref<SceneObject>& bandit : bandits) {
        GameManager::instance->NotifyKill(PlayerController::instance, bandit->GetComponent<CharacterBaseController>(),
                                          false, false);
        // Read with no frame run in between, so the experience must be credited within the call
        // itself.
        xp.push_back(hero.GetXp());
    }
    // Running totals, not gains: 5000 a bandit, and the level-up does not reset them.
    EXPECT_EQ(xp, (std::vector<float>{5000, 10000}));
    EXPECT_EQ(levels, std::vector<int>{1});
    EXPECT_EQ(StatisticsManager::instance->newStatisticTry->enemyStatistic.count, 2);
}

}  // namespace
