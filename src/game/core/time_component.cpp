/*
 * Converts a date with its time of day between text, six plain numbers and the engine's DateTime.
 * The parsing constructor undoes ToString, and the controller's text conversions go through it.
 * Spans come from subtracting DateTime values, whereas adding an interval works on the plain
 * numbers and carries overflow upwards by hand.
 */
#include "game/core/time_component.h"

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/platform/clock.h"
#include "game/core/utils/convert_utils.h"

namespace {

constexpr int DAYS_PER_YEAR = 365;

// 125 seconds carried into 3 minutes leave 5 seconds and make 5 minutes. A value below the base,
// negative ones included, stays as it is.
void Carry(int& from, int& into, int base) {
    if (from < base) return;
    into += from / base;
    from %= base;
}

}  // namespace

TimeComponent::TimeComponent(bool notSetCurrent) {
    if (!notSetCurrent) refreshToCurrentTime();
}

TimeComponent::TimeComponent(std::string_view hour) {
    const std::vector<std::string_view> date = Split(hour, '-');
    // In "2024-3-7-9:5:30" the last piece between hyphens is "9:5:30", which the colons then
    // split.
    const std::vector<std::string_view> time = Split(date.back(), ':');
    years = ConvertUtils::ToInt(date.at(0));
    months = ConvertUtils::ToInt(date.at(1));
    days = ConvertUtils::ToInt(date.at(2));
    hours = ConvertUtils::ToInt(time.at(0));
    minutes = ConvertUtils::ToInt(time.at(1));
    seconds = ConvertUtils::ToInt(time.at(2));
}

void TimeComponent::refreshToCurrentTime() {
    const DateTime now = WallClock::Now();
    years = now.Year();
    months = now.Month();
    days = now.Day();
    hours = now.Hour();
    minutes = now.Minute();
    seconds = now.Second();
}

std::string TimeComponent::ToString() const {
    return fmt::format("{}-{}-{}-{}:{}:{}", years, months, days, hours, minutes, seconds);
}

TimeController& TimeController::getInstance() {
    static TimeController instance;
    return instance;
}

TimeComponent TimeController::stringToTimeComponent(std::string_view timeComponent) const {
    return TimeComponent(timeComponent);
}

void TimeController::convertToTimeComponent(std::string_view timeComponent, TimeComponent& component) const {
    component = stringToTimeComponent(timeComponent);
}

DateTime TimeController::componentToDateTime(const TimeComponent& component) const {
    return {component.years, component.months, component.days, component.hours, component.minutes, component.seconds};
}

TimeComponent TimeController::timeSpan(const TimeComponent& time1, const TimeComponent& time2) const {
    const TimeSpan span = componentToDateTime(time2) - componentToDateTime(time1);
    // 400 days give 1 year with 35 days over; 35 / 30.4375 truncates to 1 month, whose length
    // truncates to 30, leaving 5 days. Division and remainder both truncate towards zero, so a
    // negative span yields negative parts.
    const int daysOverYears = span.Days() % DAYS_PER_YEAR;

    TimeComponent result(true);
    result.years = span.Days() / DAYS_PER_YEAR;
    result.months = static_cast<int>(static_cast<float>(daysOverYears) / monthsVariations);
    result.days = daysOverYears - static_cast<int>(monthsVariations * static_cast<float>(result.months));
    result.hours = span.Hours();
    result.minutes = span.Minutes();
    result.seconds = span.Seconds();
    return result;
}

TimeComponent& TimeController::getCurrentTime() {
    currentTime.refreshToCurrentTime();
    return currentTime;
}

TimeComponent TimeController::addIntervalInTimeComponent(const TimeComponent& interval) const {
    TimeComponent sum(false);
    sum.seconds += interval.seconds;
    sum.minutes += interval.minutes;
    sum.hours += interval.hours;
    // Smallest unit first, since one carry can fill the next unit: 23:59:50 plus 15 seconds passes
    // through 65 seconds, 60 minutes and 24 hours to reach 0:0:5 a day on.
    Carry(sum.seconds, sum.minutes, 60);
    Carry(sum.minutes, sum.hours, 60);
    Carry(sum.hours, sum.days, 24);
    return sum;
}
