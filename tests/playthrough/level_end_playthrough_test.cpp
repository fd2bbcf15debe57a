#include "game/characters/controllers/player_controller.h"
#include "game/core/time_scale_manager.h"
#include "game/persistence/persistence_manager.h"
#include "playthrough/playthrough.h"

namespace {

class LevelEndPlaythrough : public Playthrough {
protected:
    static Vec3 HeroAt() { return PlayerController::instance->GetTransform().Position(); }

    /// Taps the path ahead, a stretch at a time, until he stands there.
    void WalkTo(Vec3 point) {
        Tap(point);
        WaitUntil(fmt::format("he reaches z {}", point.z), [&] { return Distance(HeroAt(), point) < 1.5f; }, 20s);
    }
};

TEST_F(LevelEndPlaythrough, TheGateEndsTheLevelWithItsStarsAndExperienceAndSavesThem) {
    Launch("--scene Level_002");
    WaitForScene("Level_002");
    Wait(1.5s);
    Screenshot("start");

    WalkTo({0, 0, -4});
    WalkTo({0, 0, 10});
    Tap(Vec3{0, 0, 25});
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
