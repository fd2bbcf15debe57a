#pragma once

#include "engine/animation/state_behaviour.h"
#include "game/characters/combat/attack_direction.h"
#include "game/core/core_behaviour.h"
#include "game/input_camera/audio/ground_material_manager.h"
#include "game/items/weapon_data.h"

class AnimatorController;
class CharacterAudioController;
class CharacterComponent;
class LineRenderer;
class LongRangeWeapon;
class NavAgent;
class NavLink;
class PlataformComponent;
class PlatformCrossing;
class PlayerComponent;
class Renderer;
class Texture;
class WeaponBase;
struct CastHit;
struct LinkCrossing;

namespace SpecialAttack {
class SpecialAttackController;
}

/// Moves a character's body, for its sibling `CharacterComponent`, which keeps the rules.
///
/// It has no state machine of its own. It writes the animator's parameters, notes the animator's states once per
/// physics step, and turns the clips' events back into decisions. The bodies are in abstract_character_controller.cpp,
/// _movement.cpp, _footing.cpp, _combat.cpp, _events.cpp, _ranged.cpp and _wielding.cpp.
class AbstractCharacterController : public CoreBehaviour {
public:
    enum class EquippingWeaponState { NONE, DRAWING, SHEATHING };
    enum class InteractionType { OpenChest, PullAndPushObjects, PickLock };

    static constexpr std::string_view ANIM_EVENT_SWORD_DRAWN = "SwordDrawn";
    static constexpr std::string_view ANIM_EVENT_SWORD_SHEATED = "SwordSheated";
    static constexpr std::string_view ANIM_EVENT_EFFECTIVE_ATTACK_START = "EffectiveAttackStart";
    static constexpr std::string_view ANIM_EVENT_SHOOT_ARROW = "ShootArrow";
    static constexpr std::string_view ANIM_EVENT_PERFECT_PARRY_START = "PerfectParryStart";
    static constexpr std::string_view ANIM_EVENT_PARRY_END = "ParryEnd";
    static constexpr std::string_view ANIM_EVENT_SPECIAL_ATTACK_HIT = "SpecialAttackHit";
    static constexpr std::string_view ANIM_EVENT_EVASION_TIME_START = "EvasionTimeStart";
    static constexpr std::string_view ANIM_EVENT_EVASION_TIME_END = "EvasionTimeEnd";
    static constexpr std::string_view ANIM_EVENT_WEAPON_FX_START = "FxOn";
    static constexpr std::string_view ANIM_EVENT_WEAPON_FX_END = "FxOff";

    // Places in a graph's blends: of the combat idles, and of the ranged weapons.
    static constexpr float ONE_HAND_IDLE_THRESHOLD = 1;
    static constexpr float TWO_HANDLE_IDLE_THRESHOLD = 2;
    static constexpr float SPEAR_IDLE_THRESHOLD = 6;
    static constexpr float LONG_BOW_ANIM_PARAM = 0;
    static constexpr float SHORT_BOW_ANIM_PARAM = 1;
    static constexpr float HURL_ANIM_PARAM = 2;
    static constexpr float THROW_ANIM_PARAM = 3;

    static constexpr float DEFAULT_SMOOTH_FACTOR_ROTATE_TO = 5;
    static constexpr float NORMAL_LOCOMOTION_DIVIDER = 4;     // the speed that the run is drawn for
    static constexpr float COMBAT_LOCOMOTION_DIVIDER = 1.5f;  // and the combat steps
    static constexpr float BOOST_RATIO = 1.4f;
    static constexpr float THRESHOLD_AUTOMOVE_STOP_DISTANCE_BASE = 0.1f;
    static constexpr float THRESHOLD_AUTOMOVE_STOP_DISTANCE_COMBAT = 0.2f;
    static constexpr float THRESHOLD_AUTOMOVE_STOP_SQR_DISTANCE_COMBAT = 0.04f;
    static constexpr float NAV_MESH_VALIDPOSITION_RANGE = 2;
    static constexpr float JUMP_STOP_SQR_DISTANCE = 0.01f;
    static constexpr float JUMP_FALL_SHORT_SQR_DISTANCE = 0.5625f;
    static constexpr float JUMP_MAGNITUDE = 1.2f;
    static constexpr float JUMP_DISTANCE_DIVIDER = 6;  // units per second along a link
    static constexpr float FALL_GRAVITY = 9.81f;       // units per second squared
    static constexpr float LONGEST_FALL = 8;           // seconds, after which it is taken to have left the world

