#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A signed length of time in ticks of 100 ns. Arithmetic that leaves 64 bits throws std::overflow_error.
struct TimeSpan {
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    /// Reads `[-][d.]hh:mm[:ss[.fffffff]]` or a bare number of days.
    static std::optional<TimeSpan> TryParse(std::string_view text);

    // The components, each with the span's sign.
    int Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
    int Hours() const { return static_cast<int>(ticks / TICKS_PER_HOUR % 24); }
    int Minutes() const { return static_cast<int>(ticks / TICKS_PER_MINUTE % 60); }
    int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }

    double TotalHours() const { return static_cast<double>(ticks) / TICKS_PER_HOUR; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }

    /// `[-][d.]hh:mm:ss[.fffffff]`; days and fraction only when they are not zero.
    std::string ToString() const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan{} - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    auto operator<=>(const TimeSpan&) const = default;

    int64_t ticks = 0;
};

/// A moment of the years 1 to 9999, counted in ticks from 1 January of year 1, which is also its default. It carries
/// no time zone: WallClock converts between local time and UTC. Leaving the range throws std::out_of_range.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromTicks(int64_t ticks);
    static DateTime Min() { return {}; }
    static DateTime Max();
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    /// Reads `MM/dd/yyyy` or `yyyy-MM-dd`, optionally followed by `HH:mm[:ss[.fffffff]]` and AM or PM.
    static std::optional<DateTime> TryParse(std::string_view text);

    int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TICKS_PER_DAY}; }
    /// The same day at 00:00.
    DateTime Date() const { return *this - TimeOfDay(); }

    /// `MM/dd/yyyy HH:mm:ss`; fractions of a second are cut off.
    std::string ToString() const;
    /// `MM/dd/yyyy`.
    std::string ToDateString() const;

    DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan{ticks} + span).ticks); }
    DateTime operator-(TimeSpan span) const { return FromTicks((TimeSpan{ticks} - span).ticks); }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks = 0;
};
