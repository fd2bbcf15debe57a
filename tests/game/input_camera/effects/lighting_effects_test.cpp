/*
 * Runs lighting and material effects in a small world and reads back what drawing would use: a
 * material's shader and colour, a shader global, a render keyword or a camera's passes. The tests
 * load objects from markup and step the world by frames or seconds, then compare. The shadow tests
 * add a cart and a shed, and share one helper that moves the cart and stops at the very frame in
 * which the shade turns. Several tests hold a material reference while the world runs, so they see
 * later changes through it for as long as its object lives.
 */
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/input_camera/effects/material_effects.h"
#include "game/input_camera/effects/nightmare_material_fx.h"
#include "game/input_camera/effects/object_dynamic_lighting.h"
#include "game/input_camera/effects/tween_alpha_component.h"
#include "support/world_test.h"

namespace {

class LightingEffectsTest : public WorldTest {
protected:
    const Material& MaterialAt(std::string_view path) { return ComponentAt<Model>(path).GetMaterial(); }
    // Globals are found by the hash of their name. Callers run a frame first, so that the
    // component has had its chance to set the value.
    const ShaderValues::Value* Global(std::string_view name) {
        return world.Get<RenderSystem>().globals.Find(HashName(name));
    }
};

/// A cart that can be rolled into and out of a shed whose volume is a shadow box.
class DynamicShadowTest : public LightingEffectsTest {
protected:
    // The given fields are pasted into the lighting tag as further attributes. The shed's box, 4
    // long about z = 10, reaches from 8 to 12, so the cart at the origin starts well outside it.
    void Load(std::string_view lightingFields = "") {
        world.LoadObjects(fmt::format(R"(
            <Object name="Shed" tag="ShadowBox" position="0 0 10"><BoxCollider size="4 4 4" isTrigger="true"/></Object>
            <Object name="Cart">
              <BoxCollider size="1 1 1" isTrigger="true"/><ObjectDynamicLighting meshObject="./Body" {}/>
              <Object name="Body"><Model><Box size="1"/></Model></Object>
            </Object>)",
                                      lightingFields));
        world.RunFrames();
    }

    /// Runs until the box's contact comes, with the next physics step, and turns the shade. Gives the shade of the
    /// frame before.
    float RollTo(float z) {
        // The cart is set down at its new place in one go, so the contact is found by the physics
        // step and not by any motion between.
        ObjectAt("Cart").GetTransform().SetPosition({0, 0, z});
        // Only exactly 10 counts as going in; for any other z the loop waits for the shade to
        // fall.
        const bool entering = z == 10;
        // A physics step need not fall in the very next frame, so up to ten frames are allowed.
        for (int frame = 0; frame < 10; ++frame) {
            // Read before the frame runs, so the value returned is the one from which the first
            // step was taken: if the shade goes from 0.5 to 0.4, this gives 0.5.
            const float before = Umbra();
            world.RunFrames();
            if (entering ? Umbra() > before : Umbra() < before) return before;
        }
        // This marks the test as failed but lets it run on, as a function that returns a value
        // cannot use a fatal failure.
        ADD_FAILURE() << "the shade did not turn";
        return Umbra();
    }
    float Umbra() { return MaterialAt("Cart/Body").GetFloat(ObjectDynamicLighting::UMBRA); }
};