    static void Describe(Type<AbstractCharacterController>& type);

    Ref<CharacterComponent> GetCharacterComponent() const { return characterComponent; }
    virtual Ref<CharacterAudioController> getCharacterAudioController() const { return characterAudioController; }

    /// Back on its feet, at rest and unarmed.
    void Reset();

    // What it is doing, as of the latest physics step.
    bool IsAttacking() const;
    bool IsStunned() const;
    bool IsInvokingKiPower() const;
    bool IsTakingHit() const;
    bool IsAimingLongRangeWeapon() const;
    bool IsDodging() const;
    bool IsParrying() const;
    bool IsDying() const;
    bool isIdle() const;
    bool isIdleCombat() const;
    bool isInIdleToRun() const;
    bool isInRun() const;
    bool isInRunToIdle() const;
    bool isInNormalLocomotion() const { return isInIdleToRun() || isInRun() || isInRunToIdle(); }
    bool isInCombatLocomotion() const;
    bool isInJumpOrFall() const;
    bool isSheathingSword() const;

    // What it is doing, or has been asked to do, at this moment.
    bool IsDefending() const;
    bool IsInCombatAnimation() const;
    bool IsNormalAttackAnimationSet() const;
    bool IsSpecialAttackAnimationSet() const;
    bool IsRunning() const;
    /// By the clip's root motion, not by the agent.
    bool IsStopped() const;
    bool IsInSpecialAttack() const;
    bool CanRotateOnSpecialAttack() const;
    bool IsSpecialAttackInvulnerable() const;
    float GetNormalizedTimeFromCurrentAnim() const;
    bool IsEndingCurrentAnimation(float normalizedTimeThreshold) const {
        return GetNormalizedTimeFromCurrentAnim() > normalizedTimeThreshold;
    }
    AttackDirection GetCurrentAttackDirection() const;

    // Speed.
    float GetNormalMoveSpeed() const { return normalMoveSpeed; }
    void SetNormalMoveSpeed(float speed);
    float GetCombatMoveSpeed() const { return combatMoveSpeed; }
    void SetCombatMoveSpeed(float speed);
    void UpdateMoveSpeed();
    /// A second boost adds nothing.
    void SetBoostMoveSpeed();
    void ResetBoostMoveSpeed();
    /// Out of combat it walks at `patrolSpeed` in place of its normal speed, and its legs keep to that pace.
    void SetPatrolPace(bool on);

    // Movement.
    bool CanMove() const;
    /// Follows the transform while it moves. Refused in silence when it cannot move, or no mesh is near.
    void AutoMove(Ref<Transform> toTransform, bool matchTargetRotation);
    void AutoMove(Vec3 toPoint) { AutoMove({}, toPoint, false); }
    void AutoMove(Ref<Transform> toTransform, Vec3 toPoint, bool matchTargetRotation);
    /// Ignored in the middle of a jump.
    void StopMovement();
    void SetNavAgentDestination(Vec3 to);
    virtual void Move(float speed) { Move(speed, GetTransform().Forward(), false); }
    /// One frame's step at the agent's own speed.
    virtual void Move(float speed, Vec3 direction, bool drivingMode);
    virtual void VerifyJump() {}
    bool IsInAutoMove() const { return onAutoMove; }
    bool HasPath() const;
    float GetAutoMoveThresholdStopDistance() const { return automoveThresholdStopDistance; }
    Vec3 GetCurrentIntendedMoveDirection() const { return movementDirection; }
    /// The source itself, and false, when there is no mesh within 7.5.
    static bool GetClosestPositionOnNavMesh(Vec3 sourcePosition, Vec3& closestPosition);
    /// The ground has gone from under it: it leaves the mesh and drops until it lands on something solid that does
    /// not fall itself, and there goes back on the mesh if it still lives.
    void Fall();
    bool IsFalling() const { return falling; }
    /// On a platform that ferries it over a gap, from stepping on until stepping off.
    bool IsRiding() const { return ride == Ride::Riding; }

