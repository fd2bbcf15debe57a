/*
 * Checks the routines and delayed calls that a component runs: when they resume, and what stops
 * them. Runner's routines add to one count at known points, so the number tells how far they got.
 * Each test gets a new fixture with its own Runner and count.
 */
#include "support/world_test.h"

namespace {

class Runner : public Component {
public:
    Routine CountFrames() {
        for (;;) {
            ++count;
            co_await NextFrame();
        }
    }
    Routine CountAfter(float seconds) {
        co_await Seconds(seconds);
        ++count;
    }
    Routine CountTwice() {
        co_await CountAfter(0.5f);
        co_await StartRoutine(CountAfter(0.5f));
        count += 10;
    }
    Routine CountFrameEnds() {
        for (;;) {
            co_await EndOfFrame();
            ++count;
        }
    }
    Routine DoThenCount(std::function<void()> action) {
        co_await NextFrame();
        action();
        ++count;
        co_await NextFrame();
        count += 100;
    }
    // Puts the action one routine deeper, so stopping from inside must also end the outer routine
    // that waits for it.
    Routine Nest(std::function<void()> action) { co_await DoThenCount(action); }

    int count = 0;
    std::function<void()> onFrame;

private:
    void OnFrame() override {
        // Emptied before the call, so the action runs in one frame and a routine is not started
        // anew in each.
        if (onFrame) std::exchange(onFrame, {})();
    }
};

class RoutineTest : public WorldTest {
protected:
    Runner& runner = *Make<Runner>();
};

}  // namespace

TEST_F(RoutineTest, RunsToItsFirstWaitAndThenOnceAFrameEvenAtScaleZero) {
    Time::SetScale(0);
    runner.onFrame = [&] { runner.StartRoutine(runner.CountFrames()); };
    world.RunFrames();
    EXPECT_EQ(runner.count, 1);
    world.RunFrames(2);
    EXPECT_EQ(runner.count, 3);
}

TEST_F(RoutineTest, SecondsAreScaledAndRoutinesWaitForEachOther) {
    Time::SetScale(0.5f);
    const RoutineHandle handle = runner.StartRoutine(runner.CountTwice());
    // 0.5 s at half speed take 60 frames, so the count is still 0 after 59.
    world.RunFrames(59);
    EXPECT_EQ(runner.count, 0);
    world.RunFrames();
    EXPECT_EQ(runner.count, 1);
    world.RunFrames(61);
    EXPECT_EQ(runner.count, 12);
    EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, TheEndOfTheFrameComesOnceAFrame) {
    runner.onFrame = [&] { runner.StartRoutine(runner.CountFrameEnds()); };
    world.RunFrames(3);
    EXPECT_EQ(runner.count, 3);
}

TEST_F(RoutineTest, EndsOnDeactivationButNotWhenDisabled) {
    runner.StartRoutine(runner.CountFrames());
    runner.SetEnabled(false);
    world.RunFrames();
    EXPECT_EQ(runner.count, 2);
    runner.GetObject().SetActive(false);
    // Refused with a logged error, since the object is inactive. Reactivation does not bring back
    // the first routine either, so the count stays 2.
    runner.StartRoutine(runner.CountFrames());
    EXPECT_EQ(log.TakeErrors("inactive"), 1);
    runner.GetObject().SetActive(true);
    world.RunFrames();
    EXPECT_EQ(runner.count, 2);
}

TEST_F(RoutineTest, StoppedFromInsideItEndsAtItsNextWait) {
    RoutineHandle handle;
    const std::function<void()> ways[] = {[&] { handle.Stop(); }, [&] { runner.StopRoutines("named"); },
                                          [&] { runner.StopAllRoutines(); }};
    for (const auto& stop : ways) {
        runner.count = 0;
        handle = runner.StartRoutine("named", runner.Nest(stop));
        world.RunFrames(3);
        // The line after the stop still runs and adds 1; the 100 behind the next wait must not
        // come.
        EXPECT_EQ(runner.count, 1);
    }
    handle = runner.StartRoutine(runner.Nest([&] { DestroyNow(runner.GetObject()); }));
    world.RunFrames(3);
    EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsOwnRoutine) {
    runner.StartRoutine(runner.Nest([] { throw std::runtime_error("broken"); }));
    runner.StartRoutine(runner.CountAfter(0));
    world.RunFrames(3);
    EXPECT_EQ(runner.count, 1);
    EXPECT_EQ(log.TakeErrors("[Runner] Exception on /Runner: broken"), 1);
}

TEST_F(RoutineTest, DelayedCallsRunOnInactiveObjectsWithoutDriftUntilCancelled) {
    runner.CallEvery(1, 0.11f, [&] { ++runner.count; });
    runner.CallAfter(1, [&] { runner.count += 100; }).Stop();
    runner.GetObject().SetActive(false);
    // Calls come at 1 s and then each 0.11 s: the remaining 5.55 s hold 50 more, which makes 51.
    // Rounding each interval up to whole frames would drift and lose some.
    world.RunFor(6.55s);
    EXPECT_EQ(runner.count, 51);
    runner.CancelCalls();
    world.RunFor(1s);
    EXPECT_EQ(runner.count, 51);
}
