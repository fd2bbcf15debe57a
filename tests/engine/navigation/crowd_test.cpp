/*
 * Checks that agents who want the same ground pass, crowd and part without running into each
 * other, and that a whole simulation repeats exactly from one seed. The fixture loads a flat
 * field, adds agents with or without goals, and measures the smallest gap between their rims while
 * they walk. LoadField comes before Add in each test, since it empties the list of agents that the
 * measuring goes through. The last test stands apart from the fixture: it runs worlds of its own
 * and compares where everything ends up.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/random.h"
#include "support/world_test.h"

namespace {

class CrowdTest : public WorldTest {
protected:
    // Forgets the agents of an earlier load first, so that NarrowestGap does not go through a
    // scene that has been replaced. The ground box is 1 high around y = -0.5, which puts its top
    // at y = 0.
    void LoadField(std::string_view objects = {}) {
        agents.clear();
        world.LoadObjects(fmt::format(
            R"(<Object name="Ground"><NavSurface/><BoxCollider size="32 1 32" center="0 -0.5 0"/></Object>{})",
            objects));
    }

    /// A wall across the field with a passage at x = 0, too narrow for two.
    void LoadPassage() {
        // Each wall is 16 wide around x = 8.75 or -8.75 and so begins 0.75 from the middle,
        // leaving an opening 1.5 wide and 5 deep.
        LoadField(R"(<Object name="Wall" places="-8.75 0 0, 8.75 0 0"><BoxCollider size="16 9 5"/></Object>)");
    }

    NavAgent& Add(Vec3 position, std::optional<Vec3> goal = {}) {
        NavAgent& agent = *agents.emplace_back(Make<NavAgent>());
        // The warp comes before the goal, because a path starts from where the agent stands.
        agent.Warp(position);
        if (goal) agent.SetDestination(*goal);
        return agent;
    }

    float NarrowestGap() const {
        float gap = UNLIMITED;
        for (int i = 0; i < Count(agents); ++i) {
            for (int j = 0; j < i; ++j) {
                const float apart =
                    Distance(agents[i]->GetTransform().Position(), agents[j]->GetTransform().Position());
                // Rim to rim, so a negative gap is an overlap: centres 0.7 apart with radii of 0.4
                // give -0.1. With fewer than two agents the result stays UNLIMITED.
                gap = std::min(gap, apart - agents[i]->radius - agents[j]->radius);
            }
        }
        return gap;
    }

    void ExpectAllArrive(TestWorld::Duration limit) {
        float narrowest = UNLIMITED;
        // The condition measures as a side effect, which takes in the gaps during the walk and not
        // just those at its end. An agent without a goal has no path and counts as arrived.
        const auto allHaveArrived = [&] {
            narrowest = std::min(narrowest, NarrowestGap());
            return std::ranges::none_of(agents, [](const Ref<NavAgent>& agent) { return agent->HasPath(); });
        };
        EXPECT_TRUE(world.RunUntil(allHaveArrived, limit));
        EXPECT_GT(narrowest, -0.02f);
    }

    std::vector<Ref<NavAgent>> agents;
};

TEST_F(CrowdTest, ARingCrossesItsOwnMiddle) {
    for (int count : {2, 4, 24}) {
        SCOPED_TRACE(count);
        LoadField();
        for (int i = 0; i < count; ++i) {
            // Spreads the agents evenly on a circle of radius 6, each with the opposite point as
            // its goal. With four they stand at 0, 90, 180 and 270 degrees and would all reach the
            // centre at the same moment.
            const Vec3 place = Euler(0, 360.0f * i / count, 0) * Vec3{0, 0, 6};
            Add(place, -place);
        }
        ExpectAllArrive(count < 10 ? 4.5s : 10s);
    }
}

TEST_F(CrowdTest, TwoFilesGetThroughOneNarrowPassage) {
    LoadPassage();
    Add({});  // stands in the middle of it
    for (float side : {-1.0f, 1.0f}) {
        // Four on each side start at z = 5 or -5 and want to reach 9 on the other side, so the
        // files meet head-on where only one fits through.
        for (float x : {-3.0f, -1.0f, 1.0f, 3.0f}) Add({x, 0, 5 * side}, Vec3{x, 0, -9 * side});
    }
    ExpectAllArrive(30s);
}

TEST_F(CrowdTest, ChasersSurroundButDoNotShoveOneOfHigherPriority) {
    LoadField();
    NavAgent& hero = Add({});
    hero.priority = 1;
    // All twelve want the very spot where the hero stands and cannot get there. That is why the
    // test runs for a fixed time instead of waiting for arrivals.
    for (int i = 0; i < 12; ++i) Add({i - 6.0f, 0, 8}, Vec3{});
    world.RunFor(6s);
    EXPECT_TRUE(IsNear(hero.GetTransform().Position(), {}));
    EXPECT_GT(NarrowestGap(), -0.02f);

    // By now the chasers stand close around him, so reaching z = 10 takes them giving way to his
    // higher priority.
    hero.SetDestination({0, 0, 10});
    EXPECT_TRUE(world.RunUntil([&] { return !hero.HasPath(); }, 6s)) << "and he can break out";
}

TEST_F(CrowdTest, AHeapComesApart) {
    LoadField();
    // All ten stand on one point, where their positions give no direction to part in. The limit of
    // 3 below also keeps them from being flung apart.
    for (int i = 0; i < 10; ++i) Add({});
    world.RunFor(4s);
    EXPECT_GT(NarrowestGap(), -0.05f);
    for (const Ref<NavAgent>& agent : agents) EXPECT_LT(Length(agent->GetTransform().Position()), 3);
}

// Goes depth first, parent before children, so two runs list the same objects in the same order
// and can be compared entry by entry. The forward direction shows turns that leave a position
// unchanged.
void NotePlaces(const SceneObject& object, std::vector<Vec3>& places) {
    places.push_back(object.GetTransform().Position());
    places.push_back(object.GetTransform().Forward());
    for (int i = 0; i < object.ChildCount(); ++i) NotePlaces(object.Child(i), places);
}

/// Where a rock slide, the walkers under it and two fighters end up: every object and every joint.
std::vector<Vec3> RunRockSlide(std::uint64_t seed) {
    // A world of its own for each run keeps anything from carrying over from the run before.
    TestWorld world;
    // Seeding comes before loading, so whatever is drawn at random in the run follows from the
    // seed.
    Random::Seed(seed);
    world.LoadObjects(R"(
        <Object name="Ground"><NavSurface/><BoxCollider size="30 1 30" center="0 -0.5 0"/></Object>
        <Object name="Rock" repeat="12" position="0 2 0" step="0.05 0.7 0.03"><RigidBody/><BoxCollider size="0.6"/></Object>
        <Object name="Walker" repeat="8" position="-4 0 -5" step="1 0 0">
          <NavAgent/><CapsuleCollider center="0 1 0"/>
        </Object>
        <Object name="Fighter" repeat="2" template="characters/figure_bandit" position="-1 0 4" step="2 0 0">
          <Animator applyRootMotion="true"/><NavAgent/>
        </Object>)");
    for (const Ref<NavAgent>& agent : Scenes::FindAll<NavAgent>()) {
        // The fighters have a NavAgent too, hence the check of the name. The draws are handed out
        // in the order of FindAll, so that order must also repeat.
        if (agent->GetObject().name == "Walker") agent->SetDestination({Random::Range(-9.0f, 9.0f), 0, 8});
    }
    for (const Ref<Animator>& animator : Scenes::FindAll<Animator>()) {
        animator->SetBool("InCombat", true);
        animator->SetInteger("AttackDirection", Random::Range(0, 8));
        animator->SetTrigger("AttackTrigger");
    }
    world.RunFor(1s);
    for (const Ref<Animator>& animator : Scenes::FindAll<Animator>()) animator->SetBool("Dodge", true);
    world.RunFor(3s);
    for (const Ref<Animator>& animator : Scenes::FindAll<Animator>()) {
        // The fighters start at z = 4. Ending beyond 7 proves that root motion moved them, as
        // figures that stood idle would agree between runs too.
        EXPECT_GT(animator->GetTransform().Position().z, 7) << "it has cut and dodged";
    }
    std::vector<Vec3> places;
    for (const Ref<SceneObject>& root : Scenes::Roots()) NotePlaces(*root, places);
    return places;
}

TEST(MotionTest, TwoRunsWithOneSeedEndInTheSameStateBitForBit) {
    LoggedLines log;
    const std::vector<Vec3> first = RunRockSlide(1);
    // Compares the floats exactly: the smallest difference in the order of the sums would grow
    // over four seconds of collisions.
    EXPECT_EQ(first, RunRockSlide(1));
    EXPECT_NE(first, RunRockSlide(2)) << "the seed is what chooses";
    // The fighters are bodies without a character's controller, which the graph's attack states tell of.
    log.TakeErrors("Could not get AbstractCharacterController");
}

}  // namespace
