/*
 * Checks the game's clock: how minutes carry over into hours, days, months and years, and how the
 * hour sets the ambient colour and the sun's pitch. Start loads a sun with a clock and runs one
 * frame, so a running clock has already taken its first step when a test receives it. The
 * dayFactor is in game minutes per second; at 60 frames a second, 600 moves the clock ten minutes
 * a frame and 0 stops it. Tests that need an exact hour stop the clock or set it with setHour,
 * which turns the sun at once.
 */
#include "game/input_camera/effects/day_controller.h"

#include "engine/render/render_system.h"
#include "support/world_test.h"

namespace {

// These must match the colours written into the scene in Start, since the tests compare the
// ambient light with them.
constexpr Color DAY{1, 1, 0.9f}, AFTERNOON{1, 0.5f, 0.2f}, NIGHT{0.1f, 0.1f, 0.4f};

// The defaults let a case name only what it needs: {10, 0} is ten o'clock on 1 January 2000.
struct Date {
    int hour = 0, minutes = 0, day = 1, month = 1, year = 2000;
};

class DayControllerTest : public WorldTest {
protected:
    /// The clock on a sun, started at that time and run for its first frame.
    DayController& Start(Date date, float dayFactor) {
        world.LoadObjects(fmt::format(R"(
            <Object name="Sun"><Sun/>
              <DayController dayColor="1 1 0.9" afternoonColor="1 0.5 0.2" nightColor="0.1 0.1 0.4" dayFactor="{}"
                             hour="{}" minutes="{}" day="{}" month="{}" year="{}"/>
            </Object>)",
                                      dayFactor, date.hour, date.minutes, date.day, date.month, date.year));
        world.RunFrames();
        return ComponentAt<DayController>("Sun");
    }

    Color Ambient() { return world.Get<RenderSystem>().stage.lighting.ambient; }
    Vec3 SunDirection() { return ObjectAt("Sun").GetTransform().Forward(); }

    static testing::AssertionResult IsColor(Color actual, Color expected) {
        return IsNear(Vec3(actual.ToVec4()), Vec3(expected.ToVec4()), 2e-3f);
    }
    static Date DateOf(const DayController& clock) {
        return {clock.hour, clock.minutes, clock.day, clock.month, clock.year};
    }
};

MATCHER_P(IsDate, expected, "") {
    return std::tie(arg.hour, arg.minutes, arg.day, arg.month, arg.year) ==
           std::tie(expected.hour, expected.minutes, expected.day, expected.month, expected.year);
}

// The cases carry over one more unit each, from the minute up to the year, and cover months of 30
// and 31 days.
TEST_F(DayControllerTest, AMinuteTakesALittleOverASecondAtOneMinuteASecondAndTurnsWhatItFills) {
    const std::pair<Date, Date> cases[] = {
        {{10, 0}, {10, 1}},
        {{23, 59, 14, 3}, {0, 0, 15, 3}},
        {{23, 59, 31, 1}, {0, 0, 1, 2}},
        {{23, 59, 30, 4}, {0, 0, 1, 5}},
        {{23, 59, 31, 12, 2023}, {0, 0, 1, 1, 2024}},
    };
    for (const auto& [start, next] : cases) {
        SCOPED_TRACE(fmt::format("{}:{} {}/{}/{}", start.hour, start.minutes, start.day, start.month, start.year));
        DayController& clock = Start(start, 1);
        // Start has already used one frame, so the clock stands at about 0.997 seconds here, just
        // short of a minute, and at about 1.037 after the next run.
        world.RunFor(0.98s);
        EXPECT_THAT(DateOf(clock), IsDate(start));
        world.RunFor(0.04s);
        EXPECT_THAT(DateOf(clock), IsDate(next));
    }
}

TEST_F(DayControllerTest, FebruaryFollowsTheGregorianRuleFromTheFirstYearOn) {
    // Each clock starts a minute before New Year, and the length of February is that of the year
    // it enters: 2024 has 29 days, 2100 has 28 as a century, 2000 has 29 because 400 divides it,
    // and 2025 returns to 28.
    const std::pair<int, int> cases[] = {{2023, 29}, {2099, 28}, {1999, 29}, {2024, 28}};
    for (const auto& [year, february] : cases) {
        SCOPED_TRACE(year);
        DayController& clock = Start({23, 59, 31, 12, year}, 1);
        world.RunFor(1.05s);
        // The months are indexed from zero, so 1 is February.
        EXPECT_EQ(clock.finalMonths[1], february);
    }

    // The calendar that starts in a leap year has the 29th already.
    DayController& clock = Start({23, 59, 28, 2, 2024}, 1);
    world.RunFor(1.05s);
    EXPECT_THAT(DateOf(clock), IsDate(Date{0, 0, 29, 2, 2024}));
}

