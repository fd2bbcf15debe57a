/*
 * Lets a scripted sequence wait for the player to swipe, block or dodge. One class is a step that
 * reports done when the chosen input comes; the other sits beside a group and force-stops it
 * instead, so the group's steps can run until the player acts. A swipe takes two events, the swipe
 * that gives the direction and the end that completes it, and the direction can be handed to an
 * attack step. The step's subscriptions are dropped by `Done`, whereas the group listener must
 * take its own back.
 */
#include "game/scripting/input_listeners.h"

#include "game/input_camera/input/touch_move_listener.h"
#include "game/scripting/group_game_action.h"
#include "game/scripting/steps/character_steps.h"

void InputListenerGameAction::Describe(Type<InputListenerGameAction>& type) {
    type.Field("inputs", &InputListenerGameAction::inputs);
    type.Field("attackCharacterGameAction", &InputListenerGameAction::attackCharacterGameAction);
}

void InputListenerGameAction::OnActivated() {
    const Ref<TouchMoveListener> touch = TouchMoveListener::instance;
    swiped = false;
    switch (inputs) {
        // With nothing to wait for, the step ends inside its own activation.
        case PlayerInput::None: return Done();
        case PlayerInput::SwipeAttackInput:
            touch->CanShowTouchUiOnCinematic(true);
            return Await(touch, &TouchMoveListener::OnSwipeAttack, {this, &InputListenerGameAction::OnSwipeAttack});
        case PlayerInput::BlockInput:
            touch->CanShowTouchUiOnCinematic(true);
            return Await(touch, &TouchMoveListener::OnBlockInput, {this, &InputListenerGameAction::OnBlockInput});
        case PlayerInput::DodgeInput:
            // The dodge wait leaves the touch UI setting alone, so its handler has nothing to
            // switch back.
            return Await(touch, &TouchMoveListener::OnDodgeInput, {this, &InputListenerGameAction::OnDodgeInput});
    }
}

// This stays subscribed until `Done`, so a second swipe can still arrive before the end event.
// Without the flag it would change the direction and await the end twice.
void InputListenerGameAction::OnSwipeAttack(AttackDirection direction) {
    // The first swipe counts; the step then waits for the finger to lift.
    if (std::exchange(swiped, true)) return;
    attackDirection = direction;
    Await(TouchMoveListener::instance, &TouchMoveListener::OnSwipeAttackEnd,
          {this, &InputListenerGameAction::OnSwipeAttackEnd});
}

void InputListenerGameAction::OnSwipeAttackEnd() {
    TouchMoveListener::instance->CanShowTouchUiOnCinematic(false);
    swiped = false;
    // Written before `Done`, which may start the attack step at once.
    if (attackCharacterGameAction) attackCharacterGameAction->attackDirection = attackDirection;
    Done();
}

void InputListenerGameAction::OnBlockInput() {
    TouchMoveListener::instance->CanShowTouchUiOnCinematic(false);
    Done();
}

void InputListenerGameAction::OnDodgeInput() {
    Done();
}

void InputListenerForceStopGameAction::Describe(Type<InputListenerForceStopGameAction>& type) {
    type.Field("inputs", &InputListenerForceStopGameAction::inputs);
    type.Field("attackCharacterGameAction", &InputListenerForceStopGameAction::attackCharacterGameAction);
}

void InputListenerForceStopGameAction::OnCreate() {
    groupGameAction = GetComponent<GroupGameAction>();
}

void InputListenerForceStopGameAction::OnStart() {
    // Hears the group from its start on, so a run that began earlier is not waited on.
    groupGameAction->OnActivate.Add(this, &InputListenerForceStopGameAction::OnGroupActivate);
}

void InputListenerForceStopGameAction::OnGroupActivate() {
    // What a run that was never stopped left waiting is not waited for twice.
    StopListening();
    const Ref<TouchMoveListener> touch = TouchMoveListener::instance;
    switch (inputs) {
        // The group raises `OnActivate` before it starts a step, so stopping it here means none of
        // its steps run.
        case PlayerInput::None: return groupGameAction->ForceStop();
        case PlayerInput::SwipeAttackInput:
            touch->CanShowTouchUiOnCinematic(true);
            return touch->OnSwipeAttack.Add(this, &InputListenerForceStopGameAction::OnSwipeAttack);
        case PlayerInput::BlockInput:
            touch->CanShowTouchUiOnCinematic(true);
            return touch->OnBlockInput.Add(this, &InputListenerForceStopGameAction::OnBlockInput);
        case PlayerInput::DodgeInput:
            return touch->OnDodgeInput.Add(this, &InputListenerForceStopGameAction::OnDodgeInput);
    }
}

void InputListenerForceStopGameAction::StopListening() {
    const Ref<TouchMoveListener> touch = TouchMoveListener::instance;
    if (!touch) return;
    // Clears all four events whichever input is set, since a swipe may be waiting in either of its
    // two stages.
    touch->OnSwipeAttack.RemoveAll(this);
    touch->OnSwipeAttackEnd.RemoveAll(this);
    touch->OnBlockInput.RemoveAll(this);
    touch->OnDodgeInput.RemoveAll(this);
}

void InputListenerForceStopGameAction::OnSwipeAttack(AttackDirection direction) {
    attackDirection = direction;
    // Unsubscribing makes the first swipe the one that counts, so no flag is needed here.
    TouchMoveListener::instance->OnSwipeAttack.Remove(this, &InputListenerForceStopGameAction::OnSwipeAttack);
    TouchMoveListener::instance->OnSwipeAttackEnd.Add(this, &InputListenerForceStopGameAction::OnSwipeAttackEnd);
}

void InputListenerForceStopGameAction::OnSwipeAttackEnd() {
    TouchMoveListener::instance->CanShowTouchUiOnCinematic(false);
    StopListening();
    if (attackCharacterGameAction) attackCharacterGameAction->attackDirection = attackDirection;
    // Last, because the stop may start the group again at once and subscribe anew; a
    // `StopListening` after it would remove those fresh subscriptions.
    groupGameAction->ForceStop();
}

void InputListenerForceStopGameAction::OnBlockInput() {
    TouchMoveListener::instance->CanShowTouchUiOnCinematic(false);
    StopListening();
    groupGameAction->ForceStop();
}

void InputListenerForceStopGameAction::OnDodgeInput() {
    StopListening();
    // If the group has already ended by itself, its switch is no longer activated and this does
    // nothing.
    groupGameAction->ForceStop();
}
