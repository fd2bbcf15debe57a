/*
 * Passes single on/off values to the game and reports each step as done in the same call. Four
 * steps write to the shared TouchMoveListener, and four change the character or enemy that the
 * step refers to. The last step differs: it opens the lock permission on the listener, stays
 * active, and ends later, when the awaited character is tapped or gone. Describe ties the members
 * to string names, and OnActivated works from whatever those members hold when the step runs.
 */
#include "game/scripting/steps/input_steps.h"

#include "game/characters/enemy_component.h"
#include "game/input_camera/input/touch_move_listener.h"

// The player's inputs.

void CanPlayerResponseAllInputsGameAction::Describe(Type<CanPlayerResponseAllInputsGameAction>& type) {
    type.Field("canPlayerRespondeAllInputsOnCinematic",
               &CanPlayerResponseAllInputsGameAction::canPlayerRespondeAllInputsOnCinematic);
}

void CanPlayerResponseAllInputsGameAction::OnActivated() {
    // Without a listener the value is dropped, not kept for later, and the step still ends, so a
    // sequence never hangs here.
    if (TouchMoveListener::instance) {
        TouchMoveListener::instance->canPlayerRespondeAllInputsOnCinematic = canPlayerRespondeAllInputsOnCinematic;
    }
    Done();
}

void CanPlayerResponseBlockInputGameAction::Describe(Type<CanPlayerResponseBlockInputGameAction>& type) {
    type.Field("canResponseBlockInputInCinematic",
               &CanPlayerResponseBlockInputGameAction::canResponseBlockInputInCinematic);
}

void CanPlayerResponseBlockInputGameAction::OnActivated() {
    if (TouchMoveListener::instance) {
        TouchMoveListener::instance->canResponseBlockInputInCinematic = canResponseBlockInputInCinematic;
    }
    Done();
}

void CanPlayerResponseDodgeInputGameAction::Describe(Type<CanPlayerResponseDodgeInputGameAction>& type) {
    type.Field("canPlayerResponseDodgeInput", &CanPlayerResponseDodgeInputGameAction::canPlayerResponseDodgeInput);
}

void CanPlayerResponseDodgeInputGameAction::OnActivated() {
    if (TouchMoveListener::instance) {
        // The member of the step and the flag of the listener have different names here, unlike in
        // the three sibling steps.
        TouchMoveListener::instance->canResponseDodgeInputInCinematic = canPlayerResponseDodgeInput;
    }
    Done();
}

void CanPlayerResponseParryInputGameAction::Describe(Type<CanPlayerResponseParryInputGameAction>& type) {
    type.Field("canResponseParryInputInCinematic",
               &CanPlayerResponseParryInputGameAction::canResponseParryInputInCinematic);
}

void CanPlayerResponseParryInputGameAction::OnActivated() {
    if (TouchMoveListener::instance) {
        TouchMoveListener::instance->canResponseParryInputInCinematic = canResponseParryInputInCinematic;
    }
    Done();
}

// The characters' reactions.

void CanDodgeOverParryGameAction::Describe(Type<CanDodgeOverParryGameAction>& type) {
    type.Field("enemyComponent", &CanDodgeOverParryGameAction::enemyComponent).Required();
    type.Field("canDodgeOverParry", &CanDodgeOverParryGameAction::canDodgeOverParry);
}

void CanDodgeOverParryGameAction::OnActivated() {
    // The reference is used without a test, so it has to be set; Describe marks it Required.
    enemyComponent->canDodgeOverParry = canDodgeOverParry;
    Done();
}

void CanDetectEnemyOnCinematicGameAction::Describe(Type<CanDetectEnemyOnCinematicGameAction>& type) {
    type.Field("characterComponent", &CanDetectEnemyOnCinematicGameAction::characterComponent).Required();
    type.Field("canDetectEnemyOnCinematic", &CanDetectEnemyOnCinematicGameAction::canDetectEnemyOnCinematic);
}

void CanDetectEnemyOnCinematicGameAction::OnActivated() {
    characterComponent->canDetectEnemyOnCinematic = canDetectEnemyOnCinematic;
    Done();
}

void ParryAllAttacksGameAction::Describe(Type<ParryAllAttacksGameAction>& type) {
    type.Field("characterComponent", &ParryAllAttacksGameAction::characterComponent).Required();
    type.Field("parryAllAttacks", &ParryAllAttacksGameAction::parryAllAttacks);
}

void ParryAllAttacksGameAction::OnActivated() {
    characterComponent->parryAllAttacksOnCinematic = parryAllAttacks;
    Done();
}

void UseParryIconGameAction::Describe(Type<UseParryIconGameAction>& type) {
    type.Field("characterComponent", &UseParryIconGameAction::characterComponent).Required();
    type.Field("useUiParryIcon", &UseParryIconGameAction::useUiParryIcon);
}

void UseParryIconGameAction::OnActivated() {
    characterComponent->SetUseUiParryIcon(useUiParryIcon);
    Done();
}

// The wait for a lock.

void WaitLockEnemyGameAction::Describe(Type<WaitLockEnemyGameAction>& type) {
    type.Field("characterComponent", &WaitLockEnemyGameAction::characterComponent).Required();
}

void WaitLockEnemyGameAction::OnActivated() {
    // The subscription comes before the permission, so no tap that the permission lets through can
    // go unheard.
    Await(TouchMoveListener::instance, &TouchMoveListener::OnEnemyTapped,
          {this, &WaitLockEnemyGameAction::OnEnemyTapped});
    AllowLock(true);
    DoneIfGone(characterComponent);
}

void WaitLockEnemyGameAction::OnEnemyTapped(Ref<CharacterComponent> character) {
    // A tap on somebody else changes nothing: the permission stays open and the wait goes on.
    if (character != characterComponent) return;
    // Taken back before Done, so that whatever follows the step finds the permission closed
    // already, and a following wait that opens it again is not undone from here.
    AllowLock(false);
    Done();
}

// Takes back only the permission; it does not call Done itself.
void WaitLockEnemyGameAction::OnAwaitedGone() {
    AllowLock(false);
}

// The permission is one plain flag, not a count: when two waits overlap, the first to end closes
// it for both.
void WaitLockEnemyGameAction::AllowLock(bool allow) {
    if (TouchMoveListener::instance) TouchMoveListener::instance->canLockEnemyInCinematic = allow;
}
