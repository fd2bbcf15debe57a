/*
 * Checks small helpers one by one: scattering positions, dice, squared distances, week numbers,
 * the camera's normalised depth, and the search for animators and atlases. Random results are
 * tested by the bounds they must keep, over many draws, and not by exact values. The last test
 * wires calls in XML content to a small component that adds up what it receives.
 */
#include "game/core/utils/small_utils.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/core/utils/dice.h"
#include "game/core/utils/random_positions_service.h"
#include "game/core/utils/widget_utils.h"
#include "support/world_test.h"

namespace {

using namespace RandomPositionsService;

using SmallUtilsTest = WorldTest;

TEST_F(SmallUtilsTest, ScattersAtLeastOneFromTheCentreAndWithinTheRadius) {
    for (int draw = 0; draw < 200; ++draw) {
        const Vec3 offset = RandomizeInXzCircle(3);
        EXPECT_EQ(offset.y, 0);
        // The margin allows for float rounding, which can put an offset meant to lie on a bound
        // slightly past it.
        EXPECT_GE(Length(offset), 1 - 1e-5f);
        EXPECT_LE(Length(offset), 3 + 1e-5f);
    }
}

TEST_F(SmallUtilsTest, KeepsWhatTheRuleSparesAndSpreadsTheRest) {
    const std::vector<Vec3> given{{0, 0, 0}, {5, 0, 5}, {0, 0, 0}, {0, 0, 0}};
    // A rule that picks nothing must give the list back unchanged, duplicates included.
    EXPECT_EQ(RandomizePositions(given, 4, 1, [](Vec3, int) { return false; }), given);

    const Rule onlyZeroes = [](Vec3 position, int count) { return count > 1 && position == Vec3(0); };
    const std::vector<Vec3> spread = RandomizePositions(given, 4, 1.5f, onlyZeroes);
    ASSERT_EQ(spread.size(), 4u);
    EXPECT_EQ(spread[1], given[1]);
    // Each moved position is measured against all before it, the kept one included. That one lies
    // about 7.07 from the centre, so nothing within 4 can come nearer to it than about 3.07; the
    // spacing of 1.5 is only at stake among the moved ones.
    for (const int index : {0, 2, 3}) {
        EXPECT_GE(Length(spread[index]), 1 - 1e-5f);
        for (int other = 0; other < index; ++other) EXPECT_GE(Distance(spread[index], spread[other]), 1.5f);
    }
}

TEST_F(SmallUtilsTest, TakesTheBestSpreadCandidateWhenNoneIsFarEnough) {
    // Twenty positions cannot stand 100 apart within 2: each keeps the try that is farthest from those before it.
    const std::vector<Vec3> spread = RandomizePositions(std::vector<Vec3>(20), 2, 100);
    ASSERT_EQ(spread.size(), 20u);
    for (const Vec3 position : spread) EXPECT_LE(Length(position), 2 + 1e-5f);
    // The first passes at once against an empty list; no later one can, but none is left at the centre.
    for (std::size_t index = 1; index < spread.size(); ++index) EXPECT_GE(Length(spread[index]), 1 - 1e-5f);
}

TEST_F(SmallUtilsTest, TestsDistancesAsSquaresAndCountsTheirSum) {
    float sum = 0;
    // With no known positions there is nothing to be too close to: the test passes and the sum is
    // 0.
    EXPECT_TRUE(TestDistanceAgainstKnownPositions({0, 0, 0}, {}, 3, sum));
    EXPECT_EQ(sum, 0);
    // The limit of 2 is compared as 4. Both squares are exactly 4, which still passes, and they
    // add up to 8.
    EXPECT_TRUE(TestDistanceAgainstKnownPositions({0, 0, 0}, {{2, 0, 0}, {0, 0, 2}}, 2, sum));
    EXPECT_FLOAT_EQ(sum, 8);
    // The second square is 1, below 4, so the test fails, yet the sum counts both: 4 + 1 = 5. It
    // also starts afresh, or it would be 13.
    EXPECT_FALSE(TestDistanceAgainstKnownPositions({0, 0, 0}, {{2, 0, 0}, {0, 0, 1}}, 2, sum));
    EXPECT_FLOAT_EQ(sum, 5);
}

TEST_F(SmallUtilsTest, DeletesAtRandomButKeepsTheOrder) {
    const std::vector<Vec3> five{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}};
    std::vector<Vec3> list = five;
    RandomDeleteUntilCountReachs(3, list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(std::ranges::is_sorted(list, {}, [](Vec3 each) { return each.x; }));
    list = five;
    // The list already has the wanted count, so nothing may be removed.
    RandomDeleteUntilCountReachs(5, list);
    EXPECT_EQ(list, five);
}

TEST_F(SmallUtilsTest, DiceRollFromOneToTheirFaces) {
    // Slots 0 and 101 lie just outside the faces and catch a range that is off by one; at() throws
    // for anything beyond them.
    std::array<int, 102> seen{};
    for (int roll = 0; roll < 5000; ++roll) ++seen.at(Dice::getD100());
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[101], 0);
    // With even odds each face comes up about 50 times in 5000 rolls, so a miss at either end
    // practically means that the face cannot be rolled.
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[100], 0);
    for (int roll = 0; roll < 200; ++roll) {
        EXPECT_TRUE(Dice::getD8() >= 1 && Dice::getD8() <= 8);
        EXPECT_TRUE(Dice::getD20() >= 1 && Dice::getD20() <= 20);
    }
}

TEST_F(SmallUtilsTest, SquaredDistancesMayIgnoreHeight) {
    // 1 + 25 + 4 = 30 with the height, and 1 + 4 = 5 without it.
    EXPECT_FLOAT_EQ(Vector3ExtensionMethods::SqrDistanceTo({1, 5, 0}, {0, 0, 2}), 30);
    EXPECT_FLOAT_EQ(Vector3ExtensionMethods::SqrDistanceTo({1, 5, 0}, {0, 0, 2}, true), 5);
}

