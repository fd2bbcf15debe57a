#pragma once

#include "engine/behaviour/task.h"
#include "engine/core.h"

class AbstractCharacterController;
class CharacterComponent;
class EnemyComponent;
class PlayerComponent;

// The questions a tree asks before it acts. Each answers at once; the sight of the hero is in is_target_being_seen.h.

namespace AiTasks {

/// The base of the conditions that ask the agent's controller.
class ControllerCondition : public Behaviour::Condition {
protected:
    void OnCreate() override;

    Ref<AbstractCharacterController> characterController;
};

/// The base of the conditions that ask the agent's character, taken from the agent when the tree does not set it.
class CharacterCondition : public Behaviour::Condition {
public:
    Ref<CharacterComponent> characterComponent;

protected:
    void OnCreate() override;
};

/// The controller may attack now.
class CanAttack : public ControllerCondition {
public:
    static void Describe(Type<CanAttack>& type);

private:
    bool Holds() override;
};

class CanMoveOnLongRangeWeapon : public ControllerCondition {
public:
    static void Describe(Type<CanMoveOnLongRangeWeapon>& type);

private:
    bool Holds() override;
};

/// A sound bow with arrows.
class HasLongRangeWeapon : public ControllerCondition {
public:
    static void Describe(Type<HasLongRangeWeapon>& type);

private:
    bool Holds() override;
};

/// A melee weapon in hand or available.
class HasMeleeWeapon : public CharacterCondition {
public:
    static void Describe(Type<HasMeleeWeapon>& type);

private:
    bool Holds() override;
};

/// In an attack animation.
class IsAttacking : public Behaviour::Condition {
public:
    static void Describe(Type<IsAttacking>& type);

private:
    bool Holds() override;
};

class IsDefending : public Behaviour::Condition {
public:
    static void Describe(Type<IsDefending>& type);

private:
    bool Holds() override;
};

class IsDead : public CharacterCondition {
public:
    static void Describe(Type<IsDead>& type);

private:
    bool Holds() override;
};

class IsGuiding : public CharacterCondition {
public:
    static void Describe(Type<IsGuiding>& type);

private:
    bool Holds() override;
};

/// For an enemy: the hero in its perception, or always known.
class IsAwareOfEnemy : public CharacterCondition {
public:
    static void Describe(Type<IsAwareOfEnemy>& type);

private:
    void OnCreate() override;
    bool Holds() override;
};

/// The agent counts the hero as hostile.
class IsTargetHostile : public CharacterCondition {
public:
    static void Describe(Type<IsTargetHostile>& type);

private:
    void OnCreate() override;
    bool Holds() override;

    Ref<PlayerComponent> targetCharacter;
};

/// The target strictly within a radius of the agent.
class InCustomRange : public ControllerCondition {
public:
    static void Describe(Type<InCustomRange>& type);

    Ref<Transform> target;  // the hero's when not set
    float custonRange = 4;

private:
    void OnCreate() override;
    bool Holds() override;

    float customRangeSqr = 16;
};

/// The hero strictly within the enemy's shooting radius.
class InRangeToShoot : public Behaviour::Condition {
public:
    static void Describe(Type<InRangeToShoot>& type);

private:
    void OnCreate() override;
    bool Holds() override;

    Ref<Transform> target;
    Ref<EnemyComponent> enemyComponent;
    float rangeToShootSqr = 64;
};

class IsGameplayOnCinematic : public Behaviour::Condition {
public:
    static void Describe(Type<IsGameplayOnCinematic>& type);

private:
    bool Holds() override;
};

class CanDetectEnemyOnCinematic : public CharacterCondition {
public:
    static void Describe(Type<CanDetectEnemyOnCinematic>& type);

private:
    bool Holds() override;
};

/// Outside a cinematic it warns and fails.
class CanEngageInCombatOnCinematic : public CharacterCondition {
public:
    static void Describe(Type<CanEngageInCombatOnCinematic>& type);

private:
    bool Holds() override;
};

/// During a duel, true for everyone but the duel's enemy.
class IsDuelModeActive : public Behaviour::Condition {
public:
    static void Describe(Type<IsDuelModeActive>& type);

private:
    bool Holds() override;
};

}  // namespace AiTasks
