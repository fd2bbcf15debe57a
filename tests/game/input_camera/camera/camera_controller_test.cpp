/*
 * Checks how the game camera frames the hero while he explores, fights, aims and falls, by running
 * a simulated world and measuring where the camera ends up. Load builds the field, the hero and
 * the camera and fills the two pointers that the tests work through; the test with its own camera
 * settings fills them itself. The camera eases towards its goal, so checks of its position come
 * after some seconds and allow a tolerance, while its state is read at once or after a few frames.
 * Visibility checks go through IsVisibleByCamera, whose own limits the last test pins down.
 */
#include "game/input_camera/camera/camera_controller.h"

#include "engine/render/camera.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/input_camera/hero_field.h"
#include "support/world_test.h"

namespace {

using CameraState = CameraController::CameraState;
using Setting = CameraController::ExplorationCameraSetting;

class CameraControllerTest : public WorldTest {
protected:
    // Extra objects are appended after the camera's. The half second lets the scene start before
    // the camera's instance is read, so both pointers are null until this has run.
    void Load(std::string_view extra = {}) {
        world.LoadObjects(fmt::format("{}{}{}{}", HERO_FIELD, HERO, GAME_CAMERA, extra));
        world.RunFor(0.5s);
        camera = CameraController::instance.Get();
        hero = &ComponentAt<PlayerController>("Hero");
    }

    Vec3 CameraPosition() const { return camera->GameCamera()->GetTransform().Position(); }

