#include "engine/behaviour/behaviour_tree.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/controllers/player_detection_component.h"
#include "game/characters/enemy_component.h"
#include "game/input_camera/hero_field.h"
#include "support/world_test.h"

namespace {

/// The hero at the centre and a bandit with his body, who runs a tree of the test's own.
class MovementActionsTest : public WorldTest {
protected:
    /// `values` are the bandit's own values of the tree's variables; `children` his further parts.
    void Load(std::string_view definition, std::string_view values = {}, std::string_view children = {},
              std::string_view scenery = {}) {
        world.AddFile("trees/movement_probe.xml", std::string(definition));
        const std::string parts =
            fmt::format(R"(<BehaviourTree tree="movement_probe">{}</BehaviourTree>{})", values, children);
        world.LoadObjects(fmt::format("{}{}{}{}", HERO_FIELD, HERO,
                                      BanditFigure({.position = "-6 0 1", .children = parts}), scenery));
        bandit = ComponentAt<EnemyComponent>("Bandit");
        body = bandit->characterController;
        tree = ComponentAt<BehaviourTree>("Bandit");
    }

    Vec3 Position() const { return body->GetTransform().Position(); }
    bool Flag(std::string_view name) { return std::get<bool>(*tree->FindVariable(name)); }

    Ref<EnemyComponent> bandit;
    Ref<AbstractCharacterController> body;
    Ref<BehaviourTree> tree;
};

/// The stops halt a walk that something else began, and succeed; until the tree asks, he walks on.
class StopsTest : public MovementActionsTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(StopsTest, ItHaltsAWalkAndSucceeds) {
    Load(fmt::format(R"(
        <Tree>
          <Variables><Bool name="halt"/><Bool name="done"/></Variables>
          <Sequence><IsTrue variable="$halt"/><{}/><SetBool variable="$done" value="true"/></Sequence>
        </Tree>)",
                     GetParam()));
    world.RunFrames(2);
    body->AutoMove(Vec3{-6, 0, 10});
    world.RunFor(0.5s);
    ASSERT_TRUE(body->IsInAutoMove());
    tree->SetVariable("halt", true);
    world.RunFrames(2);
    EXPECT_TRUE(Flag("done"));
    EXPECT_FALSE(body->IsInAutoMove());
    const Vec3 halted = Position();
    world.RunFor(0.5s);
    EXPECT_LT(Distance(Position(), halted), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Both, StopsTest, testing::Values("StopMove", "StopAI"));

// The step goes by the controller's intended direction, which is the walk's own (strafe, forward) and comes to
// nothing at rest: standing, the step keeps him where he is.
TEST_F(MovementActionsTest, MoveStepsByTheIntendedDirectionAndFailsWithoutABody) {
    Load(R"(
        <Tree>
          <Variables><Bool name="moved"/></Variables>
          <Selector>
            <Sequence><Move/><SetBool variable="$moved" value="true"/></Sequence>
            <SetBool variable="$moved" value="false"/>
          </Selector>
        </Tree>)",
         {}, {}, R"(<Object name="Post" position="5 0 5"><BehaviourTree tree="movement_probe"/></Object>)");
    world.RunFrames(2);
    EXPECT_TRUE(Flag("moved"));
    EXPECT_TRUE(body->IsInAutoMove());
    const Vec3 from = Position();
    world.RunFor(1s);
    EXPECT_TRUE(IsNear(body->GetCurrentIntendedMoveDirection(), {}, 0.01f));
    EXPECT_LT(Distance(Position(), from), 0.1f);
    EXPECT_FALSE(std::get<bool>(*ComponentAt<BehaviourTree>("Post").FindVariable("moved")));
}

constexpr std::string_view TO_THE_SPOT = R"(
    <Tree>
      <Variables><Reference name="location"/><Bool name="arrived"/></Variables>
      <Sequence><GoToLocation location="$location"/><SetBool variable="$arrived" value="true"/></Sequence>
    </Tree>)";

TEST_F(MovementActionsTest, GoingToALocationEndsWithinAMetreOfIt) {
    Load(TO_THE_SPOT, R"(<Reference name="location" value="/Spot"/>)", {},
         R"(<Object name="Spot" position="-6 0 9"/>)");
    ASSERT_TRUE(world.RunUntil([&] { return Flag("arrived"); }, 10s));
    EXPECT_LT(Distance(Position(), {-6, 0, 9}), 1);
    EXPECT_FALSE(body->IsInAutoMove());
}

// A scripted pause halts him and his tree; resumed, the tree takes him on to where he was going.
TEST_F(MovementActionsTest, APausedBanditStandsUntilResumed) {
    Load(TO_THE_SPOT, R"(<Reference name="location" value="/Spot"/>)", {},
         R"(<Object name="Spot" position="-6 0 9"/>)");
    world.RunFor(1s);
    ASSERT_TRUE(body->IsInAutoMove());
    bandit->pause();
    EXPECT_FALSE(body->IsInAutoMove());
    EXPECT_FALSE(tree->IsEnabled());
    const Vec3 paused = Position();
    EXPECT_GT(Distance(paused, {-6, 0, 1}), 0.5f);
    world.RunFor(1s);
    EXPECT_LT(Distance(Position(), paused), 0.05f);
    EXPECT_FALSE(Flag("arrived"));

    bandit->resume();
    EXPECT_TRUE(world.RunUntil([&] { return Flag("arrived"); }, 10s));
}

// The bandit's way to the spot passes the hero: he waits while the hero is within his sight, and goes on once he
// has left it. The task takes over the sight's events from whoever listened before.
TEST_F(MovementActionsTest, GoingToALocationWaitsWhileTheHeroIsInSight) {
    Load(TO_THE_SPOT, R"(<Reference name="location" value="/Spot"/>)", R"(
        <Object name="Sight"><SphereCollider radius="2" isTrigger="true"/><PlayerDetectionComponent/></Object>)",
         R"(<Object name="Spot" position="6 0 1"/>)");
    int earlierExits = 0;
    ComponentAt<PlayerDetectionComponent>("Bandit/Sight").onPlayerExit.Add([&] { ++earlierExits; });

    ASSERT_TRUE(world.RunUntil([&] { return !body->IsInAutoMove() && Position().x > -5; }, 10s));
    const Vec3 waiting = Position();
    EXPECT_LT(Position().x, 0);
    world.RunFor(1s);
    EXPECT_LT(Distance(Position(), waiting), 0.05f);
    EXPECT_FALSE(Flag("arrived"));

    ComponentAt<PlayerController>("Hero").navMeshAgent->Warp({0, 0, -12});
    EXPECT_TRUE(world.RunUntil([&] { return Flag("arrived"); }, 10s));
    EXPECT_LT(Distance(Position(), {6, 0, 1}), 1);
    EXPECT_EQ(earlierExits, 0);
}

}  // namespace
