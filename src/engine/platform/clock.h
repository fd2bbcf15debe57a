#pragma once

#include "engine/base/date_time.h"

/// The date and time of day, as the current world sees them.
///
/// Unless UseSystemClock is called, the clock is simulated, so that a run is the same every time: it starts at noon on
/// 1 March 2025, local time is UTC, and it advances with the frames' unscaled time.
namespace WallClock {

DateTime UtcNow();
/// Local time.
DateTime Now();
/// The local date at 00:00.
DateTime Today();

/// Stops at the ends of DateTime's range.
DateTime ToLocal(DateTime utc);

/// Follows the device's clock and time zone from now on.
void UseSystemClock();
/// Simulates from now on, starting at that moment.
void SetUtcNow(DateTime utc);
/// How far local time is ahead of UTC, in place of the device's time zone.
void SetUtcOffset(TimeSpan offset);

}  // namespace WallClock
