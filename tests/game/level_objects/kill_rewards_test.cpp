// What the level's managers make of an enemy's death: his Ki as orbs and his mon as coins that fly to the hero, and
// the word to the spawner that made him.

#include "engine/navigation/nav_agent.h"
#include "game/characters/controllers/character_base_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/input_camera/hero_field.h"
#include "game/level_objects/pickups/flying_pickups.h"
#include "game/level_objects/spawners/spawner_component.h"
#include "support/fighters_field.h"
#include "support/world_test.h"

namespace {

const std::string LEVEL = fmt::format(R"(
    <Object template="managers/level"/>{})",
                                      FLAT_GROUND);

// Either end of the Ki range gives the same orbs: 25 splits into 20 and 5, and 26 leaves a rest of
// 1 that makes no orb. The mon range has equal ends, so two coins are certain.
const std::string RICH_BANDIT = BanditFigure(
    {.position = "0 0 2.5",
     .enemy = R"(totalHealth="100" health="100" minKiDropAmout="25" maxKiDropAmout="26" minMonDropAmount="2"
                 maxMonDropAmount="2")"});

class KillRewardsTest : public WorldTest {
protected:
    // The hero is looked up after two frames, once the loaded objects have started. His Ki is set
    // to 0 so that what he holds later is just what the orbs brought.
    void Load(std::string_view extra = {}) {
        world.LoadObjects(fmt::format("{}{}{}", LEVEL, HERO, extra));
        world.RunFrames(2);
        hero = PlayerComponent::instance;
        hero->ki = 0;
    }

    // Counts both kinds together, so that a wait for 0 ends only when the last orb and the last
    // coin are gone.
    static size_t PickupsLeft() {
        return Scenes::FindAll<KiOrbComponent>().size() + Scenes::FindAll<MonComponent>().size();
    }

    Ref<PlayerComponent> hero;
};

TEST_F(KillRewardsTest, AFallenEnemysKiAndMonFlyToTheHero) {
    Load(RICH_BANDIT);
    const int mon = hero->GetMon();
    // Tells the manager of the death directly, with no blow struck and no killer named.
    GameManager::instance->NotifyKill({}, ComponentAt<CharacterBaseController>("Bandit"), false, true);
    EXPECT_EQ(Scenes::FindAll<KiOrbComponent>().size(), 2u);  // a 20 and a 5
    EXPECT_EQ(Scenes::FindAll<MonComponent>().size(), 2u);
    ASSERT_TRUE(world.RunUntil([] { return PickupsLeft() == 0; }, 5s));
    EXPECT_FLOAT_EQ(hero->ki, 25);
    EXPECT_EQ(hero->GetMon(), mon + 2);
}

TEST_F(KillRewardsTest, AnEnemyFromASpawnerTellsItOfHisDeath) {
    // The file must be there before the level loads, because the spawner names it as its template.
    world.AddFile("templates/rich_bandit.xml", std::string(RICH_BANDIT));
    Load(R"(<Object name="Spawner" position="0 0 3"><SpawnerComponent objectsToSpawn="@rich_bandit"/></Object>)");
    SpawnerComponent& spawner = ComponentAt<SpawnerComponent>("Spawner");
    int done = 0;
    // A counter and not a flag, so that a death reported twice would fail the test.
    spawner.OnDoneCustomAction.Add([&] { ++done; });
    spawner.Activate();
    ASSERT_EQ(spawner.GetSpawnedObjects().size(), 1u);
    world.RunFrames(2);
    const Ref<EnemyComponent> bandit = spawner.GetSpawnedObjects()[0]->GetComponent<EnemyComponent>();
    // One more than his health, so the damage is enough whatever he has been given.
    bandit->DealDamage(bandit->health + 1, {}, false);
    bandit->GetComponent<CharacterBaseController>()->Die();  // as the blow that kills does
    world.RunFrames(2);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(spawner.IsDone());
}

}  // namespace
