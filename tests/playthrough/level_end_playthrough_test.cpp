#include "engine/navigation/nav_agent.h"
#include "game/characters/controllers/player_controller.h"
#include "game/core/time_scale_manager.h"
#include "game/persistence/persistence_manager.h"
#include "playthrough/playthrough.h"

namespace {

using LevelEndPlaythrough = Playthrough;

TEST_F(LevelEndPlaythrough, TheGateEndsTheLevelWithItsStarsAndExperienceAndSavesThem) {
    Launch("--scene Level_002");
    WaitForScene("Level_002");
    Wait(1.5s);
    Screenshot("start");

    // The pass is long: he comes up to its saddle, past its guards.
    PlayerController::instance->navMeshAgent->Warp({0, 0, 104});
    Wait(4s);  // the camera catches up
    Tap(Vec3{0, 0, 112});
    WaitForText("Victory", 20s);
    EXPECT_EQ(TimeScaleManager::instance->PauseSubcribesCount(), 1);
    EXPECT_TRUE(Shows("Reach the pass"));
    EXPECT_TRUE(Shows("Complete Bonus: "));
    EXPECT_TRUE(Shows("Strike Counter: "));
    EXPECT_TRUE(Shows("One Time XP Bonus: "));
    Screenshot("victory");
    Wait(2s);  // the stars, one after another
    Screenshot("stars");
    // Saved while the window is up: the completion's experience is kept whatever comes next.
    EXPECT_GE(PersistenceManager::instance->SilentlyLoadStateData().totalExperience, 3000);

    // Three stars: the first time, he is asked to rate the game, and either answer goes on to the map.
    TapText("Continue");
    WaitForText("Rate it");
    Screenshot("rate");
    TapText("Later");
    WaitForScene("WorldMap");
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

}  // namespace