    // Rotation.
    /// One frame's share of the turn.
    virtual void RotateTo(Vec3 direction, float smoothFactor);
    void ImmediateRotation(Vec3 direction);
    /// A turn that runs by itself, in degrees per second. It replaces one that is under way.
    void SmoothRotation_OneCall(Vec3 direction, float angleSpeed);
    void LookAtTargetSmooth_OneCall(Ref<SceneObject> target);
    void LookAtTargetImmediate(Ref<SceneObject> target);
    void SetLookAtObject(Ref<SceneObject> lookAtParam) { objectToLookAt = lookAtParam; }
    virtual void OnLockTargetChange(Ref<SceneObject> newLockTarget) { objectToLookAt = newLockTarget; }

    // Attacks.
    bool CanAttack() const;
    /// Only announces the command; the overrides play the attack.
    virtual void AttackAnimation(AttackDirection attackDirection);
    void AttackAnimationRandomDirection();
    void AttackAnimationWithPreviousSetDirection() { AttackAnimation(previousSetAttackDirection); }
    std::optional<AttackDirection> PickRandomAvailableAttackDirectionForCurrentWeapon() const;
    void PlaySpecialAttackAnimation(int animationParam);
    /// Its move is over: a special attack's animation asked for and not yet begun is not played any more, and the
    /// one that plays on strikes no more.
    void ForgetSpecialAttackAnimation();
    /// Opens the parry window, if the attack has one.
    void OnPlanToAttack();
    static bool WillBeParryable(Ref<AbstractCharacterController> attackerCharacterController);
    void OnAttackStart();
    virtual void ClearAttackState();
    /// An attack's clip is left, played out or cut short.
    void OnAttackAnimationExit();

    // Defence.
    virtual void SetDefense(bool defenseOn);
    bool CanAutomaticBlock() const;
    /// The guard has absorbed a blow.
    void DefendHit(Ref<AbstractCharacterController> attacker);
    void PlayParryAnimation();
    /// Its own blow was parried.
    void GotParried();
    bool CanDodge() const;
    /// Towards what lies under that point of the screen, in pixels.
    void Dodge(Vec3 inputPoint);
    bool IsOnEvasionTime() const;

    // Hits, death and revival.
    virtual void ReceiveAttack(float stunToApplyInTheTarget, Ref<CharacterComponent> attacker);
    /// Replaces what is left of an earlier stun.
    void ApplyStunEffect(float stunDuration);
    void EndStunEffect();
    virtual void CreateBloodParticle(AttackDirection attackDirection);
    void CreateParticleEffectForBlock(Ref<CharacterComponent> attacker);
    virtual void Die();
    void Resurrect(bool playAnimation);
    void StopResurrectPraying();

    // Gestures.
    void SetPrayAnimation(bool value);
    void StartKiPowerInvokation();
    void StopKiPowerInvokation();
    virtual void PlayInteractionAnimation(InteractionType type);
    virtual void StopInteractionAnimation();
    Routine delayedSetAnimator(float time, int variableId, bool value, Callback<void()> callback);

    // Called by the clips.
    void onAnimationEvent(const std::string& eventName);
    void OnAnimationFootstep();
    void OnLocomotionStart() {}
    void OnLocomotionEnd() {}

    // Bows and thrown weapons: prepare, aim in every frame, then shoot or unprepare.
    bool HasLongRangeWeaponAvailable() const;
    void StartLongRangePreparation();
    /// Takes the weapon in hand.
    void OnLongRangePreparation();
    /// With `useAimingDirectionRadius` the vector's length is the draw, which is full from 2 on.
    void AimLongRangeWeapon(Vec3 aimingDirection, bool useAimingDirectionRadius);
    bool IsLongRangeWeaponReady() const;
    bool IsSetToPrepareLongRangeWeapon() const;
    bool HasLongRangeTargetOnSight() const { return static_cast<bool>(longRangeTargetOnSight); }
    bool IsLongRangeTargetOnSightAnEnemy() const;
    void ShootLongRangeWeapon();
    void UnprepareLongRangeWeapon();
    void ClearLongRangeWeaponInUse();

