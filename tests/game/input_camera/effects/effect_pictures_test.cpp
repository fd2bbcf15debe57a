/*
 * Takes pictures of the light, water and dream effects for someone to look at; it checks no pixels
 * itself. Each test builds a scene, places the eye and calls Shoot once for every state of the
 * effect, changing one thing between pictures so that they can be compared. Scenes that would move
 * on by themselves are held still or timed, since Shoot runs frames of its own.
 */
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/picture.h"
#include "game/input_camera/effects/day_controller.h"
#include "game/input_camera/effects/material_effects.h"
#include "game/input_camera/effects/nightmare_material_fx.h"
#include "game/input_camera/effects/object_dynamic_lighting.h"
#include "game/input_camera/effects/tween_alpha_component.h"
#include "support/world_test.h"

namespace {

/// With KAVRELON_TOUR naming a folder, they leave pictures there of each effect of light, water and the dream, with
/// the effect on and off, at 16:9.
class EffectPictures : public WorldTest {
protected:
    // Without the variable the tests are skipped before their bodies run, so Shoot can rely on the
    // folder being set.
    void SetUp() override {
        folder = std::getenv("KAVRELON_TOUR");
        if (!folder) GTEST_SKIP() << "KAVRELON_TOUR names no folder";
        world.Get<ScreenState>().width = 1280;
        world.Get<ScreenState>().height = 720;
    }

    // The first frame lets changes made just before take effect, and the second carries out the
    // requested screenshot. The name becomes part of the file's, as in Effects-day-noon.png.
    void Shoot(std::string_view name) {
        world.RunFrames();
        world.RequestScreenshot(fmt::format("{}/Effects-{}.png", folder, name));
        world.RunFrames();
    }

    const char* folder = nullptr;
};

constexpr std::string_view EYE = R"(<Object name="Eye" tag="MainCamera"><Camera fieldOfView="50"/></Object>)";

TEST_F(EffectPictures, DayAndNight) {
    // The override adds the clock to the sun that the garden already has. A factor of 0 keeps the
    // time fixed while the pictures are taken.
    world.LoadObjects(fmt::format(R"(
        <Object template="places/garden">
          <Override path="Environment/Sun">
            <DayController dayColor="#98A0BC" afternoonColor="#C8907A" nightColor="#2E3A66" dayFactor="0" hour="12"/>
          </Override>
        </Object>{})",
                                  EYE));
    ObjectAt("Eye").GetTransform().SetPose({0, 3.4f, -18}, Euler(8, 0, 0));
    auto& clock = ComponentAt<DayController>("Garden/Environment/Sun");
    Shoot("day-noon");
    // Half way from the day's colour to the afternoon's.
    clock.setHour(17, 0);
    // Sets the fade to 59 of its 120 minutes. The single frame at factor 61 then adds one minute,
    // which makes 60, exactly half, and stopping the clock again keeps it there while Shoot runs
    // its frames.
    clock.setColorLight(0, 59, 16);
    clock.dayFactor = 61;
    world.RunFrames();
    clock.dayFactor = 0;
    Shoot("day-dusk");
    // Night needs no fade to be set up, since 22:00 lies outside dawn and dusk.
    clock.setHour(22, 0);
    Shoot("day-night");
}

TEST_F(EffectPictures, ShadowVolume) {
    // The second crate is forced into shade in both pictures and serves as a reference; only the
    // cart changes between them.
    world.LoadObjects(fmt::format(R"(
        <Object template="places/garden"/>
        <Object name="Cart" template="props/crate" position="4.2 0 -11" rotation="0 20 0">
          <Model static="false"/><ObjectDynamicLighting meshObject="."/>
        </Object>
        <Object name="Shaded" template="props/crate" position="5.4 0 -10.4" rotation="0 -10 0">
          <Model static="false"/><ObjectDynamicLighting meshObject="." forceAlways="ALWAYS_UMBRA"/>
        </Object>{})",
                                  EYE));
    ObjectAt("Eye").GetTransform().SetPose({4.4f, 1.8f, -14.2f}, Euler(18, 0, 0));
    Shoot("shadow-off");
    ComponentAt<ObjectDynamicLighting>("Cart").SetUmbra();
    Shoot("shadow-on");
}

TEST_F(EffectPictures, WaterEdges) {
    world.LoadObjects(fmt::format(R"(
        <Object template="places/garden"/>
        <Object name="Shore"><EdgeBlend/><WaterTimer WaterSpeed="0.3"/></Object>{})",
                                  EYE));
    ObjectAt("Eye").GetTransform().SetPose({-1, 3.2f, -9.5f}, Euler(30, -20, 0));
    auto& edges = ComponentAt<EdgeBlend>("Shore");
    // Blending is switched off explicitly for the first picture, since the component would
    // otherwise blend, and UpdateShader passes the change on to the water.
    edges.edgeBlend = false;
    edges.UpdateShader();
    Shoot("water-edges-off");
    edges.edgeBlend = true;
    edges.UpdateShader();
    // Makes this camera keep its depth. Without it the shore would look the same as in the picture
    // before, even with blending on.
    edges.WaterTileBeingRendered(ObjectAt("Shore").GetTransform(), ComponentAt<Camera>("Eye"));
    Shoot("water-edges-on");
}

