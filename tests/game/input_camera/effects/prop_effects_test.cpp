/*
 * Runs the small movers, billboards, texture animators and self-ending effects on props and
 * compares where things stand after a known number of frames or seconds. A test loads its objects
 * from markup, lets the world run, and reads transforms, texture offsets or activity back. At 60
 * frames to the second, rates given per frame and per second can be checked in one run. Where an
 * effect notes its starting place or may already have moved, a first frame runs before the test
 * changes or measures anything.
 */
#include "engine/animation/clip_player.h"
#include "engine/render/model.h"
#include "game/input_camera/effects/billboards.h"
#include "game/input_camera/effects/diagonal_slash_particle_effect.h"
#include "game/input_camera/effects/movers.h"
#include "game/input_camera/effects/self_destroying_effects.h"
#include "game/input_camera/effects/texture_animators.h"
#include "support/world_test.h"

namespace {

class PropEffectsTest : public WorldTest {
protected:
    Vec3 PositionOf(std::string_view path) { return ObjectAt(path).GetTransform().Position(); }
};

TEST_F(PropEffectsTest, MoversTurnFollowAndDriftAtTheirRates) {
    world.LoadObjects(R"(
        <Object name="Turning"><RotationComponent amount="0 90 0"/></Object>
        <Object name="Leader" position="1 1 1"/>
        <Object name="Follower" position="3 0 1">
          <FollowTransformComponent followTarget="/Leader" followPositionXAxis="true" followPositionZAxis="true"/>
        </Object>
        <Object name="Drifting" rotation="0 90 0"><ParticleMove speed="0.1"/></Object>
        <Object name="Layers">
          <ParallaxComponent objects="./Near, ./Far" speeds="1, -2"/>
          <Object name="Near"/><Object name="Far" rotation="0 180 0"/>
        </Object>)");
    // The follower must note its offset before the leader moves. It is 2 on x and 0 on z, so with
    // the leader at (-2, 5, 4) the follower ends at x = 0 and z = 4.
    world.RunFrames();
    ObjectAt("Leader").GetTransform().SetPosition({-2, 5, 4});
    // With the frame above this makes 60, one second: a quarter turn at 90 degrees a second.
    world.RunFrames(59);

    EXPECT_TRUE(IsNear(ObjectAt("Turning").GetTransform().Forward(), {1, 0, 0}, 0.01f));
    EXPECT_TRUE(IsNear(PositionOf("Follower"), {0, 0, 4})) << "keeps its offset on x and z, and its own y";
    // Turned by 90 degrees its own forward is the world's +x, so 60 steps of 0.1 backwards end at
    // -6.
    EXPECT_TRUE(IsNear(PositionOf("Drifting"), {-6, 0, 0})) << "a tenth of a metre back in each frame";
    EXPECT_TRUE(IsNear(PositionOf("Layers/Near"), {1, 0, 0}));
    EXPECT_TRUE(IsNear(PositionOf("Layers/Far"), {2, 0, 0})) << "along its own x, which is turned";
}

TEST_F(PropEffectsTest, TheBobberRisesFor299FramesSinksFor300AndRisesAgain) {
    world.LoadObjects(R"(<Object name="Float" rotation="0 0 90"><UpAndDownComponent/></Object>)");
    const auto height = [&] { return -PositionOf("Float").x; };  // its own up is the world's -x
    // One step up in each frame, 299 in all.
    world.RunFrames(299);
    EXPECT_NEAR(height(), 299 * UpAndDownComponent::STEP, 1e-4f);
    // 300 steps down from 299 end one step below the start, so the bobber swings slightly past its
    // origin.
    world.RunFrames(300);
    EXPECT_NEAR(height(), -UpAndDownComponent::STEP, 1e-4f);
    // Two steps up from one below give one above, which shows that the direction has turned again.
    world.RunFrames(2);
    EXPECT_NEAR(height(), UpAndDownComponent::STEP, 1e-4f);
}

TEST_F(PropEffectsTest, TheOldParallaxFollowsTheTiltWithinItsRangeOrSlidesForItsFirst35Seconds) {
    world.LoadObjects(R"(
        <Object name="Tilted">
          <ParallaxComponentOld objects="./Hills" speeds="0.5" speed="4" multiplyFactorLeft="1" multiplyFactorRight="2"
                                accelerometter="true"/>
          <Object name="Hills" position="10 0 0"/>
        </Object>
        <Object name="Still">
          <ParallaxComponentOld objects="./Hills" speeds="0.5"/>
          <Object name="Hills"/>
        </Object>)");
    input.Tilt({0.3f, -0.4f, 0});  // 0.6 of the pull, once it is made a unit
    world.RunFor(1s);
    // One second at 0.6 of the pull, times 0.5 and 4, moves the hills 1.2, to 11.2.
    EXPECT_NEAR(PositionOf("Tilted/Hills").x, 10 + 0.6f * 0.5f * 4, 0.05f);
    // Unchecked, five seconds would bring them to 16; the range stops them at 14.
    world.RunFor(4s);
    EXPECT_NEAR(PositionOf("Tilted/Hills").x, 14, 1e-4f) << "its right end: 2 times 4 times 0.5";
    // A full tilt to the left moves them by 2 a second, enough in five seconds to pass the left
    // end, which is 1 times 4 times 0.5 below the start: 8.
    input.Tilt({-1, 0, 0});
    world.RunFor(5s);
    EXPECT_NEAR(PositionOf("Tilted/Hills").x, 8, 1e-4f);

    // Without the accelerometer the tilt plays no part. Ten seconds have passed by now, at 0.5 a
    // second.
    EXPECT_NEAR(PositionOf("Still/Hills").x, 5, 0.02f);
    world.RunFor(40s);
    // 50 seconds have gone by, but only 35 of them count: 35 times 0.5 is 17.5.
    EXPECT_NEAR(PositionOf("Still/Hills").x, 17.5f, 0.02f) << "it stops after 35 seconds";
}

TEST_F(PropEffectsTest, BillboardsFaceTheCamera) {
    world.LoadObjects(R"(
        <Object name="Eye" tag="MainCamera" position="0 2 0"><Camera/></Object>
        <Object name="Spark" position="0 2 5"><BillboardParticle/></Object>
        <Object name="Rolled" position="0 2 5"><BillboardParticle randomRotationOn="true"/></Object>
        <Object name="RolledToo" position="0 2 5"><BillboardParticle randomRotationOn="true"/></Object>
        <Object name="Near" position="10 0 -5"><Billboard_Quad/></Object>
        <Object name="Far" position="-20 7 30"><Billboard_Quad/></Object>)");
    world.RunFrames();
    // This billboard turns its forward axis to the camera, unlike the quads below, whose forward
    // points away from it.
    EXPECT_TRUE(IsNear(ObjectAt("Spark").GetTransform().Forward(), {0, 0, -1}));
    EXPECT_TRUE(IsNear(ObjectAt("Spark").GetTransform().Up(), {0, 1, 0}));
    EXPECT_TRUE(IsNear(ObjectAt("Rolled").GetTransform().Forward(), {0, 0, -1}));
    const float roll = ComponentAt<BillboardParticle>("Rolled").randomAngle;
    EXPECT_GT(roll, 0);
    EXPECT_NE(ComponentAt<BillboardParticle>("RolledToo").randomAngle, roll) << "each is rolled its own way";
    const Quat facing = ObjectAt("Spark").GetTransform().Rotation();
    // The roll is applied first, about the billboard's own forward axis, and the facing after it.
    // Rotations do not commute, so the order matters.
    EXPECT_TRUE(IsNear(ObjectAt("Rolled").GetTransform().Up(), facing * (AngleAxis(roll, WORLD_FORWARD) * WORLD_UP)));

    // Upright, with the face (-z) to the camera wherever the quad stands.
    EXPECT_TRUE(IsNear(ObjectAt("Near").GetTransform().Forward(), Normalized(Vec3(10, 0, -5))));
    // The camera stands at (0, 2, 0), so the offset is (-20, 5, 30); its height is dropped to keep
    // the quad upright.
    EXPECT_TRUE(IsNear(ObjectAt("Far").GetTransform().Forward(), Normalized(Vec3(-20, 0, 30))));
    EXPECT_TRUE(IsNear(ObjectAt("Far").GetTransform().Up(), {0, 1, 0}));
}

TEST_F(PropEffectsTest, FlipBooksShowTheirCellsLeftToRightAndRowsFromTheTop) {
    world.LoadObjects(R"(
        <Object name="Sheet"><AnimationSpriteSheet/><Model material="unlit"><Quad/></Model></Object>
        <Object name="Strip"><AnimatedTexture uvAnimationTileX="3" framesPerSecond="20"/>
          <Model material="unlit"><Quad/></Model></Object>)");
    // Lists the offsets in the order they appear. A cell stays for several frames, so an offset
    // equal to the last one is not added again.
    const auto cellsShown = [&](std::string_view path, int frames) {
        std::vector<Vec2> offsets;
        for (int i = 0; i < frames; ++i) {
            world.RunFrames();
            const Vec2 offset = ComponentAt<Model>(path).GetMaterial().GetTextureOffset();
            if (offsets.empty() || offsets.back() != offset) offsets.push_back(offset);
        }
        return offsets;
    };
    const std::vector<Vec2> sheet = cellsShown("Sheet", 60);
    // Two full rounds of the eight cells, so that wherever the list begins, a whole round follows
    // the first cell found.
    ASSERT_GE(sheet.size(), 16u);
    // Offsets count from the bottom, so the top row of two is the one at 0.5. The search is needed
    // as the list may begin in the middle of a round.
    const auto first = std::ranges::find(sheet, Vec2(0, 0.5f));
    ASSERT_LE(first + 8, sheet.end());
    EXPECT_EQ(std::vector(first, first + 8),
              (std::vector<Vec2>{
                  {0, 0.5f}, {0.25f, 0.5f}, {0.5f, 0.5f}, {0.75f, 0.5f}, {0, 0}, {0.25f, 0}, {0.5f, 0}, {0.75f, 0}}));
    EXPECT_EQ(ComponentAt<Model>("Sheet").GetMaterial().GetTextureScale(), Vec2(0.25f, 0.5f));

    // At 60 frames a second, 20 cells a second means three frames each, so 12 frames show at least
    // four.
    const std::vector<Vec2> strip = cellsShown("Strip", 12);
    EXPECT_GE(strip.size(), 4u) << "a new cell every three frames";
    // Each offset must be a whole number of thirds, as 0, 1/3 or 2/3.
    for (const Vec2 offset : strip) EXPECT_TRUE(offset.y == 0 && std::abs(offset.x * 3 - Round(offset.x * 3)) < 1e-5f);
    EXPECT_EQ(ComponentAt<Model>("Strip").GetMaterial().GetTextureScale(), Vec2(1.0f / 3, 1));
}

TEST_F(PropEffectsTest, ScrollersMoveTheirTexturesSteadily) {
    world.LoadObjects(R"(
        <Object name="Banner"><TextureScrollerComponent xSpeed="0.5" ySpeed="-1"/>
          <Model material="unlit"><Quad/></Model></Object>
        <Object name="Fall"><AnimationScrollTexture/><Model material="unlit"><Quad/></Model></Object>)");
    world.RunFrames();
    const Material& banner = ComponentAt<Model>("Banner").GetMaterial();
    const Material& fall = ComponentAt<Model>("Fall").GetMaterial();
    // The first frame may already have scrolled the textures, so movement is measured from here.
    const Vec2 bannerFrom = banner.GetTextureOffset(), fallFrom = fall.GetTextureOffset();
    world.RunFor(2s);
    // Two seconds at 0.5 and -1 give 1 and -2: the offset is not wrapped back into 0 to 1.
    EXPECT_TRUE(IsNear(Vec3(banner.GetTextureOffset() - bannerFrom, 0), {1, -2, 0}, 1e-3f));
    // The bump map has to move with the picture, or the relief would slide across it.
    EXPECT_EQ(banner.GetTextureOffset("_BumpMap"), banner.GetTextureOffset());
    EXPECT_TRUE(IsNear(Vec3(fall.GetTextureOffset() - fallFrom, 0), {0, -0.5f, 0}, 0.01f)) << "by its physics steps";
}

TEST_F(PropEffectsTest, ASpinningPropPlaysItsClipAgainWhenItEnds) {
    world.AddFile("animation/test_spin.clips.xml", R"(<Clips>
        <Clip name="Spin" length="0.5"><Key at="0"/><Key at="0.5" Self="0 180 0"/></Clip></Clips>)");
    world.LoadObjects(R"(<Object name="Top"><ClipPlayer clips="test_spin"/><AnimationSpin/></Object>)");
    world.RunFrames();
    const ClipPlayer& player = ComponentAt<ClipPlayer>("Top");
    EXPECT_TRUE(player.IsPlaying());
    // The clip is 0.5 s long, so at 0.6 s the player can only be playing if the clip was started
    // again.
    world.RunFor(0.6s);
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(PropEffectsTest, AnEffectIsDeactivatedAfterItsTimeAndItsSlashTiltsEitherWay) {
    world.LoadObjects(R"(
        <Object name="Smoke"><InativateComponent/></Object>
        <Object name="Slash"><DiagonalSlashParticleEffect slashTransformToRotate="./Blade"/>
          <Object name="Blade" rotation="10 30 5"/></Object>
        <Object name="Loose"><DiagonalSlashParticleEffect/></Object>)");
    // 1.9 s and then 2.1 s bracket the moment at which the object is put out.
    world.RunFor(1.9s);
    EXPECT_TRUE(ObjectAt("Smoke").IsActive());
    world.RunFor(0.2s);
    EXPECT_FALSE(ObjectAt("Smoke").IsActive());
    // The component goes too, so it cannot put the object out again if that is made active later.
    EXPECT_FALSE(ObjectAt("Smoke").GetComponent<InativateComponent>());

    auto& slash = ComponentAt<DiagonalSlashParticleEffect>("Slash");
    const Transform& blade = ObjectAt("Slash/Blade").GetTransform();
    slash.RotateDiagonal(true);
    EXPECT_TRUE(IsNear(ToEuler(blade.LocalRotation()), {45, 30, 5}));
    // The tilt is set, not added: only x is replaced, by 45 or by -45, which reads as 315. Adding
    // to the 45 from before would have given 0.
    slash.RotateDiagonal(false);
    EXPECT_TRUE(IsNear(ToEuler(blade.LocalRotation()), {315, 30, 5}));

    ComponentAt<DiagonalSlashParticleEffect>("Loose").RotateDiagonal(true);
    EXPECT_EQ(log.TakeErrors("[DiagonalSlashParticleEffect] slashTransformToRotate is null!"), 1);
}

}  // namespace
