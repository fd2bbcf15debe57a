/*
 * Drives the fighting side of a character: attacks, guard, parry, dodge, hits, stun, death,
 * revival and gestures become animator parameters, and the sibling CharacterComponent is told of
 * the results. An attack's hooks set the component's attack state, settle the blow on the lock
 * target and clear the state again, and a received blow clears it too. Most tests of what the body
 * is doing read animator states noted earlier, so a parameter written here does not show in them
 * at once. A dodge must be paid for before it starts, and a stun lives on a timer that UpdateStun
 * has to count down.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/characters/character_component.h"
#include "game/characters/combat/combat_animation_controller.h"
#include "game/characters/combat/melee_weapon.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/controllers/anim_hashes.h"
#include "game/characters/controllers/animator_controller.h"
#include "game/characters/controllers/character_audio_controller.h"
#include "game/characters/controllers/character_base_controller.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/special_attacks/special_attack_character_data.h"
#include "game/characters/special_attacks/special_attacks_manager.h"
#include "game/core/game_manager.h"
#include "game/core/kavrel_collision.h"
#include "game/core/time_scale_manager.h"
#include "game/input_camera/effects/particles_controller.h"

namespace {

// A half turn takes 180 / 2000 = 0.09 seconds, so the body faces its way early in the dodge.
constexpr float DODGE_TURN_SPEED = 2000;  // degrees a second
constexpr float DODGE_PULSE = 0.2f;       // seconds
// How long the DefendHit bool stays up before delayedSetAnimator lowers it again.
constexpr float DEFEND_HIT_PULSE = 0.1f;  // seconds
// In seconds, which allows fewer than eight footsteps a second however many the clips report.
constexpr float FOOTSTEP_INTERVAL = 0.125f;
constexpr float PARRY_SLOW_MOTION_DURATION = 0.75f;
constexpr float PARRY_SLOW_MOTION_SCALE = 0.5f;

// Without a particles controller the effect is dropped in silence, so callers need no test of
// their own.
void CreateEffect(ParticlesController::ParticleType type, Vec3 position) {
    if (ParticlesController::instance) ParticlesController::instance->CreateParticle(type, true, position);
}

/// Blood runs the way the blade went.
void TurnBlood(SceneObject& blood, AttackDirection attackDirection) {
    // Starting from the particle's present angles keeps its z, and for the vertical cuts its x as
    // well.
    Vec3 angles = ToEuler(blood.GetTransform().LocalRotation());
    switch (attackDirection) {
        case AttackDirection::Left:
        case AttackDirection::Right: angles.x = 90; break;
        case AttackDirection::DownLeft:
        case AttackDirection::UpRight: angles.x = 45; break;
        case AttackDirection::DownRight:
        case AttackDirection::UpLeft: angles.x = -45; break;
        case AttackDirection::Down:
        case AttackDirection::Up: break;
        // A value outside the eight directions leaves both rotation and position as they were.
        default: return;
    }
    angles.y = 90;
    blood.GetTransform().SetLocalRotation(Euler(angles));
    // Rotation and position are local, so they mean something relative to the character only while
    // the blood is its child. This position also takes the place of the one the particle was
    // created at.
    blood.GetTransform().SetLocalPosition({0, 1, -0.45f});
}

}  // namespace

// Attacks.

void AbstractCharacterController::AttackAnimation(AttackDirection /*attackDirection*/) {
    // The return leaves just this function: an override that calls it gets no sign that the
    // command was refused, and must test for a stun itself.
    if (IsStunned()) return;
    if (OnAttackCommand) OnAttackCommand();
}

// Goes through the virtual AttackAnimation, so a subclass plays the attack in its own way. Nothing
// happens without a melee weapon or when the weapon offers no direction.
void AbstractCharacterController::AttackAnimationRandomDirection() {
    if (!characterComponent || !characterComponent->HasCurrentMeleeWeapon()) return;
    if (const std::optional<AttackDirection> direction = PickRandomAvailableAttackDirectionForCurrentWeapon()) {
        AttackAnimation(*direction);
    }
}