    // The melee weapon in and out of the hand.
    void OnCombatModeChange(bool combatOn);
    void DrawMeleeWeapon();
    void SheatheMeleeWeapon();
    void ResetEquippingWeaponState();
    void SetIdleType(WeaponData::ClassEnum weaponType);
    void TryToAlternateBetweenMeleeWeapons();
    void OnNewWeaponSet(Ref<WeaponBase> weapon);
    /// Puts the left hand on a two-handed weapon, or takes it off.
    void SetupIk(bool controlActive, float leftHandWeight, float leftElbowWeight);
    void UpdateIk();

    Event<> OnParryChanceOver;
    Event<> OnAttackCommand;
    Event<bool, bool> OnReceiveAttack;  // whether it is defending, and whether it can parry
    Event<> OnCharacterAttackStart;
    Event<> OnCharacterAttackFinish;
    Event<> OnRessurect;
    Event<> OnPrayingAnimationEnd;
    Event<> OnStopMovement;
    Event<> OnDodgeEnd;
    Event<> OnLongRangePreparationAction;
    Event<> OnClearLongRangeWeapon;
    Event<> OnSheatheWeapon;

    // Its siblings.
    Ref<Animator> animator;
    Ref<NavAgent> navMeshAgent;
    Ref<CharacterComponent> characterComponent;
    Ref<SpecialAttack::SpecialAttackController> specialAttackController;  // may be empty

    float attackSpeed = 1;  // multiplies the weapon's
    float patrolSpeed = 1;
    float rotateSmoothingFactor = 10;
    bool canTakeHitOnDodge = false;
    bool canMoveWithLongRangeWeapon = true;
    Ref<Transform> targetPointForProjectile;  // where others aim
    Ref<Transform> specialAttacksAndKiPowersHolder;

    bool onEvasionTime = false;
    AttackDirection previousSetAttackDirection = AttackDirection::Down;
    EquippingWeaponState equippingWeaponState = EquippingWeaponState::NONE;
    Ref<LongRangeWeapon> longRangeWeaponInUse;
    Ref<SceneObject> objectToLookAt;
    bool isVisible = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void onUpdate() override;
    void onFixedUpdate() override;

    /// Every subclass calls it when it starts.
    void initialize();
    /// Empty without a melee weapon in hand, or with a broken one.
    Ref<WeaponBase> SoundMeleeWeapon() const;
    void TriggerAttack(const WeaponBase& weapon, AttackDirection attackDirection);
    /// Pays for a dodge and stops for it. False when there is to be none.
    bool PayForDodge();
    void StartDodge(Vec3 direction);

    std::array<AnimatorStateInfo, 2> animatorStateInfos;  // by layer
    bool enableJump = true;

private:
    void RefreshStates();
    bool IsInState(int pathHash) const { return animatorStateInfos[0].pathHash == pathHash; }
    bool IsDodgePlayedBeyond(float normalizedTime) const;

    void WriteSpeedMultipliers();
    float OutOfCombatSpeed() const { return isAtPatrolPace ? patrolSpeed : normalMoveSpeed; }
    void UpdateAutoMove();
    void UpdateJump();
    void FlyAlong(const LinkCrossing& crossing);
    /// One step over a link that a platform ferries: waiting for it, stepping on, riding, stepping off. False once
    /// it stands at the link's end.
    bool RideAcross(const PlatformCrossing& ferry, const LinkCrossing& crossing);
    void StepOffThePlatform();
    void UpdateFall();
    /// Where it lands within that drop below its feet, on the ground or something at rest on it.
    std::optional<CastHit> GroundWithin(float drop) const;
    void UpdateLocomotion();
    void UpdateLookAt();
    Vec3 LevelDirectionTo(const SceneObject& target) const;
    void StopSmoothRotation();

