/*
 * Pins the wall clock to known moments and checks how times are written as text, read back,
 * subtracted and extended. Text goes through the singleton controller or straight into a
 * component, and comes back out through ToString, so most checks compare strings.
 */
#include "game/core/time_component.h"

#include "engine/platform/clock.h"
#include "support/world_test.h"

class TimeComponentTest : public WorldTest {
protected:
    TimeController& controller = TimeController::getInstance();
};

TEST_F(TimeComponentTest, ReadsBackItsTextForm) {
    WallClock::SetUtcNow({2024, 3, 7, 9, 5, 30});
    EXPECT_EQ(controller.getCurrentTime().ToString(), "2024-3-7-9:5:30");

    TimeComponent read(true);
    controller.convertToTimeComponent("2024-3-7-9:5:30", read);
    // The target began as TimeComponent(true), so equality with the pinned present shows that the
    // conversion overwrote its fields.
    EXPECT_EQ(read, TimeComponent(false));
    EXPECT_THROW(TimeComponent("2024-3-7"), std::out_of_range);
    EXPECT_THROW(TimeComponent("2024-March-7-9:5:30"), std::invalid_argument);
}

TEST_F(TimeComponentTest, SpansCountMeanMonths) {
    const auto span = [&](const char* from, const char* to) {
        return controller.timeSpan(TimeComponent(from), TimeComponent(to)).ToString();
    };
    EXPECT_EQ(span("2023-1-1-0:0:0", "2024-1-1-0:0:0"), "1-0-0-0:0:0");
    EXPECT_EQ(span("2023-1-1-0:0:0", "2023-2-15-1:2:3"), "0-1-15-1:2:3");
    // Swapped ends negate the fields one by one; a doubled dash is the separator followed by a
    // minus sign.
    EXPECT_EQ(span("2023-2-15-1:2:3", "2023-1-1-0:0:0"), "0--1--15--1:-2:-3");
    EXPECT_THROW(span("2023-4-31-0:0:0", "2024-1-1-0:0:0"), std::out_of_range);
}

TEST_F(TimeComponentTest, AnIntervalCarriesIntoDaysButNoFurther) {
    WallClock::SetUtcNow({2024, 1, 31, 20, 59, 45});
    // The interval's date part, 9-9-9, is ignored. Seconds 45+90 give 15 carry 2, minutes 59+0+2
    // give 1 carry 1, hours 20+15+1 give 12 carry 1, and the day becomes 32 because no carry
    // reaches the month.
    EXPECT_EQ(controller.addIntervalInTimeComponent(TimeComponent("9-9-9-15:0:90")).ToString(), "2024-1-32-12:1:15");
}
