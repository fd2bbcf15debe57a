/*
 * Checks the physics queries against small scenes laid out along the z axis, so that the expected
 * distances can be worked out by hand. The first test puts seven shapes in turn at one place and
 * asks the same questions of each. The second fixes the order of the results and the effect of the
 * layer mask. The last holds that a moved, scaled, resized or disabled collider is seen by the
 * very next query, with no frame run in between.
 */
#include <gmock/gmock.h>

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;

constexpr LayerMask ALL = LayerMask::All();

std::vector<std::string> NamesOf(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    names.reserve(colliders.size());
    for (const Ref<Collider>& collider : colliders) names.push_back(collider->GetName());
    return names;
}

using PhysicsQueryTest = WorldTest;

// The reach of 2 comes about differently from row to row. The first box spans -1 to 0 in local z,
// which its scale of 2 makes -2 to 0; the sphere's default radius of 0.5 grows by the largest
// scale component, 4; the mirrored mesh has half a size of 1 times 2, and its normals must still
// point outwards.
TEST_F(PhysicsQueryTest, CastsMeetEveryShapeAtItsSurface) {
    // Each reaches to 2 in front of its object.
    const std::string_view shapes[] = {
        R"(scale="1 1 2"><BoxCollider size="4 4 1" center="0 0 -0.5"/>)",
        R"(rotation="0 90 0"><BoxCollider size="4 200 200"/>)",
        R"(scale="1 4 1"><SphereCollider/>)",
        R"(><CapsuleCollider radius="2" height="9"/>)",
        R"(><CapsuleCollider radius="1" height="4" direction="Z"/>)",
        R"(scale="-2 2 2"><Model><Box size="2"/></Model><MeshCollider/>)",
        R"(rotation="0 90 0"><Model><Box size="4"/></Model><MeshCollider convex="true"/>)",
    };
    for (std::string_view shape : shapes) {
        SCOPED_TRACE(shape);
        // Loading replaces the target of the previous pass; otherwise the overlap count of 1 below
        // would grow from shape to shape.
        world.LoadObjects(fmt::format(R"(<Object name="Target" position="0 0 10" {}</Object>)", shape));
        const Ray ray{{}, WORLD_FORWARD};

        const auto hit = Physics::Raycast(ray, UNLIMITED, ALL);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(IsNear(hit->point, {0, 0, 8}));
        EXPECT_TRUE(IsNear(hit->normal, -WORLD_FORWARD, 0.01f));
        // A swept shape's distance is how far it travels until it touches: 8 - 0.5 = 7.5 for the
        // sphere and 8 - 1 = 7 for the capsule. The capsule's direction has length 5 and the
        // answer is still 7, so distance is in world units and not in multiples of the direction.
        EXPECT_NEAR(Physics::SphereCast(ray, 0.5f, 20, ALL).value().distance, 7.5f, 1e-3f);
        EXPECT_NEAR(Physics::CapsuleCast({0, -10, 0}, {0, 10, 0}, 1, {0, 0, 5}, 20, ALL).value().distance, 7, 1e-3f);
        EXPECT_TRUE(IsNear(hit->collider->ClosestPoint({}), {0, 0, 8}));
        EXPECT_NEAR(hit->collider->WorldBounds().min.z, 8, 1e-3f);
        EXPECT_EQ(Count(Physics::OverlapSphere({}, 8.01f, ALL)), 1);

        EXPECT_EQ(Count(Physics::OverlapSphere({}, 7.99f, ALL)), 0);
        EXPECT_FALSE(Physics::Linecast({}, {0, 0, 7.99f}, ALL));
        // A cast does not report a collider that it overlaps at its start, nor that collider's far
        // side. The point z = 9 lies within each of the shapes, and the sphere at 7.8 already
        // reaches 8.3.
        EXPECT_FALSE(Physics::Raycast({{0, 0, 9}, WORLD_FORWARD}, UNLIMITED, ALL)) << "starts inside";
        EXPECT_FALSE(Physics::SphereCast({{0, 0, 7.8f}, WORLD_FORWARD}, 0.5f, 20, ALL)) << "starts inside";
        EXPECT_FALSE(Physics::Linecast({}, {}, ALL));
    }
}

