/*
 * Prepares a character's body for play and answers what it is doing at the moment. Creation finds
 * the components, listens to the character's events and ends in Reset, which gives the starting
 * state; initialize fetches the rest. Each fixed update first copies the animator's layer states
 * into animatorStateInfos and then runs falling, automatic movement, locomotion and looking. Some
 * queries read that copy and others ask the animator directly, so their answers may differ between
 * two refreshes.
 */
#include "game/characters/controllers/abstract_character_controller.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/render/line_renderer.h"
#include "game/characters/character_component.h"
#include "game/characters/combat/weapon_base.h"
#include "game/characters/controllers/action_state_manager.h"
#include "game/characters/controllers/anim_hashes.h"
#include "game/characters/controllers/animator_controller.h"
#include "game/characters/controllers/character_audio_controller.h"
#include "game/characters/special_attacks/special_attack_base.h"
#include "game/characters/special_attacks/special_attack_controller.h"
#include "game/core/custom_update_component.h"
#include "game/core/game_manager.h"

// Operations are called by these strings, so a string can only change together with the clips and
// steps that use it.
void AbstractCharacterController::Describe(Type<AbstractCharacterController>& type) {
    type.Base<CoreBehaviour>();
    type.Field("attackSpeed", &AbstractCharacterController::attackSpeed);
    type.Field("normalMoveSpeed", &AbstractCharacterController::normalMoveSpeed);
    type.Field("combatMoveSpeed", &AbstractCharacterController::combatMoveSpeed);
    type.Field("patrolSpeed", &AbstractCharacterController::patrolSpeed);
    type.Field("rotateSmoothingFactor", &AbstractCharacterController::rotateSmoothingFactor);
    type.Field("canTakeHitOnDodge", &AbstractCharacterController::canTakeHitOnDodge);
    type.Field("longRangeAimForwardLineRender", &AbstractCharacterController::longRangeAimForwardLineRender);
    type.Field("longRangeAimTextureNormal", &AbstractCharacterController::longRangeAimTextureNormal);
    type.Field("longRangeAimTextureEnemyOnSight", &AbstractCharacterController::longRangeAimTextureEnemyOnSight);
    type.Field("longRangeInputLineRender", &AbstractCharacterController::longRangeInputLineRender);
    type.Field("targetPointForProjectile", &AbstractCharacterController::targetPointForProjectile);
    type.Field("defaultIdlePose", &AbstractCharacterController::defaultIdlePose);
    type.Field("physicsMaterialOnIdle", &AbstractCharacterController::physicsMaterialOnIdle);
    type.Field("physicsMaterialOnMovement", &AbstractCharacterController::physicsMaterialOnMovement);
    type.Field("maxVelocity", &AbstractCharacterController::maxVelocity);
    type.Field("restrictVelocity", &AbstractCharacterController::restrictVelocity);
    type.Field("canMoveWithLongRangeWeapon", &AbstractCharacterController::canMoveWithLongRangeWeapon);
    type.Field("JumpCurve", &AbstractCharacterController::JumpCurve);
    type.Field("horizontalEffectPoint", &AbstractCharacterController::horizontalEffectPoint);
    type.Field("verticalEffectPoint", &AbstractCharacterController::verticalEffectPoint);
    type.Field("specialAttacksAndKiPowersHolder", &AbstractCharacterController::specialAttacksAndKiPowersHolder);
    type.Field("supportsIkControl", &AbstractCharacterController::supportsIkControl);
    type.Field("ikLeftHandShortTarget", &AbstractCharacterController::ikLeftHandShortTarget);
    type.Field("ikLeftHandLongTarget", &AbstractCharacterController::ikLeftHandLongTarget);
    type.Field("ikLeftElbowTarget", &AbstractCharacterController::ikLeftElbowTarget);

    // What the clips call.
    type.Operation("onAnimationEvent", &AbstractCharacterController::onAnimationEvent);
    type.Operation("OnAnimationFootstep", &AbstractCharacterController::OnAnimationFootstep);
    type.Operation("OnLocomotionStart", &AbstractCharacterController::OnLocomotionStart);
    type.Operation("OnLocomotionEnd", &AbstractCharacterController::OnLocomotionEnd);

    // What scripted steps and the screen's controls call.
    type.Operation("SetPrayAnimation", &AbstractCharacterController::SetPrayAnimation);
    type.Operation("StopMovement", &AbstractCharacterController::StopMovement);
    type.Operation("AttackAnimationWithPreviousSetDirection",
                   &AbstractCharacterController::AttackAnimationWithPreviousSetDirection);
    type.Operation("TryToAlternateBetweenMeleeWeapons",
                   &AbstractCharacterController::TryToAlternateBetweenMeleeWeapons);
    type.Operation("Resurrect", &AbstractCharacterController::Resurrect);
}

