#pragma once

#include "game/characters/combat/attack_direction.h"
#include "game/scripting/game_action.h"

class AbstractCharacterController;
class PlayerController;

/// Makes a character attack, in a set or a random direction. With `waitEndOfAttack` the step is done when the
/// character's next attack has started and finished, so a staged enemy's blow must be able to start: he needs a lock
/// target. If the character dies first, the step is done then.
class AttackCharacterGameAction : public GameActionWorker {
public:
    static void Describe(Type<AttackCharacterGameAction>& type);

    Ref<CharacterComponent> characterComponent;
    bool isRandomAttackDirection = false;
    AttackDirection attackDirection = AttackDirection::Down;  // a swipe listener before it may set it
    bool waitEndOfAttack = false;

private:
    /// Takes the character's controller, and the hero's when the character is the hero.
    void OnCreate() override;
    void OnActivated() override;
    void OnAttackStart();
    void OnAttackFinish();

    Ref<PlayerController> playerController;
    Ref<AbstractCharacterController> abstractCharacterController;
};
