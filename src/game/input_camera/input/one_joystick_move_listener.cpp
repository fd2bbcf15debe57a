/*
 * Gathers movement from the on-screen sticks and the input axes and sends one vector a frame to
 * the hero's controller. The sticks' events only store the latest value, already negated, and the
 * frame update reads it. The end of a move stores zero, which lets the other inputs take over.
 */
#include "game/input_camera/input/one_joystick_move_listener.h"

#include "engine/input/input.h"
#include "engine/ui/screen_controls.h"
#include "game/characters/controllers/player_controller.h"

void OneJoystickMoveListener::Describe(Type<OneJoystickMoveListener>& type) {
    type.Field("leftJoystick", &OneJoystickMoveListener::leftJoystick);
    type.Field("rightJoystick", &OneJoystickMoveListener::rightJoystick);
}

void OneJoystickMoveListener::OnCreate() {
    ClaimInstance();
    if (leftJoystick) {
        leftJoystick->OnMove.Add(this, &OneJoystickMoveListener::OnLeftStickMoved);
        leftJoystick->OnMoveEnd.Add(this, &OneJoystickMoveListener::OnLeftJoystickMoveEnd);
    }
    if (rightJoystick) {
        rightJoystick->OnMove.Add(this, &OneJoystickMoveListener::OnRightStickMoved);
        rightJoystick->OnMoveEnd.Add(this, &OneJoystickMoveListener::OnRightJoystickMoveEnd);
    }
}

void OneJoystickMoveListener::OnDestroy() {
    if (leftJoystick) {
        leftJoystick->OnMove.Remove(this, &OneJoystickMoveListener::OnLeftStickMoved);
        leftJoystick->OnMoveEnd.Remove(this, &OneJoystickMoveListener::OnLeftJoystickMoveEnd);
    }
    if (rightJoystick) {
        rightJoystick->OnMove.Remove(this, &OneJoystickMoveListener::OnRightStickMoved);
        rightJoystick->OnMoveEnd.Remove(this, &OneJoystickMoveListener::OnRightJoystickMoveEnd);
    }
}

void OneJoystickMoveListener::OnStart() {
    playerController = PlayerController::instance;
    leftJoystickInput = {};
    rightJoystickInput = {};
}

void OneJoystickMoveListener::OnFrame() {
    Vec2 axis = leftJoystickInput;
    // Each axis falls back by itself: a stored stick of (0.5, 0) and a pad at y = -1 give (0.5,
    // -1). A resting axis negated to -0 still equals 0, so the test holds.
    if (axis.x == 0) axis.x = Input::Axis(PAD_X_AXIS);
    if (axis.y == 0) axis.y = Input::Axis(PAD_Y_AXIS);
    // Zero is sent as well, so the controller learns in the next frame that the stick was let go.
    if (playerController) playerController->ReceiveJoystickInput(axis);
}