// Empty in three cases: there is no component, the weapon held is not a MeleeWeapon, or the weapon
// itself has no direction to give.
std::optional<AttackDirection> AbstractCharacterController::PickRandomAvailableAttackDirectionForCurrentWeapon() const {
    if (!characterComponent) return std::nullopt;
    const Ref<MeleeWeapon> weapon = characterComponent->GetCurrentMeleeWeapon().As<MeleeWeapon>();
    if (!weapon) return std::nullopt;
    return weapon->PickRandomAvailableAttackDirection();
}

Ref<WeaponBase> AbstractCharacterController::SoundMeleeWeapon() const {
    if (!characterComponent) return {};
    const Ref<WeaponBase> weapon = characterComponent->GetCurrentMeleeWeapon();
    if (!weapon || weapon->IsBroken()) return {};
    return weapon;
}

// Class and direction are written ahead of the trigger, so both belong to this attack when it is
// raised. The enums reach the animator as plain integers: renumbering them changes what the graph
// receives.
void AbstractCharacterController::TriggerAttack(const WeaponBase& weapon, AttackDirection attackDirection) {
    animator->SetInteger(AnimHashes::WeaponType, static_cast<int>(weapon.GetWeaponData().weaponClass));
    animator->SetInteger(AnimHashes::AttackDirection, static_cast<int>(attackDirection));
    animator->SetTrigger(AnimHashes::AttackTrigger);
}

void AbstractCharacterController::PlaySpecialAttackAnimation(int animationParam) {
    animator->SetTrigger(AnimHashes::SpecialAttack);
    animator->SetInteger(AnimHashes::SpecialAttackCode, animationParam);
}

void AbstractCharacterController::ForgetSpecialAttackAnimation() {
    // Takes back a trigger that the animator has not used yet. The code number stays, since it
    // starts nothing without the trigger.
    animator->ResetTrigger(AnimHashes::SpecialAttack);
    // A clip that began late, behind a parry or a dodge, may still be playing: what is left of it is only a look.
    playsAnEndedSpecialAttack = animator->CurrentState(0).tagHash == AnimHashes::AttackTag;
}

// The answer is taken once, from what is queued at this moment, so a special attack has to be
// queued before the call.
void AbstractCharacterController::OnPlanToAttack() {
    if (!characterComponent) return;
    characterComponent->ChangeAttackState(WillBeParryable(this)
                                              ? CharacterComponent::AttackState::CAN_RECEIVE_PARRY
                                              : CharacterComponent::AttackState::CANNOT_RECEIVE_PARRY);
}

// Parryable is the default, also for a controller that is not a CharacterBaseController. Two
// things rule it out: a queued special attack whose type the manager refuses, or a part in a
// simultaneous attack. Without a manager the type is not asked about.
bool AbstractCharacterController::WillBeParryable(Ref<AbstractCharacterController> attackerCharacterController) {
    const Ref<CharacterBaseController> enemy = attackerCharacterController.As<CharacterBaseController>();
    if (!enemy) return true;
    const SpecialAttack::SpecialAttackCharacterData* queued = enemy->NextSpecialAttackSet();
    if (queued && SpecialAttack::SpecialAttacksManager::instance &&
        !SpecialAttack::SpecialAttacksManager::instance->CanSpecialAttackBeParried(queued->specialAttackType)) {
        return false;
    }
    return !(enemy->characterComponent && enemy->characterComponent->isPartOfASimultaneousAttack);
}

