#include <map>
#include <numbers>
#include <ranges>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/ai/ai_manager.h"
#include "game/characters/ai/flank_spot.h"
#include "game/characters/controllers/anim_hashes.h"
#include "game/characters/controllers/character_base_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/input_camera/hero_field.h"
#include "game/level_objects/routes/patrol_route.h"
#include "support/world_test.h"

namespace {

/// The hero with his ring, and the gang of the content around him under a scheduler of turns.
class EnemiesFightTest : public WorldTest {
protected:
    static constexpr std::string_view TURNS = R"(minTimeBetweenAllAttacks="0.8" maxTimeBetweenAllAttacks="1.6"
                                                 maxPerMeleeDistance="3" x1SingleAttack="0.7" x2SyncAttacks="0.3")";
    static constexpr std::string_view SCHEDULER = R"(
        <Object name="AI">
          <AIManager initialTactic="DEFAULT">
            <tacticsStack><Tactic tacticName="DEFAULT" {}/></tacticsStack>
          </AIManager>
        </Object>
        <Object template="managers/items"/>
        <Object template="managers/combat_registries"/>)";

    void Load(std::string_view enemies, std::string_view tactic = TURNS) {
        // A hero who does not fall, so that the fight goes on.
        std::string hero(HERO);
        hero.replace(hero.find("totalHealth=\"100\" health=\"100\""), 30,
                     R"(totalHealth="100000" health="100000" flankSpotsManager="./FlankRing")");
        hero.replace(hero.rfind("</Object>"), 9, R"(<Object template="characters/flank_ring"/></Object>)");
        world.LoadObjects(
            fmt::format("{}{}{}{}", HERO_FIELD, hero, fmt::format(fmt::runtime(SCHEDULER), tactic), enemies));
        world.RunFrames(2);
    }

    /// One of that kind at that place, facing the hero.
    static std::string Enemy(std::string_view kind, std::string_view name, Vec3 at) {
        const float heading = std::atan2(-at.x, -at.z) * 180 / std::numbers::pi_v<float>;
        return fmt::format(
            R"(<Object name="{}" template="characters/enemy_{}" position="{} {} {}" rotation="0 {} 0"/>)", name, kind,
            at.x, at.y, at.z, heading);
    }
};

TEST_F(EnemiesFightTest, AnEnemyNoticesTheHeroTakesASpotAndWarnsBeforeHisSwing) {
    Load(Enemy("swordsman", "Swordsman", {0, 0, 7}) + Enemy("heavy", "Heavy", {0, 0, -7}));
    auto& enemy = ComponentAt<EnemyComponent>("Swordsman");
    ASSERT_TRUE(world.RunUntil([&] { return enemy.onReactionTime; }, 2s));
    EXPECT_FALSE(enemy.IsAwareOfAnEnemy());  // a moment under the exclamation mark first
    ASSERT_TRUE(world.RunUntil([&] { return enemy.IsOnFlank(); }, 3s));
    EXPECT_TRUE(enemy.IsAwareOfAnEnemy());

    // Each kind gives the hero the same half second to read the warning.
    for (const std::string_view name : {"Swordsman", "Heavy", "Swordsman", "Heavy"}) {
        SCOPED_TRACE(name);
        auto& warner = ComponentAt<EnemyComponent>(name);
        auto& body = ComponentAt<CharacterBaseController>(name);
        ASSERT_TRUE(world.RunUntil([&] { return !warner.IsSetToAnAttackState(); }, 10s));
        ASSERT_TRUE(world.RunUntil([&] { return warner.IsSetToAnAttackState(); }, 20s));
        const float warned = Time::Now();
        EXPECT_FALSE(body.IsAttacking());
        EXPECT_TRUE(warner.IsWithinRangeOfAttack(PlayerComponent::instance->GetTransform(), 1));
        ASSERT_TRUE(world.RunUntil([&] { return body.IsAttacking(); }, 3s));
        EXPECT_GE(Time::Now() - warned, 0.5f - TestWorld::FRAME);
        EXPECT_LT(Time::Now() - warned, 0.5f + 2 * TestWorld::FRAME);
    }
}