TEST_F(PhysicsQueryTest, ListsAreNearestFirstAndKeepToTheMask) {
    world.LoadObjects(R"(
        <Object name="Far" position="0 0 9" layer="Ground"><BoxCollider material="stone"/></Object>
        <Object name="Near" position="0 0 3"><SphereCollider isTrigger="true"/></Object>
        <Object name="Middle" position="0 0 6"><BoxCollider material="wood"/></Object>)");

    std::vector<Ref<Collider>> hit;
    // A default ray starts at the origin and runs along +z. The trigger is listed like the solid
    // colliders.
    for (const CastHit& each : Physics::RaycastAll({}, UNLIMITED, ALL)) hit.push_back(each.collider);
    EXPECT_THAT(NamesOf(hit), ElementsAre("Near", "Middle", "Far"));
    // From z = 7 the centres are 1, 2 and 4 away, which gives an order unlike that of loading or
    // of z.
    EXPECT_THAT(NamesOf(Physics::OverlapSphere({0, 0, 7}, 20, ALL)), ElementsAre("Middle", "Far", "Near"));
    // The capsule's round end reaches z = 7, short of the front of Far at 8.5.
    EXPECT_THAT(NamesOf(Physics::OverlapCapsule({}, {0, 0, 6}, 1, ALL)), ElementsAre("Near", "Middle"));
    // The question of any stops at the first that it accepts, within the exact shape and the mask.
    const auto anyNamed = [](Vec3 center, float radius, LayerMask layers, std::string_view name) {
        return Physics::AnyOverlapSphere(center, radius, layers,
                                         [&](Collider& collider) { return collider.GetName() == name; });
    };
    EXPECT_TRUE(anyNamed({0, 0, 7}, 20, ALL, "Near"));
    EXPECT_FALSE(anyNamed({0, 0, 7}, 20, ALL, "Nobody"));
    // Middle begins at z = 5.5: a radius of 2.4 around 3 ends at 5.4, one of 2.6 at 5.6.
    EXPECT_FALSE(anyNamed({0, 0, 3}, 2.4f, ALL, "Middle"));  // short of its box
    EXPECT_TRUE(anyNamed({0, 0, 3}, 2.6f, ALL, "Middle"));
    EXPECT_FALSE(anyNamed({0, 0, 7}, 20, LayerMask::Of(ObjectAt("Far").layer), "Near"));

    // The mask lets the ray pass through Near and Middle, which stand in front of Far.
    const auto ground = Physics::Raycast({}, UNLIMITED, LayerMask::Of(ObjectAt("Far").layer));
    EXPECT_EQ(ground.value().collider->material, Resource<PhysicsMaterial>::Load("stone"));
    EXPECT_NE(ground.value().collider->material, ComponentAt<Collider>("Middle").material);
}

TEST_F(PhysicsQueryTest, SeeEveryChangeAtOnce) {
    world.LoadObjects(R"(<Object name="Parent"><Object name="Box" position="0 0 5"><BoxCollider/></Object></Object>)");
    auto& box = ComponentAt<BoxCollider>("Parent/Box");
    // A miss reads as distance 0, the value in a default CastHit.
    const auto distance = [] { return Physics::Raycast({}, 100, ALL).value_or(CastHit{}).distance; };

    EXPECT_FLOAT_EQ(distance(), 4.5f);
    // Traced through the steps: 20 + 5 - 0.5 = 24.5; the parent's scale doubles both offset and
    // box, 20 + 10 - 1 = 29; size 3 at scale 2 has half an extent of 3, 30 - 3 = 27.
    ObjectAt("Parent").GetTransform().SetPosition({0, 0, 20});
    EXPECT_FLOAT_EQ(distance(), 24.5f);
    ObjectAt("Parent").GetTransform().SetLocalScale(Vec3(2));
    EXPECT_FLOAT_EQ(distance(), 29);
    box.SetSize(Vec3(3));
    EXPECT_FLOAT_EQ(distance(), 27);
    box.SetEnabled(false);
    EXPECT_EQ(distance(), 0);
    // A disabled collider is out of the queries but still tells its current bounds.
    EXPECT_TRUE(IsNear(box.WorldBounds().min, {-3, -3, 27}));
}

}  // namespace
