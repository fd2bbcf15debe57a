#pragma once

#include "game/characters/ki_powers/ki_power_base.h"

class TweenAlphaComponent;

// The seven powers that change their owner's combat values for a time and then undo the change. Each instance undoes
// only what it did itself, so two of them stack and unwind; the flags are cleared by whichever ends first. Their hit
// handlers do nothing.

namespace KiPowers {

/// Widens the owner's attack angle, and while it lives each melee blow of his also cuts the hostiles around him.
class TigerSlice : public KiPowerBase {
public:
    static void Describe(Type<TigerSlice>& type);

    void AttachOwner(Ref<SceneObject> newOwner) override;
    /// The owner's melee damage for that result, times this level's factor.
    float GetDamage(AttackResult attackResult) const override;
    void OnHitTriggerEnter(Ref<CharacterComponent> /*otherCharacter*/) override {}
    /// At the end of each parry window of the owner's swing: hits the others in reach and in the swing's angle.
    void CharacterAttackParryChanceOver();

    std::vector<int> duration;                 // seconds
    std::vector<float> damagePercent;          // a plain factor: 0.5 halves
    std::vector<float> extraAttackAngleRange;  // degrees
    Ref<TweenAlphaComponent> tweenKiEffect;

private:
    void OnDestroy() override;
    Routine RoutineExecute() override;
};

/// Lowers the owner's critical threshold and raises his critical factor.
class Executioner : public KiPowerBase {
public:
    static void Describe(Type<Executioner>& type);

    void OnHitTriggerEnter(Ref<CharacterComponent> /*otherCharacter*/) override {}

    std::vector<float> duration;  // seconds
    std::vector<int> criticalRangeSubtract;
    std::vector<float> criticalFactorMultiplier;  // never 0
    Ref<TweenAlphaComponent> tweenAlphaKiEffect;
    Ref<TweenAlphaComponent> brokenEffect;  // left behind in the world when the power starts, and destroyed with it

private:
    void OnDestroy() override;
    Routine RoutineExecute() override;
    /// Fades the power's own effect and the broken ground out together.
    Routine StopKiAndBrokenFxRoutine() { return StopKiFxRoutine({tweenAlphaKiEffect, brokenEffect}); }
};

/// Quickens the owner's swings and steps. It has no effect of its own and no grace time.
class FallingLeafs : public KiPowerBase {
public:
    static void Describe(Type<FallingLeafs>& type);

    void OnHitTriggerEnter(Ref<CharacterComponent> /*otherCharacter*/) override {}

    std::vector<float> duration;               // seconds
    std::vector<float> attackSpeedMultiplier;  // never 0
    std::vector<float> moveSpeedMultiplier;    // never 0

private:
    Routine RoutineExecute() override;
};

/// Multiplies the owner's attack power. Its carp graphic never turns with him.
class KoiStrenght : public KiPowerBase {
public:
    static void Describe(Type<KoiStrenght>& type);

    void OnHitTriggerEnter(Ref<CharacterComponent> /*otherCharacter*/) override {}

    std::vector<float> duration;               // seconds
    std::vector<float> attackPowerMultiplier;  // never 0
    Ref<SceneObject> graphicObject;
    Ref<TweenAlphaComponent> tweenAlphaCarpa1;
    Ref<TweenAlphaComponent> tweenAlphaCarpa2;
    Ref<TweenAlphaComponent> tweenAlphaKiParticleEffect;

private:
    void OnLateFrame() override;
    Routine RoutineExecute() override;
};

/// While it runs, a melee blow of the owner kills a target whose health is below the threshold.
class StrikeDown : public KiPowerBase {
public:
    static void Describe(Type<StrikeDown>& type);

    void OnHitTriggerEnter(Ref<CharacterComponent> /*otherCharacter*/) override {}

    std::vector<float> duration;          // seconds
    std::vector<int> enemiesKiThreshold;  // health, despite the name
    Ref<TweenAlphaComponent> tweenAlphaKiEffect;

private:
    Routine RoutineExecute() override;
};

/// The owner blocks every blow that he does not parry, and his defence power is multiplied.
class FoxWits : public KiPowerBase {
public:
    static void Describe(Type<FoxWits>& type);

    void OnHitTriggerEnter(Ref<CharacterComponent> /*otherCharacter*/) override {}

    std::vector<float> duration;                // seconds
    std::vector<float> defencePowerMultiplier;  // never 0
    Ref<TweenAlphaComponent> tweenAlphaKiEffect;

protected:
    Routine RoutineExecute() override;
};

/// As `FoxWits`, with data of its own.
class NoMind : public FoxWits {
public:
    static void Describe(Type<NoMind>& type);
};

}  // namespace KiPowers