TEST_F(EnemiesFightTest, FiveEnemiesTakeTurnsAndNoneStandsIdleForGood) {
    std::string gang;
    const char* kinds[] = {"swordsman", "spearman", "heavy", "swordsman", "spearman"};
    for (int i = 0; i < 5; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 5;
        gang += Enemy(kinds[i], fmt::format("Enemy{}", i), {7 * std::sin(angle), 0, 7 * std::cos(angle)});
    }
    Load(gang);
    std::map<int, int> swings;
    int together = 0;
    bool swinging[5] = {};
    const auto count = [&] {
        int now = 0;
        for (int i = 0; i < 5; ++i) {
            const bool attacking = ComponentAt<CharacterBaseController>(fmt::format("Enemy{}", i)).IsAttacking();
            if (attacking && !swinging[i]) ++swings[i];
            swinging[i] = attacking;
            now += attacking;
        }
        together = std::max(together, now);
        return std::ranges::all_of(std::views::iota(0, 5), [&](int i) { return swings[i] >= 2; });
    };
    EXPECT_TRUE(world.RunUntil(count, 90s));
    for (int i = 0; i < 5; ++i) EXPECT_GE(swings[i], 2) << "Enemy" << i;
    // The turns are shared out: never more than the tactic's slots at once.
    EXPECT_LE(together, 3);
}

TEST_F(EnemiesFightTest, APairStrikesTogetherAndTheNextBlowWaitsTheIntervalAfterTheLastStart) {
    Load(Enemy("swordsman", "Left", {-3, 0, 6}) + Enemy("swordsman", "Right", {3, 0, 6}),
         R"(minTimeBetweenAllAttacks="2" maxTimeBetweenAllAttacks="2" x2SyncAttacks="1")");
    const EnemyComponent* pair[] = {&ComponentAt<EnemyComponent>("Left"), &ComponentAt<EnemyComponent>("Right")};
    // A grant is taken back in the frame in which its blow starts, the blow's warning with it.
    std::vector<std::pair<float, int>> starts;  // when, and how many in that frame
    bool warned[2] = {};
    for (int frame = 0; frame < RoundToInt(20 / TestWorld::FRAME); ++frame) {
        world.RunFrames(1);
        int now = 0;
        for (int i = 0; i < 2; ++i) {
            const bool warning = pair[i]->IsSetToAnAttackState();
            now += warning && !warned[i];
            warned[i] = warning;
        }
        if (now > 0) starts.emplace_back(Time::Now(), now);
    }
    ASSERT_GE(starts.size(), 3u);
    EXPECT_TRUE(std::ranges::any_of(starts, [](const auto& start) { return start.second == 2; }));
    for (std::size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GT(starts[i].first - starts[i - 1].first, 2 - TestWorld::FRAME) << starts[i].first;
    }
}

TEST_F(EnemiesFightTest, AKilledEnemyLeavesTheRingAndFadesAway) {
    Load(Enemy("swordsman", "Swordsman", {0, 0, 4}) + Enemy("spearman", "Spearman", {4, 0, 0}));
    auto& enemy = ComponentAt<EnemyComponent>("Swordsman");
    ASSERT_TRUE(world.RunUntil([&] { return enemy.IsOnFlank(); }, 3s));
    const Ref<FlankSpot> spot = enemy.currentFlankSpot;
    enemy.DealDamage(enemy.health + 1, {}, false);
    EXPECT_TRUE(spot->Available());
    EXPECT_FALSE(enemy.authorizedToMeleeDistance);
    // Its tree fades it out at 2 of alpha a second, and then it is gone.
    const Ref<SceneObject> body = &ObjectAt("Swordsman");
    EXPECT_TRUE(world.RunUntil([&] { return !body; }, 3s));
    EXPECT_TRUE(ComponentAt<EnemyComponent>("Spearman").IsOnFlank());
}

TEST_F(EnemiesFightTest, AnArcherShootsFromAfar) {
    Load(Enemy("archer", "Archer", {0, 0, 11}));
    auto& body = ComponentAt<CharacterBaseController>("Archer");
    ASSERT_TRUE(world.RunUntil([&] { return body.IsAimingLongRangeWeapon(); }, 5s));
    int shots = 0;
    body.OnClearLongRangeWeapon.Add([&] { ++shots; });
    // His tree looses once per 4 s between shots and 1.5 s of aiming, with the hero in sight.
    world.RunFor(12s);
    EXPECT_GE(shots, 2);
    EXPECT_LE(shots, 3);
    body.OnClearLongRangeWeapon.Clear();
}

