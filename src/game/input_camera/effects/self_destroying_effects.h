#pragma once

#include "engine/core.h"

class ParticleEmitter;
class Renderer;

/// Takes its effect away once the particles of its object have all died.
class AutoDestroyParticleComponent : public Component {
public:
    static void Describe(Type<AutoDestroyParticleComponent>& type);

    Ref<ParticleEmitter> particle;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Deactivates its object after a set time of game time, and then goes.
class InativateComponent : public Component {
public:
    static void Describe(Type<InativateComponent>& type);

    float timeToFade = 2;  // seconds
    float secondsPassed = 0;

private:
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

/// Fades a renderer out and then takes its object away, as the pieces of a fallen platform go once they lie still.
/// Without a renderer to fade it warns and takes the object at once.
class RemoveObjectComponent : public Component {
public:
    static constexpr float AMOUNT_FADE = 2;  // alpha lost per second of game time

    static void Describe(Type<RemoveObjectComponent>& type);

    /// Fades that renderer instead, from its own colour.
    void SetTargetRenderer(Ref<Renderer> target);

    Ref<Renderer> targetRenderer;
    Color color;  // of the target, as the fade has left it

private:
    /// Takes the renderer of its own object, with its colour.
    void OnCreate() override;
    void OnFrame() override;
};
