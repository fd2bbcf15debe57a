#pragma once

#include <string>
#include <string_view>

#include "engine/base/date_time.h"

/// A date and time of day as six separate numbers. None has a range: a span or a sum may hold any values.
struct TimeComponent {
    /// The local time now, or all zeros when `notSetCurrent` is set.
    explicit TimeComponent(bool notSetCurrent);
    /// Reads the form that ToString writes. Throws on too few pieces and on a piece that is no integer.
    explicit TimeComponent(std::string_view hour);
    explicit TimeComponent(const char* hour) : TimeComponent(std::string_view(hour)) {}  // or it would count as a bool

    void refreshToCurrentTime();
    /// 7 March 2024, 09:05:30 is "2024-3-7-9:5:30".
    std::string ToString() const;

    bool operator==(const TimeComponent&) const = default;

    int seconds = 0;
    int minutes = 0;
    int hours = 0;
    int days = 0;
    int months = 0;
    int years = 0;
};

/// Conversions and arithmetic on TimeComponent records.
class TimeController {
public:
    static TimeController& getInstance();

    TimeComponent stringToTimeComponent(std::string_view timeComponent) const;
    void convertToTimeComponent(std::string_view timeComponent, TimeComponent& component) const;
    /// Throws std::out_of_range when the record names no real moment.
    DateTime componentToDateTime(const TimeComponent& component) const;

    /// From `time1` to `time2`, in years of 365 days and months of mean length; negative when `time2` is earlier.
    TimeComponent timeSpan(const TimeComponent& time1, const TimeComponent& time2) const;
    /// Always the same record, refreshed to now.
    TimeComponent& getCurrentTime();
    /// Now plus the interval's hours, minutes and seconds. Days are not carried into months.
    TimeComponent addIntervalInTimeComponent(const TimeComponent& interval) const;

private:
    static constexpr float monthsVariations = 30.4375f;  // days in a mean month

    TimeComponent currentTime{true};
};
