/*
 * Plays the scripted camera steps in a small scene and checks, often frame by frame, where the
 * camera stands, how dark its veil is and when a step reports that it is done. Load builds the
 * scene from XML text and must come first, since it also fetches the camera. Activate then starts
 * a step by its object's name, the world is run for some frames or seconds, and DoneCount tells
 * how often the step has finished. A last test only takes pictures.
 */
#include "game/scripting/steps/camera_steps.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/tweens.h"
#include "game/core/time_scale_manager.h"
#include "game/input_camera/hero_field.h"
#include "game/scripting/steps_test.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/hud/small_hud_widgets.h"
#include "game/ui/framework/hud/ui_hud_window.h"
#include "support/hud_registry.h"
#include "support/hud_shots.h"

namespace {

using Setting = CameraController::ExplorationCameraSetting;

/// The hero's field under the level's camera, with the steps a test gives, each on an object of its own.
class CameraStepsTest : public StepsTest {
protected:
    // The steps are passed as an argument and not as part of the format string, so braces in them
    // would do no harm. Half a second runs before the camera is fetched, which gives the loaded
    // objects time to start.
    void Load(std::string_view steps) {
        world.LoadObjects(fmt::format("{}{}{}{}", HERO_FIELD, HERO, GAME_CAMERA, steps));
        world.RunFor(0.5s);
        camera = CameraController::instance.Get();
    }

    Transform& CameraTransform() const { return camera->CameraTransform(); }
    Vec3 CameraPosition() const { return CameraTransform().Position(); }