TEST_F(SmallUtilsTest, WeeksAreThoseOfTheirThursday) {
    struct Case {
        DateTime date;
        int week;
    };
    // The dates lie mostly around New Year, where week and calendar year part. 29 December 2014 is
    // a Monday whose Thursday is 1 January 2015, hence week 1; 3 January 2010 is a Sunday whose
    // Thursday is 31 December 2009, hence week 53. The case at 23:59 shows that the time of day
    // does not count.
    for (const Case& each :
         {Case{{2014, 12, 29}, 1}, Case{{2010, 1, 3}, 53}, Case{{2010, 1, 4}, 1}, Case{{2024, 12, 31}, 1},
          Case{{2021, 1, 3}, 53}, Case{{2023, 6, 15, 23, 59}, 24}, Case{{2020, 12, 31}, 53}, Case{{2019, 12, 30}, 1}}) {
        EXPECT_EQ(DateTimeUtils::GetIso8601WeekOfYear(each.date), each.week) << each.date.ToString();
    }
}

TEST_F(SmallUtilsTest, NormalisedDepthRunsFromNearToFarAndBack) {
    const Ref<Camera> camera = Make<Camera>();
    camera->GetTransform().SetPosition({1, 2, 3});
    camera->targetSize = {320, 200};
    camera->nearPlane = 0.5f;
    camera->farPlane = 100;
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        // The camera stands at z = 3, so the near plane of 0.5 lies at 3.5 and maps to -1, and the
        // far plane of 100 lies at 103 and maps to 1. Straight ahead is the middle of the view,
        // 0.5 by 0.5.
        const Vec3 near = CameraExtension::WorldToNormalizedViewportPoint(*camera, {1, 2, 3.5f});
        const Vec3 far = CameraExtension::WorldToNormalizedViewportPoint(*camera, {1, 2, 103});
        EXPECT_NEAR(near.z, -1, 1e-4f);
        EXPECT_NEAR(far.z, 1, 1e-4f);
        EXPECT_TRUE(IsNear(Vec3(near.x, near.y, 0), {0.5f, 0.5f, 0}));

        // A point off the axis, 17 in front of the camera, so that the way there and back is tried
        // in all three coordinates.
        const Vec3 point{1.2f, 2.1f, 20};
        const Vec3 normalised = CameraExtension::WorldToNormalizedViewportPoint(*camera, point);
        EXPECT_TRUE(IsNear(CameraExtension::NormalizedViewportToWorldPoint(*camera, normalised), point));
    }
}

TEST_F(SmallUtilsTest, FindsTheAnimatorOnTheCharacterOrBelow) {
    const Ref<SceneObject> hero = SceneObject::Create("Hero");
    EXPECT_FALSE(AnimatorUtils::findAnimator(hero));
    // The failed search logs exactly one error, which is taken from the log here.
    EXPECT_EQ(log.TakeErrors("No Animator set on Player Tag or on his childrens"), 1);

    const Ref<SceneObject> body = SceneObject::Create("Body", hero);
    const Ref<Animator> below = body->AddComponent<Animator>();
    EXPECT_EQ(AnimatorUtils::findAnimator(hero), below);
    const Ref<Animator> own = hero->AddComponent<Animator>();
    // The character's own animator wins over the one below, although that was added first.
    EXPECT_EQ(AnimatorUtils::findAnimator(hero), own);
}

TEST_F(SmallUtilsTest, FindsTheFirstAtlasThatHasTheSprite) {
    const auto square = [](std::string_view colour) {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" )"
                           R"(fill="{}"/></svg>)",
                           colour);
    };
    world.AddFile("ui/atlases/first/coin.svg", square("gold"));
    world.AddFile("ui/atlases/second/coin.svg", square("red"));
    world.AddFile("ui/atlases/second/sword.svg", square("grey"));
    const std::vector<Atlas> atlases{Atlas::Load("first"), Atlas::Load("second")};
    // Both atlases have a coin, so the order of the list decides.
    EXPECT_EQ(WidgetUtils::FindAtlasThatContainsSprite("coin", atlases), atlases[0]);
    EXPECT_EQ(WidgetUtils::FindAtlasThatContainsSprite("sword", atlases), atlases[1]);
    EXPECT_FALSE(WidgetUtils::FindAtlasThatContainsSprite("bow", atlases));
}

class Counter : public Component {
public:
    // Makes Add known by name, which is how the calls written in the content find it.
    static void Describe(Type<Counter>& type) { type.Operation("Add", &Counter::Add); }
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST_F(SmallUtilsTest, AnInvokerMakesTheCallsThatContentWiresToIt) {
    // Registered before the objects are loaded, since the template names this component.
    Service<TypeRegistry>().Add<Counter>();
    world.AddFile("templates/test/invoker.xml", R"xml(<Object name="Bell"><Counter/>
        <EngineEventInvoker engineEvent=".->Add(2); .->Add(5)"/></Object>)xml");
    world.LoadObjects(
        R"(<Object name="Bell" template="test/invoker"/><Object name="Quiet"><EngineEventInvoker/></Object>)");
    ComponentAt<EngineEventInvoker>("Bell").InvokeEvent();
    // This invoker has no calls wired to it, and invoking it must simply do nothing.
    ComponentAt<EngineEventInvoker>("Quiet").InvokeEvent();
    // Both calls in the one string are made, in a single invocation: 2 + 5 = 7.
    EXPECT_EQ(ComponentAt<Counter>("Bell").total, 7);
}

}  // namespace
