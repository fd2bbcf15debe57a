#pragma once

#include "game/characters/character.h"
#include "game/characters/ki_powers/my_ki_power_struct.h"
#include "game/items/skill_id.h"

class Armor;
class Backpack;
class EnemyComponent;
class EquipmentManager;
class HealthCircleComponent;
class PatrolRoute;

namespace SmartObjects {
class SmartObject;
class SmartObjectsInteractor;
}  // namespace SmartObjects

/// A combatant: whom it fights, both sides of each blow, and what it has learnt and carries. Its sibling controller
/// moves the body. The bodies are in character_component.cpp, _exchange.cpp and _growth.cpp.
class CharacterComponent : public Character {
public:
    /// The phase of this character's own attack.
    enum class AttackState {
        NOT_ATTACKING,
        CAN_RECEIVE_PARRY,
        CAN_RECEIVE_PERFECT_PARRY,
        CONTINUE_ATTACK_WITH_COMBO,  // the blow has been dealt
        CANNOT_RECEIVE_PARRY,
    };

    static constexpr float INTERVAL_TIME_TO_BE_COMBO = 1.25f;  // seconds
    static constexpr int MAX_HITS_COMBO = 3;
    static constexpr float STRIKE_COUNTER_DECREASING_START_TIME = 5;  // seconds

    static void Describe(Type<CharacterComponent>& type);

    /// Every enabled combatant, in the order they were enabled.
    static const std::vector<Ref<CharacterComponent>>& allCharacterComponents();

    // The lock target. Combat mode is on exactly while there is one.
    Ref<CharacterComponent> LockTarget() const { return lockTarget; }
    void SetLockTarget(Ref<CharacterComponent> target);
    bool SetNearestLockTarget();
    bool HasLockTarget() const { return static_cast<bool>(lockTarget); }
    bool HasLockTargetOf(Ref<CharacterComponent> character) const { return character && character == lockTarget; }
    bool InCombatMode() const { return inCombatMode; }
    virtual bool IsBeingTargeted() const { return static_cast<bool>(beingTargetBy); }
    virtual void GotTargeted(Ref<CharacterComponent> theOneWhoTargets, bool gotTargetedOn);

    // Hostility is one-sided: a search finds those who regard the searcher as hostile.
    void SetHostile(Ref<CharacterComponent> character, bool isHostile) { hostileCharacters[character] = isHostile; }
    virtual bool IsCharacterHostile(Ref<CharacterComponent> characterToCheck) const;
    virtual bool IsAwareOfAnEnemy() const { return false; }
    virtual void OnPlayerIdentification(Ref<SceneObject> seen);
    Ref<CharacterComponent> FindNearestHostileCharacter(bool needsToBeOnSamePlane) const;
    /// The nearest hostile whose attack has been announced and can be parried.
    Ref<CharacterComponent> FindAttackCharacterToBeDefended(bool needsToBeOnSamePlane) const;
    bool HasHostileCharacterWithinRadius(float sqrRadius, bool needsToBeOnSamePlane,
                                         Ref<CharacterComponent> characterException) const;

    Vec3 GetVisionPosition() const;
    bool ThereIsALineOfSightTo(Vec3 targetPosition) const;
    bool ThereIsFreeWalkSpaceTo(Vec3 targetPosition, LayerMask layers, bool debugLog) const;

    Ref<SmartObjects::SmartObject> GetSmartObjectIfInteracting() const;
    bool IsInteractingWithSmartObject() const { return static_cast<bool>(GetSmartObjectIfInteracting()); }
    bool IsCloseToLastInteraction(float sqrDistanceToConsiderClose) const;

    float getBaseAttackRange() const { return baseAttackRange; }
    bool HasArmor() const { return static_cast<bool>(armor); }
    Ref<Armor> GetArmor() const { return armor; }
    void SetArmor(Ref<Armor> worn) { armor = worn; }

