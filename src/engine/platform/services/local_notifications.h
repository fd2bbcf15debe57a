#pragma once

#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/ref.h"
#include "engine/platform/services/service_replies.h"

/// A reminder that the device is to show when its time comes.
struct ScheduledNotification {
    int id = 0;
    DateTime dueUtc;
    TimeSpan repeat;  // zero for one that shows once
    std::string title;
    std::string message;
};

/// Reminders that the device shows after a delay, also while the game is closed. A new one replaces an earlier one
/// of the same id.
class LocalNotifications : public Object {
public:
    virtual std::string Notice() const = 0;

    virtual void Send(int id, TimeSpan delay, std::string title, std::string message) = 0;
    virtual void SendRepeating(int id, TimeSpan delay, TimeSpan repeat, std::string title, std::string message) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    /// Takes those already shown off the device's list.
    virtual void ClearAll() = 0;

    virtual std::vector<ScheduledNotification> Scheduled() const = 0;
};

/// The desktop shows no reminders: this form keeps the list for the running game, which can show it, and drops it
/// when the game closes. Set to fail, it keeps nothing.
class KeptNotifications : public LocalNotifications, public LocalForm {
public:
    static constexpr std::string_view NOTICE = "Reminders are kept while the game runs; this computer shows none.";

    KeptNotifications() : LocalForm("notifications") {}

    std::string Notice() const override { return std::string(NOTICE); }
    void Send(int id, TimeSpan delay, std::string title, std::string message) override;
    void SendRepeating(int id, TimeSpan delay, TimeSpan repeat, std::string title, std::string message) override;
    void Cancel(int id) override;
    void CancelAll() override { scheduled.clear(); }
    void ClearAll() override {}
    std::vector<ScheduledNotification> Scheduled() const override { return scheduled; }

private:
    std::vector<ScheduledNotification> scheduled;
};
