#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/core.h"

class AbstractCharacterController;

// What a graph attaches to its states, so that the character's controller hears of them.

class AttackAnimatorState : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

class BowPreparingAnimatorState : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

class BowShootingAnimatorState : public StateBehaviour {
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

/// Closes the evasion window of a dodge that was cut short.
class DodgeAnimatorState : public StateBehaviour {
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

    Ref<AbstractCharacterController> characterController;  // found once
};

class PrayingAnimatorState : public StateBehaviour {
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

    Ref<AbstractCharacterController> characterController;  // found once
};

/// Puts the left hand on a two-handed weapon, or takes it off.
class IkAnimatorState : public StateBehaviour {
public:
    enum class WhenTriggerEnum { OnEnter, OnExit };

    static void Describe(Type<IkAnimatorState>& type);

    void SetupCharacterIk(Animator& targetAnimator) const;

private:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

    WhenTriggerEnum whenTrigger = WhenTriggerEnum::OnEnter;
    bool ikControllActive = false;
    float ikLeftHandWeight = 0;
    float ikLeftElbowWeight = 0;
};