    void UpdateStun();
    void Flinch(bool isComboFinisher);
    Vec3 TowardsCamera() const;
    void OnImpact();
    void OnSpecialAttackImpact();
    void SetWeaponTrail(bool on);
    void ReportUnknownEvent(const std::string& eventName);

    void AimDrawnWeapon();
    std::optional<CastHit> FindOnLineOfSight(Vec3 end) const;
    Vec3 AimPointOn(const CastHit& hit) const;
    void HideAimLines();

    Routine DrawWeaponAnimAndWieldWeapon(float time);
    Routine SheatheWeaponAnimAndUnwieldWeapon(float time);
    void PutMeleeWeaponAway();
    void OnIkPass();

    Ref<AnimatorController> animeController;
    Ref<CharacterAudioController> characterAudioController;
    Ref<Renderer> myRenderer;
    int defaultIdlePose = 0;
    GroundMaterialManager::GroundMaterialData currentGroundMaterialData;
    float lastTimeFootstepRegistered = 0;
    float stunTimer = 0;  // seconds
    bool isStunTimerCounting = false;
    bool playsAnEndedSpecialAttack = false;  // until the clip is left: its hits are dropped

    float normalMoveSpeed = 1;  // units per second
    float combatMoveSpeed = 1;
    float normalMoveSpeedAnimationMultiplier = 1;  // as last written to the animator
    float combatMoveAnimationMultiplier = 1;
    bool isOnMoveSpeedBoost = false;
    bool isAtPatrolPace = false;
    Vec3 movementDirection;              // x to its right, y ahead
    std::string immediateRotateEventID;  // the timer of the turn under way

    bool onAutoMove = false;
    bool autoMoveInEndingProcess = false;  // it has arrived, and only the last turn remains
    bool autoMoveMatchTargetRotation = false;
    Vec3 autoMovePoint;
    Ref<Transform> autoMoveTransform;
    float automoveThresholdStopDistance = THRESHOLD_AUTOMOVE_STOP_DISTANCE_BASE;

    Curve JumpCurve{{0, 0, 1.5f, 3.5f}, {1, 0, -3.5f, -1.5f}};
    Ref<NavLink> currentOffMeshLink;
    float currentJumpAndDropTime = 0;  // seconds
    Vec3 jumpOrDropVelocity;
    enum class Ride { None, Waiting, Riding, SteppingOff };
    Ride ride = Ride::None;            // over a link that a platform ferries
    Ref<PlataformComponent> ridingOn;  // while it rides
    bool standsOnTheRide = false;      // waiting for the platform, or standing on it
    bool falling = false;
    float fallSpeed = 0;  // units per second, downwards
    float fallTime = 0;   // seconds

    Ref<LineRenderer> longRangeAimForwardLineRender;
    Ref<LineRenderer> longRangeInputLineRender;
    Resource<Texture> longRangeAimTextureNormal;
    Resource<Texture> longRangeAimTextureEnemyOnSight;
    bool longRangeInputReady = false;  // drawn far enough to shoot
    Vec3 longRangeAimLinePos1;         // the bow hand
    Vec3 longRangeAimLinePos2;         // the aim point
    Vec3 longRangePointSmoothDampVel;
    Ref<SceneObject> longRangeTargetOnSight;

    bool supportsIkControl = false;
    Ref<Transform> ikLeftHandShortTarget;  // on a hilt
    Ref<Transform> ikLeftHandLongTarget;   // on a shaft
    Ref<Transform> ikLeftElbowTarget;
    Ref<Transform> ikLeftHandTarget;
    bool ikControlActive = false;
    float ikLeftHandWeight = 0;
    float ikLeftElbowWeight = 0;

    // Places, materials and limits that a rig may name, for content's own use; no rule reads them.
    Ref<Transform> horizontalEffectPoint;
    Ref<Transform> verticalEffectPoint;
    Resource<PhysicsMaterial> physicsMaterialOnIdle;
    Resource<PhysicsMaterial> physicsMaterialOnMovement;
    Resource<PhysicsMaterial> cachedMaterial;
    float maxVelocity = 0;
    bool restrictVelocity = false;
    Ref<PlayerComponent> playerCharacter;
};
