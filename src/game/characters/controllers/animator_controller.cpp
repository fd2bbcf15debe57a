/*
 * Sets an animator parameter for a while and then puts it back. Each PlayOneShot writes the value
 * at once and starts the matching StopAnimatorParam routine, which waits and then writes the value
 * to end on. The Animator has to be on the same object.
 */
#include "game/characters/controllers/animator_controller.h"

#include "engine/animation/animator.h"

void AnimatorController::OnCreate() {
    animator = GetComponent<Animator>();
    if (!animator) Log::Error("[AnimatorController] There is no Animator on {}", GetName());
}

void AnimatorController::PlayOneShot(int animHash, float duration) {
    animator->SetBool(animHash, true);
    StartRoutine(StopAnimatorParam(animHash, duration));
}

float AnimatorController::PlayOneShot(const std::string& name, float duration, float newSpeed) {
    animator->SetBool(name, true);
    // Read before it is overwritten, as the routine carries it along and restores it at the end.
    const float previousSpeed = animator->speed;
    animator->speed = newSpeed;
    StartRoutine(StopAnimatorParam(name, duration, previousSpeed));
    return 1;
}

void AnimatorController::PlayOneShot(int animHash, int paramValue, int resetParamValue, float duration) {
    animator->SetInteger(animHash, paramValue);
    StartRoutine(StopAnimatorParam(animHash, resetParamValue, duration));
}

Routine AnimatorController::StopAnimatorParam(int animHash, float timeToTurnOff) {
    co_await Seconds(timeToTurnOff);
    animator->SetBool(animHash, false);
}

Routine AnimatorController::StopAnimatorParam(int animHash, int paramValue, float timeToTurnOff) {
    co_await Seconds(timeToTurnOff);
    animator->SetInteger(animHash, paramValue);
}

// The name is held by value because the routine outlives the call that started it, and a reference
// could dangle across the wait.
Routine AnimatorController::StopAnimatorParam(std::string name, float timeToTurnOff) {
    co_await Seconds(timeToTurnOff);
    animator->SetBool(name, false);
}

Routine AnimatorController::StopAnimatorParam(std::string name, float timeToTurnOff, float previousSpeed) {
    co_await Seconds(timeToTurnOff);
    animator->SetBool(name, false);
    animator->speed = previousSpeed;
}
