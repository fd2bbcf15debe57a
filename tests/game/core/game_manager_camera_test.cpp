// The game manager's calls to the level's game camera.

#include "game/core/game_manager.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/input_camera/hero_field.h"
#include "support/world_test.h"

namespace {

using Setting = CameraController::ExplorationCameraSetting;

class GameManagerCameraTest : public WorldTest {};

TEST_F(GameManagerCameraTest, TheDuelSwitchTogglesTheCamerasThirdPersonSetting) {
    world.LoadObjects(fmt::format("{}{}{}", HERO_FIELD, HERO, GAME_CAMERA));
    world.RunFrames(2);
    const CameraController& camera = *CameraController::instance;
    // The start is asserted, because the two switches below only prove a toggle against a known
    // setting.
    ASSERT_EQ(camera.CurrentSetting(), Setting::ThirdPerson);
    GameManager::instance->SwitchDuelCamera();
    EXPECT_EQ(camera.CurrentSetting(), Setting::BirdView);
    // The second call has to lead back to the third person view. A switch that could only set the
    // bird view would pass the first check and fail here.
    GameManager::instance->SwitchDuelCamera();
    EXPECT_EQ(camera.CurrentSetting(), Setting::ThirdPerson);
}

}  // namespace
