#pragma once

#include <span>

#include "engine/base/date_time.h"
#include "engine/core.h"
#include "game/services/rewards/local_notification_id.h"

/// The one way by which the game asks for reminders that the device shows later. As the game has them, its calls
/// reach no service of the device: each does nothing.
class PushNotificationManager : public Component, public Singleton<PushNotificationManager> {
public:
    static constexpr std::string_view IOS_ID = "Id";

    static void Describe(Type<PushNotificationManager>& type);

    void SendNotification(int /*id*/, TimeSpan /*delay*/, std::string_view /*title*/, std::string_view /*message*/) {}
    void SendRepeatingNotification(int /*id*/, TimeSpan /*delay*/, TimeSpan /*rep*/, std::string_view /*title*/,
                                   std::string_view /*message*/) {}
    void CancelNotification(int /*id*/) {}
    void CancelAllNotifications() {}
    void ClearAllNotifications() {}

    /// Sends one of the texts, drawn uniformly, through the scene's facade when it has one, and, unless told not to,
    /// logs the index drawn and then the text.
    static void SendRandomNotification(int id, TimeSpan delay, std::string_view title,
                                       std::span<const std::string_view> texts, bool logDrawn = true);

private:
    /// Takes `instance` when it is free; a second copy neither logs nor replaces it.
    void OnCreate() override;
};
