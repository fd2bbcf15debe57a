#pragma once

#include "game/characters/ki_powers/ki_power_base.h"

class ParticleEmitter;
class TweenAlphaComponent;

// The four powers that strike: they switch on the hit trigger of their level for a window and hit each hostile enemy
// that enters it, once per entry. Their times are single values, in seconds from the previous step.

namespace KiPowers {

/// A spectral blade that stays where it was summoned and cuts whoever comes in.
class HundredSwords : public KiPowerBase {
public:
    static void Describe(Type<HundredSwords>& type);

    void OnHitTriggerEnter(Ref<CharacterComponent> otherCharacter) override;

    Ref<SceneObject> spectralEffect;  // destroyed with the power, wherever it stands
    float timeToUnparentSpectral = 0;
    float timeToTurnOnHitTrigger = 0;
    float timeToDestroyKiPower = 0;

private:
    void OnDestroy() override;
    Routine RoutineExecute() override;
};

/// A shout that stuns the weakened.
class WarShout : public KiPowerBase {
public:
    static void Describe(Type<WarShout>& type);

    /// Stuns for this level's duration a target whose health is below the threshold.
    void OnHitTriggerEnter(Ref<CharacterComponent> otherCharacter) override;

    std::vector<float> duration;          // seconds of stun
    std::vector<int> enemiesKiThreshold;  // health, despite the name
    float timeToTurnOnHitTrigger = 0;
    float timeToStopKiPower = 0;
    Ref<TweenAlphaComponent> tweenKiEffect;
    Ref<ParticleEmitter> particle;

private:
    Routine RoutineExecute() override;
};

/// The strike of `WindOfDeath` and `DragonWrath`: the hit trigger is on for a window, then the power goes.
class TimedStrike : public KiPowerBase {
public:
    float timeToTurnOnHitTrigger = 0;
    float timeToTurnOffHitTrigger = 0;
    float timeToDestroyKiPower = 0;

protected:
    TimedStrike() = default;

private:
    Routine RoutineExecute() override;
};

/// A gust that cuts without stunning.
class WindOfDeath : public TimedStrike {
public:
    static void Describe(Type<WindOfDeath>& type);

    void OnHitTriggerEnter(Ref<CharacterComponent> otherCharacter) override;

    std::vector<int> knockBack;  // no rule reads it
};

/// A blast that freezes whoever it hits.
class DragonWrath : public TimedStrike {
public:
    static void Describe(Type<DragonWrath>& type);

    void OnHitTriggerEnter(Ref<CharacterComponent> otherCharacter) override;

    std::vector<int> freezeTime;  // seconds of stun
};

}  // namespace KiPowers
