#pragma once

/// The ids of the game's reminders; the callers pass them as plain numbers.
struct LocalNotificationId {
    static constexpr int SUPPLY_CHEST = 10;  // the supply chest is full again
    static constexpr int DAILY_TASK = 11;    // a new daily task is there
    static constexpr int DAILY_REWARD = 12;  // the next daily login reward can be taken
};