TEST_F(DynamicShadowTest, TheShadeFadesInWithinAFifthOfASecondInTheBoxAndOutWhenItLeaves) {
    Load();
    EXPECT_EQ(Umbra(), 0);
    RollTo(10);
    // The helper stops on the frame of the first change, so just one step of 0.1 has been made.
    EXPECT_NEAR(Umbra(), 0.1f, 1e-5f) << "the first step at once";
    world.RunFor(0.1s);
    // Ten steps of 0.1 fill a fifth of a second, so 0.1 s adds about five and brings the shade
    // near 0.6. The wide bounds allow for how the steps fall among the frames.
    EXPECT_GT(Umbra(), 0.3f);
    EXPECT_LT(Umbra(), 0.9f);
    world.RunFor(0.15s);
    EXPECT_NEAR(Umbra(), 1, 1e-5f);
    EXPECT_NEAR(ComponentAt<ObjectDynamicLighting>("Cart").Tween(), 1, 1e-5f) << "held at the top once it is there";

    RollTo(0);
    EXPECT_NEAR(Umbra(), 0.9f, 1e-5f);
    world.RunFor(0.3s);
    // The material's last shade may lie a hair under zero after repeated float steps, so it has
    // only an upper bound, while the tween itself must come to rest at exactly 0.
    EXPECT_LE(Umbra(), 0);
    EXPECT_EQ(ComponentAt<ObjectDynamicLighting>("Cart").Tween(), 0);
}

TEST_F(DynamicShadowTest, LeavingHalfWayTurnsTheFadeBackFromWhereItIs) {
    Load();
    RollTo(10);
    world.RunFor(0.06s);
    const float reached = RollTo(0);
    // Guards the test's own premise: had the shade already reached the top, nothing would show
    // that the fade turned half way.
    ASSERT_LT(reached, 0.8f);
    EXPECT_NEAR(Umbra(), reached - ObjectDynamicLighting::TWEEN_STEP, 1e-5f);
    world.RunFor(0.3s);
    EXPECT_LE(Umbra(), 0);
}

TEST_F(DynamicShadowTest, AnObjectHeldInShadeOrLightIgnoresTheBoxes) {
    const std::pair<const char*, float> cases[] = {{"ALWAYS_UMBRA", 1}, {"ALWAYS_LIGHT", 0}};
    for (const auto& [force, umbra] : cases) {
        SCOPED_TRACE(force);
        Load(fmt::format(R"(forceAlways="{}")", force));
        EXPECT_EQ(Umbra(), umbra);
        EXPECT_FALSE(ComponentAt<ObjectDynamicLighting>("Cart").IsEnabled());
        // First into the box, then out of it, with 0.3 s at each place. That is longer than a
        // whole fade, so any response to the box would show.
        for (const float z : {10, 0}) {
            ObjectAt("Cart").GetTransform().SetPosition({0, 0, z});
            world.RunFor(0.3s);
            EXPECT_EQ(Umbra(), umbra);
        }
    }
}

TEST_F(LightingEffectsTest, ShadingWithoutAMeshOrItsRendererIsAnError) {
    world.LoadObjects(R"(
        <Object name="Blind"><ObjectDynamicLighting/></Object>
        <Object name="Bare"><ObjectDynamicLighting meshObject="./Empty"/><Object name="Empty"/></Object>)");
    // No frame has been run, so both errors must come while the objects are being loaded.
    EXPECT_EQ(log.TakeErrors("[TesselDynamicShadow] meshObject not assigned!"), 1);
    EXPECT_EQ(log.TakeErrors("[TesselDynamicShadow] No Renderer component on Empty"), 1);
}

TEST_F(LightingEffectsTest, TheNightmareShadersAreToldWhereTheDreamGivesWay) {
    world.LoadObjects(R"(<Object name="Walker" position="3 1 -2"><NightmareMaterialFX/></Object>)");
    world.RunFrames();
    EXPECT_EQ(Global(NightmareMaterialFX::SHOW)->numbers.x, 0);
    EXPECT_EQ(Global(NightmareMaterialFX::REVEAL_POSITION)->numbers, Vec4(3, 1, -2, 0));
    // Set after the first frame, so the component has to look at the flag again in later frames,
    // not just when it starts.
    ComponentAt<NightmareMaterialFX>("Walker").ShowAll = true;
    world.RunFrames();
    EXPECT_EQ(Global(NightmareMaterialFX::SHOW)->numbers.x, NightmareMaterialFX::SHOW_EVERYTHING);
}