// An Animator is required, as it is used without a check. The agent, the special attack controller
// and the lines may be missing, and a missing CharacterComponent is logged while the rest of the
// setup goes on.
void AbstractCharacterController::OnCreate() {
    animator = GetComponent<Animator>();
    navMeshAgent = GetComponent<NavAgent>();
    specialAttackController = GetComponent<SpecialAttack::SpecialAttackController>();
    WriteSpeedMultipliers();
    if (navMeshAgent) {
        navMeshAgent->speed = normalMoveSpeed;
        navMeshAgent->drivesRotation = false;  // the body turns by RotateTo
    }
    animator->SetFloat(AnimHashes::IdlePose, static_cast<float>(defaultIdlePose));
    animator->OnIkPass.Add(this, &AbstractCharacterController::OnIkPass);

    characterComponent = GetComponent<CharacterComponent>();
    if (characterComponent) {
        // These three subscriptions have their counterparts in OnDestroy. One added here must be
        // removed there too.
        characterComponent->OnCombatModeChange.Add(this, &AbstractCharacterController::OnCombatModeChange);
        characterComponent->OnLockTargetChange.Add(this, &AbstractCharacterController::OnLockTargetChange);
        characterComponent->OnNewMeleeWeaponSet.Add(this, &AbstractCharacterController::OnNewWeaponSet);
    } else {
        Log::Error("[AbstractCharacterController] There is no CharacterComponent attached on {}", GetName());
    }

    objectToLookAt = {};
    movementDirection = GetTransform().Forward();
    onAutoMove = false;
    automoveThresholdStopDistance = THRESHOLD_AUTOMOVE_STOP_DISTANCE_BASE;
    for (const Ref<LineRenderer>& line : {longRangeAimForwardLineRender, longRangeInputLineRender}) {
        // Either line may be left unassigned. Those present start hidden, with their points taken
        // as world positions.
        if (!line) continue;
        line->SetEnabled(false);
        line->inWorldSpace = true;
    }
    longRangeTargetOnSight = {};
    longRangeInputReady = false;
    stunTimer = 0;
    isStunTimerCounting = false;
    // Comes last because it uses the animator, the agent and the character found above.
    Reset();
}

void AbstractCharacterController::OnDestroy() {
    // Empty when creation found no CharacterComponent, and then nothing was subscribed. Otherwise
    // the handlers must go, or the character's events would still call a controller that is being
    // destroyed.
    if (characterComponent) {
        characterComponent->OnCombatModeChange.Remove(this, &AbstractCharacterController::OnCombatModeChange);
        characterComponent->OnLockTargetChange.Remove(this, &AbstractCharacterController::OnLockTargetChange);
        characterComponent->OnNewMeleeWeaponSet.Remove(this, &AbstractCharacterController::OnNewWeaponSet);
    }
    StopSmoothRotation();
}

// Brings the character back to its starting state, at creation as well as after a death. State
// that a fall, a ride or a fight leaves behind has to be cleared here, or it carries over into the
// next life.
void AbstractCharacterController::Reset() {
    falling = false;
    StepOffThePlatform();
    ride = Ride::None;
    standsOnTheRide = false;
    if (navMeshAgent) {
        // The agent is enabled before it is stopped, and its speed returns to the value set at
        // creation, whatever movement changed it.
        navMeshAgent->SetEnabled(true);
        StopMovement();
        navMeshAgent->speed = normalMoveSpeed;
    }
    if (characterComponent) {
        // Hidden before it is cleared, since afterwards the character no longer leads to the
        // weapon.
        if (const Ref<WeaponBase> weapon = characterComponent->GetCurrentMeleeWeapon()) weapon->HideGraphicObject();
        characterComponent->SetCurrentMeleeWeapon({});
        characterComponent->SetLockTarget({});
    }
    for (const int flag : {AnimHashes::Falling, AnimHashes::FallShort, AnimHashes::FallBig, AnimHashes::DyingBool}) {
        animator->SetBool(flag, false);
    }
    // A guard held at death would otherwise outlive it, and the revived could not walk.
    animator->SetBool(AnimHashes::DefendBool, false);
    animator->SetLayerWeight(1, 1);
    // Enables every box and capsule on the object itself, whatever had disabled it. One that
    // should stay off through a reset cannot be kept off by SetEnabled alone.
    for (const Ref<BoxCollider>& box : GetObject().GetComponents<BoxCollider>()) box->SetEnabled(true);
    for (const Ref<CapsuleCollider>& capsule : GetObject().GetComponents<CapsuleCollider>()) capsule->SetEnabled(true);
}

