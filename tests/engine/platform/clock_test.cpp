/*
 * Checks that the wall clock runs on with the frames at time scale 0, and how it converts between
 * UTC and local time.
 */
#include "engine/platform/clock.h"

#include "support/world_test.h"

using WallClockTest = WorldTest;

TEST_F(WallClockTest, AdvancesWithTheFramesAlsoWhilePaused) {
    world.RunFor(1s);
    const DateTime start(2024, 12, 31, 20);
    WallClock::SetUtcNow(start);
    Time::SetScale(0);
    world.RunFor(2s);
    EXPECT_NEAR((WallClock::UtcNow() - start).TotalSeconds(), 2, 0.02);
}

TEST_F(WallClockTest, ConvertsBetweenLocalTimeAndUtc) {
    WallClock::SetUtcNow({2024, 12, 31, 20});
    WallClock::SetUtcOffset(TimeSpan::FromHours(9));
    // 20:00 UTC plus 9 hours is 05:00 on the next day, here also the next year.
    EXPECT_EQ(WallClock::Today(), DateTime(2025, 1, 1));
    EXPECT_EQ(WallClock::Now(), DateTime(2025, 1, 1, 5));
    // The offset would overflow the greatest date, so the result stays there.
    EXPECT_EQ(WallClock::ToLocal(DateTime::Max()), DateTime::Max());

    WallClock::UseSystemClock();
    const auto seconds = static_cast<double>(std::time(nullptr));
    EXPECT_NEAR((WallClock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds(), seconds, 60);
}
