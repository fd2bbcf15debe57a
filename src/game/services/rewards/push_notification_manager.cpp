#include "game/services/rewards/push_notification_manager.h"

void PushNotificationManager::Describe(Type<PushNotificationManager>& /*type*/) {}

void PushNotificationManager::OnCreate() {
    if (!instance) instance = this;
}
