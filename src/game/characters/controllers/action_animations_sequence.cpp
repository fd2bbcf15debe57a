/*
 * Plays the entries one after another: OnStart begins the first, and OnFrame adds up frame time
 * until the entry's duration has passed, then moves on and calls PlayCurrent. The gesture goes
 * through AnimatorController, which also lowers it again, while the attack direction is set
 * straight on the animator.
 */
#include "game/characters/controllers/action_animations_sequence.h"

#include "engine/animation/animator.h"
#include "game/characters/controllers/anim_hashes.h"
#include "game/characters/controllers/animator_controller.h"

void ActionAnimationsSequence::ActionAnimation::Describe(Type<ActionAnimation>& type) {
    type.Field("animParamater", &ActionAnimation::animParamater);
    type.Field("timeAnimParameter", &ActionAnimation::timeAnimParameter);
    type.Field("attackDirection", &ActionAnimation::attackDirection);
    type.Field("animatorSpeed", &ActionAnimation::animatorSpeed);
    type.Field("duration", &ActionAnimation::duration);
}

void ActionAnimationsSequence::Describe(Type<ActionAnimationsSequence>& type) {
    type.Field("setOnCombatMode", &ActionAnimationsSequence::setOnCombatMode);
    type.Field("setOnWeaponType", &ActionAnimationsSequence::setOnWeaponType);
    type.Field("actionAnimations", &ActionAnimationsSequence::actionAnimations);
}

void ActionAnimationsSequence::OnStart() {
    animController = GetComponent<AnimatorController>();
    if (!animController)
        Log::Error("[ActionAnimationsSequence] There is no AnimatorController component on {}", GetName());
    animator = GetComponent<Animator>();
    if (animator) {
        if (setOnCombatMode) animator->SetBool(AnimHashes::InCombat, true);
        if (setOnWeaponType >= 0) animator->SetInteger(AnimHashes::WeaponType, setOnWeaponType);
    }
    currentIndex = 0;
    currentTime = 0;
    PlayCurrent();
}

void ActionAnimationsSequence::OnFrame() {
    // An empty list has to leave here, as the index and the modulo below both need at least one
    // entry.
    if (actionAnimations.empty()) return;
    currentTime += Time::Delta();
    if (currentTime <= actionAnimations[currentIndex].duration) return;
    // With three entries, index 2 is followed by 0.
    currentIndex = (currentIndex + 1) % Count(actionAnimations);
    PlayCurrent();
    // The overshoot is dropped: an entry of 1 second that is left at 1.03 starts the next one at
    // 0, not 0.03.
    currentTime = 0;
}

void ActionAnimationsSequence::PlayCurrent() {
    if (currentIndex < 0 || currentIndex >= Count(actionAnimations) || !animController) return;
    const ActionAnimation& entry = actionAnimations[currentIndex];
    // A speed of 0 would freeze the animator, so an entry left at the default plays at normal
    // speed.
    const float speed = Approximately(entry.animatorSpeed, 0) ? 1 : entry.animatorSpeed;
    animController->PlayOneShot(entry.animParamater, entry.timeAnimParameter, speed);
    if (animator) animator->SetInteger(AnimHashes::AttackDirection, entry.attackDirection);
}