void AbstractCharacterController::initialize() {
    immediateRotateEventID = CustomUpdateComponent::NewId();
    // Fills the state copy before the first fixed update, so that queries made until then already
    // see the animator's real state.
    RefreshStates();
    animator->SetLayerWeight(1, 1);
    animeController = GetComponent<AnimatorController>();
    // A missing AnimatorController is added on the spot, while a missing CharacterAudioController
    // is only logged and its reference stays empty.
    if (!animeController) animeController = GetObject().AddComponent<AnimatorController>();
    characterAudioController = GetComponent<CharacterAudioController>();
    if (!characterAudioController) {
        Log::Error("[AbstractCharacterController] {} has no CharacterAudioController component on it!", GetName());
    }
    myRenderer = GetComponentInChildren<Renderer>();
    if (GroundMaterialManager::instance) {
        currentGroundMaterialData = GroundMaterialManager::instance->GetGroundMaterialData({});
    }
    // Counts the time since the last footstep from now, not from zero.
    lastTimeFootstepRegistered = Time::Now();
}

void AbstractCharacterController::onUpdate() {
    UpdateStun();
}

void AbstractCharacterController::onFixedUpdate() {
    if ((Input::KeyPressed(Key::Z) || Input::ButtonPressed("Xbox_Controller_Button_A")) && characterComponent &&
        !characterComponent->InCombatMode() && GameManager::GetGameplayState() != GameplayState::CINEMATIC) {
        Log::Info("Button A pressed");
    }
    // Refreshed before the steps below, so that they decide by the state of this update and not of
    // the one before.
    RefreshStates();
    if (falling) UpdateFall();
    if (onAutoMove) UpdateAutoMove();
    UpdateLocomotion();
    // Without a renderer isVisible keeps the value it had.
    if (myRenderer) isVisible = myRenderer->IsVisible();
    UpdateLookAt();
}

void AbstractCharacterController::RefreshStates() {
    animatorStateInfos[0] = animator->CurrentState(0);
    // The second entry is filled only for an animator with exactly two layers. Otherwise it keeps
    // its former value, and isSheathingSword compares against that.
    if (animator->LayerCount() == 2) animatorStateInfos[1] = animator->CurrentState(1);
}

bool AbstractCharacterController::IsAttacking() const {
    // Goes by the tag, so any state of the first layer that carries it counts as an attack,
    // whatever its name. A new attack state needs the tag to be recognised.
    return animatorStateInfos[0].tagHash == AnimHashes::AttackTag;
}

bool AbstractCharacterController::IsStunned() const {
    // Either sign is enough. A character whose flag is set but whose stun state is not yet playing
    // counts as stunned, and so does one still in the state after the flag is cleared.
    return IsInState(ActionStateManager::STUN) || animator->GetBool(AnimHashes::IsStun);
}

bool AbstractCharacterController::IsInvokingKiPower() const {
    return IsInState(ActionStateManager::KiPowerInvokation);
}

bool AbstractCharacterController::IsTakingHit() const {
    return IsInState(ActionStateManager::HIT);
}

bool AbstractCharacterController::IsAimingLongRangeWeapon() const {
    return IsInState(ActionStateManager::BowLongPreparing);
}

bool AbstractCharacterController::IsDodging() const {
    // Joins state and flag as IsStunned does, so a dodge counts from the moment its flag is set.
    // IsDodgePlayedBeyond is stricter and wants the state itself.
    return IsInState(ActionStateManager::DODGE) || animator->GetBool(AnimHashes::Dodge);
}

bool AbstractCharacterController::IsParrying() const {
    return IsInState(ActionStateManager::PARRY) || animator->GetBool(AnimHashes::Parry);
}

bool AbstractCharacterController::IsDying() const {
    return IsInState(ActionStateManager::DEATH);
}

bool AbstractCharacterController::isIdle() const {
    return IsInState(ActionStateManager::IDLE);
}

