/*
 * Pins down the range and the text forms of DateTime and TimeSpan. A DateTime counts ticks from
 * the start of year 1, and a TimeSpan holds a signed 64-bit number of them. Leaving the range
 * throws, while TryParse answers bad text with an empty result.
 */
#include "engine/base/date_time.h"

#include <gtest/gtest.h>

TEST(DateTimeTest, CountsTicksFromYearOneAndRefusesWhatIsOutOfRange) {
    // 719,162 days of 864,000,000,000 ticks each, so one tick is 100 nanoseconds.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::Max().ToString(), "12/31/9999 23:59:59");
    EXPECT_EQ((DateTime(2024, 2, 28, 23) + TimeSpan::FromHours(2)).Date(), DateTime(2024, 2, 29));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime() - TimeSpan{1}, std::out_of_range);
    EXPECT_THROW(TimeSpan{INT64_MAX} + TimeSpan{1}, std::overflow_error);
}

TEST(DateTimeTest, ReadsTheUsualForms) {
    const DateTime evening(2024, 3, 7, 21, 5, 30);
    // The month comes first, so 03/07 is 7 March, and blanks around the text are ignored.
    for (const char* text : {"03/07/2024 21:05:30", " 3/7/2024 9:05:30 PM ", "2024-03-07T21:05:30"}) {
        EXPECT_EQ(DateTime::TryParse(text), evening) << text;
    }
    EXPECT_EQ(DateTime::TryParse("3/7/2024 12:00 AM"), evening.Date());
    EXPECT_EQ(DateTime::TryParse("01/01/0001 00:00:00"), DateTime());
    for (const char* text : {"", "soon", "13/01/2024", "02/30/2024", "03/07/2024 24:00", "03/07/2024 10:00 x"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST(TimeSpanTest, ReadsBackWhatItWrites) {
    const std::pair<const char*, TimeSpan> cases[] = {
        {"00:00:00", {}},
        {"05:03:09", TimeSpan::FromSeconds(18189)},
        {"1.02:00:00", TimeSpan::FromHours(26)},
        {"-00:00:01.5000000", TimeSpan::FromSeconds(-1.5)},
        {"10675199.02:48:05.4775807", {INT64_MAX}},
    };
    for (const auto& [text, span] : cases) {
        EXPECT_EQ(span.ToString(), text);
        EXPECT_EQ(TimeSpan::TryParse(text), span) << text;
    }
    // The last text is one tick above INT64_MAX, and "1.5" fails because a day count needs a time
    // after it.
    for (const char* text : {"", "1:60:00", "25:00:00", "1.5", "00:00:00.", "10675199.02:48:05.4775808"}) {
        EXPECT_FALSE(TimeSpan::TryParse(text)) << text;
    }
}
