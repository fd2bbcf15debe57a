#include "game/input_camera/effects/self_destroying_effects.h"

#include "engine/render/particle_emitter.h"

void AutoDestroyParticleComponent::Describe(Type<AutoDestroyParticleComponent>&) {}

void AutoDestroyParticleComponent::OnStart() {
    particle = GetComponent<ParticleEmitter>();
}

void AutoDestroyParticleComponent::OnFrame() {
    if (particle && !particle->IsAlive()) Destroy(&GetObject());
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
