/*
 * Checks what accompanies the camera: walls that turn see-through when they block the view of the
 * hero, a variant that fades on request, and lock markers. The camera's sight test sets a flag on
 * the blocking object, whose own component then moves the alpha towards 0.3 or back to 1 over
 * several frames and changes the shader to suit. Tests run the world long enough for a fade to
 * settle and then read the renderer's material.
 */
#include "engine/render/renderer.h"
#include "game/input_camera/camera/camera_clear_sight.h"
#include "game/input_camera/camera/object_hide_component.h"
#include "game/input_camera/camera/player_sight.h"
#include "game/input_camera/camera/target_markers.h"
#include "support/world_test.h"

namespace {

/// A camera that looks along +z at a stand-in for the hero, with a wall between them.
class ClearSightTest : public WorldTest {
protected:
    void SetUp() override {
        // At z = 5 the line from the camera to the hero is at height 0.25, well within the wall,
        // which reaches from -1.5 to 1.5.
        world.LoadObjects(R"(
            <Object name="Hero" position="0 0 10"/>
            <Object name="Camera" position="0 0.5 0"><CameraClearSight player="/Hero"/></Object>
            <Object name="Wall" position="0 0 5">
              <Model material="lit; _Color: #DED2B8"><Box size="4 3 0.5"/></Model>
              <BoxCollider size="4 3 0.5"/>
              <ObjectHideComponent/>
            </Object>)");
        world.RunFrames(1);
    }

    // Fetched anew on each call, because fading changes which shader the renderer shows.
    float WallAlpha() { return ComponentAt<Renderer>("Wall").GetMaterial().GetColor().a; }
    std::string WallShader() { return ComponentAt<Renderer>("Wall").GetMaterial().ShaderName(); }
};

TEST_F(ClearSightTest, AWallInTheWaySettlesSeenThroughAtFrameRatesAbovePhysics) {
    // Frames of a sixtieth of a second outnumber the fiftieth's physics steps, so some frames have none.
    world.RunFor(0.5s);
    // Twelve frames last 0.2 seconds, which holds about ten physics steps, so at least one frame
    // passes without a step. The flag must survive such a frame, or the wall would flicker.
    for (int frame = 0; frame < 12; ++frame) {
        world.RunFrames(1);
        EXPECT_FLOAT_EQ(WallAlpha(), 0.3f) << "frame " << frame;
        EXPECT_TRUE(ComponentAt<ObjectHideComponent>("Wall").isClear);
    }
    EXPECT_EQ(WallShader(), "transparent");

    // The wall now spans x from 8 to 12, clear of the line of sight. The flag drops first, the
    // alpha then climbs, and the lit shader is back once the wall is solid.
    ObjectAt("Wall").GetTransform().SetPosition({10, 0, 5});
    world.RunFor(0.1s);
    EXPECT_FALSE(ComponentAt<ObjectHideComponent>("Wall").isClear);
    EXPECT_GT(WallAlpha(), 0.3f);
    world.RunFor(0.2s);
    EXPECT_FLOAT_EQ(WallAlpha(), 1);
    EXPECT_EQ(WallShader(), "lit");
}

TEST_F(ClearSightTest, TheHeroAndWhatIsBehindHimStaySolid) {
    // The wall's near face is at 11.75, beyond the hero at 10, so the sight test has to end at the
    // hero and not run on through the scene.
    ObjectAt("Wall").GetTransform().SetPosition({0, 0, 12});
    world.RunFor(0.5s);
    EXPECT_FLOAT_EQ(WallAlpha(), 1);
    EXPECT_EQ(WallShader(), "lit");
}

TEST_F(ClearSightTest, AMaterialWithoutColourIsLeftAlone) {
    world.LoadObjects(R"(
        <Object name="Hero" position="0 0 10"/>
        <Object name="Camera"><CameraClearSight player="/Hero"/></Object>
        <Object name="Glow" position="0 0 5">
          <Model material="blob_shadow"><Box size="4 3 0.5"/></Model>
          <BoxCollider size="4 3 0.5"/>
          <ObjectHideComponent/>
        </Object>)");
    // Logged during loading, before any frame. The wall stands in the way here too, so the
    // unchanged shader below shows that the component does not try to fade it.
    EXPECT_TRUE(log.Has("_Color property is not set on the material of the renderer Glow"));
    world.RunFor(0.5s);
    EXPECT_EQ(ComponentAt<Renderer>("Glow").GetMaterial().ShaderName(), "blob_shadow");
}

TEST_F(ClearSightTest, OnePlayerSightFadesOnlyWhenToldAndKeepsItsSeeThroughShader) {
    world.LoadObjects(R"(
        <Object name="Sight"><Model material="lit"><Box size="1"/></Model><PlayerSight/></Object>)");
    auto& sight = ComponentAt<PlayerSight>("Sight");
    const Renderer& renderer = ComponentAt<Renderer>("Sight");
    world.RunFor(0.5s);
    EXPECT_FLOAT_EQ(renderer.GetMaterial().GetColor().a, 1);

    // No camera takes part: the flag is set by hand and stays as set.
    sight.isClear = true;
    world.RunFor(0.5s);
    EXPECT_FLOAT_EQ(renderer.GetMaterial().GetColor().a, 0.3f);
    sight.isClear = false;
    world.RunFor(0.5s);
    EXPECT_FLOAT_EQ(renderer.GetMaterial().GetColor().a, 1);
    // Unlike the hiding wall, this component does not return to the lit shader when it is solid
    // again.
    EXPECT_EQ(renderer.GetMaterial().ShaderName(), "transparent");
}

using MarkersTest = WorldTest;

TEST_F(MarkersTest, TheLockMarkerSwapsItsLooksOnlyWhenItHasBoth) {
    // The first marker starts with In hidden and Out shown, so both calls to ChangeState have a
    // visible effect.
    world.LoadObjects(R"(
        <Object name="Whole"><LockTargetComponent lockOnInRange="./In" lockOnOutRange="./Out"/>
          <Object name="In" active="false"/><Object name="Out"/></Object>
        <Object name="Half"><LockTargetComponent lockOnInRange="./In"/><Object name="In" active="false"/></Object>)");
    ComponentAt<LockTargetComponent>("Whole").ChangeState(true);
    EXPECT_TRUE(ObjectAt("Whole/In").IsActive());
    EXPECT_FALSE(ObjectAt("Whole/Out").IsActive());
    ComponentAt<LockTargetComponent>("Whole").ChangeState(false);
    EXPECT_FALSE(ObjectAt("Whole/In").IsActive());
    EXPECT_TRUE(ObjectAt("Whole/Out").IsActive());

    ComponentAt<LockTargetComponent>("Half").ChangeState(true);
    // Without an out-of-range look the marker changes nothing, not even the one look it has.
    EXPECT_FALSE(ObjectAt("Half/In").IsActive());
}

}  // namespace
