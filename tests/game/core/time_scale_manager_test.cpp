/*
 * Drives the time scale through pauses, slow motion and scene loads, and checks that the physics
 * step follows it. Pauses are counted and override the other scales; when the last is released,
 * the scale beneath returns. The world runs in real seconds, so durations hold however slow the
 * game is.
 */
#include "game/core/time_scale_manager.h"

#include "support/world_test.h"

namespace {

class TimeScaleManagerTest : public WorldTest {
protected:
    static void ExpectScale(float scale, float tolerance = 0) {
        EXPECT_NEAR(Time::Scale(), scale, tolerance);
        EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.02f * Time::Scale());
    }

    Ref<TimeScaleManager> manager = Make<TimeScaleManager>();
};

TEST_F(TimeScaleManagerTest, ThePauseLastsUntilItsLastHolderLetsGo) {
    // A release without a holder must not take the count below zero, or the next pause would be
    // cancelled out.
    manager->Pause(false);
    manager->DebugTimeScale(3);
    manager->Pause(true);
    manager->Pause(true);
    manager->Pause(false);
    manager->StartAlternateTimeScale(1, 0.5f, true, true);
    EXPECT_EQ(log.TakeErrors("during pause state!"), 1);
    ExpectScale(0);
    manager->Pause(false);
    ExpectScale(3);

    manager->Pause(true);
    manager->Pause(true);
    manager->ForceUnpause();
    EXPECT_EQ(manager->PauseSubcribesCount(), 0);
    ExpectScale(3);
}

TEST_F(TimeScaleManagerTest, SlowMotionLastsRealSecondsAndClimbsBack) {
    manager->StartAlternateTimeScale(2, 0.15f, true, false);
    world.RunFor(1.9s);
    ExpectScale(0.15f);
    EXPECT_FALSE(manager->IsCurrentlyOnNormalSpeedType());
    world.RunFor(0.3s);
    // The two seconds are over and the climb from 0.15 to 1 is about half done; normal speed is
    // already reported during it.
    ExpectScale(0.55f, 0.04f);
    EXPECT_TRUE(manager->IsCurrentlyOnNormalSpeedType());
    world.RunFor(0.3s);
    ExpectScale(1);
}

TEST_F(TimeScaleManagerTest, APauseHoldsATransitionAndItsClock) {
    manager->StartAlternateTimeScale(1, 0.2f, false, true);
    world.RunFor(0.2s);
    manager->Pause(true);
    world.RunFor(2s);
    manager->Pause(false);
    // Halfway down from 1 to 0.2 is 0.6, so the 2 paused seconds added nothing to the 0.2 already
    // run. The descent counts towards the duration: 0.2 + 0.7 + 0.15 = 1.05 seconds passes the end
    // at 1.
    ExpectScale(0.6f, 0.001f);
    world.RunFor(0.7s);
    ExpectScale(0.2f);
    world.RunFor(0.15s);
    ExpectScale(1);
}

TEST_F(TimeScaleManagerTest, TheNextSceneInheritsNeitherSlowMotionNorAPause) {
    manager->StartAlternateTimeScale(5, 0.2f, true, true);
    world.LoadObjects("<Object><TimeScaleManager/></Object>");
    ExpectScale(1);
    TimeScaleManager::instance->Pause(true);
    world.LoadObjects("<Object/>");
    ExpectScale(1);
}

}  // namespace