// Two independent parts: the blow needs a lock target and a weapon, while the slow motion below
// runs without either.
void AbstractCharacterController::OnAttackStart() {
    if (!characterComponent) return;
    const Ref<WeaponBase> weapon = characterComponent->GetCurrentMeleeWeapon();
    if (characterComponent->HasLockTarget() && weapon) {
        if (OnCharacterAttackStart) OnCharacterAttackStart();
        characterComponent->LockTarget()->DefineAttackResult(characterComponent, false, 0);
        characterComponent->alreadyAttackedWithMeleeWeapon = true;
        const WeaponData::CategoryEnum category = weapon->GetWeaponData().weaponCategory;
        // Each flag records an attack with something other than its category, so one blow raises
        // two of them: a Blade leaves the no-blade flag alone and sets no-blunt and no-pole.
        if (category != WeaponData::CategoryEnum::Blade)
            characterComponent->alreadyAttackedWithNoBladeMeleeWeapon = true;
        if (category != WeaponData::CategoryEnum::Blunt)
            characterComponent->alreadyAttackedWithNoBluntMeleeWeapon = true;
        if (category != WeaponData::CategoryEnum::Pole) characterComponent->alreadyAttackedWithNoPoleMeleeWeapon = true;
    }
    if (!GameManager::instance || !GameManager::instance->useSlowMotionForParry || !TimeScaleManager::instance) return;
    // The player's own attack brings time back to normal. Another character's attack slows it to
    // 0.5, unless the player is attacking at that moment.
    if (characterComponent->isPlayer) {
        TimeScaleManager::instance->ResetToNormalSpeedType();
    } else if (PlayerController::instance && !PlayerController::instance->IsAttacking()) {
        TimeScaleManager::instance->StartAlternateTimeScale(PARRY_SLOW_MOTION_DURATION, PARRY_SLOW_MOTION_SCALE, false,
                                                            false);
    }
}

// Listeners are told first, even without a component, and still find the old attack state there. A
// received blow comes through here with or without an attack under way, and twice if it also
// breaks an aim, so listeners must bear repeats.
void AbstractCharacterController::ClearAttackState() {
    if (OnCharacterAttackFinish) OnCharacterAttackFinish();
    if (!characterComponent) return;
    SetWeaponTrail(false);
    characterComponent->InformEnemyOfImminentAttack(false);
    characterComponent->ChangeAttackState(CharacterComponent::AttackState::NOT_ATTACKING);
}

void AbstractCharacterController::OnAttackAnimationExit() {
    // Leaving the clip is what lets hits count again. ClearAttackState alone does not lift the
    // flag, because a blow can clear the attack while the ended clip still plays.
    playsAnEndedSpecialAttack = false;
    ClearAttackState();
}

// Apart from the guard, the body's states tested here are those of the latest physics step, so the
// answer can trail an animation that has just begun.
bool AbstractCharacterController::CanAttack() const {
    if (characterComponent && characterComponent->IsDead()) return false;
    if (IsDefending() || IsTakingHit() || IsStunned() || IsParrying() || IsDodging()) return false;
    return !(characterComponent && characterComponent->IsOverParryNegativeEffect());
}

// Defence.

void AbstractCharacterController::SetDefense(bool defenseOn) {
    if (characterComponent && characterComponent->IsDead()) return;
    // Raising the guard needs a combat animation, but lowering it does not: with defenseOn false
    // the result is false whatever plays.
    animator->SetBool(AnimHashes::DefendBool, defenseOn && IsInCombatAnimation());
}

bool AbstractCharacterController::CanAutomaticBlock() const {
    return characterComponent && characterComponent->isOnAutomaticBlockMode && !IsDodging();
}

void AbstractCharacterController::DefendHit(Ref<AbstractCharacterController> attacker) {
    // A short pulse: the bool goes up now and the routine lowers it, with no callback to run.
    animator->SetBool(AnimHashes::DefendHit, true);
    StartRoutine(delayedSetAnimator(DEFEND_HIT_PULSE, AnimHashes::DefendHit, false, {}));
    if (!characterComponent) {
        Log::Error("[AbstractCharacterController] characterComponent is null!");
        return;
    }
    if (!attacker) return;
    if (!attacker->characterComponent) {
        Log::Error("[AbstractCharacterController] Could not find CharacterComponent on {}", attacker->GetName());
        return;
    }
    // The guard turns the lock to whoever struck last. Without an attacker the earlier lock stays.
    characterComponent->SetLockTarget(attacker->characterComponent);
}

