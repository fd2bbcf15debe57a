/*
 * Checks the road of Level_A_Intro by sending a walker along it before and after its gate opens,
 * then measures what a fight costs to draw from stands along the same road. Both tests open the
 * gate through the events manager, and both need it open before they ask for the whole way.
 */
#include <gmock/gmock.h>

#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "game/scripting/events/events_manager.h"
#include "support/view_budget.h"
#include "support/world_test.h"

namespace {

/// The Bamboo Road as it is laid out: its way, its gate and what it draws.
class LevelAIntroTest : public WorldTest {
protected:
    void SetUp() override {
        world.LoadScene("Level_A_Intro");
        world.RunFrames(2);
    }

    static Vec3 At(std::string_view path) { return ObjectAt(path).GetTransform().Position(); }
    static void OpenTheGate() {
        // The event is activated first and triggered second, and the gate is expected open two
        // frames later.
        EventsSystem::EventsManager::instance->ActivateEvent(EventsSystem::EventIdEnum::Event_03);
        EventsSystem::EventsManager::instance->TriggerEvent(EventsSystem::EventIdEnum::Event_03);
    }
};

TEST_F(LevelAIntroTest, TheGateClosesTheWayUntilItsEventOpensItAndTheNamedPlacesStandOnTheMesh) {
    NavAgent& walker = *Make<NavAgent>("Walker");
    // At 12 m/s even the longest way allowed below, 150 m, takes about 12.5 s, well inside the 30
    // s given to arrive.
    walker.speed = 12;
    ASSERT_TRUE(walker.Warp(At("Spawn0")));
    ASSERT_TRUE(walker.SetDestination(At("RoadsEnd/Beyond")));
    EXPECT_TRUE(walker.IsPathPartial());
    EXPECT_LT(walker.PathEnd().z, 12);

    OpenTheGate();
    world.RunFrames(2);
    ASSERT_TRUE(walker.SetDestination(At("RoadsEnd/Beyond")));
    EXPECT_FALSE(walker.IsPathPartial());
    // Two minutes at a walk, and the walker gets there.
    EXPECT_THAT(walker.RemainingDistance(), testing::AllOf(testing::Gt(110), testing::Lt(150)));
    EXPECT_TRUE(world.RunUntil([&] { return !walker.HasPath(); }, 30s));
    // Having no path left does not prove arrival, so the place where the walker stands is checked
    // as well.
    EXPECT_TRUE(IsNear(walker.GetTransform().Position(), At("RoadsEnd/Beyond"), 0.5f));

    for (const std::string_view place : {"Spawn1", "GuidePost", "GuideRoute/Point0", "GuideRoute/Point1",
                                         "GuideRoute/Point2", "StragglerA", "StragglerB", "LastStragglers"}) {
        SCOPED_TRACE(place);
        EXPECT_TRUE(walker.Warp(At(place)));
        EXPECT_TRUE(IsNear(walker.GetTransform().Position(), At(place), 0.3f));
    }

    // Off the way the thicket stops him, and behind the entry.
    walker.Warp(At("Spawn0"));
    for (const Vec3 beyond : {Vec3{-16, 0, -40}, Vec3{18, 0, -20}, Vec3{0, 0, -75}}) {
        SCOPED_TRACE(fmt::format("towards {} {}", beyond.x, beyond.z));
        ASSERT_TRUE(walker.SetDestination(beyond));
        EXPECT_TRUE(walker.IsPathPartial());
        EXPECT_GT(Distance(walker.PathEnd(), beyond), 5);
    }
}

TEST_F(LevelAIntroTest, AFightSeenFromBehindTheHeroKeepsToTheBudgetAllAlongTheRoad) {
    OpenTheGate();
    world.RunFrames(2);
    // The way, a stand every 6 m, and the clearings' middles.
    std::vector<Vec3> stands = PointsAlongTheWay(At("Spawn0"), At("RoadsEnd/Beyond"), 6);
    for (const char* place : {"StragglerA", "StragglerB", "LastStragglers"}) stands.push_back(At(place));
    // Counts the three clearings too, so at least 18 stands must come from the way. At one every 6
    // m, 110 m to 150 m of road gives roughly 18 to 25.
    ASSERT_GT(stands.size(), 20u);

    std::vector<Ref<SceneObject>> fighters;
    for (const char* look : {"hero", "swordsman", "swordsman", "guide", "swordsman", "swordsman"}) {
        fighters.push_back(Instantiate(LoadTemplate(fmt::format("characters/figure_{}", look))));
    }
    SweepViews(world, stands, fighters).Report("bamboo road");
}

}  // namespace
