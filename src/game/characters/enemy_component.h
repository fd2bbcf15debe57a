#pragma once

#include "game/characters/character_component.h"

class BehaviourTree;
class FlankSpot;
class FlankSpotsManager;
class LockTargetComponent;
class PlayerComponent;

/// An enemy: whether it knows of the hero, its place in the ring around him, and how it answers each blow.
/// Its behaviour tree decides where it goes and when it attacks.
class EnemyComponent : public CharacterComponent {
public:
    static void Describe(Type<EnemyComponent>& type);

    int GetKiDropAmount() const { return Random::Range(minKiDropAmout, maxKiDropAmout); }
    int GetMonDropAmount() const { return Random::Range(minMonDropAmount, maxMonDropAmount + 1); }

    void OnPlayerIdentification(Ref<SceneObject> seen) override;
    bool IsAwareOfAnEnemy() const override { return playerOnPerception || isAlwaysAwareOfPlayer; }
    void ClearPlayerAwareness();
    /// Forgets the fallen hero, and takes down the warning and the parry icon of a blow that he can no longer answer,
    /// which a game paused over his fall would leave on the screen.
    void NotifyThatPlayerDied() {
        ClearPlayerAwareness();
        ClearAttackSignalAndParryUi();
    }
    bool HasReactionTimeOnEnemyView() const { return hasReactionTimeOnEnemyView; }

    /// Takes the closest free spot, or else that of an enemy with less aggro.
    void StartFlank(Ref<PlayerComponent> playerComponent);
    bool TryToSwitchToAnotherFlankSpot();
    void ClearCurrentFlankSpot();
    bool IsOnFlank() const { return static_cast<bool>(currentFlankSpot); }
    float GetRandomTimeToStayInSameFlankSpotInMelee() const;
    float GetMeleeDistance() const { return GetMeleeAttackRange() * meleeDistanceProportionToAttackRange; }
    float GetMinDistanceToAttack() const { return minDistanceToNormalMeleeAttack; }
    bool IsWithinRangeOfAttack(Ref<Transform> target, float relaxationRatio) const;

    bool CanAttack() const;
    bool CanPerformDefensiveMoves() const;
    void StartDefense() override;
    void FinishDefense() override;
    void TurnOnDefensiveMode(bool turnOn);
    void OnAttackCommand();
    /// Has the hero lock onto this enemy and parry it.
    void CheckIfParryIsPossible(bool /*unused*/);
    void IsBeingAttackedNow(Ref<CharacterComponent> attacker, bool isBeingAttackedNow) override;
    void DealDamage(float damage, Ref<SceneObject> attacker, bool canBreakDefensiveMode) override;

    void GotTargeted(Ref<CharacterComponent> theOneWhoTargets, bool gotTargetedOn) override;
    void ChangeLockTargetIndicatorState(bool isOnPlayerRange);

    void StopAllBehaviorTrees();
    void pause();
    void resume();

    bool isBoss = false;
    int xpGivenWhenKilled = 0;                    // no rule reads it: the level's statistics reward a kill
    float aggro = 1;                              // its claim to attacks and flank spots
    float minTimeBetweenOwnAttacks = 1;           // seconds
    float intervalTimeForMeleeToMoveToFlank = 6;  // seconds
    float radiusToShootLongRange = 8;
    bool canDodgeOverParry = true;

    Ref<FlankSpot> currentFlankSpot;
    bool authorizedToMeleeDistance = false;
    bool authorizedToAttack = false;
    bool isAlwaysAwareOfPlayer = false;
    bool onReactionTime = false;
    float timeOfLastDamageWhenUnaware = -UNLIMITED;

private:
    void InitializeOnAwake() override;
    void InitializeOnStart() override;
    void BeingDestroyed() override;
    void OnUpdate() override;
    void OnDeath() override;

    void DodgeOrParry(Ref<CharacterComponent> attacker, bool isPerfect);
    void Block();
    void DamageTaken(Ref<SceneObject> attacker);
    void TurnTowards(const SceneObject& attacker);

    int minMonDropAmount = 1;
    int maxMonDropAmount = 3;  // included
    int minKiDropAmout = 0;
    int maxKiDropAmout = 0;                       // excluded
    float minTimeStayOnSameFlankSpotInMelee = 1;  // seconds
    float maxTimeStayOnSameFlankSpotInMelee = 6;
    float meleeDistanceProportionToAttackRange = 0.95f;
    float minDistanceToNormalMeleeAttack = 1.4f;
    float probabilityToDodgeOverParry = 0.25f;
    bool hasReactionTimeOnEnemyView = false;
    bool addPlayerAsHostile = false;
    bool canPerformDefensiveMoves = true;
    bool canEnterDefensiveMode = true;
    float defensiveModeChance = 0.3f;  // per block
    float defensiveModeDuration = 4;   // seconds
    int defensiveModeBonus = 50;       // to baseDefence

    Ref<BehaviourTree> tree;
    Ref<LockTargetComponent> lockTargetComponent;
    Ref<CharacterComponent> playerOnPerception;
    Ref<FlankSpotsManager> targetFlankSpotsManager;
    float timeOnDefensiveMode = 0;
};
