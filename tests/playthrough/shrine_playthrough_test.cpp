#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/sprite.h"
#include "game/characters/controllers/anim_hashes.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/level_objects/smart_objects/check_point.h"
#include "game/level_objects/smart_objects/check_points_manager.h"
#include "game/ui/framework/hud/hud_icons.h"
#include "playthrough/playthrough.h"

namespace {

class ShrinePlaythrough : public Playthrough {
protected:
    static PlayerController& Hero() { return *PlayerController::instance; }
    static Vec3 HeroAt() { return Hero().GetTransform().Position(); }
    static UISmartObjectIcon& Icon() { return *Scenes::FindAll<UISmartObjectIcon>().at(0); }
    /// Shown, and placed over the shrine by its follower.
    static bool IconShown() { return Icon().IsShowing() && Icon().iconSprite->GetObject().IsActiveInHierarchy(); }
    static Ref<SmartObjects::CheckPoint> Current() { return CheckPointsManager::instance->GetCurrentCheckPoint(); }
};

TEST_F(ShrinePlaythrough, HePraysAtTheRoadsShrineAndComesBackThereAfterADefeat) {
    Launch("--scene Level_001");
    WaitForScene("Level_001");
    Wait(1s);
    // The road up to the camp is long: he comes round its last bend, before the shrine.
    Hero().navMeshAgent->Warp({-4.5f, 0, -56});
    Wait(4s);                   // the camera catches up
    EXPECT_FALSE(IconShown());  // still too far

    Tap(Vec3{-6, 0, -48});
    WaitUntil("he nears the shrine", [] { return Hero().IsStopped() && HeroAt().z > -49; });
    WaitUntil("its icon shows", [] { return IconShown(); }, 1s);
    Screenshot("shrine");
    // The icon is the interaction's alone: a pause hides it.
    TimeScaleManager::instance->Pause(true);
    Wait(0.1s);
    EXPECT_FALSE(IconShown());
    TimeScaleManager::instance->Pause(false);
    WaitUntil("its icon shows again", [] { return IconShown(); }, 1s);

    PlayerComponent::instance->health = 40;
    Tap(Vec3{-10.5f, 1.2f, -44});
    WaitUntil("he prays", [] { return Hero().GetComponent<Animator>()->GetBool(AnimHashes::Praying); }, 6s);
    Screenshot("praying");
    WaitForText("Checkpoint reached", 1s);
    EXPECT_EQ(Current()->GetName(), "ShrineRoad");
    EXPECT_GT(PlayerComponent::instance->health, 40);
    EXPECT_FALSE(IconShown());
    WaitUntil("the prayer ends", [] { return GameManager::GetGameplayState() == GameplayState::NORMAL; }, 6s);
    Screenshot("lit");
    EXPECT_EQ(CameraController::instance->GetCameraState(), CameraController::CameraState::Interaction);

    // Further on, a defeat brings him back beside the shrine, facing on up the road.
    Hero().navMeshAgent->Warp({-5, 0, -30});
    Wait(0.5s);
    EXPECT_EQ(CameraController::instance->GetCameraState(), CameraController::CameraState::Exploration);
    GameManager::instance->RestartFromCheckPoint(false);
    Wait(2s);
    EXPECT_LT(Distance(HeroAt(), {-6.7f, 0, -41.4f}), 0.5f);
    EXPECT_GT(Hero().GetTransform().Forward().z, 0.99f);
    Screenshot("revived");
}

}  // namespace
