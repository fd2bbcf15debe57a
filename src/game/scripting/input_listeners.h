#pragma once

#include "game/characters/combat/attack_direction.h"
#include "game/scripting/game_action.h"

class AttackCharacterGameAction;
class GroupGameAction;

/// The player's inputs that a sequence can wait for.
enum class PlayerInput { None, SwipeAttackInput, BlockInput, DodgeInput };

/// A step that waits for one input of the player: a swipe (done when the finger lifts, after handing the swipe's
/// direction to an attack step), a block or a dodge. While it waits for a swipe or a block the touch feedback shows
/// in a cinematic. `None` is done at once.
class InputListenerGameAction : public GameActionWorker {
public:
    using PlayerInput = ::PlayerInput;

    static void Describe(Type<InputListenerGameAction>& type);

    PlayerInput inputs = PlayerInput::None;
    Ref<AttackCharacterGameAction> attackCharacterGameAction;  // optional
    AttackDirection attackDirection = AttackDirection::Down;   // of the last swipe

private:
    void OnActivated() override;
    void OnSwipeAttack(AttackDirection direction);
    void OnSwipeAttackEnd();
    void OnBlockInput();
    void OnDodgeInput();

    bool swiped = false;  // the finger that swiped is still down
};

/// Stops the loop group on its object when the player gives the input, instead of reporting done. It listens from the
/// beginning of each run of the group, not of each pass.
class InputListenerForceStopGameAction : public Component {
public:
    using PlayerInput = ::PlayerInput;

    static void Describe(Type<InputListenerForceStopGameAction>& type);

    PlayerInput inputs = PlayerInput::None;
    Ref<AttackCharacterGameAction> attackCharacterGameAction;
    AttackDirection attackDirection = AttackDirection::Down;

private:
    void OnCreate() override;
    void OnStart() override;

    void OnGroupActivate();
    void StopListening();
    void OnSwipeAttack(AttackDirection direction);
    void OnSwipeAttackEnd();
    void OnBlockInput();
    void OnDodgeInput();

    Ref<GroupGameAction> groupGameAction;
};