// The callback runs after the bool is written, so it can rely on the new value, and it may be
// empty.
Routine AbstractCharacterController::delayedSetAnimator(float time, int variableId, bool value,
                                                        Callback<void()> callback) {
    co_await Seconds(time);
    animator->SetBool(variableId, value);
    if (callback) callback();
}

void AbstractCharacterController::PlayParryAnimation() {
    animator->SetTrigger(AnimHashes::Parry);
    StopMovement();
}

void AbstractCharacterController::GotParried() {
    animator->SetTrigger(AnimHashes::GotHit);
    // The bool keeps its value between hits, so it is lowered here lest an earlier combo finisher
    // choose the reaction to a parry.
    animator->SetBool(AnimHashes::GotHitCombo, false);
    if (characterComponent) characterComponent->StartParryNegativeEffect();
}

// The dodge.

bool AbstractCharacterController::CanDodge() const {
    if (characterComponent && characterComponent->IsDead()) return false;
    return !IsAttacking() && !IsDodging() && !IsInSpecialAttack();
}

// Every refusal comes before anything is spent. After true the Ki is gone, so the caller has to go
// on to StartDodge.
bool AbstractCharacterController::PayForDodge() {
    if (!CanDodge() || !characterComponent) return false;
    const float cost = characterComponent->DodgeKiCost();
    // Ki equal to the cost is enough: 10 pays for a dodge of 10. A refused player gets a warning,
    // others fail in silence.
    if (characterComponent->GetKi() < cost) {
        if (characterComponent->isPlayer) CombatAnimationController::DrawWarningText(GetObject(), "Not enough Ki");
        return false;
    }
    characterComponent->alreadyUsedDodge = true;
    characterComponent->SubtractKi(cost);
    StopMovement();
    return true;
}

void AbstractCharacterController::StartDodge(Vec3 direction) {
    SmoothRotation_OneCall(direction, DODGE_TURN_SPEED);
    animeController->PlayOneShot(AnimHashes::Dodge, DODGE_PULSE);
}

void AbstractCharacterController::Dodge(Vec3 inputPoint) {
    // The price is paid before the point is looked up, so a tap that finds nothing still costs Ki
    // and still gives a dodge.
    if (!PayForDodge()) return;
    // What lies under the point, past the character's own colliders: the hero's tap collider is tappable too.
    std::optional<Vec3> target;
    if (const Ref<Camera> camera = Camera::Main()) {
        const Ray ray = camera->ScreenPointToRay({inputPoint.x, inputPoint.y});
        for (const CastHit& hit : Physics::RaycastAll(ray, UNLIMITED, KavrelCollision::TappableLayers)) {
            if (hit.collider->GetComponentInParents<AbstractCharacterController>() == this) continue;
            target = hit.point;
            break;
        }
    }
    // To its own right, when there is no camera or the ray meets nothing but the character itself.
    Vec3 direction = GetTransform().Right();
    if (target) {
        // Height is left out so that the body does not tilt: an offset of 3 aside and 4 ahead
        // gives 0.6 and 0.8, however high the point lies.
        direction = Normalized(Flat(*target - GetTransform().Position()));
    } else {
        Log::Info("[AbstractCharacterController] Raycast didn't collided with anything on dodge input.");
    }
    StartDodge(direction);
}

bool AbstractCharacterController::IsOnEvasionTime() const {
    // The player evades just within the part of the clip marked by its events, others for the
    // whole dodge. Asking for IsDodging as well keeps a flag left on by an interrupted dodge from
    // counting.
    if (characterComponent && characterComponent->isPlayer) return IsDodging() && onEvasionTime;
    return IsDodging();
}

// Hits and stun.