bool AbstractCharacterController::isIdleCombat() const {
    return IsInState(ActionStateManager::IDLE_COMBAT);
}

bool AbstractCharacterController::isInIdleToRun() const {
    return IsInState(ActionStateManager::IDLE_TO_RUN);
}

bool AbstractCharacterController::isInRun() const {
    return IsInState(ActionStateManager::RUN);
}

bool AbstractCharacterController::isInRunToIdle() const {
    return IsInState(ActionStateManager::RUN_TO_IDLE);
}

bool AbstractCharacterController::isInCombatLocomotion() const {
    return animatorStateInfos[0].tagHash == AnimHashes::CombatLocomotionTag;
}

bool AbstractCharacterController::isInJumpOrFall() const {
    // The short fall belongs here as well, so a character in that state is not yet treated as back
    // on the ground.
    return IsInState(ActionStateManager::JUMP) || IsInState(ActionStateManager::FALLING) ||
           IsInState(ActionStateManager::FALL_SHORT);
}

bool AbstractCharacterController::isSheathingSword() const {
    // Sheathing is looked up on the second layer, so it can be true while the first layer runs or
    // stands idle.
    return animatorStateInfos[1].pathHash == ActionStateManager::SWORDSHEATHE;
}

bool AbstractCharacterController::IsDefending() const {
    // Covers both the guard being held and the reaction to a blow on it, so a defender struck
    // after letting go is still defending while DefendHit is set.
    return animator->GetBool(AnimHashes::DefendBool) || animator->GetBool(AnimHashes::DefendHit);
}

bool AbstractCharacterController::IsInCombatAnimation() const {
    return animator->GetBool(AnimHashes::InCombat);
}

bool AbstractCharacterController::IsNormalAttackAnimationSet() const {
    // Tells whether the attack parameter is set, not whether an attack is playing; IsAttacking
    // answers the latter.
    return animator->GetBool(AnimHashes::AttackTrigger);
}

bool AbstractCharacterController::IsSpecialAttackAnimationSet() const {
    return animator->GetBool(AnimHashes::SpecialAttack);
}

bool AbstractCharacterController::IsRunning() const {
    // Measures the animator's parameter, not the distance covered. A value of 0.9 is running, 0.85
    // is not.
    return animator->GetFloat(AnimHashes::SpeedForward) > 0.85f;
}

bool AbstractCharacterController::IsStopped() const {
    // A squared length below 1 means a speed below 1, so a slow drift still counts as stopped: 0.9
    // gives 0.81.
    return SqrLength(animator->Velocity()) < 1;
}

bool AbstractCharacterController::IsInSpecialAttack() const {
    return specialAttackController && specialAttackController->IsInSpecialAttack();
}

bool AbstractCharacterController::CanRotateOnSpecialAttack() const {
    // Outside a special attack turning is free. The order of the test matters: only when
    // IsInSpecialAttack is true is the controller known to exist, and only then is the recent
    // attack asked.
    return !IsInSpecialAttack() || specialAttackController->GetMostRecentSpecialAttack()->CanRotate();
}

bool AbstractCharacterController::IsSpecialAttackInvulnerable() const {
    // Guarded in the same order, but with the opposite default: without a special attack in
    // progress there is no invulnerability.
    return IsInSpecialAttack() && specialAttackController->GetMostRecentSpecialAttack()->IsInvulnerable();
}

float AbstractCharacterController::GetNormalizedTimeFromCurrentAnim() const {
    // Asks the animator directly instead of the copy, so the value is current even between two
    // fixed updates.
    return animator->CurrentState(0).normalizedTime;
}

AttackDirection AbstractCharacterController::GetCurrentAttackDirection() const {
    // The number is cast unchecked, so a caller that uses it as an index must test the range
    // first, as MeleeWeapon does before it reads its angles.
    return static_cast<AttackDirection>(animator->GetInteger(AnimHashes::AttackDirection));
}

bool AbstractCharacterController::IsDodgePlayedBeyond(float normalizedTime) const {
    // The state is tested first because the time belongs to whatever is playing. Given 0.6, a
    // dodge at 0.7 passes, while one at exactly 0.6 or an attack at 0.9 does not.
    return IsInState(ActionStateManager::DODGE) && GetNormalizedTimeFromCurrentAnim() > normalizedTime;
}

bool AbstractCharacterController::HasPath() const {
    // A character without an agent has no path, so callers need not check for the agent
    // themselves.
    return navMeshAgent && navMeshAgent->HasPath();
}
