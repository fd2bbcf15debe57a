#pragma once

#include "engine/core.h"

class ParticleEmitter;

/// Takes its effect away once the particles of its object have all died.
class AutoDestroyParticleComponent : public Component {
public:
    static void Describe(Type<AutoDestroyParticleComponent>& type);

    Ref<ParticleEmitter> particle;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Takes its effect away after a set time.
class DestroyEffectComponent : public Component {
public:
    static void Describe(Type<DestroyEffectComponent>& type);

    float timeToDestroy = 1;  // scaled seconds

private:
    void OnStart() override;
    Routine DestroyLater();
};
