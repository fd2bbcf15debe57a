/*
 * Drives the marker's look through two animator flags, one for fading out and one for the dodge
 * colour, and starts the fade itself when the hero enters the marker's trigger.
 */
#include "game/input_camera/input/tap_target_indicator.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/characters/controllers/player_controller.h"

void TapTargetIndicator::Describe(Type<TapTargetIndicator>& type) {
    type.Operation("PlayStartAnimation", &TapTargetIndicator::PlayStartAnimation);
    type.Operation("PlayEndAnimation", &TapTargetIndicator::PlayEndAnimation);
}

void TapTargetIndicator::OnCreate() {
    animator = GetComponentInChildren<Animator>(Search::IncludeInactive);
}

void TapTargetIndicator::PlayStartAnimation() {
    if (animator) animator->SetBool(FADE_OUT_PARAMETER, false);
}

void TapTargetIndicator::PlayEndAnimation() {
    if (animator) animator->SetBool(FADE_OUT_PARAMETER, true);
}

void TapTargetIndicator::SetNormalColor(bool normal) {
    if (animator) animator->SetBool(DODGE_PARAMETER, !normal);
}

void TapTargetIndicator::OnTriggerEnter(Collider& other) {
    const Ref<PlayerController> hero = PlayerController::instance;
    // Objects are compared by address, so another collider that crosses the marker leaves it
    // showing, and so does any collider while there is no hero.
    if (hero && &other.GetObject() == &hero->GetObject()) PlayEndAnimation();
}
