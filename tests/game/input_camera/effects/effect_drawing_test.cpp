/*
 * Draws the effects' shaders and reads back single pixels, comparing the colour at a world
 * position before and after an effect is switched. Load places a camera and the test's objects;
 * the test then changes a component and draws again, because a change shows only in the next
 * picture. Surfaces that glow keep their plain colour whatever the light, which makes the expected
 * values exact.
 */
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/render_system.h"
#include "game/input_camera/effects/material_effects.h"
#include "game/input_camera/effects/nightmare_material_fx.h"
#include "game/input_camera/effects/object_dynamic_lighting.h"
#include "support/pixel_test.h"

namespace {

/// The effects' shaders in real pixels, through a camera of 64 by 64 pixels.
class EffectDrawingTest : public PixelTest {
protected:
    // The text for the eye is put inside an open tag, so it must begin with the remaining
    // attributes, close the tag and then give the camera.
    void Load(std::string_view objects, std::string_view eye) {
        LoadOnScreen(fmt::format(R"(<Object name="Eye" tag="MainCamera" {}</Object>{})", eye, objects));
    }
};

// Looks straight down on a square of 8 by 8 units around the origin, 8 pixels to the unit.
constexpr std::string_view LOOKING_DOWN = R"(position="0 10 0" rotation="90 0 0"><Camera orthographic="true"
    orthographicSize="4" clear="Color"/>)";

TEST_F(EffectDrawingTest, ShadeTakesTheSunlightOffAModel) {
    Load(R"(<Object rotation="90 0 0"><Atmosphere ambient="0.2 0.2 0.2"/><Sun color="1 1 1" intensity="0.6"
                                                                             castsShadows="false"/></Object>
            <Object name="Crate"><Model><Box size="6 1 6" color="1 1 1"/></Model>
              <ObjectDynamicLighting meshObject="."/></Object>)",
         LOOKING_DOWN);
    Draw();
    const float sunlit = ColorAt({0, 0, 0}).x;
    ComponentAt<ObjectDynamicLighting>("Crate").SetUmbra();
    Draw();
    // The white top faces a white sun of intensity 0.6 head on, so losing the sun costs 0.6 and
    // leaves just the ambient 0.2.
    EXPECT_NEAR(sunlit - ColorAt({0, 0, 0}).x, 0.6f, 0.03f);
}

TEST_F(EffectDrawingTest, TheDreamSinksAllButTheCircleAroundItsWalkerUntilItShowsAll) {
    Load(R"(<Object><Model material="nightmare; _RevealRadius: 1; _RevealSoftness: 0.5">
              <Box size="8 1 8" anchor="top" color="0 1 0" glow="1"/></Model></Object>
            <Object name="Walker" position="-2 0 0"><NightmareMaterialFX/></Object>)",
         LOOKING_DOWN);
    Draw();
    // Half a unit from the walker, well inside the radius of 1, so the green comes through
    // unchanged.
    EXPECT_TRUE(IsNear(ColorAt({-2, 0, 0.5f}), {0, 1, 0}, 0.02f));
    // Five units from the walker, far outside the circle.
    const Vec3 sunk = ColorAt({3, 0, 0});
    EXPECT_LT(sunk.y, 0.3f);
    EXPECT_GT(sunk.x, sunk.y) << "the dream is crimson";
    // This point is 1.25 from the walker, just beyond the radius, where the edge softens. The box
    // itself has no red, so the red measured here comes from the material.
    const Vec3 seam = ColorAt({-0.75f, 0, 0});
    EXPECT_GT(seam.x, sunk.x + 0.1f) << "an ember-red seam between the two";

    ComponentAt<NightmareMaterialFX>("Walker").ShowAll = true;
    Draw();
    EXPECT_TRUE(IsNear(ColorAt({3, 0, 0}), {0, 1, 0}, 0.02f));
}

TEST_F(EffectDrawingTest, WaterFadesIntoTheShoreWithEdgeBlendingAndACameraThatKeepsItsDepth) {
    // Ground that rises out of the water towards +z, seen at a slant; the shore lies at z = 0.
    Load(
        R"(<Object name="Bank" rotation="-8 0 0"><Model><Box size="30 1 30" anchor="top" color="1 0 0" glow="1"/></Model></Object>
            <Object><Model material="water"><Box size="30 0.01 30" color="0 0.2 0.8"/></Model></Object>
            <Object name="Water"><EdgeBlend/></Object>)",
        R"(position="0 4 -14" rotation="25 0 0"><Camera nearPlane="0.3" farPlane="60" clear="Color"/>)");
    // The bank falls at 8 degrees, so the water is about 0.02 deep at the first point and about
    // 0.84 at the second. Blending should show the ground at the first and leave the second alone.
    const Vec3 shallow{1, 0, -0.15f}, deep{1, 0, -6};
    Draw();
    const Vec3 hardShore = ColorAt(shallow), open = ColorAt(deep);

    auto& edges = ComponentAt<EdgeBlend>("Water");
    // Switches blending on in the shader, but that needs the camera's depth as well, which is
    // first asked for by the call to WaterTileBeingRendered below.
    edges.UpdateShader();
    Draw();
    EXPECT_TRUE(IsNear(ColorAt(shallow), hardShore, 0.02f)) << "the camera keeps no depth yet, so nothing blends";

    edges.WaterTileBeingRendered(ObjectAt("Water").GetTransform(), *Camera::Main());
    // The kept depth has to work with antialiasing off and on.
    for (const bool antialias : {false, true}) {
        render.antialias = antialias;
        Draw();
        EXPECT_GT(ColorAt(shallow).x, hardShore.x + 0.3f) << "the ground shows through the shallows";
        EXPECT_TRUE(IsNear(ColorAt(deep), open, 0.03f)) << "and deep water is as it was";
    }

    // Changing the field has no effect on the picture until UpdateShader passes it on.
    edges.edgeBlend = false;
    edges.UpdateShader();
    Draw();
    EXPECT_TRUE(IsNear(ColorAt(shallow), hardShore, 0.02f));
}

TEST_F(EffectDrawingTest, TheDreamPassGradesThePictureTowardsCrimsonAndLeavesItAtNoIntensity) {
    Load(R"(<Object><Model><Box size="8 1 8" anchor="top" color="0.2 0.8 0.3" glow="1"/></Model></Object>)",
         R"(position="0 10 0" rotation="90 0 0"><Camera orthographic="true" orthographicSize="4" clear="Color"/>
            <FXPost MatFX="dream_pass; _Intensity: 0"/>)");
    // With the pass enabled at intensity 0 the picture must keep the box's own colour, which also
    // gives the starting point: green well above red.
    Draw();
    const Vec3 plain = ColorAt({0, 0, 0});
    EXPECT_TRUE(IsNear(plain, {0.2f, 0.8f, 0.3f}, 0.02f));
    ComponentAt<FXPost>("Eye").SetEnabled(false);
    ComponentAt<FXPost>("Eye").MatFX.SetFloat("_Intensity", 1);
    ComponentAt<FXPost>("Eye").SetEnabled(true);
    Draw();
    const Vec3 dreamt = ColorAt({0, 0, 0});
    EXPECT_GT(dreamt.x, dreamt.y) << "red now outweighs the green";
    // The sampled point lies close to a corner of the view, which ends at 4 on each side, so the
    // pass darkens towards the rim.
    EXPECT_LT(ColorAt({-3.9f, 0, -3.9f}).x, dreamt.x) << "and the rim is darker";
}

}  // namespace
