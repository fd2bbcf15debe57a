/*
 * Switches what the markers show: one of two lock-on objects according to range, and one of three
 * parry sprites on a single sprite renderer. Both components act when their operations are called
 * and do nothing by themselves from frame to frame.
 */
#include "game/input_camera/camera/target_markers.h"

#include "engine/render/sprite_renderer.h"

void LockTargetComponent::Describe(Type<LockTargetComponent>& type) {
    type.Field("lockOnInRange", &LockTargetComponent::lockOnInRange);
    type.Field("lockOnOutRange", &LockTargetComponent::lockOnOutRange);
    type.Operation("ChangeState", &LockTargetComponent::ChangeState);
}

void LockTargetComponent::ChangeState(bool isOnPlayerRange) {
    // Both markers are needed: with just one set, neither is touched. Otherwise the two are given
    // opposite states.
    if (!lockOnInRange || !lockOnOutRange) return;
    lockOnInRange->SetActive(isOnPlayerRange);
    lockOnOutRange->SetActive(!isOnPlayerRange);
}

void SwitchParrySignalVisual::Describe(Type<SwitchParrySignalVisual>& type) {
    type.Field("normalParrySignal", &SwitchParrySignalVisual::normalParrySignal);
    type.Field("simultaneousParrySignal", &SwitchParrySignalVisual::simultaneousParrySignal);
    type.Field("specialSignalSprite", &SwitchParrySignalVisual::specialSignalSprite);
    type.Operation("SetNormalSignal", &SwitchParrySignalVisual::SetNormalSignal);
    type.Operation("SetSimultaneousSignal", &SwitchParrySignalVisual::SetSimultaneousSignal);
    type.Operation("SetSpecialSignal", &SwitchParrySignalVisual::SetSpecialSignal);
}

void SwitchParrySignalVisual::OnCreate() {
    spriteRenderer = GetComponent<SpriteRenderer>();
}

void SwitchParrySignalVisual::SetNormalSignal() {
    Show(normalParrySignal);
}

void SwitchParrySignalVisual::SetSimultaneousSignal() {
    Show(simultaneousParrySignal);
}

void SwitchParrySignalVisual::SetSpecialSignal() {
    Show(specialSignalSprite);
}

void SwitchParrySignalVisual::Show(const Resource<Texture>& sprite) {
    // Replaces whatever signal was there before; without a sprite renderer the call has no effect.
    if (spriteRenderer) spriteRenderer->sprite = sprite;
}
