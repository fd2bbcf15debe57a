/*
 * Stands or walks a wader in a thin sheet of water and counts, places and times the splashes made
 * at its feet, then checks the clock handed to the water shaders. Splashes come from a template
 * that the test adds itself, and are counted by finding their components in the scene. How far the
 * wader moves in a frame decides between standing and walking, so the walking helper moves it a
 * fixed distance before each frame.
 */
#include "game/input_camera/effects/water_effects.h"

#include "engine/render/render_system.h"
#include "support/world_test.h"

namespace {

/// A wader whose feet are below a sheet of water, with splashes that last as long as the fixture asks.
class WaterSplashTest : public WorldTest {
protected:
    void Load(std::string_view splashFields) {
        world.AddFile("templates/test/splash.xml", R"(<Object name="Splash"><WaterSplash_Particle/></Object>)");
        world.LoadObjects(fmt::format(R"(
            <Object name="Pool" layer="Water" position="0 0.5 0"><BoxCollider size="20 0.04 20"/></Object>
            <Object name="Wader">
              <Object name="Feet"><WaterSplash SplashParticle="@test/splash" mask="Water" OnWater="true" {}/></Object>
            </Object>)",
                                      splashFields));
        world.RunFrames();
    }

    int Splashes() { return static_cast<int>(Scenes::FindAll<WaterSplash_Particle>().size()); }
    WaterSplash& Splasher() { return ComponentAt<WaterSplash>("Wader/Feet"); }
    // 0.05 a frame at 60 frames a second is 3 m a second. The pool reaches 10 either way, so two
    // walks of a second stay over it.
    void Walk(std::chrono::duration<double> duration) {
        for (int i = 0; i < duration.count() * 60; ++i) {
            ObjectAt("Wader").GetTransform().Translate({0.05f, 0, 0});
            world.RunFrames();
        }
    }
};

TEST_F(WaterSplashTest, AWaderSplashesNowAndThenStandingAndOftenWalkingAndNotAtAllOutOfTheWater) {
    // With so long a life no splash goes away during the test, so the count is the number made so
    // far.
    Load(R"(LifeTime="100")");
    world.RunFor(2.5s);
    EXPECT_EQ(Splashes(), 3) << "at once, and 1.2 and 2.4 seconds on";

    Walk(1s);
    // About ten in a second of walking, one more or less depending on when the last one fell.
    EXPECT_NEAR(Splashes(), 3 + 10, 1);

    Splasher().OnWater = false;
    Walk(1s);
    world.RunFor(2s);
    // Three more seconds, walking and standing, must add nothing.
    EXPECT_NEAR(Splashes(), 13, 1);
}

TEST_F(WaterSplashTest, ASplashLiesOnTheSurfaceAboveTheFeetAndGoesAfterItsLifetime) {
    Load("");
    ASSERT_TRUE(world.RunUntil([&] { return Splashes() == 1; }, 0.1s));
    const Ref<WaterSplash_Particle> splash = Scenes::FindAll<WaterSplash_Particle>().at(0);
    EXPECT_EQ(splash->LifeTime, 2);
    // The water is 0.04 thick about 0.5, so its underside, which the feet meet from below, is at
    // 0.48.
    EXPECT_TRUE(IsNear(splash->GetTransform().Position(), {0, 0.48f + WaterSplash::RAISE, 0}));
    // 1.95 s and then 2.05 s bracket the lifetime of 2.
    world.RunFor(1.95s);
    EXPECT_TRUE(splash);
    world.RunFor(0.1s);
    EXPECT_FALSE(splash);
}

TEST_F(WaterSplashTest, TwoWadersTurnTheirSplashesEachTheirOwnWay) {
    world.AddFile("templates/test/splash.xml", R"(<Object name="Splash"><WaterSplash_Particle/></Object>)");
    world.LoadObjects(R"(
        <Object name="Pool" layer="Water" position="0 0.5 0"><BoxCollider size="20 0.04 20"/></Object>
        <Object name="One" position="-3 0 0"><Object name="Feet"><WaterSplash SplashParticle="@test/splash"
          mask="Water" OnWater="true"/></Object></Object>
        <Object name="Two" position="3 0 0"><Object name="Feet"><WaterSplash SplashParticle="@test/splash"
          mask="Water" OnWater="true"/></Object></Object>)");
    ASSERT_TRUE(world.RunUntil([&] { return Splashes() == 2; }, 0.5s));
    const std::vector<Ref<WaterSplash_Particle>> splashes = Scenes::FindAll<WaterSplash_Particle>();
    // Laid on its side, each turned about y at random: its up shows the turn.
    EXPECT_FALSE(IsNear(splashes[0]->GetTransform().Up(), splashes[1]->GetTransform().Up()));
}

TEST_F(WaterSplashTest, AStepOfTheThresholdOrLessInAFrameIsStanding) {
    Load("");
    Transform& wader = ObjectAt("Wader").GetTransform();
    wader.Translate({0.019f, 0, 0});
    world.RunFrames();
    // Mode 2 is standing and 1 walking.
    EXPECT_EQ(Splasher().Mode, 2);
    wader.Translate({0.021f, 0, 0});  // from where it last walked, not from the last frame
    world.RunFrames();
    EXPECT_EQ(Splasher().Mode, 1);
}

class WaterTimerTest : public WorldTest {};

TEST_F(WaterTimerTest, TheWaterClockIsGameTimeAtTheWatersSpeed) {
    world.LoadObjects(R"(<Object name="River"><WaterTimer WaterSpeed="0.5"/></Object>)");
    world.RunFor(2s);
    const ShaderValues::Value* clock = world.Get<RenderSystem>().globals.Find(HashName(WaterTimer::GLOBAL_TIMER));
    ASSERT_TRUE(clock);
    // Two seconds at half speed make 1; the tolerance covers a frame's difference.
    EXPECT_NEAR(clock->numbers.x, 1, 0.02f);
}

}  // namespace
