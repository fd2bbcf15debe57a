#include "game/input_camera/effects/self_destroying_effects.h"

#include "engine/render/particle_emitter.h"

void AutoDestroyParticleComponent::Describe(Type<AutoDestroyParticleComponent>&) {}

void AutoDestroyParticleComponent::OnStart() {
    particle = GetComponent<ParticleEmitter>();
}

void AutoDestroyParticleComponent::OnFrame() {
    if (particle && !particle->IsAlive()) Destroy(&GetObject());
}

void InativateComponent::Describe(Type<InativateComponent>& type) {
    type.Field("timeToFade", &InativateComponent::timeToFade);
}

void InativateComponent::OnFrame() {
    secondsPassed += Time::Delta();
    if (secondsPassed < timeToFade) return;
    GetObject().SetActive(false);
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
