#pragma once

#include "engine/core.h"

class AbstractCharacterController;
class CharacterComponent;
class GroupGameAction;
class MeleeWeapon;

/// Base of the conditions that tell a loop group on the same object to stop: each watches one character from the
/// beginning of every run of the group to its end, and answers after each pass. They take the group at creation and
/// join it at their start.
class GroupGameActionCondition : public Component {
public:
    /// A run of the group begins: the condition begins to watch. What it saw in earlier runs is kept.
    virtual void OnGroupGameActionActivate() = 0;
    /// The run is over: it stops watching.
    virtual void OnGroupGameActionDone() = 0;

protected:
    /// The answer after a pass: true stops the loop.
    virtual bool Query() = 0;

    void OnCreate() override;
    void OnStart() override;

    Ref<GroupGameAction> groupGameAction;
};

/// Stops the loop once the last attack that the character received was blocked.
class LastAttackWasBlockedGroupGameActionCondition : public GroupGameActionCondition {
public:
    static void Describe(Type<LastAttackWasBlockedGroupGameActionCondition>& type);

    void OnGroupGameActionActivate() override;
    void OnGroupGameActionDone() override;
    /// The last attack's answer, not consumed.
    bool CharacterLastAttackRecivedWasBlocked() const { return lastAttackRecivedWasBlocked; }

    Ref<AbstractCharacterController> characterWillBlockAttack;

private:
    bool Query() override { return CharacterLastAttackRecivedWasBlocked(); }
    void OnReceiveAttack(bool attackWasBlocked, bool attackWasParryed);

    bool lastAttackRecivedWasBlocked = false;
};

/// Stops the loop once the last attack that the character received was parried.
class LastAttackWasParryedGroupGameActionCondition : public GroupGameActionCondition {
public:
    static void Describe(Type<LastAttackWasParryedGroupGameActionCondition>& type);

    void OnGroupGameActionActivate() override;
    void OnGroupGameActionDone() override;
    bool CharacterLastAttackRecivedWasParryed() const { return lastAttackRecivedWasParryed; }

    Ref<AbstractCharacterController> characterWillParryAttack;

private:
    bool Query() override { return CharacterLastAttackRecivedWasParryed(); }
    void OnReceiveAttack(bool attackWasBlocked, bool attackWasParryed);

    bool lastAttackRecivedWasParryed = false;
};

/// Stops the loop after a pass in which someone dodged the character's melee attack. A dodge counts for one pass: the
/// answer consumes it. A character without a melee weapon never stops it.
class LastAttackWasDodgedGroupGameActionCondition : public GroupGameActionCondition {
public:
    static void Describe(Type<LastAttackWasDodgedGroupGameActionCondition>& type);

    void OnGroupGameActionActivate() override;
    void OnGroupGameActionDone() override;
    /// Despite its name, whether an attack was dodged; asking clears it.
    bool CharacterLastAttackWasBlocked();

    Ref<CharacterComponent> characterWillAttack;

private:
    bool Query() override { return CharacterLastAttackWasBlocked(); }
    void OnAttackBeDodged();

    bool lastAttackWasBlocked = false;  // set by a dodge
    Ref<MeleeWeapon> weapon;            // taken as a run begins
};
