/*
 * Tells the time either from a simulated start plus the world's unscaled time or from the system's
 * clock. Local time adds a fixed offset or the one of the device's time zone. The two choices are
 * independent, and an empty optional selects the system's side.
 */
#include "engine/platform/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

#include "engine/core.h"

namespace {

struct ClockState {
    std::optional<DateTime> simulatedStart = DateTime(2025, 3, 1, 12);  // UTC; none on the system's clock
    double secondsAtStart = 0;                                          // the world's unscaled time then
    std::optional<TimeSpan> utcOffset = TimeSpan{};                     // none in the system's time zone
};

ClockState& State() {
    return Service<ClockState>();
}

DateTime ShiftWithinRange(DateTime moment, TimeSpan shift) {
    // Half past midnight on the first day, shifted back by an hour, stops at tick 0.
    return DateTime::FromTicks(std::clamp<int64_t>(moment.Ticks() + shift.ticks, 0, DateTime::Max().Ticks()));
}

TimeSpan OffsetAt(DateTime utc) {
    if (const std::optional<TimeSpan>& fixed = State().utcOffset) return *fixed;
    // The zone is asked about this very moment, so daylight saving time is that of the date given,
    // not of today.
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).ticks / TimeSpan::TICKS_PER_SECOND;
    std::tm local{};
    return {localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND : 0};
}

}  // namespace

DateTime WallClock::UtcNow() {
    const ClockState& state = State();
    if (state.simulatedStart) {
        // Started at noon when the world stood at 10 seconds, the clock shows 12:01 at 70.
        return *state.simulatedStart + TimeSpan::FromSeconds(Service<Timeline>().real - state.secondsAtStart);
    }
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan{std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

DateTime WallClock::Now() {
    return ToLocal(UtcNow());
}

DateTime WallClock::Today() {
    return Now().Date();
}

DateTime WallClock::ToLocal(DateTime utc) {
    return ShiftWithinRange(utc, OffsetAt(utc));
}

void WallClock::UseSystemClock() {
    // localtime_r need not read the time zone settings by itself.
    tzset();
    State().simulatedStart.reset();
    State().utcOffset.reset();
}

// The offset stays as it was: after UseSystemClock, local time still follows the device's zone
// until SetUtcOffset is called.
void WallClock::SetUtcNow(DateTime utc) {
    State().simulatedStart = utc;
    State().secondsAtStart = Service<Timeline>().real;
}

void WallClock::SetUtcOffset(TimeSpan offset) {
    State().utcOffset = offset;
}