    // The attacker's side of a blow.
    AttackState GetAttackState() const { return attackState; }
    void ChangeAttackState(AttackState newAttackState);
    bool IsSetToAnAttackState() const { return attackState != AttackState::NOT_ATTACKING; }
    bool CanReceiveAnyParryFromAttack() const;
    bool CanReceivePerfectParry() const { return attackState == AttackState::CAN_RECEIVE_PERFECT_PARRY; }
    bool isCharacterAttacker(bool /*unused*/) const;
    Ref<EnemyComponent> returnEnemyComponent();
    void InformEnemyOfImminentAttack(bool isAttackingNow);
    void SendParryMessage();
    void StartParryNegativeEffect() { timeWhenGotParried = Time::Now(); }
    bool IsOverParryNegativeEffect() const { return Time::Now() - timeWhenGotParried < maxTimeOverParryNegativeEffect; }
    virtual void RegisterAttackHit();
    void ClearHitsCounter() { comboHitsCounter = 0; }
    void ClearStrikeCounter();
    int GetStrikeCounterValue() const { return strikeCounterValue; }

    // The defender's side.
    /// Decides, as a blow starts, what will become of it. The hit reads the answer when it lands.
    void DefineAttackResult(Ref<CharacterComponent> attacker, bool isProjectile, float projectileDamage);
    AttackResult GetPreDefinedAttackedResult(Ref<CharacterComponent> attacker) {
        return preDefinedAttackedResult[attacker];
    }
    float GetPreDefinedDamage(Ref<CharacterComponent> attacker) { return preDefinedDamage[attacker]; }
    virtual void IsBeingAttackedNow(Ref<CharacterComponent> attacker, bool isBeingAttackedNow);
    /// Gets ready to parry that attacker's blow, if there is Ki for it. Without an attacker it stands down.
    void SetParryTo(Ref<CharacterComponent> attacker, bool isPerfectParry);
    bool CanParry(Ref<SceneObject> attacker) const { return attacker && attacker == isReadyToParryAttackFrom; }
    bool CanPerfectParry(Ref<SceneObject> attacker) const {
        return attacker && attacker == isReadyToPerfectParryAttackFrom;
    }
    virtual void StartDefense();
    virtual void FinishDefense();

    // Markers over the head, and the HUD's parry icon.
    void CreateAttackSignalUI();
    void CreateParrySignalUI();
    void ChangeParryUiState(bool toPerfect);
    void SetParryUiToConfirmed();
    void ClearAttackSignalAndParryUi();
    void SetParryUiPivotPosition();
    Ref<Transform> UiParryIconPivot();
    bool GetUseUiParryIcon() const { return useUiParryIcon; }
    void SetUseUiParryIcon(bool use);
    void CreateStunSignalUi();
    void CleanStunSignalUi() { Destroy(std::exchange(stunSignal, {})); }
    void CreateDefensiveUi();
    void ClearDefensiveUi() { Destroy(std::exchange(defensiveSignal, {})); }

    // Skills. Level 0 is not learnt.
    int GetSkillLevel(SkillId skill) const;
    void SetSkillLevel(SkillId skill, int skillLevel);
    void ApplySkills();
    bool HasTheAbilityToSwim() const { return swimming > 0; }
    bool CanAttackOnDrawWeapon() const;

    float DodgeKiCost() const;
    bool HasKiPower(KiPowers::KiPowerId id) const { return myKiPowersDictionary.Contains(id); }
    void InvokeKiPower(KiPowers::KiPowerId id);

    int GetMon() const { return mon; }
    virtual void SetMon(int quantity) { mon = quantity; }
    virtual void AddMon(int quantity);
    virtual void SubtractMon(int quantity);

    int GetLevel() const { return level; }
    /// Each call adds the gains of that level on top of the current stats.
    void InitializeLevel(int newLevel);

    Event<bool> OnCombatModeChange;
    Event<Ref<SceneObject>> OnLockTargetChange;
    Event<> OnDeathAction;
    Event<> OnLostGuided;
    Event<> OnEndedGuide;

    int level = 0;
    int powerPoints = 0;
    int skillPoints = 0;
    bool isPlayer = false;
    Ref<Transform> headPivot;
    Ref<Transform> chestFrontPivot;
    Ref<HealthCircleComponent> kicircleComponent;
    Ref<EquipmentManager> equipment;
    Ref<Backpack> backpack;

    bool canHitMultipleEnemies = false;
    bool spillBlood = true;
    bool defensiveModeOn = false;
    bool isPartOfASimultaneousAttack = false;
    int comboHitsCounter = 0;

    Ref<PatrolRoute> patrolRoute;
    bool isGuiding = false;
    Ref<PatrolRoute> routeToGuide;
    Ref<CharacterComponent> characterWillBeGuided;
    float maxDistanceToGuide = 0;