TEST_F(EnemiesFightTest, APatrolWalksHisRouteToAndFroWaitsAndTurnsAndBreaksOffForTheHero) {
    // Out of the hero's sight, 17 m ahead of him; the middle point asks for a look away from him.
    Load(R"(
        <Object name="Route">
          <PatrolRoute patrolPoints="./*" iterationType="Ping_Pong"/>
          <Object name="P0" position="-6 0 17"><PatrolPoint waitTime="1"/></Object>
          <Object name="P1" position="0 0 17"><PatrolPoint waitTime="2" matchOrientation="true"/></Object>
          <Object name="P2" position="6 0 17"><PatrolPoint waitTime="1"/></Object>
        </Object>
        <Object name="Bandit" template="characters/bandit" position="-6 0 17" rotation="0 90 0">
          <EnemyComponent patrolRoute="/Route"/>
          <CharacterBaseController patrolSpeed="1.2"/>
          <BehaviourTree tree="enemy_swordsman"/>
        </Object>)");
    auto& enemy = ComponentAt<EnemyComponent>("Bandit");
    auto& body = ComponentAt<CharacterBaseController>("Bandit");
    const Transform& bandit = enemy.GetTransform();
    const Vec3 points[] = {ObjectAt("Route/P0").GetTransform().Position(),
                           ObjectAt("Route/P1").GetTransform().Position(),
                           ObjectAt("Route/P2").GetTransform().Position()};

    // He walks, not runs, and stops at each point in turn; the wait and the turn are those of the point.
    std::vector<int> stops;
    std::vector<float> stood;  // seconds at each stop
    float fastest = 0;
    Vec3 last = bandit.Position();
    for (int frame = 0; stops.size() < 4 && frame < RoundToInt(40 / TestWorld::FRAME); ++frame) {
        world.RunFrames(1);
        fastest = std::max(fastest, Length(Flat(bandit.Position() - last)) / TestWorld::FRAME);
        last = bandit.Position();
        for (int i = 0; i < 3; ++i) {
            if (Distance(bandit.Position(), points[i]) > 0.3f || body.IsInAutoMove()) continue;
            if (stops.empty() || stops.back() != i) {
                stops.push_back(i);
                stood.push_back(0);
                if (i == 1) EXPECT_GT(Dot(bandit.Forward(), Vec3{0, 0, 1}), 0.99f) << "at the middle point";
            }
            if (stops.back() == i) stood.back() += TestWorld::FRAME;
        }
    }
    EXPECT_EQ(stops, (std::vector<int>{1, 2, 1, 0}));
    ASSERT_EQ(stood.size(), 4u);
    EXPECT_NEAR(stood[0], 2, 0.2f);
    EXPECT_NEAR(stood[1], 1, 0.2f);
    EXPECT_LT(fastest, 1.2f * 1.05f);
    EXPECT_GT(fastest, 1.2f * 0.8f);
    EXPECT_FLOAT_EQ(body.animator->GetFloat(AnimHashes::NormalLocomotionSpeedMultiplier), 1.2f / 4);

    // The hero at his side: he breaks off his walk for the fight, at the fighters' pace.
    ASSERT_TRUE(world.RunUntil([&] { return body.IsInAutoMove(); }, 3s));
    PlayerComponent::instance->GetTransform().SetPosition(bandit.Position() + bandit.Right() * 1.5f);
    ASSERT_TRUE(world.RunUntil([&] { return enemy.IsAwareOfAnEnemy(); }, 1s));
    EXPECT_NE(body.navMeshAgent->speed, 1.2f);
    ASSERT_TRUE(world.RunUntil([&] { return enemy.IsOnFlank(); }, 3s));

    // Once he has given the hero up, he sets out again for the nearest point.
    PlayerComponent::instance->GetTransform().SetPosition({0, 0, -15});
    world.RunFor(1.5s);
    enemy.ClearPlayerAwareness();  // as the search does in the end
    world.RunFrames(1);
    ASSERT_TRUE(world.RunUntil([&] { return body.IsInAutoMove(); }, 2s));
    EXPECT_FLOAT_EQ(body.navMeshAgent->speed, 1.2f);
    const auto nearestTo = [&](Vec3 at) {
        return std::ranges::min_element(points, {}, [&](Vec3 point) { return Distance(point, at); }) - points;
    };
    const Vec3 from = bandit.Position();
    ASSERT_TRUE(world.RunUntil([&] { return !body.IsInAutoMove(); }, 15s));
    const auto reached = nearestTo(bandit.Position());
    EXPECT_LT(Distance(bandit.Position(), points[reached]), 0.3f);
    // Standing at a point already, he goes on to the one after.
    if (SqrDistance(from, points[nearestTo(from)]) >= PatrolRoute::SQR_DISTANCE_TO_BE_AT_POINT) {
        EXPECT_EQ(reached, nearestTo(from));
    } else {
        EXPECT_EQ(std::abs(reached - nearestTo(from)), 1);
    }
}

}  // namespace