TEST_F(LightingEffectsTest, AnAlphaFadeWaitsItsDelayFadesAlongItsCurveAndGivesTheShaderBack) {
    world.LoadObjects(R"(
        <Object name="Glow"><Model material="lit; _Color: 1 0 0"><Box/></Model>
          <TweenAlphaComponent startDelay="1" duration="2" to="0.8" transparentShaderName="transparent"
                               playOnCreation="true"/>
        </Object>)");
    auto& fade = ComponentAt<TweenAlphaComponent>("Glow");
    int finished = 0;
    fade.onFinishedTween.Add([&] { ++finished; });
    const Material& material = MaterialAt("Glow");
    // Just short of the 1 s delay: until the fade begins, neither the shader nor the alpha may be
    // touched.
    world.RunFor(0.98s);
    EXPECT_EQ(material.ShaderName(), "lit");
    EXPECT_EQ(material.GetColor().a, 1);
    // Now 1.98 s in, which is 0.98 s into a fade of 2 s: 0.49 of the way to 0.8 is 0.392, within
    // the tolerance of 0.4.
    world.RunFor(1s);
    EXPECT_EQ(material.ShaderName(), "transparent");
    EXPECT_NEAR(material.GetColor().a, 0.4f, 0.02f) << "half way along the line to the larger of its ends";
    EXPECT_EQ(material.GetColor().r, 1);
    world.RunFor(1.1s);
    EXPECT_NEAR(material.GetColor().a, 0.8f, 1e-5f);
    EXPECT_EQ(material.ShaderName(), "lit");
    EXPECT_EQ(finished, 1);

    // With no delay the reverse fade starts at once from 0.8, so 1 s of its 2 s brings it back to
    // 0.4.
    fade.autoDestroy = true;
    fade.startDelay = 0;
    fade.PlayReverse();
    world.RunFor(1s);
    EXPECT_NEAR(material.GetColor().a, 0.4f, 0.02f);
    // The fade ends in this run and takes its object along, so neither the material nor the fade
    // may be read afterwards. The count is a local of the test and can be.
    world.RunFor(1.1s);
    EXPECT_FALSE(Scenes::FindObject("Glow")) << "gone once it has faded out";
    EXPECT_EQ(finished, 2);
}

TEST_F(LightingEffectsTest, AFadeCarriesItsAlphaInTheFirstColourTheShaderHasOrInASprite) {
    // This shader has no _Color, so the alpha must go into _TintColor. The comment behind the
    // uniform is data too: it gives the default, from which the red of 0.5 below comes.
    world.AddFile("shaders/test_tinted.glsl", R"(#include "common"
uniform vec4 _TintColor;  // = 0.5 0.5 0.5 0.5
#ifdef VERTEX
void main() { gl_Position = worldToClip * WorldPosition(); }
#else
void main() { pixel = _TintColor; }
#endif)");
    world.LoadObjects(R"(
        <Object name="Smoke"><Model material="test_tinted"><Quad/></Model>
          <TweenAlphaComponent duration="1" playOnCreation="true" initialState="PlayReverse"/></Object>
        <Object name="Flash"><SpriteRenderer color="1 1 0"/>
          <TweenAlphaComponent duration="1" playOnCreation="true"/></Object>)");
    world.RunFor(0.25s);
    // Played in reverse the alpha falls from 1, so a quarter of the time leaves 0.75, while the
    // sprite, played forward from 0, has reached 0.25.
    const Material& smoke = MaterialAt("Smoke");
    EXPECT_NEAR(smoke.GetColor("_TintColor").a, 0.75f, 0.02f);
    EXPECT_EQ(smoke.GetColor("_TintColor").r, 0.5f);
    EXPECT_NEAR(ComponentAt<SpriteRenderer>("Flash").color.a, 0.25f, 0.02f);
    EXPECT_EQ(ComponentAt<SpriteRenderer>("Flash").color.b, 0);
}

TEST_F(LightingEffectsTest, AFadeOnAnObjectWithNothingDrawnKeepsItsTimeAndEnds) {
    world.LoadObjects(R"(<Object name="Empty"><TweenAlphaComponent duration="1" playOnCreation="true"/></Object>)");
    auto& fade = ComponentAt<TweenAlphaComponent>("Empty");
    int finished = 0;
    fade.onFinishedTween.Add([&] { ++finished; });
    fade.autoDestroy = true;
    world.RunFor(0.5s);
    EXPECT_EQ(finished, 0);
    world.RunFor(0.6s);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Scenes::FindObject("Empty"));
    EXPECT_EQ(log.CountOf("[TweenAlphaComponent] Empty has nothing drawn to fade"), 1) << "once, as it was made";
}