    // Borrowed from the loaded scene and null until Load has run.
    CameraController* camera = nullptr;
};

constexpr std::string_view POSE = R"(<Object name="Pose" position="4 5 6" rotation="10 30 0"/>)";

TEST_F(CameraStepsTest, AGlideEasesAShareOfTheWayEachFrameFromTheFirstFrameOnAndEndsNearThePoseUnsnapped) {
    Load(fmt::format("{}{}", POSE, R"(
        <Object name="Glide"><GameAction/><MoveCameraGameAction target="/Pose" smoothFactor="6"/></Object>)"));
    // In animation mode the controller leaves the camera where it is, so every move seen below
    // comes from the step.
    camera->SetPlayingAnimationModeTo(true);
    const Vec3 pose{4, 5, 6};
    const Vec3 start = CameraPosition();

    Activate("Glide");
    // Activation alone moves nothing; the first share of the way comes with the next frame.
    EXPECT_TRUE(IsNear(CameraPosition(), start));
    world.RunFrames();
    // The share is the frame time times smoothFactor: at 60 frames a second, 1/60 * 6 is a tenth
    // of the way.
    EXPECT_TRUE(IsNear(CameraPosition(), Lerp(start, pose, TestWorld::FRAME * 6)));

    // The pose was taken as the step began.
    ObjectAt("Pose").GetTransform().SetPosition({-20, 0, 0});
    // The target now stands elsewhere, yet the glide must still end at the pose read when it
    // began.
    ASSERT_TRUE(world.RunUntil([&] { return DoneCount("Glide") == 1; }, 5s));
    EXPECT_LT(SqrDistance(CameraPosition(), pose), MoveCameraGameAction::DEFAULT_DONE_SQRMAGNITUDE);
    // The lower bound shows that the step stops short: it ends once the squared distance is under
    // its limit and does not jump the rest, here more than 0.1 units.
    EXPECT_GT(SqrDistance(CameraPosition(), pose), 0.01f);
    EXPECT_LT(Angle(CameraTransform().Rotation(), Euler(10, 30, 0)), 5);

    const Vec3 end = CameraPosition();
    // A finished glide lets go of the camera, and further frames neither move it nor count it as
    // done again.
    world.RunFrames(10);
    EXPECT_TRUE(IsNear(CameraPosition(), end));
    EXPECT_EQ(DoneCount("Glide"), 1);

    // A second run takes the pose anew.
    ObjectAt("Pose").GetTransform().SetPosition(end + Vec3{0, 2, 0});
    Activate("Glide");
    ASSERT_TRUE(world.RunUntil([&] { return DoneCount("Glide") == 2; }, 5s));
    EXPECT_LT(SqrDistance(CameraPosition(), end + Vec3{0, 2, 0}), MoveCameraGameAction::DEFAULT_DONE_SQRMAGNITUDE);
}

TEST_F(CameraStepsTest, AGlideIsDoneInItsFirstFrameWhenItArrivesThenOrCountsAsArrivedFarOff) {
    struct Case {
        std::string_view step;
        float shareOfFirstFrame;
    };
    // Whole covers all the way in one frame, as 1/60 * 60 = 1. Coarse covers a tenth, but its
    // abort limit of 1000 squared units, about 31.6 units, already counts as arrived. Near covers
    // a tenth too and relies on the default limit.
    Load(fmt::format("{}{}", POSE, R"(
        <Object name="Whole"><GameAction/><MoveCameraGameAction target="/Pose" smoothFactor="60"/></Object>
        <Object name="Coarse"><GameAction/>
          <MoveCameraGameAction target="/Pose" smoothFactor="6" abort="true" abortSqrMagnitude="1000"/>
        </Object>
        <Object name="Near"><GameAction/><MoveCameraGameAction target="/Pose" smoothFactor="6"/></Object>)"));
    camera->SetPlayingAnimationModeTo(true);
    const Vec3 pose{4, 5, 6};
    for (const Case& each : {Case{"Whole", 1}, {"Coarse", 0.1f}, {"Near", 0.1f}}) {
        // Starting 0.2 off the pose, the first frame leaves 0.18, or 0.0324 squared, which is
        // within the default limit.
        if (each.step == "Near") CameraTransform().SetPosition(pose + Vec3{0.2f, 0, 0});
        const Vec3 start = CameraPosition();
        Activate(each.step);
        EXPECT_EQ(DoneCount(each.step), 0) << each.step;
        world.RunFrames();
        EXPECT_EQ(DoneCount(each.step), 1) << each.step;
        EXPECT_TRUE(IsNear(CameraPosition(), Lerp(start, pose, each.shareOfFirstFrame))) << each.step;
        world.RunFrames(3);
        EXPECT_TRUE(IsNear(CameraPosition(), Lerp(start, pose, each.shareOfFirstFrame))) << each.step;
        // Moves the camera away again, so the next case has a distance to cover and its share can
        // be told from standing still.
        CameraTransform().SetPosition({0, 3, -6});
    }
}

TEST_F(CameraStepsTest, TheCameraGlidesBackToWhereItWasAsItsAnimationModeBegan) {
    Load(R"(
        <Object name="Far" position="10 8 10"/>
        <Object name="Animate"><GameAction/><SetCameraAnimationModeGameAction to="true"/></Object>
        <Object name="Jump"><GameAction/><TeleportCameraGameAction transformToTeleport="/Far"/></Object>
        <Object name="Back"><GameAction/><MoveCameraGameAction useCameraPrevious="true" smoothFactor="60"/></Object>)");
    // Set right before the mode begins, with no frame between, so this rotation belongs to the
    // pose that the mode remembers.
    CameraTransform().SetRotation(Euler(20, 15, 0));
    const Vec3 before = CameraPosition();
    // The order matters: Animate makes the camera remember its pose, so it has to come before Jump
    // moves it away. Both are done on activation, without a frame.
    for (const std::string_view step : {"Animate", "Jump"}) {
        Activate(step);
        EXPECT_EQ(DoneCount(step), 1) << step;
    }
    EXPECT_TRUE(camera->isPlayingAnimation);
    EXPECT_TRUE(IsNear(CameraPosition(), {10, 8, 10}));
    // A different rotation, so that the way back has to restore the angle as well as the place.
    CameraTransform().SetRotation(Euler(0, 90, 0));
    world.RunFrames(3);
    EXPECT_TRUE(IsNear(CameraPosition(), {10, 8, 10}));

    // With a smoothFactor of 60 the step covers the whole way in one frame, so the remembered pose
    // can be checked almost exactly.
    Activate("Back");
    world.RunFrames();
    EXPECT_EQ(DoneCount("Back"), 1);
    EXPECT_TRUE(IsNear(CameraPosition(), before));
    EXPECT_LT(Angle(CameraTransform().Rotation(), Euler(20, 15, 0)), 0.1f);
}

/// The camera's veil, from 0.2 to 0.8.
class CameraFadeTest : public CameraStepsTest {
protected:
    // The step's duration is left alone here; tests that depend on it set effectDuration
    // themselves.
    void SetUp() override {
        Load(
            R"(<Object name="Fade"><GameAction/><FadeCameraGameAction initialAlpha="0.2" finalAlpha="0.8"/></Object>)");
        fade = ComponentAt<FadeCameraGameAction>("Fade");
        // White to begin with, so the check for black proves that the step sets the colour and not
        // just the alpha.
        camera->fadeEffectSpriteRenderer->color = Color::WHITE;
    }

    float Alpha() const { return camera->fadeEffectSpriteRenderer->color.a; }

    Ref<FadeCameraGameAction> fade;
};

TEST_F(CameraFadeTest, AFadeIsDoneInTheFirstFramePastItsDurationAndShowsTheEndFromTheFrameThatReachesIt) {
    // Two frames long: the alpha is 0.2 at activation, 0.2 + 0.6 / 2 = 0.5 after one frame and 0.8
    // after two. The step is done only when its time exceeds the duration, which is in the third
    // frame. The second run shows that the time is counted from zero again.
    fade->effectDuration = TestWorld::FRAME + TestWorld::FRAME;
    for (int run = 1; run <= 2; ++run) {
        Activate("Fade");
        const Color veil = camera->fadeEffectSpriteRenderer->color;
        EXPECT_FLOAT_EQ(veil.a, 0.2f);
        EXPECT_EQ(veil.r + veil.g + veil.b, 0) << "black";
        world.RunFrames();
        EXPECT_FLOAT_EQ(Alpha(), 0.5f);
        world.RunFrames();
        EXPECT_FLOAT_EQ(Alpha(), 0.8f);
        EXPECT_EQ(DoneCount("Fade"), run - 1);
        world.RunFrames();
        EXPECT_EQ(DoneCount("Fade"), run);
        world.RunFrames(3);
        EXPECT_FLOAT_EQ(Alpha(), 0.8f);
        EXPECT_EQ(DoneCount("Fade"), run);
    }
}

TEST_F(CameraFadeTest, AFadeOfNoDurationIsOverInItsFirstFrameEvenWhenPausedWhileALongerOneWaits) {
    struct Case {
        bool paused;
        float duration;
        float alpha;  // after the first frame
        bool done;
    };
    // No game time passes during a pause, so the fade of one second stays at its initial 0.2,
    // while a fade of no duration needs no time and ends even then.
    for (const Case& each : {Case{false, 0, 0.8f, true}, {true, 0, 0.8f, true}, {true, 1, 0.2f, false}}) {
        fade->effectDuration = each.duration;
        TimeScaleManager::instance->Pause(each.paused);
        world.RunFrames();
        // The count runs on through the cases, so each one compares with the count before it.
        const int before = DoneCount("Fade");
        Activate("Fade");
        world.RunFrames();
        EXPECT_FLOAT_EQ(Alpha(), each.alpha) << each.paused << " " << each.duration;
        EXPECT_EQ(DoneCount("Fade") - before, each.done ? 1 : 0) << each.paused << " " << each.duration;
        TimeScaleManager::instance->Pause(false);
    }
    // The longer one goes on once time runs.
    world.RunFor(1.1s);
    // Two fades of no duration and the long one, which was still waiting when its case ended.
    EXPECT_EQ(DoneCount("Fade"), 3);
    EXPECT_FLOAT_EQ(Alpha(), 0.8f);
}

TEST_F(CameraStepsTest, ASettingStepEndsTheAnimationModeAndMayResetTheEasing) {
    Load(R"(
        <Object name="Above"><GameAction/><ChangeCameraSettingGameAction resetCameraSpeeds="true"/></Object>
        <Object name="Behind"><GameAction/><ChangeCameraSettingGameAction cameraMode="ThirdPerson"/></Object>)");
    // Switched on by hand before each step, so that its end can be put down to the step.
    camera->SetPlayingAnimationModeTo(true);
    Activate("Above");
    EXPECT_EQ(DoneCount("Above"), 1);
    EXPECT_FALSE(camera->isPlayingAnimation);
    // Above names no mode, and the step then chooses BirdView.
    EXPECT_EQ(camera->CurrentSetting(), Setting::BirdView);
    // The speed and damping that resetCameraSpeeds leaves behind.
    EXPECT_FLOAT_EQ(camera->currentSmoothDampCamSpeed, 6);
    EXPECT_FLOAT_EQ(camera->currentLookAtDampingCam, 0.5f);

    camera->SetPlayingAnimationModeTo(true);
    Activate("Behind");
    EXPECT_EQ(DoneCount("Behind"), 1);
    EXPECT_FALSE(camera->isPlayingAnimation);
    EXPECT_EQ(camera->CurrentSetting(), Setting::ThirdPerson);
}

TEST_F(CameraStepsTest, SlowMotionIsDoneAtOnceAndRefusedDuringAPause) {
    Load(R"(<Object name="Slow"><GameAction/>
              <SlowMotionGameAction duration="2" alternateTimeScale="0.25" immediate="true"/></Object>)");
    TimeScaleManager& time = *TimeScaleManager::instance;
    time.Pause(true);
    Activate("Slow");
    // A refused step still reports that it is done, so whatever waits for it is not held up; the
    // refusal shows only in the log.
    EXPECT_EQ(DoneCount("Slow"), 1);
    EXPECT_EQ(log.TakeErrors("during pause state"), 1);
    time.Pause(false);
    // The refused request is dropped, not kept for the end of the pause.
    EXPECT_TRUE(time.IsCurrentlyOnNormalSpeedType());

    Activate("Slow");
    EXPECT_EQ(DoneCount("Slow"), 2);
    // With immediate set, the scale is in force on activation, before a frame has run.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.25f);
    world.RunFor(1.9s);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.25f);
    // Only the return to normal speed within 3 seconds is checked, not the moment it happens.
    EXPECT_TRUE(world.RunUntil([] { return Time::Scale() == 1; }, 3s));
}

TEST_F(CameraStepsTest, TheBarsComeInAndGoAgain) {
    Load(fmt::format(R"({}
        <Object name="Show"><GameAction/><ShowCinematicBarsGameAction/></Object>
        <Object name="Close"><GameAction/><CloseCinematicBarsGameAction/></Object>)",
                     HUD_REGISTRY));
    // The reference stays good for the whole test, because the same bar is moved in and out again.
    const Transform& top = HudManager::instance->Window()->uiCinematicsBarComponent->topCinematicBar->GetTransform();
    EXPECT_TRUE(IsNear(top.LocalPosition(), {0, 0, 0}));
    Activate("Show");
    // Long enough for the bar to finish its way; the course in between is not checked.
    world.RunFor(0.6s);
    EXPECT_TRUE(IsNear(top.LocalPosition(), {0, -90, 0}));
    Activate("Close");
    world.RunFor(0.6s);
    EXPECT_TRUE(IsNear(top.LocalPosition(), {0, 0, 0}));
    EXPECT_EQ(DoneCount("Show") + DoneCount("Close"), 2);
}

}  // namespace

namespace {

/// A picture, for a person to judge: the view half faded behind the bars, the HUD still clear over it.
TEST_F(CameraStepsTest, PictureOfAHalfFadedViewUnderTheBars) {
    // Without a folder for the pictures there is nothing to produce, so the test skips before it
    // builds a scene.
    if (!HudShots::Wanted()) GTEST_SKIP() << "KAVRELON_HUD_SHOTS names no folder";
    HudShots shots(world, "Staging", 1280, 720);
    Load(fmt::format("{}{}{}", BANDIT, R"(
        <Object template="places/plain_ground"/>)",
                     HUD_REGISTRY, R"(
        <Object name="Bars"><GameAction/><ShowCinematicBarsGameAction/></Object>
        <Object name="Fade"><GameAction/>
          <FadeCameraGameAction initialAlpha="0" finalAlpha="0.5" effectDuration="0.5"/></Object>)"));
    // Taken before the steps start, as the picture to compare the faded one with.
    shots.Shoot("clear");
    Activate("Bars");
    Activate("Fade");
    // Outlasts the fade of 0.5 seconds, so the veil has reached its final 0.5, and gives the bars
    // time to come in.
    world.RunFor(0.7s);
    shots.Shoot("half-faded");
}

}  // namespace
