/*
 * Checks the trigger volumes that take the camera out of the hero's hands, and a touch switch for
 * an animation. The volume tests share one scene, into which Load puts the component under test;
 * they then set the hero down inside or outside the box and watch the camera's position and its
 * isPlayingAnimation flag. While that flag is set the camera does not follow him. The touch test
 * needs neither hero nor volume and loads a scene of its own.
 */
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "game/characters/controllers/player_controller.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/input_camera/camera/stop_cam.h"
#include "game/input_camera/hero_field.h"
#include "game/scripting/game_action.h"
#include "support/world_test.h"

namespace {

/// The hero walks through a volume on his way to +z.
class CameraVolumesTest : public WorldTest {
protected:
    // The given text goes inside the volume's object, so it may hold components and child objects.
    // The box is 4 long around z = 6 and so reaches from 4 to 8: a hero at 6 or 7 is inside and
    // one at 12 is outside.
    void Load(std::string_view volume) {
        world.LoadObjects(fmt::format(R"({}{}{}
            <Object name="Volume" position="0 1 6">{}<BoxCollider size="4 2 4" isTrigger="true"/></Object>
            <Object name="Pose" position="6 8 6" rotation="60 -90 0"/>)",
                                      HERO_FIELD, HERO, GAME_CAMERA, volume));
        world.RunFor(0.5s);
        camera = CameraController::instance.Get();
        hero = &ComponentAt<PlayerController>("Hero");
    }

    // Sets him down without walking, then runs half a second so that the trigger can notice him
    // and the camera can react.
    void PutHeroAt(Vec3 position) {
        hero->GetTransform().SetPosition(position);
        world.RunFor(0.5s);
    }
    Vec3 CameraPosition() const { return camera->GameCamera()->GetTransform().Position(); }

    CameraController* camera = nullptr;
    PlayerController* hero = nullptr;
};

TEST_F(CameraVolumesTest, TheCameraWaitsInAnUnfollowVolumeAndResumesFromWhereItIs) {
    Load("<CameraUnfollowComponent/>");
    PutHeroAt({0, 0, 6});
    EXPECT_TRUE(camera->isPlayingAnimation);
    const Vec3 waiting = CameraPosition();
    PutHeroAt({0, 0, 7});
    EXPECT_TRUE(IsNear(CameraPosition(), waiting));

    PutHeroAt({0, 0, 12});
    EXPECT_FALSE(camera->isPlayingAnimation);
    world.RunFor(3s);
    // He went from 7 to 12, so a camera that follows again must have moved well over 2 along z
    // after three seconds.
    EXPECT_GT(CameraPosition().z, waiting.z + 2);
}

TEST_F(CameraVolumesTest, AGlideVolumeTakesTheCameraToItsPoseAndLetsItGo) {
    Load(R"(<MoveCameraOnCollision target="/Pose" smoothFactor="3"/>)");
    PutHeroAt({0, 0, 6});
    // The distance is squared, so 0.1 means within about 0.32 of the pose.
    ASSERT_TRUE(world.RunUntil([&] { return SqrDistance(CameraPosition(), {6, 8, 6}) < 0.1f; }, 5s));
    // Reaching the pose and giving up control need not fall in the same frame, so two more are run
    // before the flag is read.
    world.RunFrames(2);
    EXPECT_FALSE(camera->isPlayingAnimation);
}

TEST_F(CameraVolumesTest, AGlideVolumeWithAStepWaitsForItsActivation) {
    Load(R"(<MoveCameraOnCollision target="/Pose" smoothFactor="3" sequenceObject="./Step"/>
            <Object name="Step"><GameAction/></Object>)");
    // Entering the volume alone must not start the glide, because the step it names has not been
    // activated.
    PutHeroAt({0, 0, 6});
    EXPECT_FALSE(camera->isPlayingAnimation);

    ComponentAt<GameAction>("Volume/Step").Activate();
    EXPECT_TRUE(world.RunUntil([&] { return SqrDistance(CameraPosition(), {6, 8, 6}) < 0.1f; }, 5s));
}

class CameraAnimationToggleTest : public WorldTest {};

TEST_F(CameraAnimationToggleTest, ATouchOnItStopsTheAnimationAndTheNextPlaysItAgain) {
    world.LoadObjects(fmt::format(R"({}
        <Object name="Toggle" position="0 1 0">
          <SphereCollider radius="1"/><ClipPlayer clips="storage_chest" playAtStart="true"/><StopCAM camAnim="."/>
          <Object name="Lid"/>
        </Object>)",
                                  FIELD_EYE));
    world.RunFrames(2);
    const ClipPlayer& animation = ComponentAt<ClipPlayer>("Toggle");
    const StopCAM& toggle = ComponentAt<StopCAM>("Toggle");
    // The object's centre on the screen, with the depth dropped; a touch there hits its sphere.
    const Vec2 onIt(Camera::Main()->WorldToScreenPoint({0, 1, 0}));
    ASSERT_TRUE(animation.IsPlaying());

    input.Tap(onIt);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FALSE(toggle.myCheck);
    // A touch 300 pixels to the side misses the sphere and must leave the animation stopped.
    input.Tap(onIt + Vec2{300, 0});
    EXPECT_FALSE(animation.IsPlaying());
    input.Tap(onIt);
    EXPECT_TRUE(animation.IsPlaying());
    EXPECT_TRUE(toggle.myCheck);
}

}  // namespace
