// The older respawner that keeps one placed enemy alive, and the handful of mon that a designer's call drops.

#include "game/level_objects/spawners/spawn_component.h"

#include "engine/ui/label.h"
#include "game/characters/controllers/character_base_controller.h"
#include "game/characters/enemy_component.h"
#include "game/core/game_manager.h"
#include "game/level_objects/pickups/flying_pickups.h"
#include "game/level_objects/spawners/spawn_objects.h"
#include "game/ui/framework/hud/hud_pop_ups.h"
#include "support/fighters_field.h"
#include "support/world_test.h"

namespace {

/// A respawner at (5, 0, 5), turned to face +x, with the camera near it and the hero far off.
class SpawnComponentTest : public WorldTest {
protected:
    // The first argument becomes the spawner's component, the second its children and the third
    // its siblings under Camp, so paths begin with "Camp/Spawner/" or "Camp/". An empty first
    // argument leaves a plain object.
    void Load(std::string_view spawner, std::string_view inside, std::string_view beside = {}) {
        world.LoadObjects(fmt::format(R"(
            <Object template="managers/level"/>{}{}{}
            <Object name="Camp">
              <Object name="Spawner" position="5 0 5" rotation="0 90 0">{}{}</Object>{}
            </Object>)",
                                      FLAT_GROUND, FIELD_EYE, HeroFigure(R"(totalHealth="100" health="100")"), spawner,
                                      inside, beside));
        world.RunFrames(1);
    }

    // Deals one point more than the health left, then calls Die on the controller as well, so the
    // death does not hang on what the damage sets off.
    static void Kill(std::string_view path) {
        EnemyComponent& enemy = ComponentAt<EnemyComponent>(path);
        enemy.DealDamage(enemy.health + 1, {}, false);
        ComponentAt<CharacterBaseController>(path).Die();
    }

    /// Seconds until the enemy stands again; 0 when he does not within the limit.
    double SecondsUntilRevived(std::string_view path, TestWorld::Duration limit = 10s) {
        const double start = Time::Now();
        const bool revived = world.RunUntil([&] { return !ComponentAt<EnemyComponent>(path).IsDead(); }, limit);
        return revived ? Time::Now() - start : 0;
    }
};

// The position is local to the parent, and ki starts at 10 of 60 so that a refill can be told from
// the placed value.
const std::string GUARD = BanditFigure(
    {.name = "Guard", .position = "2 0 0", .enemy = R"(totalHealth="80" health="80" totalKi="60" ki="10")"});

TEST_F(SpawnComponentTest, AnEnemyWhoDiesIsBackAtTheSpawnerWholeAtTheSecondLookAfterEachDeath) {
    Load(R"(<SpawnComponent reSpawn="true" mask="Ground"/>)", GUARD);
    world.RunFor(1s);
    for (int death = 0; death < 2; ++death) {
        Kill("Camp/Spawner/Guard");
        const double after = SecondsUntilRevived("Camp/Spawner/Guard");
        // One look finds him dead and the next brings him back. With looks three seconds apart,
        // that takes more than one interval and at most two, plus a little slack for the frames.
        EXPECT_GT(after, 3) << death;
        EXPECT_LE(after, 6.05) << death;
        const EnemyComponent& guard = ComponentAt<EnemyComponent>("Camp/Spawner/Guard");
        EXPECT_FLOAT_EQ(guard.health, 80);
        // Ki comes back at half its total, 30 of 60, and not at the 10 he was placed with, while
        // health comes back full.
        EXPECT_FLOAT_EQ(guard.ki, 30);
        const Transform& body = guard.GetTransform();
        // He was placed 2 away from the spawner but returns to its own position, and takes its
        // facing: a yaw of 90 looks along +x.
        EXPECT_TRUE(IsNear(Flat(body.Position()), {5, 0, 5}, 0.05f));
        EXPECT_TRUE(IsNear(body.Forward(), {1, 0, 0}));
        world.RunFor(1.5s);
    }
}

TEST_F(SpawnComponentTest, WithoutRespawningItOnlyFindsItsEnemyBesideIt) {
    Load(R"(<SpawnComponent/>)", {}, GUARD);
    // Just long enough for the first look at three seconds, which is when the enemy gets found.
    world.RunFor(3.1s);
    EXPECT_EQ(ComponentAt<SpawnComponent>("Camp/Spawner").enemyObject, Ref<SceneObject>(ObjectAt("Camp/Guard")));
    Kill("Camp/Guard");
    // Eight seconds cover the two looks a respawn would need, so 0 means that he stays dead.
    EXPECT_EQ(SecondsUntilRevived("Camp/Guard", 8s), 0);
    EXPECT_FALSE(log.Has("No Game Object Attached"));
}

TEST_F(SpawnComponentTest, WithoutAnEnemyItWarnsAtEveryLook) {
    Load(R"(<SpawnComponent reSpawn="true"/>)", {});
    world.RunFor(7s);
    // Seven seconds hold two looks, at about three and six.
    EXPECT_EQ(log.CountOf("No Game Object Attached"), 2);
}

TEST_F(SpawnComponentTest, InACrowdTheEnemyComesBackOnlyOutOfTheCamerasSight) {
    // The stones carry the Ground layer, which the spawner's mask selects, so they count as a
    // crowd around it.
    const std::string stones = R"(
        <Object name="Stone1" tag="Ground" layer="Ground" position="1 0 0"><BoxCollider/></Object>
        <Object name="Stone2" tag="Ground" layer="Ground" position="-1 0 0"><BoxCollider/></Object>)";
    Load(R"(<SpawnComponent reSpawn="true" mask="Ground" distanceToCameraThreshold="30"/>)",
         fmt::format("{}{}", GUARD, stones));
    world.RunFor(1s);
    Kill("Camp/Spawner/Guard");
    // The ground and two stones make three, and each is named over its head.
    EXPECT_EQ(SecondsUntilRevived("Camp/Spawner/Guard", 9s), 0);
    std::vector<std::string> named;
    for (const Ref<UIHudFloatingText>& text : Scenes::FindAll<UIHudFloatingText>()) named.push_back(text->label->text);
    EXPECT_TRUE(std::ranges::count(named, "Stone1") > 0 && std::ranges::count(named, "Ground") > 0);
    // Takes the camera about 46 from the spawner, beyond the threshold of 30. The crowd is still
    // there, so the distance alone now allows the return, and four seconds are enough for one more
    // look.
    ObjectAt("Eye").GetTransform().SetPosition({0, 9, -40});
    EXPECT_GT(SecondsUntilRevived("Camp/Spawner/Guard", 4s), 0);
}

TEST_F(SpawnComponentTest, ACallDropsAHandfulOfMonAroundTheDropper) {
    // No respawner is needed here; the urn is loaded beside the plain spawner object, hence its
    // path under Camp.
    Load({}, {},
         R"(<Object name="Urn" position="-8 0 3"><SpawnObjects gameManager="/Managers/GameManager"/></Object>)");
    ComponentAt<SpawnObjects>("Camp/Urn").SpawnMon();
    const std::vector<Ref<MonComponent>> coins = Scenes::FindAll<MonComponent>();
    ASSERT_EQ(coins.size(), 5u);
    for (const Ref<MonComponent>& coin : coins) {
        // Height is left out, so only the spread over the ground is limited.
        EXPECT_LT(Distance(Flat(coin->GetTransform().Position()), {-8, 0, 3}), 1.8f);
    }
}

}  // namespace
