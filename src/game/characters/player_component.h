#pragma once

#include "game/characters/character_component.h"

class FlankSpotsManager;

/// The hero: his experience, the enemies that have locked onto him, and how he keeps or drops his own lock.
class PlayerComponent : public CharacterComponent, public Singleton<PlayerComponent> {
public:
    static void Describe(Type<PlayerComponent>& type);

    // The player sheet's figures, from the first weapon in slot order; 0 without any.
    float CurrentWeaponDamage() const;
    float AttackPowerWithPrimaryWeapon() const { return attackPower * attackPowerModifier * CurrentWeaponDamage(); }
    float DefensePowerWithPrimaryWeapon() const;

    float GetXp() const { return xp; }
    /// Acts on the first call only.
    void InitializeXp(float xpInitialValue);
    void InitializePlayerByLevel(int levelToInit) { InitializeLevel(levelToInit); }
    /// Raises one level at most; a further one waits for the next gain.
    void GainXp(float amount);
    void UpLevel();

    void AddMon(int quantity) override;
    void SubtractMon(int quantity) override;

    void GotTargeted(Ref<CharacterComponent> theOneWhoTargets, bool gotTargetedOn) override;
    bool IsBeingTargeted() const override { return !enemiesTargetingMe.empty(); }
    bool IsBeingTargetedByMultiple() const { return enemiesTargetingMe.size() > 1; }
    int GetNumberOfEnemiesTargetingMe() const { return Count(enemiesTargetingMe); }
    bool IsBeingTargetedByABoss() const;
    bool IsLockTargetABoss() const;
    /// His own position when there are none.
    Vec3 GetMiddlePointOfAllEnemiesTargetingMe() const;
    bool IsCharacterHostile(Ref<CharacterComponent> characterToCheck) const override;

    void OnCurrentMeleeWeaponBroken(Ref<Item> item) override;
    void IsBeingAttackedNow(Ref<CharacterComponent> attacker, bool isBeingAttackedNow) override;
    void RegisterAttackHit() override;
    float getCombatMovementSpeedFactor() const { return combatMovementSpeedFactor; }

    bool HasLostConsiderableHealthForSlowMotionKill() const;
    bool HasPlayedSlowMotionKillRecently() const;
    void OnSlowMotionKillPlay() { lastTimeSlowMotionKillPlayed = Time::Now(); }

    Event<bool> OnBeingTargetedByMultipleEnemies;  // when the count reaches two, or falls back to one
    Event<int> OnPlayerMonChange;                  // the quantity, positive both ways
    Event<float, float> OnPlayerXpChange;          // the amount, and what it came to
    Event<int> OnPlayerLevelUp;
    Event<> OnPlayerGotTargeted;

    float xp = 0;
    float xpGainMultiplier = 1;
    float moneyCollectGainMultiplier = 1;
    int areaInTheLevel = -1;
    Ref<SceneObject> drivingParticle;
    Ref<FlankSpotsManager> flankSpotsManager;
    Ref<Transform> combatGangCamReference;
    Ref<Transform> combatDuelCamReference;
    Ref<Transform> normalCamPosReference;
    Ref<Transform> normalCamLookAtReference;
    Ref<Transform> interactionCamPosReference;
    std::vector<Ref<EnemyComponent>> enemiesTargetingMe;
    Ref<SceneObject> lastAttackerThatCausedDamage;

private:
    void InitializeOnAwake() override;
    void InitializeOnStart() override;
    void BeingDestroyed() override;
    void OnUpdate() override;
    void OnDeath() override;
    void ChangeCombatMode(bool combatOn) override;

    void DamageTaken(Ref<SceneObject> attacker);
    /// Turns to a nearer foe once the target is out of range. True while he walks away from one that has no stand-in.
    bool KeepLockTarget();
    Ref<WeaponBase> FirstWeapon() const;

    float combatMovementSpeedFactor = 0.75f;
    float slowMotionDurationOnDeath = 1.25f;  // seconds
    float slowMotionTimeScaleOnDeath = 0.4f;
    float damageRatioForSlowMotionKill = 0.25f;  // of total health, lost in this combat

    bool xpInitialized = false;
    bool hasStarted = false;
    float timeMovingAwayFromTarget = 0;
    float lastTimeSlowMotionKillPlayed = -UNLIMITED;
};