void AbstractCharacterController::ReceiveAttack(float stunToApplyInTheTarget, Ref<CharacterComponent> attacker) {
    if (!attacker || (characterComponent && characterComponent->IsDead())) return;
    const int attackerCombo = attacker->comboHitsCounter;
    const Ref<SceneObject> attackerObject(attacker->GetObject());
    // The order decides: a parry goes before a guard, and a guard before a flinch. The first two
    // give sparks and a sound but no hit animation.
    if (characterComponent && characterComponent->CanParry(attackerObject)) {
        CreateParticleEffectForBlock(attacker);
        if (characterAudioController) characterAudioController->PlayParrySound();
    } else if (IsDefending()) {
        if (characterAudioController) characterAudioController->PlayDefenseSound();
        CreateParticleEffectForBlock(attacker);
    } else {
        Flinch(attackerCombo == CharacterComponent::MAX_HITS_COMBO);
    }
    // From here on all three outcomes are alike: even a parried blow stops the character, turns it
    // to the attacker, can stun it and ends its own attack.
    StopMovement();
    const Vec3 toAttacker = attacker->GetTransform().Position() - GetTransform().Position();
    ImmediateRotation(Flat(toAttacker));
    if (!Approximately(stunToApplyInTheTarget, 0)) ApplyStunEffect(stunToApplyInTheTarget);
    ClearAttackState();
    if (OnReceiveAttack) {
        // Both are asked anew, after the reaction and the cleared attack, so they can differ from
        // the branch taken above.
        OnReceiveAttack(IsDefending(), characterComponent && characterComponent->CanParry(attackerObject));
    }
}

void AbstractCharacterController::Flinch(bool isComboFinisher) {
    // Invulnerability spares it the hit animation and nothing else: an aim is still broken, and
    // sound and effect still play.
    if (!IsSpecialAttackInvulnerable()) {
        animator->SetTrigger(AnimHashes::GotHit);
        animator->SetBool(AnimHashes::GotHitCombo, isComboFinisher);
    }
    if (IsAimingLongRangeWeapon()) {
        UnprepareLongRangeWeapon();
        ClearAttackState();
    }
    if (characterAudioController) characterAudioController->PlayReceivedHitSound();
    // The effect sits at the character's height above its position, then one unit nearer the
    // camera so that the body does not hide it. Without a component the height is taken as 1.
    const float height = characterComponent ? characterComponent->getHeight() : 1;
    CreateEffect(ParticlesController::ParticleType::DAMAGE_HIT,
                 GetTransform().Position() + WORLD_UP * height + TowardsCamera());
}

// One unit long, or an empty vector without a camera, which leaves the position it is added to
// unchanged.
Vec3 AbstractCharacterController::TowardsCamera() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    return Normalized(camera->GetTransform().Position() - GetTransform().Position());
}

void AbstractCharacterController::ApplyStunEffect(float stunDuration) {
    // A duration of zero returns before the timer is touched, so an earlier stun runs on.
    // EndStunEffect is the way to cut one short.
    if (Approximately(stunDuration, 0)) return;
    animator->SetBool(AnimHashes::IsStun, true);
    if (characterComponent) characterComponent->CreateStunSignalUi();
    isStunTimerCounting = true;
    stunTimer = stunDuration;
}

void AbstractCharacterController::EndStunEffect() {
    animator->SetBool(AnimHashes::IsStun, false);
    if (characterComponent) characterComponent->CleanStunSignalUi();
    // Stopping the count keeps UpdateStun from ending the same stun again.
    isStunTimerCounting = false;
    stunTimer = 0;
}

void AbstractCharacterController::UpdateStun() {
    if (!isStunTimerCounting) return;
    stunTimer -= Time::Delta();
    // The timer has to pass below zero: a stun of 0.5 with frames of 0.25 stands at 0 after the
    // second and ends on the third.
    if (stunTimer < 0) EndStunEffect();
}

