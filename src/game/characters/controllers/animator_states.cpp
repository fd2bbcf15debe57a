/*
 * Passes the moments when animator states begin and end on to the character's controller. Each
 * behaviour finds the controller beside the animator and calls it or sets its flag, so attacks,
 * aiming, evasion, prayer and IK follow what the graph really plays. Some log an error when there
 * is no controller, others quietly do nothing. For the bow, entering the preparing state readies
 * the weapon, and leaving the shooting state gives it up unless a new aim is already held.
 */
#include "game/characters/controllers/animator_states.h"

#include "engine/animation/animator.h"
#include "game/characters/controllers/abstract_character_controller.h"

namespace {

/// The controller beside the animator, or an error in the name of the behaviour that looked for it.
Ref<AbstractCharacterController> FindController(const Animator& animator, std::string_view behaviour) {
    const Ref<AbstractCharacterController> controller = animator.GetComponent<AbstractCharacterController>();
    if (!controller) {
        Log::Error("[{0}] Could not get AbstractCharacterController from {1}!", behaviour, animator.GetName());
    }
    return controller;
}

/// Looks once, and keeps what it found.
Ref<AbstractCharacterController> CachedController(Ref<AbstractCharacterController>& cached, const Animator& animator) {
    // A failed look is not kept, so the next call tries again.
    if (!cached) cached = animator.GetComponent<AbstractCharacterController>();
    return cached;
}

}  // namespace

void AttackAnimatorState::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    if (const Ref<AbstractCharacterController> controller = FindController(animator, "AttackAnimatorState")) {
        controller->OnAttackStart();
    }
}

void AttackAnimatorState::OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    if (const Ref<AbstractCharacterController> controller = FindController(animator, "AttackAnimatorState")) {
        controller->OnAttackAnimationExit();
    }
}

void BowPreparingAnimatorState::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    if (const Ref<AbstractCharacterController> controller = FindController(animator, "BowPreparingAnimatorState")) {
        // This completes StartLongRangePreparation, which raised the bool and picked the blend
        // value but left the weapon to be wielded on entry.
        controller->OnLongRangePreparation();
    }
}

void BowShootingAnimatorState::OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    const Ref<AbstractCharacterController> controller = FindController(animator, "BowShootingAnimatorState");
    // A character that already holds the aim again keeps its weapon for the next shot.
    if (controller && !controller->IsSetToPrepareLongRangeWeapon()) controller->ClearLongRangeWeaponInUse();
}

void DodgeAnimatorState::OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    if (const Ref<AbstractCharacterController> controller = CachedController(characterController, animator)) {
        // Leaving the state is what ends evasion here, with no timer involved.
        controller->onEvasionTime = false;
    }
}

void PrayingAnimatorState::OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    const Ref<AbstractCharacterController> controller = CachedController(characterController, animator);
    if (controller && controller->OnPrayingAnimationEnd) controller->OnPrayingAnimationEnd();
}

void IkAnimatorState::Describe(Type<IkAnimatorState>& type) {
    type.Field("whenTrigger", &IkAnimatorState::whenTrigger);
    type.Field("ikControllActive", &IkAnimatorState::ikControllActive);
    type.Field("ikLeftHandWeight", &IkAnimatorState::ikLeftHandWeight);
    type.Field("ikLeftElbowWeight", &IkAnimatorState::ikLeftElbowWeight);
}

void IkAnimatorState::SetupCharacterIk(Animator& targetAnimator) const {
    if (const Ref<AbstractCharacterController> controller =
            targetAnimator.GetComponent<AbstractCharacterController>()) {
        // The controller ignores this when it does not support IK, and switches IK off again if
        // the current weapon's class has no left hand target.
        controller->SetupIk(ikControllActive, ikLeftHandWeight, ikLeftElbowWeight);
    }
}

void IkAnimatorState::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    // One instance acts on one edge only, so a state that switches IK on when entered and off when
    // left needs two of them.
    if (whenTrigger == WhenTriggerEnum::OnEnter) SetupCharacterIk(animator);
}

void IkAnimatorState::OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    if (whenTrigger == WhenTriggerEnum::OnExit) SetupCharacterIk(animator);
}
