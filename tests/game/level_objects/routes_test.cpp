/*
 * Checks how a patrol route picks its next point, how a koi swims along one, and how a displacer
 * carries objects to their targets. Most route tests ask FindNextPoint directly through Next,
 * which turns points into indices. The koi and the displacers run on the test world's clock, so
 * their expected places follow from speed and time. The displacer tests share two movements of
 * unequal length and a counter of completion events.
 */
#include "engine/physics/colliders.h"
#include "game/level_objects/routes/object_displacer.h"
#include "game/level_objects/routes/patrol_route.h"
#include "support/world_test.h"

namespace {

using Iteration = PatrolRoute::IterationTypeEnum;
using Order = PatrolRoute::OrderEnum;

/// A route of points 10 units apart along x.
class PatrolRouteTest : public WorldTest {
protected:
    // Point i stands at x = 10 * i, so a test puts a walker on point 3 by passing x = 30.
    Ref<PatrolRoute> AddRoute(int count, Iteration iteration, Order order = Order::Increasing) {
        const Ref<PatrolRoute> route = Make<PatrolRoute>("Route");
        route->iterationType = iteration;
        route->defaultOrder = order;
        for (int index = 0; index < count; ++index) {
            const Ref<PatrolPoint> point = Make<PatrolPoint>(fmt::format("P{}", index));
            point->GetTransform().SetPosition({10.0f * static_cast<float>(index), 0, 0});
            route->patrolPoints.push_back(point);
        }
        return route;
    }

    /// The index of the next point (-1 for none) from point `at`, having come from `from` (-1 for none).
    static int Next(const PatrolRoute& route, float x, int from, int* arrivedAt = nullptr) {
        Ref<PatrolPoint> newPrevious;
        const Ref<PatrolPoint> previous = from < 0 ? Ref<PatrolPoint>() : route.patrolPoints[from];
        const Ref<PatrolPoint> next = route.FindNextPoint({x, 0, 0}, previous, newPrevious);
        if (arrivedAt) {
            // A null newPrevious, for a walker who has reached no point, would send this search to
            // the end of the list, so null is tested before the result is used.
            const auto found = std::ranges::find(route.patrolPoints, newPrevious);
            *arrivedAt = newPrevious ? static_cast<int>(found - route.patrolPoints.begin()) : -1;
        }
        if (!next) return -1;
        return static_cast<int>(std::ranges::find(route.patrolPoints, next) - route.patrolPoints.begin());
    }
};

TEST_F(PatrolRouteTest, TheNextPointFollowsTheKindOfRoute) {
    struct Case {
        int count;
        Iteration iteration;
        Order order;
        int at;
        int from;
        int next;
    };
    // Each row reads count, kind, order, at, from, next. In the first, a walker on the last point,
    // 3, who came from 2 turns back to 2; in the second, one who came down from 3 to 2 keeps his
    // direction and gets 1. With a single point, ping-pong and loop give it again, while a
    // one-shot is over.
    for (const Case& c : std::vector<Case>{
             {4, Iteration::Ping_Pong, Order::Increasing, 3, 2, 2},
             {4, Iteration::Ping_Pong, Order::Increasing, 2, 3, 1},
             {4, Iteration::Ping_Pong, Order::Increasing, 0, 1, 1},
             {4, Iteration::Ping_Pong, Order::Decreasing, 1, -1, 0},
             {4, Iteration::Ping_Pong, Order::Increasing, 1, 1, 2},  // coming from where it is: the default order
             {4, Iteration::Loop, Order::Increasing, 3, 2, 0},
             {4, Iteration::Loop, Order::Decreasing, 0, 1, 3},
             {4, Iteration::Loop, Order::Increasing, 1, 2, 2},  // a loop ignores where it came from
             {4, Iteration::One_Shot, Order::Increasing, 3, 2, -1},
             {4, Iteration::One_Shot, Order::Decreasing, 0, 1, -1},
             {4, Iteration::One_Shot, Order::Increasing, 1, -1, 2},
             {1, Iteration::Ping_Pong, Order::Increasing, 0, -1, 0},
             {1, Iteration::Loop, Order::Increasing, 0, -1, 0},
             {1, Iteration::One_Shot, Order::Increasing, 0, -1, -1},
         }) {
        const Ref<PatrolRoute> route = AddRoute(c.count, c.iteration, c.order);
        // Neither an index nor the -1 for none, so a value left unwritten would show.
        int arrivedAt = -2;
        EXPECT_EQ(Next(*route, 10.0f * static_cast<float>(c.at), c.from, &arrivedAt), c.next)
            << c.count << " points, at " << c.at << " from " << c.from;
        EXPECT_EQ(arrivedAt, c.at);
    }
}

TEST_F(PatrolRouteTest, AWalkerAwayFromEveryPointIsSentToTheNearest) {
    const Ref<PatrolRoute> route = AddRoute(4, Iteration::Loop);
    int arrivedAt = 0;
    // Point 2 at x = 20 is 1.5 away, squared 2.25, so it is not yet reached and is itself the next
    // point.
    EXPECT_EQ(Next(*route, 21.5f, -1, &arrivedAt), 2);  // 2.25 is not below 2
    EXPECT_EQ(arrivedAt, -1);
    // Here 1.4 squared is 1.96, so point 2 counts as reached and the loop goes on to 3.
    EXPECT_EQ(Next(*route, 21.4f, -1, &arrivedAt), 3);
    EXPECT_EQ(arrivedAt, 2);
    EXPECT_EQ(Next(*route, 5, -1), 0);  // halfway, the first wins
}

TEST_F(PatrolRouteTest, AKoiSwimsARouteAndStopsAtTheEndOfAOneShot) {
    const Ref<PatrolRoute> route = AddRoute(3, Iteration::One_Shot);
    const Ref<KoiMovement> koi = Make<KoiMovement>("Koi");
    koi->GetTransform().SetPose({-6, 0, 0}, LookRotation({1, 0, 0}));
    koi->patrolRoute = route;
    koi->speed = 4;
    world.RunFor(4s);
    EXPECT_GT(koi->GetTransform().Position().x, 9);
    // The way from -6 to 20 is 26 units, 6.5 seconds at speed 4, so after 9 seconds in all the koi
    // must have stopped rather than swum on.
    world.RunFor(5s);
    const Vec3 end = koi->GetTransform().Position();
    EXPECT_TRUE(IsNear(end, {20, 0, 0}, 0.75f));
    world.RunFor(1s);
    EXPECT_EQ(koi->GetTransform().Position(), end);
}

class ObjectDisplacerTest : public WorldTest {
protected:
    ObjectDisplacerTest() {
        displacer = Make<ObjectDisplacer>("Gate");
        // At speed 2 the objects need 1 and 2 seconds to reach x = 2 and x = 4, so after 1.1
        // seconds just the first has arrived.
        for (const float x : {2.0f, 4.0f}) {
            const Ref<SceneObject> moved = SceneObject::Create("Moved");
            const Ref<SceneObject> target = SceneObject::Create("Target");
            target->GetTransform().SetPosition({x, 0, 0});
            displacer->movements.push_back({moved->GetTransform(), target->GetTransform(), 2});
        }
        displacer->OnCompletedMovement.Add(displacer, [this] { ++completions; });
    }

