/*
 * Loads a small fort scene for each test and checks that standing on the plate, and not merely
 * near the gate, opens the way through the palisade. The tests move the hero by setting his
 * position, let world time run, then read the gate, the plate and the navigation. Times matter:
 * the checks fall on either side of the gate's 0.5 s delay.
 */
#include <cstdlib>

#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "game/level_objects/gates/gate_component.h"
#include "game/level_objects/gates/pressure_plate_component.h"
#include "support/world_test.h"

namespace {

/// A fort's gate in a palisade that runs from edge to edge of the ground, shut until the plate before it is pressed.
constexpr std::string_view FORT = R"(
    <Object template="props/environment"/>
    <Object name="Ground" layer="Ground" tag="Ground"><NavSurface walkableLayers="Ground"/>
      <BoxCollider size="44 1 44" center="0 -0.5 0"/>
      <Model static="true"><Ground size="44 44" cell="2" color="#647F45" patchColor="#97A455" border="60"
                                   borderHeight="6"/></Model></Object>
    <Object name="Gate" template="props/fort_gate" automatic="false">
      <TriggeredGateController delay="0.5" pressurePlates="/Plate"/></Object>
    <Object template="props/palisade" places="-6 0 0, -12 0 0, -18 0 0, -24 0 0, 6 0 0, 12 0 0, 18 0 0, 24 0 0"/>
    <Object name="Plate" template="props/pressure_plate" position="2.5 0 -4"/>
    <Object name="Walker" position="0 0 -8"><NavAgent radius="0.35"/></Object>
    <Object name="Hero" tag="Player" position="6 0 -8"><SphereCollider radius="0.4" center="0 0.4 0"/></Object>
    <Object name="Eye" tag="MainCamera" position="4 4.5 -12"><Camera fieldOfView="50" cullingMask="all, -UI"/></Object>)";

class FortGateTest : public WorldTest {
protected:
    FortGateTest() {
        world.LoadObjects(FORT);
        world.RunFrames();
    }

    // Asks for a path from the walker's place at z -8 to z 8, beyond the gate. A partial path
    // counts as no way through, since it stops short of the goal. No frame runs before the path is
    // cleared, so the walker stays put and a later call starts from the same spot.
    static bool CanWalkThrough() {
        NavAgent& walker = ComponentAt<NavAgent>("Walker");
        const bool found = walker.SetDestination({0, 0, 8}) && !walker.IsPathPartial();
        walker.ClearPath();
        return found;
    }
};

TEST_F(FortGateTest, ThePlateOpensTheGateAndTheWayThroughWithIt) {
    auto& gate = ComponentAt<GateComponent>("Gate");
    EXPECT_FALSE(CanWalkThrough());
    ObjectAt("Hero").GetTransform().SetPosition({0, 0, -2});  // under the gate's roof, not on the plate
    // Twice the gate's delay, so a gate set off by the hero's mere nearness would be open by now.
    world.RunFor(1s);
    EXPECT_FALSE(gate.isOpen());

    ObjectAt("Hero").GetTransform().SetPosition({2.5f, 0, -4});
    // The plate must react at once while the gate still waits: 0.3 s is short of the 0.5 s delay,
    // and the next 0.3 s makes 0.6 s, just past it.
    world.RunFor(0.3s);
    EXPECT_TRUE(ComponentAt<PressurePlateComponent>("Plate").isActivate);
    EXPECT_LT(ObjectAt("Plate/Slab").GetTransform().Position().y, -0.07f);
    EXPECT_FALSE(gate.isOpen());
    world.RunFor(0.3s);
    EXPECT_TRUE(gate.isOpen());
    // The gate counts as open before its wings have finished turning, so their angles are read
    // only after this.
    world.RunFor(1.5s);
    const auto yaw = [](std::string_view wing) {
        // The signed difference from 0 makes a yaw of 270 read as -90, so the wings' opposite
        // turns compare directly.
        return DeltaAngle(0, ToEuler(ObjectAt(fmt::format("Gate/{}", wing)).GetTransform().LocalRotation()).y);
    };
    EXPECT_NEAR(yaw("Str_Portal_Left_Model"), -90, 0.5f);
    EXPECT_NEAR(yaw("Str_Portal_Right_Model"), 90, 0.5f);
    EXPECT_TRUE(CanWalkThrough());
}

/// With KAVRELON_TOUR naming a folder, it leaves pictures there of the gate shut and open.
TEST_F(FortGateTest, Pictures) {
    const char* folder = std::getenv("KAVRELON_TOUR");
    // The skip returns from the test, so the folder is never null below.
    if (!folder) GTEST_SKIP() << "KAVRELON_TOUR names no folder";
    Transform& eye = ObjectAt("Eye").GetTransform();
    eye.SetRotation(LookRotation(Vec3{0, 1.4f, 0} - eye.Position()));
    world.RunFrames(2);
    world.RequestScreenshot(fmt::format("{}/FortGate-shut.png", folder));
    world.RunFrames();
    ObjectAt("Hero").GetTransform().SetPosition({2.5f, 0, -4});
    // Just past the delay, to catch the wings on their way.
    world.RunFor(0.6s);
    world.RequestScreenshot(fmt::format("{}/FortGate-opening.png", folder));
    world.RunFor(2s);
    world.RequestScreenshot(fmt::format("{}/FortGate-open.png", folder));
    world.RunFrames();
    eye.SetPosition({-3, 3, 6});
    // The direction depends on the eye's position, so it is worked out again after the move: (0,
    // 1.2, 0) less (-3, 3, 6) gives (3, -1.8, -6), back towards the gate.
    eye.SetRotation(LookRotation(Vec3{0, 1.2f, 0} - eye.Position()));
    world.RequestScreenshot(fmt::format("{}/FortGate-inside.png", folder));
    world.RunFrames();
}

}  // namespace
