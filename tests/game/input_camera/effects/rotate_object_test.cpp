/*
 * Lets two objects turn for a second and compares their forward axes.
 */
#include "game/input_camera/effects/rotate_object.h"

#include "support/world_test.h"

namespace {

class RotateObjectTest : public WorldTest {};

TEST_F(RotateObjectTest, ItTurnsAboutEachAxisWithAPositiveSpeedOnly) {
    world.LoadObjects(R"(
        <Object name="Spinning"><RotateObject rotationSpeedY="90"/></Object>
        <Object name="Backward"><RotateObject rotationSpeedY="-30" rotationSpeedX="-10"/></Object>)");
    // At 90 degrees a second this is a quarter turn, from +z to +x; the negative speeds must leave
    // the other object unturned.
    world.RunFor(1s);
    const Vec3 forward = ObjectAt("Spinning").GetTransform().Forward();
    EXPECT_TRUE(IsNear(forward, {1, 0, 0}, 0.05f)) << forward.x << " " << forward.z;
    EXPECT_TRUE(IsNear(ObjectAt("Backward").GetTransform().Forward(), {0, 0, 1}));
}

}  // namespace
