/*
 * Checks path finding on baked ground: how an agent walks, waits, jumps links and is moved by
 * hand, what the queries answer, and what is baked at all. Most tests put a set of objects on the
 * common FIELD through Load, steer the object called Walker and run the world until a condition
 * holds. COURSE offers a house, a ramp and a gap with a link; DOORS offers a wall with two
 * openings. The baking tests load scenes of their own and only ask queries.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_features.h"
#include "support/world_test.h"

namespace {

// The top of the ground is at y = 0. Only the layer Ground is walkable, so objects without it,
// such as the house and the walls, stand in the way without their tops becoming ground.
constexpr std::string_view FIELD = R"(
    <Object name="Ground" layer="Ground">
      <NavSurface walkableLayers="Ground"/><BoxCollider size="40 1 40" center="0 -0.5 0"/>
    </Object>)";

/// A house in the way, a ramp up to a terrace at height 2, and a gap from there to a tower.
constexpr std::string_view COURSE = R"(
    <Object name="House" position="0 2 -10"><BoxCollider size="6 4 4"/></Object>
    <Object name="Ramp" layer="Ground" position="0 1 -1" rotation="-18.435 0 0">
      <BoxCollider size="3 0.2 6.325" center="0 -0.1 0"/>
    </Object>
    <Object name="Terrace" layer="Ground" position="0 1 4"><BoxCollider size="6 2 4"/></Object>
    <Object name="Tower" layer="Ground" position="0 1.5 13"><BoxCollider size="6 3 6"/></Object>
    <Object name="Link">
      <NavLink start="./Start" end="./End"/>
      <Object name="Start" position="0 2 5"/><Object name="End" position="0 3 13"/>
    </Object>
    <Object name="Walker" template="characters/figure_hero" position="0 0 -16"><NavAgent/></Object>)";

/// A wall across the field at z = 0, with a near door at x = 0 and a far one at x = 12.
constexpr std::string_view DOORS = R"(
    <Object name="Wall" position="-11 1 0"><BoxCollider size="18 2 1"/></Object>
    <Object name="Wall" position="6 1 0"><BoxCollider size="8 2 1"/></Object>
    <Object name="Wall" position="17 1 0"><BoxCollider size="6 2 1"/></Object>
    <Object name="NearDoor" position="0 1 0">
      <NavObstacle size="4 2 0.1" enabled="false"/><NavArea area="Barrier" size="4 2 1"/>
    </Object>
    <Object name="FarDoor" position="12 1 0"><NavObstacle size="4 2 0.1" enabled="false"/></Object>
    <Object name="Walker" position="0 0 -8"><NavAgent/></Object>)";

class NavigationTest : public WorldTest {
protected:
    // The objects must include a Walker with a NavAgent. Another load replaces the scene, so the
    // reference has to be taken anew from each call.
    NavAgent& Load(std::string_view objects) {
        world.LoadObjects(fmt::format("{}{}", FIELD, objects));
        return ComponentAt<NavAgent>("Walker");
    }
    static Vec3 Position() { return ObjectAt("Walker").GetTransform().Position(); }
    // An area's index is its bit in the mask: index 3 gives 1 << 3 = 8, and all bits but that one
    // stay set. An unknown area name makes value() throw.
    static AreaMask AllBut(std::string_view area) { return ~(1 << Navigation::FindArea(area).value()); }

    /// Walks until it is past the wall, and tells where it went through.
    float DoorTaken() {
        // The wall runs along z = 0, so x at the first moment beyond it tells the opening: near 0
        // for the near door, near 12 for the far one.
        EXPECT_TRUE(world.RunUntil([] { return Position().z > 0; }));
        return Position().x;
    }
};

TEST_F(NavigationTest, WalksRoundAnObstacleUpARampAndOverALink) {
    NavAgent& agent = Load(COURSE);
    const Vec3 goal{1, 3, 14.5f};
    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_FALSE(agent.IsPathPartial());
    // The straight way in z is 14.5 + 16 = 30.5; going round the house and climbing account for
    // the rest.
    EXPECT_NEAR(agent.RemainingDistance(), 33.5f, 1.5f);

    // The condition also holds the checks that must be true all along the way, so they are made
    // each time RunUntil asks.
    ASSERT_TRUE(world.RunUntil([&] {
        const Vec3 at = Position();
        // The house covers x from -3 to 3 and z from -12 to -8. The extra 0.2 makes the agent keep
        // a distance from its walls.
        EXPECT_FALSE(std::abs(at.x) < 3.2f && std::abs(at.z + 10) < 2.2f) << "in the house";
        // The ramp climbs 1 in 3 from z = -4 to the terrace at height 2: at z = -1 that gives (-1
        // + 4) / 3 = 1. Up to z = -3 a height of exactly 0 is accepted as well, because the mesh
        // need not bend right at the foot of the ramp.
        EXPECT_NEAR(at.y, at.z < -3 && at.y == 0 ? 0 : Clamp((at.z + 4) / 3, 0, 2), 0.01f) << "at z " << at.z;
        EXPECT_LE(Length(agent.Velocity()), agent.speed + 1e-3f);
        return agent.IsOnLink();
    }));
    const LinkCrossing crossing = agent.CurrentLink().value();
    EXPECT_EQ(crossing.link, &ComponentAt<NavLink>("Link"));
    EXPECT_TRUE(IsNear(crossing.start, {0, 2, 5}));
    EXPECT_TRUE(IsNear(crossing.end, {0, 3, 13}));

    // The game carries it across, undisturbed.
    ObjectAt("Walker").GetTransform().SetPosition({0, 4, 9});
    // The walker hangs in the air over the gap. While it is on a link, the agent may neither pull
    // it back to the mesh nor walk on.
    world.RunFor(0.5s);
    EXPECT_TRUE(IsNear(Position(), {0, 4, 9}));
    EXPECT_TRUE(IsNear(agent.SteeringTarget(), crossing.end));
    // The agent keeps waiting on the link until it is told that the crossing is over; only then
    // does it go on to the goal.
    agent.CompleteLink();
    ASSERT_TRUE(world.RunUntil([&] { return !agent.HasPath(); }, 2s));
    EXPECT_TRUE(IsNear(Position(), goal, 0.02f));
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_EQ(agent.Velocity(), Vec3{});

    // Going back enters the same link from its other side, so start and end swap places.
    agent.SetDestination({0, 0, -16});
    ASSERT_TRUE(world.RunUntil([&] { return agent.IsOnLink(); }));
    EXPECT_TRUE(IsNear(agent.CurrentLink()->end, crossing.start));
}

TEST_F(NavigationTest, QueriesKnowTheGroundTheAreasAndTheLinks) {
    // Must come before Load, while there is no surface at all; not even a reach of 100 finds
    // anything then.
    EXPECT_FALSE(Navigation::Sample({}, 100)) << "no surface";
    Load(COURSE);
    EXPECT_TRUE(IsNear(Navigation::Sample({0, 1.2f, -1}, 1).value(), {0, 1, -1}, 0.1f));
    // The second argument is how far the answer may lie from the point: ground 1.9 below is within
    // 2, and 2.1 below is not.
    EXPECT_TRUE(IsNear(Navigation::Sample({9, 1.9f, 9}, 2).value(), {9, 0, 9}));
    EXPECT_FALSE(Navigation::Sample({9, 2.1f, 9}, 2));
    // The house reaches 2 from its centre in z and the mesh keeps off its walls, so the nearest
    // ground is just out of reach.
    EXPECT_FALSE(Navigation::Sample({0, 0, -10}, 2)) << "inside the house";
    EXPECT_FALSE(Navigation::Sample({0, 4, -10}, 2)) << "on its roof";

    // A ray gives the place where it is stopped, and nothing if the way is free. The house begins
    // at z = -12 and the mesh ends about 0.6 before it.
    EXPECT_TRUE(IsNear(Navigation::Raycast({0, 0, -16}, {0, 0, 0}).value(), {0, 0, -12.6f}, 0.3f));
    EXPECT_FALSE(Navigation::Raycast({9, 0, -16}, {9, 0, 16}));

    const Vec3 low{0, 0, -16}, high{0, 3, 14};
    EXPECT_TRUE(Navigation::FindPath(low, high).value().isComplete);
    EXPECT_TRUE(IsNear(Navigation::FindPath(low, high).value().corners.back(), high));
    // The link is the only way up to the tower. With its area masked out there is still a path,
    // but one that ends short of the goal.
    EXPECT_FALSE(Navigation::FindPath(low, high, AllBut("Jump")).value().isComplete);
    auto& link = ComponentAt<NavLink>("Link");
    link.SetEnabled(false);
    EXPECT_FALSE(Navigation::FindPath(low, high).value().isComplete);
    // Changed while the link is off, so that switching it on brings in the new setting.
    link.twoWay = false;
    link.SetEnabled(true);
    EXPECT_TRUE(Navigation::FindPath(low, high).value().isComplete);
    EXPECT_FALSE(Navigation::FindPath(high, low).value().isComplete);
}

TEST_F(NavigationTest, AnObstacleOrAChangedMaskReroutesMidPath) {
    enum class Change { None, Obstacle, Mask };
    for (Change change : {Change::None, Change::Obstacle, Change::Mask}) {
        NavAgent& agent = Load(DOORS);
        agent.SetDestination({0, 0, 8});
        // A second of walking puts the change in the middle of a path that already leads through
        // the near door.
        world.RunFor(1s);
        if (change == Change::Obstacle) ComponentAt<NavObstacle>("NearDoor").SetEnabled(true);
        // The mask shuts the near door only, as the Barrier area lies across that opening and not
        // the far one.
        if (change == Change::Mask) agent.areaMask = AllBut("Barrier");
        // The openings are 4 wide, so a tolerance of 2 covers one of them from edge to edge and
        // keeps well away from the other.
        EXPECT_NEAR(DoorTaken(), change == Change::None ? 0 : 12, 2);
        ASSERT_TRUE(world.RunUntil([&] { return !agent.HasPath(); }));
        EXPECT_TRUE(IsNear(Position(), {0, 0, 8}, 0.02f));
    }
}

TEST_F(NavigationTest, WaitsAtAShutGateUntilItOpens) {
    NavAgent& agent = Load(DOORS);
    ComponentAt<NavObstacle>("NearDoor").SetEnabled(true);
    ComponentAt<NavObstacle>("FarDoor").SetEnabled(true);
    agent.SetDestination({0, 0, 8});
    world.RunFor(5s);
    // With both doors shut there is no whole path, so the agent goes as near as it can get and
    // stands there with its goal kept.
    EXPECT_TRUE(agent.IsPathPartial());
    EXPECT_TRUE(IsNear(Position(), agent.PathEnd(), 0.02f));
    // The wall's face is at z = -0.5, and the agent's own radius keeps it a little further back.
    EXPECT_NEAR(Position().z, -1, 0.6f);

    // No new destination is set: the opened door alone must send the waiting agent on its way.
    ComponentAt<NavObstacle>("NearDoor").SetEnabled(false);
    EXPECT_NEAR(DoorTaken(), 0, 2);
    // Neither an area that it may no longer enter nor a gate that shuts on it traps it.
    agent.areaMask = AllBut("Barrier");
    // The walker has only just passed z = 0, so it is still within the Barrier area, which reaches
    // to z = 0.5, and beside the shutting door.
    ComponentAt<NavObstacle>("NearDoor").SetEnabled(true);
    EXPECT_TRUE(world.RunUntil([&] { return IsNear(Position(), {0, 0, 8}, 0.02f); }));
}

TEST_F(NavigationTest, MoveNeitherLeavesTheMeshNorPassesThroughAnother) {
    NavAgent& agent = Load(R"(
        <Object name="Walker"><NavAgent/></Object>
        <Object name="Other" position="0 0 2"><NavAgent/></Object>)");
    world.RunFrames();
    // One long move is stopped by the other agent instead of jumping over it: 2 - 1.2 leaves 0.8,
    // two radii of 0.4.
    agent.Move({0, 0, 5});
    EXPECT_TRUE(IsNear(Position(), {0, 0, 1.2f}, 0.01f));
    for (int frame = 0; frame < 60; ++frame) {
        // The slight push sideways gives it a side on which to slip past. Sixty frames of 0.08 are
        // 4.8 in all, enough to end beyond the other in spite of the detour.
        agent.Move({0.01f, 0, 0.08f});
        world.RunFrames();
        EXPECT_GT(Distance(Position(), {0, 0, 2}), 0.78f);
    }
    EXPECT_GT(Position().z, 3) << "it slides past";
    EXPECT_TRUE(IsNear(ObjectAt("Other").GetTransform().Position(), {0, 0, 2}));

    // The field ends at x = 20 and the mesh a little before that, so the move stops there; its
    // upward part is dropped, since the agent stays on the ground.
    agent.Move({50, 7, 0});
    EXPECT_NEAR(Position().x, 19.4f, 0.3f);
    EXPECT_NEAR(Position().y, 0, 1e-4f);
}

TEST_F(NavigationTest, ObeysItsTransformWarpsAndSwitches) {
    NavAgent& agent = Load(DOORS);
    agent.stoppingDistance = 2;
    agent.SetDestination({10, 0, 8});
    // Moving the object by its transform after setting a goal takes the agent along: with no frame
    // run, the distance is already counted from the new place, from x = 0 to 10.
    ObjectAt("Walker").GetTransform().SetPosition({0, 0.5f, 8});
    EXPECT_NEAR(agent.RemainingDistance(), 10, 0.01f);
    // Stopping keeps the goal and only halts the walk. The agent still settles onto the ground,
    // from y = 0.5 to 0.
    agent.isStopped = true;
    world.RunFor(1s);
    EXPECT_TRUE(IsNear(Position(), {0, 0, 8}));
    agent.isStopped = false;
    world.RunFor(3s);
    // With a stopping distance of 2 it ends at 10 - 2 = 8.
    EXPECT_TRUE(IsNear(Position(), {8, 0, 8}, 0.02f));
    EXPECT_TRUE(IsNear(ObjectAt("Walker").GetTransform().Forward(), WORLD_RIGHT, 0.01f));

    // A warp lands on the nearest mesh, here 1 below the point, and drops the path it had.
    EXPECT_TRUE(agent.Warp({5, 1, -5}));
    EXPECT_TRUE(IsNear(Position(), {5, 0, -5}));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.Warp({0, 30, 0}));
    // After the failed warp a destination is refused too. Switching the agent off and on below
    // puts it on the mesh again, from where its object stands.
    EXPECT_FALSE(agent.SetDestination({}));

    agent.SetEnabled(false);
    ObjectAt("Walker").GetTransform().SetPosition({3, 0, 3});
    EXPECT_FALSE(agent.IsOnMesh());
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.IsOnMesh());
}

TEST_F(NavigationTest, BakesModelsAndLeavesOutWhatMoves) {
    world.LoadObjects(R"(
        <Object name="Land"><NavSurface/><MeshCollider/>
          <Model><Ground size="30 30" bumps="0"><Patch at="0 0" size="10" rise="1.5"/></Ground></Model>
        </Object>
        <Object name="Crate" position="10 0 10"><RigidBody isKinematic="true"/><BoxCollider size="3 9 3"/></Object>
        <Object name="Bridge" position="18 -0.5 0">
          <RigidBody isKinematic="true"/><NavScenery/><BoxCollider size="8 1 4"/>
        </Object>)");
    // The patch rises 1.5 in the middle of the land, which shows that the baking follows the shape
    // of the model.
    EXPECT_NEAR(Navigation::Sample({0, 1.5f, 0}, 1).value().y, 1.5f, 0.2f);
    // The crate has a rigid body and is left out, so there is ground right where it stands, within
    // a reach of only 0.1.
    EXPECT_TRUE(Navigation::Sample({10, 0, 10}, 0.1f));
    // The land ends at x = 15 and the bridge goes from 14 to 22 with its top at 0. It has a rigid
    // body as well, but NavScenery brings it into the mesh, and without it x = 20 could not be
    // reached.
    EXPECT_TRUE(Navigation::FindPath({-10, 0, 0}, {20, 0, 0}).value().isComplete);
}

TEST_F(NavigationTest, PropsAreInTheWayAndWhatOnlyDecoratesTheLandIsNot) {
    world.LoadObjects(R"(
        <Object layer="Ground"><NavSurface walkableLayers="Ground"/><MeshCollider/>
          <Model><Ground size="40 40" border="100"><Box size="3" at="10 0 -10"/></Ground></Model>
        </Object>
        <Object template="props/bridge"/>
        <Object template="props/gate" position="0 0 10"/>
        <Object template="props/wall" position="6 0 10"/>
        <Object template="props/house" position="-12 0 -10"/>)");
    EXPECT_NEAR(Navigation::Sample({0, 1.2f, 0}, 0.5f).value().y, 1.05f, 0.01f) << "the bridge";
    EXPECT_TRUE(Navigation::FindPath({10, 0, 0}, {0, 1, 0}).value().isComplete);
    // No hit means a free way, so an agent can pass through the gate, while the same ray 6 further
    // along is stopped by the wall.
    EXPECT_FALSE(Navigation::Raycast({0, 0, 6}, {0, 0, 14})) << "the gate";
    EXPECT_TRUE(Navigation::Raycast({6, 0, 6}, {6, 0, 14})) << "the wall";
    EXPECT_FALSE(Navigation::Sample({-12, 0, -10}, 2)) << "the house";
    // The ray runs straight through the box at (10, 0, -10), which is part of the land's own model
    // and must not block.
    EXPECT_FALSE(Navigation::Raycast({10, 0, -15}, {10, 0, -5})) << "the decoration";
    // The land proper ends at z = -20, 10 away from this point and beyond the reach of 9, so
    // ground found here could only come from the border.
    EXPECT_FALSE(Navigation::Sample({0, 0, -30}, 9)) << "the border";
}

}  // namespace