TEST_F(EffectPictures, Dream) {
    // The ground and props carry the nightmare material, so the walker's component decides how
    // much of them is revealed. The screen pass and the veil start switched off, and the eye
    // leaves out the UI layer so that the veil is not drawn twice.
    world.LoadObjects(R"(
        <Object name="Dream">
          <Object template="props/environment">
            <Atmosphere ambient="#8A6A88" fogColor="#5A2430" fogStart="12" fogEnd="120"/>
            <Sky zenith="#180E22" middle="#7A2A34" ridgeColor="#2A1A2E"/>
          </Object>
          <Object name="Ground" layer="Ground">
            <Model static="true" material="nightmare">
              <Ground size="60 60" cell="1.6" bumps="0.06" border="120" borderHeight="10" color="#6F6A5A"
                      patchColor="#8A7A58" vary="0.03">
                <Path points="0 -30, 1 -12, -1 2, 0.5 14, 0 30" width="3" color="#B5A282"/>
                <Scatter count="140" area="36 46" sizes="0.7 1.4" clearance="0.2"><Use template="props/grass"/></Scatter>
              </Ground>
            </Model>
          </Object>
          <Object template="props/torii" position="0 0 7"><Model material="nightmare"/></Object>
          <Object template="props/torii" position="0.6 0 15" rotation="4 9 6"><Model material="nightmare"/></Object>
          <Object template="props/torii" position="-0.4 0 23" rotation="-3 -14 -8"><Model material="nightmare"/></Object>
          <Object template="props/stone_lantern" places="-2.6 0 2, 2.6 0 2.4, -2.8 0 11, 3 0 12">
            <Model material="nightmare"/></Object>
          <Object template="props/pine" places="-6 0 4 20 1.1, 7 0 9 200 1.2, -8 0 16 80 1">
            <Model material="nightmare"/></Object>
          <Object template="props/rock" places="-3.5 0 -2 20 1.1, 4 0 5 120 0.8"><Model material="nightmare"/></Object>
          <Object name="Walker" template="characters/figure_hero" position="0.3 0 0" rotation="0 10 0">
            <NightmareMaterialFX/>
          </Object>
        </Object>
        <Object template="ui/theme/root">
          <Object name="Veil" active="false"><Picture material="nightmare_overlay; _Intensity: 0.7"/><Stretch/></Object>
        </Object>
        <Object name="Eye" tag="MainCamera" position="0.4 2.6 -6" rotation="12 0 0">
          <Camera fieldOfView="50" cullingMask="all, -UI"/><FXPost MatFX="dream_pass" enabled="false"/>
        </Object>)");
    auto& reveal = ComponentAt<NightmareMaterialFX>("Dream/Walker");
    // The first picture shows the whole scene as it is, for comparison with the sunk one that
    // follows.
    reveal.ShowAll = true;
    Shoot("dream-shown");
    reveal.ShowAll = false;
    Shoot("dream");
    ComponentAt<FXPost>("Eye").SetEnabled(true);
    Shoot("dream-pass");
    // The pass is switched off before the veil comes on, so that each picture shows just one of
    // the two ways of tinting the screen.
    ComponentAt<FXPost>("Eye").SetEnabled(false);
    ObjectAt("UI/Veil").SetActive(true);
    Shoot("dream-overlay");
}

TEST_F(EffectPictures, BlinkAndFade) {
    // Three equal barrels side by side: one stays plain for comparison, one will blink and one
    // will fade.
    world.LoadObjects(fmt::format(R"(
        <Object template="places/garden"/>
        <Object name="Plain" template="props/barrel" position="2.6 0 -12.5"><Model static="false"/></Object>
        <Object name="Struck" template="props/barrel" position="4 0 -12.5"><Model static="false"/></Object>
        <Object name="Fading" template="props/barrel" position="5.4 0 -12.5"><Model static="false"/>
          <TweenAlphaComponent duration="2" initialState="PlayReverse" transparentShaderName="transparent"/>
        </Object>{})",
                                  EYE));
    ObjectAt("Eye").GetTransform().SetPose({4, 1.7f, -16}, Euler(12, 0, 0));
    Shoot("blink-fade-off");
    ComponentAt<TweenAlphaComponent>("Fading").PlayReverse();
    // One second is half of the fade's duration of two, so the barrel is caught partly
    // transparent.
    world.RunFor(1s);
    // Added after the wait and right before the picture, so that the blink is caught near its
    // start and has not run for the whole second of the fade.
    ObjectAt("Struck").AddComponent<BlinkComponent>();
    Shoot("blink-fade-on");
}

}  // namespace