void AbstractCharacterController::CreateParticleEffectForBlock(Ref<CharacterComponent> attacker) {
    // The place falls back in steps: near the attacker's weapon, else at this character's waist,
    // else at its own position.
    Vec3 position = GetTransform().Position();
    if (attacker && attacker->HasCurrentMeleeWeapon()) {
        const Transform& attackerTransform = attacker->GetTransform();
        position = attacker->GetCurrentMeleeWeapon()->GetTransform().Position() + attackerTransform.Forward() * 0.15f +
                   attackerTransform.Up() * 0.2f + TowardsCamera();
    } else if (attacker && characterComponent && characterComponent->waist) {
        position = characterComponent->waist->GetTransform().Position();
    }
    CreateEffect(ParticlesController::ParticleType::BLOCK_HIT, position);
}

void AbstractCharacterController::CreateBloodParticle(AttackDirection attackDirection) {
    if (!characterComponent || !characterComponent->spillBlood || !ParticlesController::instance) return;
    const Ref<SceneObject> blood = ParticlesController::instance->CreateParticle(
        ParticlesController::ParticleType::BLOOD, false,
        GetTransform().Position() + WORLD_UP * characterComponent->getHeight());
    if (!blood) return;
    // A child just for the moment in which TurnBlood writes local values. It is released
    // afterwards so that the blood does not travel with the character.
    blood->SetParent(GetObject());
    TurnBlood(*blood, attackDirection);
    blood->SetParent({});
}

// Death and revival.

void AbstractCharacterController::Die() {
    // The animator's bool doubles as the mark of death: while it is up, further calls do nothing.
    if (animator->GetBool(AnimHashes::DyingBool)) return;
    // The movement is ended while the agent is still enabled, and the agent is switched off next.
    StopMovement();
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    animator->SetBool(AnimHashes::DyingBool, true);
    if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(false);
}

void AbstractCharacterController::Resurrect(bool playAnimation) {
    // Reset goes first, then health is filled and Ki set to half of its total.
    Reset();
    if (characterComponent) {
        characterComponent->SetHealth(characterComponent->totalHealth);
        characterComponent->SetKi(characterComponent->totalKi / 2);
    }
    if (playAnimation) {
        SetPrayAnimation(true);
        // The news of the revival waits for the prayer to end. Without the animation it goes out
        // at once.
        OnPrayingAnimationEnd.Add(this, &AbstractCharacterController::StopResurrectPraying);
    } else if (OnRessurect) {
        OnRessurect();
    }
}

void AbstractCharacterController::StopResurrectPraying() {
    // The subscription serves one revival. Left in place, the end of any later prayer would
    // announce another.
    OnPrayingAnimationEnd.Remove(this, &AbstractCharacterController::StopResurrectPraying);
    SetPrayAnimation(false);
    if (OnRessurect) OnRessurect();
}

// Gestures.

void AbstractCharacterController::SetPrayAnimation(bool value) {
    animator->SetBool(AnimHashes::Praying, value);
}

void AbstractCharacterController::StartKiPowerInvokation() {
    animator->SetBool(AnimHashes::KiPowerInvoking, true);
}

void AbstractCharacterController::StopKiPowerInvokation() {
    animator->SetBool(AnimHashes::KiPowerInvoking, false);
}

void AbstractCharacterController::PlayInteractionAnimation(InteractionType type) {
    StopMovement();
    // The bool holds the gesture until StopInteractionAnimation lowers it, and the type goes to
    // the animator as the enum's number.
    animator->SetBool(AnimHashes::InteractionObjects, true);
    animator->SetInteger(AnimHashes::InteractionType, static_cast<int>(type));
}

void AbstractCharacterController::StopInteractionAnimation() {
    animator->SetBool(AnimHashes::InteractionObjects, false);
}

void AbstractCharacterController::OnAnimationFootstep() {
    // The interval runs from the last footstep that sounded, not from the last event: of events at
    // 0, 0.1 and 0.2 seconds after a silence, the second is dropped and the third is heard.
    if (!characterAudioController || Time::Now() - lastTimeFootstepRegistered <= FOOTSTEP_INTERVAL) return;
    characterAudioController->PlayFootstep(currentGroundMaterialData);
    lastTimeFootstepRegistered = Time::Now();
}