TEST_F(DayControllerTest, AClockFastEnoughToFillHoursInAFrameKeepsItsMinutesUnderAnHour) {
    DayController& clock = Start({10, 0}, 150 * 60);  // 150 minutes in each frame
    // Start's single frame has already added 150 minutes to 10:00. The four frames below add 600
    // more, which is ten hours, and give 22:30.
    EXPECT_THAT(DateOf(clock), IsDate(Date{12, 30}));
    world.RunFrames(4);
    EXPECT_THAT(DateOf(clock), IsDate(Date{22, 30}));
}

TEST_F(DayControllerTest, OutsideDawnAndDuskTheSceneStartsInTheColourOfItsHourAndNightRunsOverMidnight) {
    const std::pair<int, Color> cases[] = {{22, NIGHT}, {20, NIGHT}, {2, NIGHT}, {4, NIGHT},
                                           {7, DAY},    {12, DAY},   {15, DAY}};
    for (const auto& [hour, colour] : cases) {
        SCOPED_TRACE(hour);
        // A factor of 0 holds the clock at half past, so the colour comes from the start alone and
        // not from a fade.
        const DayController& clock = Start({hour, 30}, 0);
        EXPECT_TRUE(IsColor(Ambient(), colour));
        EXPECT_EQ(clock.getCurrentDayColor(), colour);
    }
}

TEST_F(DayControllerTest, ASceneStartedAtNoonKeepsTheDayColourWhenItsFadeCountComesRound) {
    const DayController& clock = Start({12, 0}, 10 * 60);  // ten minutes in each frame
    // From noon to 14:10 is 130 minutes, just past the 120 that a fade lasts, so a count running
    // on from the start would have come round by then.
    ASSERT_TRUE(world.RunUntil([&] { return clock.hour == 14 && clock.minutes >= 10; }));
    EXPECT_TRUE(IsColor(Ambient(), DAY));
}

TEST_F(DayControllerTest, DuskFadesDayToAfternoonToNightOverTwoHoursEach) {
    DayController& clock = Start({12, 0}, 61);  // a minute in each frame, since the fraction is dropped
    clock.setHour(16, 0);
    // Puts the fade at its beginning to match the hour just set, because the clock was started at
    // noon.
    clock.setColorLight(0, 0, 16);
    const std::pair<int, Color> cases[] = {{17, Lerp(DAY, AFTERNOON, 0.5f)},
                                           {18, AFTERNOON},
                                           {19, Lerp(AFTERNOON, NIGHT, 0.5f)},
                                           {20, NIGHT},
                                           {21, NIGHT}};
    for (const auto& [hour, colour] : cases) {
        // Sixty frames are one hour here, half of a fade, so the odd hours fall midway between two
        // colours and the even ones on a pure colour.
        world.RunFrames(60);
        ASSERT_EQ(clock.hour, hour);
        EXPECT_TRUE(IsColor(Ambient(), colour)) << hour;
    }
}

TEST_F(DayControllerTest, TheSunIsPitchedByTheTimeOfDayAtDawnAndDuskAndStraightDownOtherwise) {
    DayController& clock = Start({12, 0}, 0);
    EXPECT_TRUE(IsNear(SunDirection(), {0, -1, 0}));
    // A sun pitched by p degrees shines along (0, -sin p, cos p). At 17:00 that is 855 less 360,
    // or 495, the same as 135, which gives -0.7071 for both y and z.
    const std::tuple<int, int, Vec3> cases[] = {
        {17, 0, {0, -0.7071f, -0.7071f}},  // 90 + 1020 * 3 / 4, less 360
        {16, 0, {0, -1, 0}},               // 450
        {5, 0, {0, 0.7071f, 0.7071f}},     // 90 + 300 * 3 / 4: still under the horizon
        {6, 0, {0, 0, 1}},                 // 90 + 270: rising
        {7, 0, {0, -0.7071f, 0.7071f}},    // 90 + 315, less 360
        {8, 0, {0, -1, 0}},                // 90 + 360, less 360: overhead, as through the day
        {23, 0, {0, -1, 0}},
    };
    for (const auto& [hour, minutes, direction] : cases) {
        clock.setHour(hour, minutes);
        EXPECT_TRUE(IsNear(SunDirection(), direction)) << hour << ":" << minutes;
    }
}

TEST_F(DayControllerTest, AfterARunningDawnTheSunShinesDownThroughTheDay) {
    const DayController& clock = Start({5, 0}, 61);  // a minute in each frame
    // A positive y means that the light points upwards, from a sun below the horizon.
    EXPECT_GT(SunDirection().y, 0) << "under the horizon before six";
    ASSERT_TRUE(world.RunUntil([&] { return clock.hour == 12; }));
    // The sun is turned step by step through the dawn, so the tolerance is wider than for hours
    // that are set directly.
    EXPECT_TRUE(IsNear(SunDirection(), {0, -1, 0}, 0.03f));
}

}  // namespace
