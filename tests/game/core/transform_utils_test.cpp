/*
 * Checks free helpers that work on transforms and scene objects: angles and sight, turning,
 * distances, placement on circles, ground probing, hierarchy search, tag comparison, sorting by
 * name and delayed calls. The helpers take what they need as arguments, so the tests share little
 * beyond one actor at the origin. Those that depend on time or physics also need the world's
 * frames or colliders.
 */
#include "game/core/utils/transform_utils.h"

#include "engine/physics/colliders.h"
#include "game/core/tags.h"
#include "game/core/utils/dictionary_commander.h"
#include "support/world_test.h"

namespace {

using namespace TransformUtils;

class TransformUtilsTest : public WorldTest {
protected:
    Ref<SceneObject> Place(std::string name, Vec3 position, Ref<SceneObject> parent = {}) {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
        object->GetTransform().SetPosition(position);
        return object;
    }

    Ref<SceneObject> actor = Place("Actor", {});
};

TEST_F(TransformUtilsTest, AnglesAreSignedDegreesFromAhead) {
    actor->GetTransform().SetRotation(Euler(0, 90, 0));  // looking along +x
    struct Case {
        Vec3 point;
        float angle;
    };
    // Positive angles lie to the right: facing +x, the right-hand side is -z, so (0, 0, -5) gives
    // 90 and (5, 0, -5) gives 45.
    for (const Case& each : {Case{{5, 0, 0}, 0}, Case{{0, 0, -5}, 90}, Case{{0, 0, 5}, -90}, Case{{5, 0, -5}, 45}}) {
        EXPECT_NEAR(AngleToTarget(actor->GetTransform(), each.point), each.angle, 1e-3f) << each.point.z;
    }
    // Straight behind is both 180 and -180, and rounding decides the sign, so the magnitude is
    // compared.
    EXPECT_NEAR(std::abs(AngleToTarget(actor->GetTransform(), Vec3(-5, 0, 0))), 180, 1e-3f);

    // The edge of the cone is outside it.
    actor->GetTransform().SetRotation({});
    // This point stands 45 degrees off ahead, so the limit is compared with the offset to one
    // side, not with the full width of the cone.
    const Ref<SceneObject> atEdge = Place("Edge", {5, 0, 5});
    EXPECT_FALSE(isObjectInSight(actor->GetTransform(), atEdge->GetTransform(), 45));
    EXPECT_TRUE(isObjectInSight(actor->GetTransform(), atEdge->GetTransform(), 45.5f));
}

TEST_F(TransformUtilsTest, TurnsAFrameAtATimeOrAtOnce) {
    const Quat ahead = LookRotation(WORLD_FORWARD);
    EXPECT_LT(Angle(immediateRotation(ahead, WORLD_RIGHT, 0), LookRotation(WORLD_RIGHT)), 0.01f);

    // The smooth turn takes its share from the last frame's duration, so a frame has to run before
    // it is called.
    world.RunFrames();
    float share = 0;
    const Quat step = smothRotation(ahead, WORLD_RIGHT, 6, share);
    EXPECT_FLOAT_EQ(share, TestWorld::FRAME * 6);
    // The share is the part of the remaining turn made in this frame: at a sixtieth of a second, a
    // factor of 6 gives 0.1, or 9 of the 90 degrees.
    EXPECT_NEAR(Angle(ahead, step), 90 * share, 0.05f);
    // A factor past the whole turn ends it, and a zero direction stays safe.
    EXPECT_LT(Angle(smothRotation(ahead, WORLD_RIGHT, 1000), LookRotation(WORLD_RIGHT)), 0.01f);
    // Normalizing a zero vector would give NaN, which would then spread into the rotation.
    EXPECT_FALSE(glm::any(glm::isnan(smothRotation(ahead, Vec3(0), 6))));
}

TEST_F(TransformUtilsTest, MeasuresAndPlacesOnCircles) {
    // The third argument is taken off the gap: |1 - 4| - 1 = 2.
    EXPECT_FLOAT_EQ(distanceFromFloat(1, 4, 1), 2);
    EXPECT_FLOAT_EQ(distanceBetweenVectors({0, 3, 0}, {4, 0, 0}), 5);
    // The circle lies flat around the first point, while the height comes from the second: a
    // quarter turn at radius 2 moves (1, 0, 1) to z = 3, at height 7.
    EXPECT_TRUE(IsNear(positionAround3D({1, 0, 1}, {9, 7, 9}, 2, PI / 2), {1, 7, 3}));
    const Ref<SceneObject> orbit = Place("Orbit", {1, 5, 2});
    // The flat variant maps the centre's z to the result's y: x is 1 + 3 = 4, y is 2, and the
    // centre's height of 5 plays no part.
    EXPECT_TRUE(IsNear(positionAround2D(orbit->GetTransform(), {}, 3, 0), {4, 2, 0}));

    // The second vector chooses the axes to test and the third holds their limits. With its y at
    // 0, a height of 11 passes a limit of 10; with 1 it fails. An x or z of 3 exceeds the limit of
    // 2.
    EXPECT_TRUE(inPositionInArea({0, 5, 0}, {1, 0, 1}, {2, 10, 2}));
    EXPECT_FALSE(inPositionInArea({3, 5, 0}, {1, 0, 1}, {2, 10, 2}));
    EXPECT_FALSE(inPositionInArea({1.5f, 11, 0}, {1, 1, 1}, {2, 10, 2}));
    EXPECT_TRUE(inPositionInArea({1.5f, 11, 0}, {1, 0, 1}, {2, 10, 2}));
    EXPECT_FALSE(inPositionInArea({1.5f, 5, 3}, {1, 0, 1}, {2, 10, 2}));
}

TEST_F(TransformUtilsTest, MeasuresTheGroundWithin200Below) {
    // The box is 1 high and centred at -0.5, so its top lies at y = 0 and the actor's height
    // equals the expected distance.
    const Ref<SceneObject> ground = Place("Ground", {0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
    ground->layer = 8;
    const LayerMask groundLayer = LayerMask::Of(8);

    actor->GetTransform().SetPosition({0, 5, 0});
    EXPECT_NEAR(DistanceToGround(actor, groundLayer), 5, 1e-3f);
    EXPECT_FLOAT_EQ(DistanceToGround(actor, LayerMask::Of(9)), -1);
    actor->GetTransform().SetPosition({0, 250, 0});
    // From 250 up the ground is beyond the reach of 200, which gives the same -1 as a layer mask
    // that leaves the ground out.
    EXPECT_FLOAT_EQ(DistanceToGround(actor, groundLayer), -1);
}

TEST_F(TransformUtilsTest, SearchesTheActiveHierarchyFromTheParentDown) {
    EXPECT_FALSE(getChildByName(actor, "Actor"));  // no children: not even itself
    EXPECT_FALSE(getChildByName({}, "Actor"));

    const Ref<SceneObject> arm = Place("Arm", {}, actor);
    // This inactive hand comes before the active one in the search, so finding the other proves
    // that inactive objects are skipped. For the same reason a search from the arm finds nothing.
    const Ref<SceneObject> hidden = Place("Hand", {}, arm);
    hidden->tag = "RightHand";
    hidden->SetActive(false);
    const Ref<SceneObject> hand = Place("Hand", {}, actor);
    hand->tag = "RightHand";
    actor->tag = "Player";

    // With children present the root itself is a candidate, unlike in the childless case above.
    EXPECT_EQ(getChildByName(actor, "Actor"), actor);
    EXPECT_EQ(getChildByName(actor, "Hand"), hand);
    EXPECT_EQ(getChildWithTagRecursive(actor, "RightHand"), hand);
    EXPECT_EQ(getChildWithTagRecursive(actor, "Player"), actor);
    EXPECT_FALSE(getChildWithTagRecursive(arm, "RightHand"));
}

TEST_F(TransformUtilsTest, ComparesATagWithAnyTextProperty) {
    // One number and two text properties: either text may match the tag, while the number 3 must
    // not match the tag "3", as it is not compared as text.
    struct TwoTags : PropertySource {
        std::vector<PropertyValue> GetProperties() const override {
            return {{"count", 3}, {"first", std::string("Enemy")}, {"second", Tags::Player}};
        }
    };
    actor->tag = "Player";
    EXPECT_TRUE(compareTags(actor->GetTransform(), TwoTags()));
    actor->tag = "Enemy";
    EXPECT_TRUE(compareTags(actor->GetTransform(), TwoTags()));
    actor->tag = "3";
    EXPECT_FALSE(compareTags(actor->GetTransform(), TwoTags()));
}

TEST_F(TransformUtilsTest, SortsObjectsByTheNumbersOfTheirNames) {
    std::vector<Ref<Transform>> row;
    for (const char* name : {"10", "2", "33", "7", "2", "-1", "15"}) row.push_back(Place(name, {})->GetTransform());
    // Both bounds are inclusive, so positions 1 to 4 are sorted and "10", "-1" and "15" stay put.
    // The order is numeric: as text, "33" would come before "7".
    quickSortTransform(1, 4, row);
    std::vector<std::string> names;
    names.reserve(row.size());
    for (const Ref<Transform>& each : row) names.push_back(each->GetObject().name);
    EXPECT_EQ(names, (std::vector<std::string>{"10", "2", "2", "7", "33", "-1", "15"}));

    quickSortTransform(0, static_cast<int>(row.size()) - 1, row);
    names.clear();
    for (const Ref<Transform>& each : row) names.push_back(each->GetObject().name);
    EXPECT_EQ(names, (std::vector<std::string>{"-1", "2", "2", "7", "10", "15", "33"}));
}

class Doorbell : public Component {
public:
    void Ring(int times) { rung += times; }
    int rung = 0;
};

TEST_F(TransformUtilsTest, CallsBackAfterScaledSecondsInTheComponentsRoutine) {
    const Ref<Doorbell> bell = actor->AddComponent<Doorbell>();
    // The 1 is the delay in seconds; the 2 is passed on to Ring, so a single call raises the count
    // by 2.
    waitForSeconds(bell.Get(), &Doorbell::Ring, 1, 2);
    int plain = 0;
    waitForSeconds([&] { ++plain; }, 0.5f, bell);

    // At half speed the waits of 0.5 and 1 scaled seconds take 1 and 2 real ones. Hence nothing
    // has run after 0.9 seconds, the plain call has after 1.1, and the bell after 2.1.
    Time::SetScale(0.5f);
    world.RunFor(0.9s);
    EXPECT_EQ(plain, 0);
    world.RunFor(0.2s);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(bell->rung, 0);
    world.RunFor(1s);
    EXPECT_EQ(bell->rung, 2);

    // The routine belongs to the component, and goes with its object.
    waitForSeconds([&] { ++plain; }, 0.1f, bell);
    actor->SetActive(false);
    world.RunFor(1s);
    EXPECT_EQ(plain, 1);
}

}  // namespace
