#pragma once

#include "engine/core.h"

class Joystick;
class PlayerController;

/// Hands the on-screen stick, or else the pad's left stick and the walking keys, to the hero's controller each frame.
class OneJoystickMoveListener : public Component, public Singleton<OneJoystickMoveListener> {
public:
    static constexpr std::string_view PAD_X_AXIS = "L_XAxis_1";
    static constexpr std::string_view PAD_Y_AXIS = "L_YAxis_1";

    static void Describe(Type<OneJoystickMoveListener>& type);

    // The controller's axes, like the pad's bindings, run the other way from the screen: up and right are negative.
    void OnLeftJoystickMove(Vec2 moveAxis) { leftJoystickInput = moveAxis; }
    void OnLeftJoystickMoveEnd() { leftJoystickInput = {}; }
    void OnRightJoystickMove(Vec2 moveAxis) { rightJoystickInput = moveAxis; }
    void OnRightJoystickMoveEnd() { rightJoystickInput = {}; }

    Ref<Joystick> leftJoystick;  // on the screen; its up and right reach the controller negated
    Ref<Joystick> rightJoystick;
    Ref<PlayerController> playerController;
    Vec2 leftJoystickInput;
    Vec2 rightJoystickInput;  // kept, but nothing reads it

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnLeftStickMoved(Vec2 screenAxis) { OnLeftJoystickMove(-screenAxis); }
    void OnRightStickMoved(Vec2 screenAxis) { OnRightJoystickMove(-screenAxis); }
};
