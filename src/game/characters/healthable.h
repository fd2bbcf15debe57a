#pragma once

#include "engine/core.h"

/// The root of every fighter: health, whose fall below zero is death, and Ki, which pays for defences and powers.
class Healthable : public Component {
public:
    static void Describe(Type<Healthable>& type);

    /// Zero health is alive.
    bool IsDead() const { return health < 0; }
    float GetHealth() const { return health; }
    float GetKi() const { return ki; }
    float GetHealthProportion() const { return health / totalHealth; }
    float GetKiProportion() const { return ki / totalKi; }

    // None of these kills: only DealDamage does.
    void SetHealth(float toValue) { health = toValue; }
    void AddHealth(float amount);
    void SubtractHealth(float amount);
    void SetKi(float toValue) { ki = toValue; }
    void AddKi(float amount) { AddKiWithoutRecoverFactor(kiRecoverFactor * amount); }
    void AddKiWithoutRecoverFactor(float amount) { ki = std::min(ki + amount, totalKi); }
    void SubtractKi(float amount) { ki = std::max(ki - amount, 0.0f); }

    /// A dead character dies again, so callers test `IsDead` first. There may be no attacker.
    virtual void DealDamage(float damage, Ref<SceneObject> attacker, bool canBreakDefensiveMode);

    Event<float> OnHealthAdded;             // the amount asked for, not the part that fitted
    Event<Ref<SceneObject>> OnDamageTaken;  // the attacker

    float health = 0;
    float totalHealth = 0;
    float regenHealth = 0.1f;  // per tick
    bool lockHealthAtMinValue = false;
    float healthLockMinValue = 0;
    float ki = 0;
    float totalKi = 0;
    float regenKi = 0;  // per tick
    float kiRecoverFactor = 1;
    float regenFrequency = 1;  // seconds between ticks
    bool isFlawless = true;

protected:
    // Subclasses extend these in place of the engine's hooks.
    virtual void InitializeOnAwake() {}
    virtual void InitializeOnStart() {}
    virtual void BeingDestroyed() {}
    virtual void OnUpdate() {}
    virtual void OnDeath() {}

private:
    void OnCreate() final { InitializeOnAwake(); }
    void OnStart() final { InitializeOnStart(); }
    void OnDestroy() final { BeingDestroyed(); }
    void OnFrame() final;

    void Regenerate();
    void ApplyHealthLock();

    float regenerationTimer = 0;
};
