/*
 * Gathers the character's costly components at start and switches them together as it crosses the
 * camera's distance limit.
 */
#include "game/characters/controllers/otimization_component.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/physics/colliders.h"

void OtimizationComponent::OnStart() {
    considerDistanceToCamera = false;
    // A component the character lacks leaves an empty entry, which SetPartsEnabled skips.
    parts = {GetComponent<Animator>(), GetComponent<CapsuleCollider>(), GetComponent<AudioSource>(),
             GetComponent<BehaviourTree>()};
    for (const Ref<Collider>& collider : GetObject().GetComponentsInChildren<Collider>()) parts.push_back(collider);
}

void OtimizationComponent::onFixedUpdate() {
    const bool far = IsFarAwayFromCamera();
    // Acts only on a change, so the parts are not switched again at every step.
    if (far == inactiveComponents) return;
    inactiveComponents = far;
    SetPartsEnabled(!far);
}

void OtimizationComponent::SetPartsEnabled(bool enabled) {
    for (const Ref<Component>& part : parts) {
        if (part) part->SetEnabled(enabled);
    }
}
