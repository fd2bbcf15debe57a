#pragma once

#include "engine/core.h"
#include "game/ui/framework/simple_notification_start_position.h"

class Label;
class Widget;

/// One toast: it slides in from its edge, holds, slides out twice as fast and tells when it has gone. Game time, so
/// it freezes while time stands still.
class UISimplePushNotification : public Component {
public:
    using SimpleNotificationStartPosition = ::SimpleNotificationStartPosition;

    struct StartPosition {
        static void Describe(Type<StartPosition>& type);

        Ref<Transform> positionTransform;
        SimpleNotificationStartPosition directionID = SimpleNotificationStartPosition::Left;
    };

    static constexpr float LERP_MOVEMENT_OFFSET = 0.2f;  // local units of arrival
    static constexpr float MULTIPLIER_PUSH_OUT_VELOCITY = 2;
    static constexpr float HOLD_TIME = 0.8f;  // seconds

    static void Describe(Type<UISimplePushNotification>& type);

    /// An edge without an anchor shows the toast where it stands.
    void ShowSimplePushNotification(std::string_view text, SimpleNotificationStartPosition startPosition);

    Event<> OnSimplePushEnd;

    Ref<Widget> notificationBackground;  // the panel that moves
    Ref<Label> notificationLabel;
    std::vector<StartPosition> startPositions;  // the first for an edge wins
    float notificationDisplacement = 0;         // how far it comes in
    float notificationDisplacementVelocity = 1;

private:
    void OnCreate() override;

    Routine Slide(Vec3 anchor, Vec3 target, SimpleNotificationStartPosition side);

    OrderedMap<SimpleNotificationStartPosition, Ref<Transform>> notificationStartPositionsDictionary;
    Ref<Transform> selectedStartPositionTransform;
    SimpleNotificationStartPosition selectedStartPosition = SimpleNotificationStartPosition::Left;
    RoutineHandle currentRoutine;
};
