/*
 * Keeps one shade value, tween, and copies it into the materials of the renderer found at
 * creation. Entering or leaving a shadow volume takes a first step at once and starts a repetition
 * for the rest, which stops itself once tween has passed its end. Both directions share tween, so
 * a fade that is turned round goes on from the shade it had reached.
 */
#include "game/input_camera/effects/object_dynamic_lighting.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

void ObjectDynamicLighting::Describe(Type<ObjectDynamicLighting>& type) {
    type.Field("meshObject", &ObjectDynamicLighting::meshObject);
    type.Field("forceAlways", &ObjectDynamicLighting::forceAlways);
    type.Operation("SetLight", &ObjectDynamicLighting::SetLight);
    type.Operation("SetUmbra", &ObjectDynamicLighting::SetUmbra);
    type.Operation("TweenToLight", &ObjectDynamicLighting::TweenToLight);
    type.Operation("TweenToUmbra", &ObjectDynamicLighting::TweenToUmbra);
    type.Operation("SetByTween", &ObjectDynamicLighting::SetByTween);
}

void ObjectDynamicLighting::OnCreate() {
    tween = 0;
    if (meshObject) allMeshMaterials = meshObject->GetComponent<Renderer>();
    if (!meshObject) {
        Log::Error("[TesselDynamicShadow] meshObject not assigned!");
    } else if (!allMeshMaterials) {
        Log::Error("[TesselDynamicShadow] No Renderer component on {}", meshObject->name);
    } else if (allMeshMaterials->materials.empty()) {
        Log::Warning("[TesselDynamicShadow] No Materials found on {}", allMeshMaterials->GetName());
    }

    // A forced shade is written once, and disabling the component then makes the trigger handlers
    // return early. This has to follow the renderer lookup, as WriteUmbra does nothing without a
    // renderer.
    if (forceAlways == ForceShadow::NONE) return;
    forceAlways == ForceShadow::ALWAYS_UMBRA ? SetUmbra() : SetLight();
    SetEnabled(false);
}

void ObjectDynamicLighting::OnTriggerEnter(Collider& other) {
    // Contacts reach a disabled component too, and one that is held in light or shade must not fade.
    if (!IsEnabled() || other.GetObject().tag != SHADOW_BOX_TAG) return;
    // Both repetitions are stopped first, so that a single one moves tween. An object that leaves
    // at a shade of 0.4 steps to 0.3 at once.
    tweenToLight.Stop();
    tweenToUmbra.Stop();
    tweenToUmbra = CallEvery(TWEEN_PERIOD, TWEEN_PERIOD, {this, &ObjectDynamicLighting::TweenToUmbra});
    TweenToUmbra();
}

void ObjectDynamicLighting::OnTriggerExit(Collider& other) {
    if (!IsEnabled() || other.GetObject().tag != SHADOW_BOX_TAG) return;
    tweenToUmbra.Stop();
    tweenToLight.Stop();
    tweenToLight = CallEvery(TWEEN_PERIOD, TWEEN_PERIOD, {this, &ObjectDynamicLighting::TweenToLight});
    TweenToLight();
}

// SetLight and SetUmbra leave tween alone, so a later fade step continues from tween and not from
// the value written here.
void ObjectDynamicLighting::SetLight() {
    WriteUmbra(0);
}

void ObjectDynamicLighting::SetUmbra() {
    WriteUmbra(1);
}

void ObjectDynamicLighting::TweenToUmbra() {
    if (tween > 1) {
        tween = 1;
        tweenToUmbra.Stop();
        return;
    }
    tween += TWEEN_STEP;
    SetByTween();
}

void ObjectDynamicLighting::TweenToLight() {
    if (tween < 0) {
        tween = 0;
        tweenToLight.Stop();
        return;
    }
    tween -= TWEEN_STEP;
    SetByTween();
}

void ObjectDynamicLighting::SetByTween() {
    WriteUmbra(tween);
}

void ObjectDynamicLighting::WriteUmbra(float value) {
    if (!allMeshMaterials) return;
    for (Material& material : allMeshMaterials->materials) material.SetFloat(UMBRA, value);
}
