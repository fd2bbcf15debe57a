#pragma once

#include "game/characters/ai/ai_manager.h"
#include "game/characters/combat/attack_direction.h"
#include "game/scripting/character_changes.h"
#include "game/scripting/game_action.h"

class AbstractCharacterController;
class Animator;
class Healthable;
class NavAgent;
class PlayerController;

/// Puts a character at a place on the navigation mesh at once, without walking or turning him.
class MoveCharacterGameAction : public GameActionWorker {
public:
    static void Describe(Type<MoveCharacterGameAction>& type);

    Ref<AbstractCharacterController> abstractCharacterController;
    Ref<Transform> target;

private:
    void OnActivated() override;
};

/// Walks a character to a place once he can move, and is done when he has arrived and stands idle. A place far from
/// the mesh is refused by his walk, and the step is done as soon as he stands idle. If he dies first, it is done then.
class AutomoveCharacterGameAction : public GameActionWorker {
public:
    static void Describe(Type<AutomoveCharacterGameAction>& type);

    Ref<AbstractCharacterController> characterToPerformMovement;
    Ref<Transform> transformDestination;
    bool matchTargetRotation = false;

private:
    void OnActivated() override;
    Routine Walk();
};

/// Starts a character turning towards a place, at 360 degrees a second, and is done before the turn ends.
class RotateToTransformGameAction : public GameActionWorker {
public:
    static void Describe(Type<RotateToTransformGameAction>& type);

    Ref<AbstractCharacterController> characterToPerformRotation;
    Ref<Transform> transformToLook;

private:
    void OnActivated() override;
};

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
    bool attackStarted = false;  // the awaited attack has begun; an end before that is another's
};

/// Makes one character hostile to another, who locks onto him; a tap on him then aims at him instead of talking.
class BecomeEnemyGameAction : public GameActionWorker {
public:
    static void Describe(Type<BecomeEnemyGameAction>& type);

    Ref<CharacterComponent> characterThatWillBecomeEnemy;
    Ref<CharacterComponent> characterToAddAsHostile;

private:
    void OnActivated() override;
};

/// Makes a character friendly to another again: neither keeps his lock, and a tap on him talks to his smart object.
class BecomeInteractionNpcGameAction : public GameActionWorker {
public:
    static void Describe(Type<BecomeInteractionNpcGameAction>& type);

    Ref<CharacterComponent> characterThatWillBecomeFriendly;
    Ref<CharacterComponent> characterToRemoveFromHostiles;  // optional

private:
    void OnActivated() override;
};

/// Locks a character onto another.
class SetLockTargetGameAction : public GameActionWorker {
public:
    static void Describe(Type<SetLockTargetGameAction>& type);

    Ref<CharacterComponent> character;
    Ref<CharacterComponent> target;

private:
    void OnActivated() override;
};

/// Takes a character's lock away.
class RemoveTargetGameAction : public GameActionWorker {
public:
    static void Describe(Type<RemoveTargetGameAction>& type);

    Ref<CharacterComponent> character;

private:
    void OnActivated() override;
};

/// Chooses the tactic by which the enemies take turns.
class SetCombatTacticGameAction : public GameActionWorker {
public:
    using TacticEnum = AIManager::TacticEnum;

    static void Describe(Type<SetCombatTacticGameAction>& type);

    TacticEnum combatTactic = TacticEnum::NONE;

private:
    void OnActivated() override;
};

/// Changes the fighting values of a character that its flags name; the others keep theirs.
class ChangeCharacterTechniqueGameAction : public GameActionWorker, public CharacterTechniqueChange {
public:
    static void Describe(Type<ChangeCharacterTechniqueGameAction>& type);

    void ApplyChange() { ApplyTechnique(characterController); }

    Ref<AbstractCharacterController> characterController;  // for the attack speed

private:
    void OnActivated() override;
};

/// Sets a character's health and the floor it cannot fall below, which staged fights use to keep him alive.
class ChangeHealthableGameAction : public GameActionWorker {
public:
    static void Describe(Type<ChangeHealthableGameAction>& type);

    Ref<Healthable> targetHealthable;
    float ki = 0;  // the health to set
    bool keepCurrentKiValue = false;
    bool lockKiAtMinValue = false;
    bool useCurrentAsKiLockMinValue = false;
    float kiLockMinValue = 0;

private:
    void OnActivated() override;
};

/// Sets a parameter of an animator by its name, or fires a trigger of that name.
class SetAnimatorParameterGameAction : public GameActionWorker {
public:
    enum class SetTypeEnum { Bool, Integer, Float, Trigger };

    static void Describe(Type<SetAnimatorParameterGameAction>& type);

    Ref<Animator> targetAnimator;
    std::string animHash;  // the parameter's name
    SetTypeEnum setType = SetTypeEnum::Bool;
    bool boolValue = false;
    float floatValue = 0;
    int integerValue = 0;

private:
    void OnActivated() override;
};

/// Lets a navigation agent use one area, or forbids it.
class AddAndRemoveAreaMaskGameAction : public GameActionWorker {
public:
    enum class ActionType { Remove, Add };

    static void Describe(Type<AddAndRemoveAreaMaskGameAction>& type);

    Ref<NavAgent> target;
    std::string areaName;
    ActionType action = ActionType::Remove;

private:
    /// A name that names no area stands for the last bit of the mask.
    void OnCreate() override;
    void OnActivated() override;

    int binaryAreaMask = 0;
};

/// Hands a guide the one he is to lead and the route; the guiding is the guide's own.
class ActivateRouteGuideGameAction : public GameActionWorker, public RouteGuideOrder {
public:
    static void Describe(Type<ActivateRouteGuideGameAction>& type);

private:
    void OnActivated() override;
};
