/*
 * Keeps reminders in a list in memory, where Send is a SendRepeating with a zero repeat.
 */
#include "engine/platform/services/local_notifications.h"

#include "engine/core.h"
#include "engine/platform/clock.h"

void KeptNotifications::Send(int id, TimeSpan delay, std::string title, std::string message) {
    SendRepeating(id, delay, {}, std::move(title), std::move(message));
}

void KeptNotifications::SendRepeating(int id, TimeSpan delay, TimeSpan repeat, std::string title, std::string message) {
    if (IsFailing()) return Log::Warning("[KeptNotifications] The reminder {} is not kept: set to fail.", id);
    // Removing the old entry first keeps ids unique. It comes after the failure check, so a
    // refused reminder leaves the earlier one standing.
    Cancel(id);
    scheduled.push_back({id, WallClock::UtcNow() + delay, repeat, std::move(title), std::move(message)});
}

void KeptNotifications::Cancel(int id) {
    std::erase_if(scheduled, [id](const ScheduledNotification& each) { return each.id == id; });
}
