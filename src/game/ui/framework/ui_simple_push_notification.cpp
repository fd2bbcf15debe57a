/*
 * Slides a toast in from the anchor of the chosen side, holds it, and slides it back, in a
 * coroutine that raises OnSimplePushEnd when done. OnCreate must have built the anchor map before
 * a toast is shown. Showing a new toast stops the one under way, which then reports no end.
 */
#include "game/ui/framework/ui_simple_push_notification.h"

#include "engine/ui/label.h"
#include "engine/ui/widget.h"

void UISimplePushNotification::StartPosition::Describe(Type<StartPosition>& type) {
    type.Field("positionTransform", &StartPosition::positionTransform);
    type.Field("directionID", &StartPosition::directionID);
}

void UISimplePushNotification::Describe(Type<UISimplePushNotification>& type) {
    type.Field("notificationBackground", &UISimplePushNotification::notificationBackground);
    type.Field("notificationLabel", &UISimplePushNotification::notificationLabel);
    type.Field("startPositions", &UISimplePushNotification::startPositions);
    type.Field("notificationDisplacement", &UISimplePushNotification::notificationDisplacement);
    type.Field("notificationDisplacementVelocity", &UISimplePushNotification::notificationDisplacementVelocity);
}

void UISimplePushNotification::OnCreate() {
    // When two entries name the same side, TryAdd keeps the first.
    for (const StartPosition& start : startPositions)
        notificationStartPositionsDictionary.TryAdd(start.directionID, start.positionTransform);
}

void UISimplePushNotification::ShowSimplePushNotification(std::string_view text,
                                                          SimpleNotificationStartPosition startPosition) {
    selectedStartPosition = startPosition;
    const Ref<Transform>* anchor = notificationStartPositionsDictionary.Find(startPosition);
    selectedStartPositionTransform = anchor ? *anchor : Ref<Transform>();
    notificationLabel->text = text;
    Transform& panel = notificationBackground->GetTransform();
    // An edge without an anchor shows the toast where it stands.
    const Vec3 start =
        selectedStartPositionTransform ? selectedStartPositionTransform->LocalPosition() : panel.LocalPosition();
    panel.SetLocalPosition(start);
    Vec3 target = start;
    // From an anchor at x = -300 with a displacement of 200, Left stops at -100; from 300, Right
    // stops at 100.
    if (startPosition == SimpleNotificationStartPosition::Left) target.x += notificationDisplacement;
    if (startPosition == SimpleNotificationStartPosition::Right) target.x -= notificationDisplacement;
    // Two routines would otherwise pull the same panel towards different points.
    currentRoutine.Stop();
    currentRoutine = StartRoutine(Slide(start, target, startPosition));
}

// The positions are taken by value because the coroutine runs on after its caller has returned.
Routine UISimplePushNotification::Slide(Vec3 anchor, Vec3 target, SimpleNotificationStartPosition side) {
    const bool fromLeft = side == SimpleNotificationStartPosition::Left;
    Transform& panel = notificationBackground->GetTransform();
    const auto move = [&](Vec3 to, float speed) {
        panel.SetLocalPosition(Lerp(panel.LocalPosition(), to, speed * Time::Delta()));
    };
    // Each step covers a part of the remaining way, so the loop stops once the panel is within
    // LERP_MOVEMENT_OFFSET of the target instead of waiting to reach it.
    while (fromLeft ? panel.LocalPosition().x < target.x - LERP_MOVEMENT_OFFSET
                    : panel.LocalPosition().x > target.x + LERP_MOVEMENT_OFFSET) {
        move(target, notificationDisplacementVelocity);
        co_await EndOfFrame();
    }
    co_await Seconds(HOLD_TIME);
    // The comparisons are reversed from the loop above, as the panel now travels back to the
    // anchor.
    while (fromLeft ? panel.LocalPosition().x > anchor.x + LERP_MOVEMENT_OFFSET
                    : panel.LocalPosition().x < anchor.x - LERP_MOVEMENT_OFFSET) {
        move(anchor, notificationDisplacementVelocity * MULTIPLIER_PUSH_OUT_VELOCITY);
        co_await EndOfFrame();
    }
    OnSimplePushEnd();
}
