/*
 * Drives animator parameters for figures that hold a pose: a dead body gets its pose index once on
 * creation, and a hostage has a flag raised when the player enters its trigger.
 */
#include "game/level_objects/scenery/posed_figures.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

void DeadEnemySetAnimationComponent::Describe(Type<DeadEnemySetAnimationComponent>& type) {
    type.Field("animationEnum", &DeadEnemySetAnimationComponent::animationEnum);
}

void DeadEnemySetAnimationComponent::OnCreate() {
    animator = GetComponent<Animator>();
    if (animationEnum == AnimationName::None) {
        Log::Error("{} (DeadEnemySetAnimationComponent) Set Animation Enum!", GetName());
        return;
    }
    // None takes up 0 in the enum, so the index is one lower: LyingDeadC is 3 and sends 2.
    animator->SetInteger(ANIMATION_INDEX, static_cast<int>(animationEnum) - 1);
}

void HostageNpcAnimation::Describe(Type<HostageNpcAnimation>& type) {
    type.Field("animationTarget", &HostageNpcAnimation::animationTarget).Required();
}

void HostageNpcAnimation::OnStart() {
    animController = animationTarget->GetComponent<Animator>();
}

void HostageNpcAnimation::OnTriggerEnter(Collider& other) {
    // Nothing here lowers the flag, so leaving the trigger changes nothing.
    if (other.GetTag() == "Player") animController->SetBool(IS_SAVED, true);
}