TEST_F(LightingEffectsTest, ABlinkGivesTheColourBackAfterItsTimeUnlessItIsKeptUp) {
    world.LoadObjects(R"(<Object name="Struck"><Model material="lit; _Color: 0 1 0"><Box/></Model></Object>)");
    world.RunFrames();
    // The colour must change as the component is added, since no frame runs before the first
    // check.
    const Ref<BlinkComponent> blink = ObjectAt("Struck").AddComponent<BlinkComponent>();
    const Material& material = MaterialAt("Struck");
    EXPECT_EQ(material.GetColor(), (Color{0.3f, 0.3f, 0.3f, 0.5f}));
    world.RunFor(0.2s);
    // The blink's time starts again here. The next check comes 0.4 s after the start but only 0.2
    // s after this call, and the last one 0.35 s after it, when the time has run out.
    blink->keepHighlight();
    world.RunFor(0.2s);
    EXPECT_EQ(material.GetColor(), blink->defaultBlinkcolor);
    world.RunFor(0.15s);
    EXPECT_EQ(material.GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_FALSE(blink);
}

TEST_F(LightingEffectsTest, ShaderSwapsEdgeBlendAndFullScreenPasses) {
    world.LoadObjects(R"(
        <Object name="Ghost"><Model material="lit, lit"><Box/><Box at="0 1 0" material="1"/></Model>
          <ReplaceShader shaderName="nightmare"/></Object>
        <Object name="Eye"><Camera/><FXPost MatFX="dream_pass; _Intensity: 0.5"/></Object>
        <Object name="Water"><EdgeBlend/></Object>)");
    world.RunFrames();
    for (const Material& material : ComponentAt<Model>("Ghost").materials)
        EXPECT_EQ(material.ShaderName(), "nightmare");

    Camera& camera = ComponentAt<Camera>("Eye");
    ASSERT_EQ(camera.passes.size(), 1u);
    EXPECT_EQ(camera.passes[0].GetFloat("_Intensity"), 0.5f);
    // The pass must leave the camera as the component is disabled, with no frame in between.
    ComponentAt<FXPost>("Eye").SetEnabled(false);
    EXPECT_TRUE(camera.passes.empty());

    RenderSystem& render = world.Get<RenderSystem>();
    auto& edges = ComponentAt<EdgeBlend>("Water");
    edges.UpdateShader();
    // The two keywords exclude each other, so both are checked after each update.
    EXPECT_TRUE(render.HasKeyword(EdgeBlend::EDGE_BLEND_ON));
    EXPECT_FALSE(render.HasKeyword(EdgeBlend::EDGE_BLEND_OFF));
    edges.WaterTileBeingRendered(ObjectAt("Water").GetTransform(), camera);
    EXPECT_TRUE(camera.depthTexture);

    // Cleared by hand, so that a true at the end could only come from the second call, made with
    // edge blending off.
    camera.depthTexture = false;
    edges.edgeBlend = false;
    edges.UpdateShader();
    edges.WaterTileBeingRendered(ObjectAt("Water").GetTransform(), camera);
    EXPECT_FALSE(render.HasKeyword(EdgeBlend::EDGE_BLEND_ON));
    EXPECT_TRUE(render.HasKeyword(EdgeBlend::EDGE_BLEND_OFF));
    EXPECT_FALSE(camera.depthTexture);
}

}  // namespace
