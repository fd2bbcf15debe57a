/*
 * Four ways to end an effect: when its particles have died, after a counted time, after a
 * routine's wait, or at the end of a fade. Three of them destroy the whole object, while
 * InativateComponent leaves it in place, inactive.
 */
#include "game/input_camera/effects/self_destroying_effects.h"

#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"

void AutoDestroyParticleComponent::Describe(Type<AutoDestroyParticleComponent>&) {}

void AutoDestroyParticleComponent::OnStart() {
    particle = GetComponent<ParticleEmitter>();
}

void AutoDestroyParticleComponent::OnFrame() {
    // Without an emitter the object is left alone, since there is nothing whose end could be
    // awaited.
    if (particle && !particle->IsAlive()) Destroy(&GetObject());
}

void InativateComponent::Describe(Type<InativateComponent>& type) {
    type.Field("timeToFade", &InativateComponent::timeToFade);
}

void InativateComponent::OnFrame() {
    secondsPassed += Time::Delta();
    if (secondsPassed < timeToFade) return;
    GetObject().SetActive(false);
    // Just the component is destroyed, so the object can be activated again and will not be hidden
    // a second time by this timer.
    Destroy(this);
}

void DestroyEffectComponent::Describe(Type<DestroyEffectComponent>& type) {
    type.Field("timeToDestroy", &DestroyEffectComponent::timeToDestroy);
}

void DestroyEffectComponent::OnStart() {
    StartRoutine(DestroyLater());
}

Routine DestroyEffectComponent::DestroyLater() {
    co_await Seconds(timeToDestroy);
    Destroy(&GetObject());
}

void RemoveObjectComponent::Describe(Type<RemoveObjectComponent>& type) {
    type.Field("targetRenderer", &RemoveObjectComponent::targetRenderer);
    type.Field("color", &RemoveObjectComponent::color);
}

void RemoveObjectComponent::OnCreate() {
    SetTargetRenderer(GetComponent<Renderer>());
}

void RemoveObjectComponent::SetTargetRenderer(Ref<Renderer> target) {
    targetRenderer = target;
    if (!target || target->materials.empty()) return;
    const Material& material = target->GetMaterial();
    // One material supplies the starting colour, with white standing in when it has no main
    // colour.
    color = material.HasProperty(Material::MAIN_COLOR) ? material.GetColor() : Color::WHITE;
}

void RemoveObjectComponent::OnFrame() {
    if (!targetRenderer) {
        Log::Warning("[RemoveObjectComponent] There is no target renderer on {}", GetName());
        Destroy(&GetObject());
        return;
    }
    // From an alpha of 1 the fade takes half a second; a frame of 0.02 seconds takes off 0.04.
    color.a -= AMOUNT_FADE * Time::Delta();
    if (color.a <= 0) {
        Destroy(&GetObject());
        return;
    }
    // The same colour goes to every material of the renderer, so their separate tints are not kept
    // during the fade.
    for (Material& material : targetRenderer->materials) material.SetColor(color);
}