    CameraController* camera = nullptr;
    PlayerController* hero = nullptr;
};

// The easing values depend on the state being left as well as the one entered: exploration after a
// fight starts at 4.5 and 0.25 / 3, but after an interaction at 1.5 and 0.25.
TEST_F(CameraControllerTest, EachFramingStartsItsEasingFromItsOwnValues) {
    Load();
    EXPECT_EQ(camera->GetCameraState(), CameraState::Exploration);
    EXPECT_TRUE(CoreBehaviour::gameCamera == &camera->GameCamera()->GetTransform());
    int changes = 0;
    camera->OnCameraStateChange.Add([&](CameraState) { ++changes; });
    const float eased = camera->currentSmoothDampCamSpeed;
    // Setting the state it already has must neither notify listeners nor restart the easing, or a
    // repeated call would make the camera jerk.
    camera->SetCameraState(CameraState::Exploration);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(camera->currentSmoothDampCamSpeed, eased);

    camera->SetCameraState(CameraState::GangFight);
    EXPECT_FLOAT_EQ(camera->currentSmoothDampCamSpeed, 1.5f);
    camera->SetCameraState(CameraState::Exploration);
    EXPECT_FLOAT_EQ(camera->currentSmoothDampCamSpeed, 4.5f);
    EXPECT_FLOAT_EQ(camera->currentLookAtDampingCam, 0.25f / 3);
    // This counts as a change of state too, so the total below is four: fight, exploration,
    // interaction, exploration.
    camera->OnPlayerInteraction();
    camera->SetCameraState(CameraState::Exploration);
    EXPECT_FLOAT_EQ(camera->currentSmoothDampCamSpeed, 1.5f);
    EXPECT_FLOAT_EQ(camera->currentLookAtDampingCam, 0.25f);
    EXPECT_EQ(changes, 4);
}

// The bird view stays switched on throughout, yet a fight or an interaction takes precedence over
// it and counts as third person.
TEST_F(CameraControllerTest, OnlyExploringFromAboveIsNotThirdPerson) {
    Load();
    camera->ActivateBirdViewCamera();
    EXPECT_FALSE(camera->IsOnThirdPersonCamera());
    for (const CameraState state : {CameraState::GangFight, CameraState::Interaction}) {
        camera->SetCameraState(state);
        EXPECT_TRUE(camera->IsOnThirdPersonCamera()) << EnumName(state);
    }
}

TEST_F(CameraControllerTest, TheBirdViewHangsOverTheHeroWithTheScenesRotation) {
    Load();
    const Quat sceneRotation = Euler(20, 0, 0);
    camera->ActivateBirdViewCamera();
    world.RunFor(6s);
    // The camera keeps an offset of 6, 9, 6 from the hero. With him moved to 2, 0, 3 below, the
    // same offset gives 8, 9, 9.
    EXPECT_TRUE(IsNear(CameraPosition(), Vec3{6, 9, 6}, 0.3f));
    EXPECT_LT(Angle(camera->GameCamera()->GetTransform().Rotation(), sceneRotation), 1);

    hero->GetTransform().SetPosition({2, 0, 3});
    world.RunFor(6s);
    EXPECT_TRUE(IsNear(CameraPosition(), Vec3{8, 9, 9}, 0.3f));
}

TEST_F(CameraControllerTest, DrawingTheBowInBirdViewLiftsTheCameraUntilAfterTheAim) {
    Load();
    camera->ActivateBirdViewCamera();
    world.RunFor(6s);
    ASSERT_NEAR(CameraPosition().y, 9, 0.3f);
    const auto aimFor = [&](TestWorld::Duration duration) {
        // The aim has to be renewed on every step. The predicate returns false so that RunUntil
        // goes on for the whole duration, and its result says nothing here and is dropped.
        static_cast<void>(world.RunUntil(
            [&] {
                hero->AimLongRangeWeapon({2, 0, 0}, true);
                return false;
            },
            duration));
    };
    // A short aim comes first to confirm that he is aiming at all, since otherwise the height
    // measured later would prove nothing.
    aimFor(0.5s);
    ASSERT_TRUE(hero->IsAimingLongRangeWeapon());
    // The aim lifts the camera's goal at once, and the camera eases ten times more slowly toward it.
    aimFor(5s);
    const float lifted = CameraPosition().y;
    EXPECT_GT(lifted, 9.5f);
    hero->UnprepareLongRangeWeapon();
    world.RunFor(1.5s);
    // A second and a half after the bow is put away the camera is higher still, so the lift
    // outlasts the aim. Only the longer run that follows brings it back to 9.
    EXPECT_GT(CameraPosition().y, lifted);
    world.RunFor(8s);
    EXPECT_NEAR(CameraPosition().y, 9, 0.3f);
    // The aim works here although this message is logged, so the test takes the expected error out
    // of the log.
    log.TakeErrors("No long range weapon available");
}

TEST_F(CameraControllerTest, InCombatItFramesTheHeroAndHisTarget) {
    Load(BANDIT);
    // Locking a target is what brings on the fight's framing, and clearing the lock with an empty
    // reference below ends it within two frames.
    hero->getPlayerComponent()->SetLockTarget(ComponentAt<EnemyComponent>("Bandit"));
    world.RunFor(6s);
    EXPECT_EQ(camera->GetCameraState(), CameraState::GangFight);
    // The fixed world angle of 45 degrees, pulled back by the distance to the target.
    const Vec3 offset = CameraPosition() - hero->GetTransform().Position();
    EXPECT_GT(offset.x, 0);
    EXPECT_GT(offset.z, 0);
    EXPECT_TRUE(camera->IsVisibleByCamera(ComponentAt<EnemyComponent>("Bandit").GetTransform().Position(), 0.95f));

    hero->getPlayerComponent()->SetLockTarget({});
    world.RunFrames(2);
    EXPECT_EQ(camera->GetCameraState(), CameraState::Exploration);
}

// The foe stands at z = -3, between the hero and a camera that starts at z = -6, and the fight's
// framing lies beyond the hero on +z. A straight path there would pass through him, so the test
// watches every step of the move and not just its end.
TEST_F(CameraControllerTest, SwingingRoundToAFoeAtHisBackItGoesRoundHimAndKeepsBothInView) {
    world.LoadObjects(fmt::format("{}{}{}", HERO_FIELD, HERO, R"(
        <Object template="managers/game_camera" position="0 3 -6" rotation="20 0 0">
          <CameraController gangFightCamFollowsPlayerOrientation="true" duelCamDistance="4"/>
        </Object>
        <Object name="Bandit" tag="Enemy" layer="Character" position="0.5 0 -3" template="characters/figure_bandit">
          <NavAgent radius="0.35"/>
          <CapsuleCollider radius="0.35" height="1.8" center="0 0.9 0"/>
          <EnemyComponent totalHealth="100" health="100" totalKi="100" ki="100"/>
          <CharacterBaseController considerDistanceToCamera="false"/>
          <CharacterAudioController/>
        </Object>)"));
    world.RunFor(0.5s);
    camera = CameraController::instance.Get();
    hero = &ComponentAt<PlayerController>("Hero");
    // Both places are read once, before the lock, and every later measurement is made against
    // these fixed points.
    const Vec3 heroAt = hero->GetTransform().Position();
    const Vec3 banditAt = ComponentAt<EnemyComponent>("Bandit").GetTransform().Position();

    // The fight's framing lies on his far side from the calm one, 4 from him across the ground.
    hero->getPlayerComponent()->SetLockTarget(ComponentAt<EnemyComponent>("Bandit"));
    // Starts at the largest value so that the first step sets it. It holds the smallest distance
    // across the ground, with height left out, so a camera passing over his head would be noticed
    // as well.
    float nearest = UNLIMITED;
    int framesWithoutHim = 0;
    bool foeSeen = false;
    int framesFoeLost = 0;
    static_cast<void>(world.RunUntil(
        [&] {
            const Vec3 offset = CameraPosition() - heroAt;
            nearest = std::min(nearest, Length(Vec3{offset.x, 0, offset.z}));
            // All of him, from his shins to his head.
            for (const float height : {0.4f, 1.0f, 1.8f}) {
                // Adds one for each height out of view, so a single step can add up to three; the
                // test accepts none.
                if (!camera->IsVisibleByCamera(heroAt + Vec3{0, height, 0}, 0.95f)) ++framesWithoutHim;
            }
            // The foe, who stands below the calm view, comes into it and stays.
            if (camera->IsVisibleByCamera(banditAt + Vec3{0, 1, 0}, 0.9f)) {
                foeSeen = true;
            } else if (foeSeen) {
                ++framesFoeLost;
            }
            // Never true, so that the whole eight seconds are watched, including the time after
            // the camera has settled.
            return false;
        },
        8s));
    ASSERT_EQ(camera->GetCameraState(), CameraState::GangFight);
    EXPECT_GT(nearest, 3.9f);
    EXPECT_EQ(framesWithoutHim, 0);
    EXPECT_TRUE(foeSeen);
    EXPECT_EQ(framesFoeLost, 0);
    const Vec3 offset = CameraPosition() - heroAt;
    // A positive product puts the camera on the hero's side away from the foe, so it looks over
    // him towards the bandit.
    EXPECT_GT(Dot(offset, heroAt - banditAt), 0);
    EXPECT_NEAR(Length(Vec3{offset.x, 0, offset.z}), 4, 0.3f);
}

TEST_F(CameraControllerTest, WhenHeFallsItFramesHimWithTheOneWhoFelledHimFromHisSide) {
    Load(BANDIT);
    // The bandit strikes him from the camera's side, as a foe at his back does, and he falls.
    const Vec3 heroAt = hero->GetTransform().Position();
    EnemyComponent& bandit = ComponentAt<EnemyComponent>("Bandit");
    // Behind the hero on -z, where the exploring camera stands, so without a move round the killer
    // would be in front of the body.
    bandit.GetTransform().SetPosition(heroAt + Vec3{0.4f, 0, -1.5f});
    const Vec3 banditAt = bandit.GetTransform().Position();
    PlayerComponent& sheet = *hero->getPlayerComponent();
    bandit.SetLockTarget(sheet);
    // One point more than his full health, so the blow kills him whatever health he has left.
    sheet.DealDamage(sheet.totalHealth + 1, bandit.GetObject(), false);
    ASSERT_TRUE(sheet.IsDead());

    world.RunFor(5s);
    // The point is only 0.3 above the ground because he is lying down, while the bandit is checked
    // at 1, since he still stands.
    EXPECT_TRUE(camera->IsVisibleByCamera(heroAt + Vec3{0, 0.3f, 0}, 0.95f));
    EXPECT_TRUE(camera->IsVisibleByCamera(banditAt + Vec3{0, 1, 0}, 0.95f));
    // He lies nearer to the camera than his killer, who no longer stands between them.
    EXPECT_LT(Distance(CameraPosition(), heroAt), Distance(CameraPosition(), banditAt));
}

TEST_F(CameraControllerTest, OnlyTheMiddleOfTheViewCountsAsVisible) {
    Load();
    const Camera& eye = *camera->GameCamera();
    // Viewport points run from 0 to 1 across the view, with the third value as the distance ahead.
    // For a limit of 0.9 the points at 0.12 and 0.88 count as visible, and those at 0.05 and 0.95
    // do not.
    for (const auto& [viewport, visible] : {std::pair{Vec3{0.5f, 0.5f, 5}, true},
                                            {Vec3{0.12f, 0.88f, 5}, true},
                                            {Vec3{0.05f, 0.5f, 5}, false},
                                            {Vec3{0.5f, 0.95f, 5}, false}}) {
        EXPECT_EQ(camera->IsVisibleByCamera(eye.ViewportToWorldPoint(viewport), 0.9f), visible) << viewport.x;
    }
    const Transform& eyeTransform = eye.GetTransform();
    // A point straight behind lies on the view's axis and could project to its middle, so the
    // check must also look at which side of the camera it is on.
    EXPECT_FALSE(camera->IsVisibleByCamera(eyeTransform.Position() - eyeTransform.Forward() * 5.0f, 0.9f));
}

}  // namespace
