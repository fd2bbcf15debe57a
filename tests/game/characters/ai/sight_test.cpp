#include "engine/behaviour/behaviour_tree.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/input_camera/hero_field.h"
#include "support/world_test.h"

namespace {

/// A sentry whose tree only writes down whether it perceives the hero, who stands at the centre of the field.
class EnemySightTest : public WorldTest {
protected:
    void Load(std::string_view extra = {}) {
        world.AddFile("trees/sight_probe.xml", R"(
            <Tree>
              <Variables><Bool name="seen"/></Variables>
              <Priority>
                <When><IsTargetBeingSeen/><SetBool variable="$seen" value="true"/></When>
                <SetBool variable="$seen" value="false"/>
              </Priority>
            </Tree>)");
        world.LoadObjects(fmt::format(R"({}{}
            <Object name="Sentry" tag="Enemy" layer="Character" position="0 0 40">
              <CapsuleCollider radius="0.35" height="1.8" center="0 0.9 0"/>
              <EnemyComponent totalHealth="100" health="100" addPlayerAsHostile="true"/>
              <BehaviourTree tree="sight_probe"/>
            </Object>{})",
                                      HERO_FIELD, HERO, extra));
        world.RunFrames(2);
        hero = &ComponentAt<PlayerComponent>("Hero");
        sentry = &ObjectAt("Sentry");
        Forget();
    }

    /// Where the sentry stands and which way it looks, in degrees about the vertical.
    bool SeesFrom(Vec3 position, float heading) {
        sentry->GetTransform().SetPosition(position);
        sentry->GetTransform().SetRotation(
            LookRotation(Vec3(std::sin(heading * PI / 180), 0, std::cos(heading * PI / 180))));
        world.RunFrames(1);
        return std::get<bool>(*sentry->GetComponent<BehaviourTree>()->FindVariable("seen"));
    }

    /// Out of sight and of memory.
    void Forget() {
        SeesFrom({0, 0, 40}, 0);
        world.RunFor(1.1s);
    }

    PlayerComponent* hero = nullptr;
    SceneObject* sentry = nullptr;
};

TEST_F(EnemySightTest, TheFarConeIsHalvedAgainstTheOffAxisAngleAndNarrowedByStealth) {
    Load();
    struct Case {
        Vec3 at;
        float heading;
        int stealthAngle;
        float stealthRange;
        bool seen;
    };
    // The sentry looks towards +z: the hero at the origin lies ahead of it when it stands at -z.
    const Case cases[] = {
        {{0, 0, -10}, 0, 0, 1, true},      // ahead, within 15
        {{0, 0, -16}, 0, 0, 1, false},     // beyond 15
        {{0, 0, -10}, 0, 0, 0.5f, false},  // beyond 15 x 0.5
        {{0, 0, -10}, 90, 0, 1, false},    // at exactly 90 degrees: 2 x 90 is not below 180
        {{0, 0, -10}, 80, 0, 1, true},
        {{0, 0, -10}, 80, 30, 1, false},  // below 75 only
        {{0, 0, -10}, 70, 30, 1, true},
        {{0, 0, 1}, 0, 0, 1, false},  // right behind, standing: neither seen nor heard
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.at.z << " heading " << each.heading);
        hero->stealthCloseDetectAngleSubtract = each.stealthAngle;
        hero->stealthFarRangeModifier = each.stealthRange;
        Forget();
        EXPECT_EQ(SeesFrom(each.at, each.heading), each.seen);
    }
    EXPECT_TRUE(hero->alreadySeenByEnemy);
}

TEST_F(EnemySightTest, AWallHidesTheHeroAndTheMemoryLastsASecond) {
    Load(R"(<Object name="Wall" layer="NonClickable" position="0 1 -5"><BoxCollider size="4 4 0.5"/></Object>)");
    EXPECT_FALSE(SeesFrom({0, 0, -10}, 0));
    EXPECT_TRUE(SeesFrom({6, 0, -10}, 0));
    EXPECT_TRUE(SeesFrom({0, 0, -10}, 0));  // hidden again, but just seen
    world.RunFor(0.9s);
    EXPECT_TRUE(SeesFrom({0, 0, -10}, 0));
    world.RunFor(0.2s);
    EXPECT_FALSE(SeesFrom({0, 0, -10}, 0));
}

TEST_F(EnemySightTest, AnAwareAllyNearByAlertsOnlyAHostileSentry) {
    Load(R"(<Object name="Ally" tag="Enemy" layer="Character" position="0 0 -20">
              <CapsuleCollider radius="0.35" height="1.8" center="0 0.9 0"/>
              <EnemyComponent totalHealth="100" health="100"/>
            </Object>)");
    auto& ally = ComponentAt<EnemyComponent>("Ally");
    EXPECT_FALSE(SeesFrom({0, 0, -25}, 180));  // looking away
    ally.isAlwaysAwareOfPlayer = true;
    EXPECT_TRUE(SeesFrom({0, 0, -25}, 180));
    SeesFrom({0, 0, -29}, 180);
    world.RunFor(1.1s);
    EXPECT_FALSE(SeesFrom({0, 0, -29}, 180));  // 9 from the ally
    EXPECT_TRUE(SeesFrom({0, 0, -27}, 180));
    ComponentAt<EnemyComponent>("Sentry").SetHostile(hero, false);
    world.RunFor(1.1s);
    EXPECT_FALSE(SeesFrom({0, 0, -25}, 180));
}

}  // namespace