    OrderedMap<KiPowers::KiPowerId, int> myKiPowersDictionary;  // to the level of each
    bool isOnStrikeDownMode = false;
    int strikeDownModeKiThreshold = 0;  // the health below which a blow then kills outright
    bool isOnAutomaticBlockMode = false;

    std::vector<SkillId> unlockedSkillsIds;
    int skillPickLock = 0;
    int skillStun = 0;  // percent of normal hits
    // What the skills grant.
    float howMuchTimeCanSwim = 0;
    bool canAvoidDefenselessMelee = false;
    bool canAvoidDefenselessProjectile = false;
    bool canBlockProjectile = false;

    bool isInCinematicMode = false;
    bool canDetectEnemyOnCinematic = false;
    bool canEngageInCombatOnCinematic = false;
    bool parryAllAttacksOnCinematic = false;

    // For the level's challenges.
    bool alreadySeenByEnemy = false;
    bool alreadyUsedDodge = false;
    bool alreadyAttackedWithMeleeWeapon = false;
    bool alreadyAttackedWithRangedWeapon = false;
    bool alreadyAttackedWithNoBladeMeleeWeapon = false;
    bool alreadyAttackedWithNoBluntMeleeWeapon = false;
    bool alreadyAttackedWithNoPoleMeleeWeapon = false;

protected:
    void InitializeOnAwake() override;
    void InitializeOnStart() override;
    void OnUpdate() override;
    void OnDeath() override;
    virtual void ChangeCombatMode(bool combatOn);

    Ref<SceneObject> onTargetIndicator;
    Ref<CharacterComponent> beingTargetBy;  // the last to lock on
    float sqrMaxDistanceToKeepLockTarget = 0;
    float combatSessionInitialHealth = 0;
    int strikeCounterValue = 0;

private:
    void OnEnable() final;
    void OnDisable() final;

    void FindPivots();
    /// Among the living others who regard this character as hostile, the nearest that `accepts` takes.
    template <class Test>
    Ref<CharacterComponent> FindNearestFoe(float sqrRadius, float heightLimit, const Test& accepts) const;
    void TryToStartSlowMotionKill(CharacterComponent& attacker, bool isProjectile);
    void UpdateStrikeCounter();
    Routine InvokeKiPowerRoutine(KiPowers::KiPowerId id, int powerLevel);
    static int CharacterComponent::* LevelFieldOf(SkillId skill);

    int mon = 0;
    float dodgeKiCostFactor = 1;
    float baseAttackRange = 0.9f;
    float maxDistanceToKeepLockTarget = 12;
    float maxTimeOverParryNegativeEffect = 3;  // seconds
    Ref<Transform> uiParryIconPivot;
    bool useUiParryIcon = false;
    std::vector<KiPowers::MyKiPowerStruct> myKiPowersSetup;
    int deflectArrows = 0;
    int quickDraw = 0;
    int swimming = 0;
    int lightfooted = 0;
    int nimbleLegs = 0;

    Ref<SmartObjects::SmartObjectsInteractor> smartObjectsInteractor;
    Ref<Armor> armor;
    float capsuleRadius = 0;
    float headPivotHeight = 0;  // from the origin
    float halfHeadPivotHeight = 0;

    Ref<CharacterComponent> lockTarget;
    bool inCombatMode = false;
    OrderedMap<Ref<CharacterComponent>, bool> hostileCharacters;

    AttackState attackState = AttackState::NOT_ATTACKING;
    Ref<CharacterComponent> warnedOfAttack;  // who was told that the blow is under way
    Ref<EnemyComponent> attackerEnemyComponent;
    float timeWhenGotParried = -UNLIMITED;
    float lastAttackHitTime = -UNLIMITED;
    float strikeCounterTime = 0;
    bool strikeCounterActive = false;

    Ref<SceneObject> isReadyToParryAttackFrom;
    Ref<SceneObject> isReadyToPerfectParryAttackFrom;
    std::vector<Ref<CharacterComponent>> attackersAttackingMeNow;
    OrderedMap<Ref<CharacterComponent>, AttackResult> preDefinedAttackedResult;
    OrderedMap<Ref<CharacterComponent>, float> preDefinedDamage;

    Ref<SceneObject> attackWarning;
    Ref<SceneObject> stunSignal;
    Ref<SceneObject> defensiveSignal;
};