    Ref<ObjectDisplacer> displacer;
    int completions = 0;
};

TEST_F(ObjectDisplacerTest, ItMovesEachObjectAtItsSpeedAndTellsOnceAllHaveArrived) {
    displacer->Play();
    world.RunFor(1.1s);
    EXPECT_TRUE(IsNear(displacer->movements[0].transformToMove->Position(), {2, 0, 0}));
    EXPECT_EQ(completions, 0);
    world.RunFor(1s);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(displacer->isPlaying);

    displacer->movements[1].target->SetPosition({4, 0, 1});  // a target is followed where it is
    displacer->Play();
    // The target moved by 1 unit, half a second at speed 2, and the first object is already home,
    // so this run completes both.
    world.RunFor(0.6s);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(IsNear(displacer->movements[1].transformToMove->Position(), {4, 0, 1}));
}

TEST_F(ObjectDisplacerTest, AOneShotCannotBeStopped) {
    displacer->Play();
    world.RunFor(0.5s);
    displacer->ForceStop();
    const Vec3 stopped = displacer->movements[1].transformToMove->Position();
    world.RunFor(0.5s);
    EXPECT_EQ(displacer->movements[1].transformToMove->Position(), stopped);

    displacer->oneShot = true;
    displacer->Play();
    displacer->ForceStop();
    EXPECT_TRUE(displacer->isPlaying);

    // With no movements left there is nothing to wait for, and the next frame completes the run.
    // The count is 1 because the run stopped earlier reported no completion.
    displacer->movements.clear();
    world.RunFrames(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(ObjectDisplacerTest, ContactPlaysItAndLeavingPausesItUnlessItIsAOneShot) {
    displacer->playByCollision = true;
    displacer->collisionLayerMask = LayerMask::Of(10);
    displacer->GetObject().AddComponent<BoxCollider>()->isTrigger = true;
    const Ref<SceneObject> walker = SceneObject::Create("Walker");
    walker->GetTransform().SetPosition({0, 0, 10});
    walker->AddComponent<SphereCollider>();
    const Ref<SceneObject> rock = SceneObject::Create("Rock");
    rock->AddComponent<SphereCollider>();  // on a layer the displacer ignores
    world.RunFrames(2);
    EXPECT_FALSE(displacer->isPlaying);

    walker->layer = 10;
    walker->GetTransform().SetPosition({});
    world.RunFor(0.5s);
    EXPECT_TRUE(displacer->isPlaying);
    walker->GetTransform().SetPosition({0, 0, 10});
    world.RunFor(0.2s);
    EXPECT_FALSE(displacer->isPlaying);
    const Vec3 paused = displacer->movements[1].transformToMove->Position();
    // Contact lasted about half a second, so the second object is on its way but far from its 4
    // units.
    EXPECT_GT(paused.x, 0);
    EXPECT_LT(paused.x, 4);

    displacer->oneShot = true;
    walker->GetTransform().SetPosition({});
    world.RunFor(0.2s);
    walker->GetTransform().SetPosition({0, 0, 10});
    // The brief contact starts a one-shot that goes on after the walker has left, and 3 seconds
    // cover the 2 that the longest way can need.
    world.RunFor(3s);
    EXPECT_EQ(completions, 1);
}

}  // namespace
