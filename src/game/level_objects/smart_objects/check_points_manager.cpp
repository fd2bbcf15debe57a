/*
 * Holds the checkpoint reached last and announces each new one on screen. Checkpoints find it
 * through the instance claimed on creation, and each call replaces the one before.
 */
#include "game/level_objects/smart_objects/check_points_manager.h"

#include "game/level_objects/smart_objects/check_point.h"
#include "game/ui/framework/notify_manager.h"

void CheckPointsManager::Describe(Type<CheckPointsManager>& /*type*/) {}

void CheckPointsManager::OnCreate() {
    ClaimInstance();
}

void CheckPointsManager::SetCurrentCheckPoint(Ref<SmartObjects::CheckPoint> checkPoint) {
    // The notice is optional: without a notify manager the checkpoint is still recorded.
    if (const Ref<NotifyManager> notify = NotifyManager::instance) {
        notify->ShowSimplePushNotification(CHECKPOINT_REACHED_TEXT, SimpleNotificationStartPosition::Right);
    }
    currentCheckPoint = checkPoint;
}

Ref<SmartObjects::CheckPoint> CheckPointsManager::GetCurrentCheckPoint() const {
    return currentCheckPoint;
}
