/*
 * Steers a character over the nav mesh and keeps the animator in step with it. AutoMove sets a
 * goal, UpdateAutoMove follows it and finally turns him to match the target, and StopMovement ends
 * it. UpdateJump takes over on off-mesh links, sending him by platform or along a jump arc, and
 * returns control to the agent afterwards. UpdateLocomotion feeds agent speed and heading to the
 * animator, while UpdateLookAt and the rotation helpers handle facing. Speed setters refresh both
 * the agent and the animation multipliers, so the feet match the ground covered.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_features.h"
#include "game/characters/character_component.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/controllers/action_state_manager.h"
#include "game/characters/controllers/anim_hashes.h"
#include "game/core/custom_update_component.h"
#include "game/core/game_manager.h"
#include "game/core/utils/transform_utils.h"
#include "game/level_objects/platforms/moving_platforms.h"

namespace {

constexpr float MOVEMENT_DIRECTION_SPEED = 5;  // of the smoothed direction, a second
constexpr float JUMP_SMOOTHING_STEPS = 10;
constexpr float END_TURN_TOLERANCE = 2;  // degrees
constexpr std::array<float, 5> NAV_MESH_SEARCH_RADII{1.5f, 3, 4.5f, 6, 7.5f};

}  // namespace

void AbstractCharacterController::SetNormalMoveSpeed(float speed) {
    normalMoveSpeed = speed;
    WriteSpeedMultipliers();
    UpdateMoveSpeed();
}

void AbstractCharacterController::SetCombatMoveSpeed(float speed) {
    combatMoveSpeed = speed;
    WriteSpeedMultipliers();
    UpdateMoveSpeed();
}

// Each multiplier is the speed over the divider of its clips: a speed equal to the divider plays
// them at rate 1, twice that at rate 2. The animator is fetched here because a speed may be set
// before it has been; without one only the fields are updated.
void AbstractCharacterController::WriteSpeedMultipliers() {
    normalMoveSpeedAnimationMultiplier = OutOfCombatSpeed() / NORMAL_LOCOMOTION_DIVIDER;
    combatMoveAnimationMultiplier = combatMoveSpeed / COMBAT_LOCOMOTION_DIVIDER;
    if (!animator) animator = GetComponent<Animator>();
    if (!animator) return;
    animator->SetFloat(AnimHashes::NormalLocomotionSpeedMultiplier, normalMoveSpeedAnimationMultiplier);
    animator->SetFloat(AnimHashes::CombatLocomotionSpeedMultiplier, combatMoveAnimationMultiplier);
}

void AbstractCharacterController::UpdateMoveSpeed() {
    if (!navMeshAgent) return;
    const bool inCombat = characterComponent && characterComponent->InCombatMode();
    // The agent has a single speed, so this must run again whenever the combat mode or either
    // speed changes.
    navMeshAgent->speed = inCombat ? combatMoveSpeed : OutOfCombatSpeed();
}

void AbstractCharacterController::SetPatrolPace(bool on) {
    isAtPatrolPace = on;
    WriteSpeedMultipliers();
    UpdateMoveSpeed();
}

void AbstractCharacterController::SetBoostMoveSpeed() {
    // The flag keeps boosts from stacking. Were BOOST_RATIO 1.5, a speed of 4 would become 6, and
    // the reset would bring it back to 4; a second boost would make it 9, which one reset could
    // not undo.
    if (isOnMoveSpeedBoost) return;
    isOnMoveSpeedBoost = true;
    SetNormalMoveSpeed(normalMoveSpeed * BOOST_RATIO);
    SetCombatMoveSpeed(combatMoveSpeed * BOOST_RATIO);
}

void AbstractCharacterController::ResetBoostMoveSpeed() {
    if (!isOnMoveSpeedBoost) return;
    isOnMoveSpeedBoost = false;
    SetNormalMoveSpeed(normalMoveSpeed / BOOST_RATIO);
    SetCombatMoveSpeed(combatMoveSpeed / BOOST_RATIO);
}

// The last part of a dodge, beyond 0.7 of its clip, already allows movement, so he can run out of
// it. Death, attacks, defence, hits, stun, parries and special attacks block it throughout.
bool AbstractCharacterController::CanMove() const {
    if (characterComponent && characterComponent->IsDead()) return false;
    if (IsAttacking() || IsDefending() || IsTakingHit() || IsStunned() || IsParrying()) return false;
    if (IsDodging() && !IsDodgePlayedBeyond(0.7f)) return false;
    if (characterComponent && characterComponent->IsOverParryNegativeEffect()) return false;
    return !IsInSpecialAttack();
}

void AbstractCharacterController::AutoMove(Ref<Transform> toTransform, bool matchTargetRotation) {
    if (toTransform) AutoMove(toTransform, toTransform->Position(), matchTargetRotation);
}

// With a transform given, toPoint serves only as the first goal, since UpdateAutoMove then follows
// the transform. With an empty one the point stays fixed. If no mesh lies near the point, the call
// changes nothing and an earlier move goes on.
void AbstractCharacterController::AutoMove(Ref<Transform> toTransform, Vec3 toPoint, bool matchTargetRotation) {
    if (!CanMove() || !navMeshAgent) return;
    const std::optional<Vec3> point = Navigation::Sample(toPoint, NAV_MESH_VALIDPOSITION_RANGE, navMeshAgent->areaMask);
    if (!point) return;
    autoMovePoint = *point;
    autoMoveTransform = toTransform;
    navMeshAgent->SetDestination(autoMovePoint);
    onAutoMove = true;
    autoMoveInEndingProcess = false;
    autoMoveMatchTargetRotation = matchTargetRotation;
}

void AbstractCharacterController::StopMovement() {
    if (!navMeshAgent) return;
    // Leaving here keeps onAutoMove set, so the crossing is not abandoned in midair.
    if (navMeshAgent->IsOnLink()) return;  // the jump lands first
    // The path is cleared only on an enabled agent that stands on the mesh, as there is none to
    // clear otherwise.
    if (navMeshAgent->IsActiveAndEnabled() && navMeshAgent->IsOnMesh()) navMeshAgent->ClearPath();
    navMeshAgent->SetVelocity({});
    onAutoMove = false;
    autoMoveTransform = {};
    // The listener runs after the state is cleared, so a move it starts is not wiped by this one.
    if (OnStopMovement) OnStopMovement();
}

void AbstractCharacterController::SetNavAgentDestination(Vec3 to) {
    if (navMeshAgent) navMeshAgent->SetDestination(to);
}

void AbstractCharacterController::Move(float /*speed*/, Vec3 direction, bool /*drivingMode*/) {
    // The speed comes from the agent, not from the parameter. The length of direction scales it: a
    // length of 0.5 at agent speed 4 over 0.02 seconds moves him 0.04.
    if (navMeshAgent) navMeshAgent->Move(direction * navMeshAgent->speed * Time::Delta());
}

bool AbstractCharacterController::GetClosestPositionOnNavMesh(Vec3 sourcePosition, Vec3& closestPosition) {
    // The search widens step by step and stops at the first hit, so a near point costs one small
    // query. Mesh 4 units away is missed at 1.5 and 3 and found at 4.5. When all radii fail, the
    // caller gets its own position back with false.
    for (const float radius : NAV_MESH_SEARCH_RADII) {
        if (const std::optional<Vec3> point = Navigation::Sample(sourcePosition, radius)) {
            closestPosition = *point;
            return true;
        }
    }
    closestPosition = sourcePosition;
    return false;
}

// Runs in two phases: travel until the goal is near, then, if asked for, a turn to the target's
// heading. It needs an agent, which AutoMove makes sure of before it sets onAutoMove.
void AbstractCharacterController::UpdateAutoMove() {
    Transform& transform = GetTransform();
    if (autoMoveInEndingProcess) {
        if (autoMoveMatchTargetRotation && autoMoveTransform &&
            Angle(transform.Forward(), autoMoveTransform->Forward()) > END_TURN_TOLERANCE) {
            RotateTo(autoMoveTransform->Forward(), rotateSmoothingFactor);
        } else {
            // Cleared before stopping because StopMovement may refuse on a link; the next update
            // then travels on instead of staying in the ending phase.
            autoMoveInEndingProcess = false;
            StopMovement();
        }
    } else {
        Vec3 toSteering = navMeshAgent->SteeringTarget() - transform.Position();
        if (navMeshAgent->IsOnLink()) toSteering.y = 0;
        const bool inCombat = characterComponent && characterComponent->InCombatMode();
        // In combat he may move one way and face another, so the turn towards the path is left out
        // and does not pull against UpdateLookAt.
        if (toSteering != Vec3{} && !inCombat) RotateTo(toSteering, rotateSmoothingFactor);
        if (autoMoveTransform) {
            const std::optional<Vec3> point =
                Navigation::Sample(autoMoveTransform->Position(), NAV_MESH_VALIDPOSITION_RANGE, navMeshAgent->areaMask);
            // If the target has left the mesh, the last good point remains the goal.
            if (point) autoMovePoint = *point;
            navMeshAgent->SetDestination(autoMovePoint);
        }
        if (SqrDistance(transform.Position(), autoMovePoint) <= THRESHOLD_AUTOMOVE_STOP_SQR_DISTANCE_COMBAT) {
            autoMoveInEndingProcess = true;
        }
    }
    // Needed in both phases, since a link can still be under way when the goal comes within reach.
    UpdateJump();
}

// While on a link the agent's hold on position and height is taken away and the transform is moved
// by hand. The early returns keep the link open for another frame; falling through completes it
// and gives control back.
void AbstractCharacterController::UpdateJump() {
    if (const std::optional<LinkCrossing> crossing = navMeshAgent->CurrentLink()) {
        navMeshAgent->drivesPosition = false;
        navMeshAgent->drivesUpAxis = false;
        const Ref<PlatformCrossing> ferry =
            crossing->link ? crossing->link->GetComponent<PlatformCrossing>() : Ref<PlatformCrossing>();
        if (ferry) {
            if (RideAcross(*ferry, *crossing)) return;
        } else {
            // The link is remembered so that the jump trigger fires once at take-off and not on
            // each frame of the flight.
            if (crossing->link != currentOffMeshLink) {
                currentOffMeshLink = crossing->link;
                animator->SetTrigger(AnimHashes::Jump);
                animator->SetBool(AnimHashes::Grounded, false);
            }
            if (SqrDistance(GetTransform().Position(), crossing->end) > JUMP_STOP_SQR_DISTANCE) {
                FlyAlong(*crossing);
                return;
            }
        }
        navMeshAgent->CompleteLink();
        standsOnTheRide = false;
        currentOffMeshLink = {};
        // The flight time must start from zero for the next link, or that jump would begin partway
        // along its arc.
        currentJumpAndDropTime = 0;
    }
    navMeshAgent->drivesPosition = true;
    navMeshAgent->drivesUpAxis = true;
    animator->SetBool(AnimHashes::FallShort, false);
    animator->SetBool(AnimHashes::Falling, false);
    animator->SetBool(AnimHashes::Grounded, true);
}

// The goal runs along the straight line between the ends, raised by the jump curve, and the
// character is damped towards it. Were the divider 4, a link of 6 units would take 1.5 seconds; at
// 0.75 the share is 0.5, so the goal is the midpoint plus the curve's height there.
void AbstractCharacterController::FlyAlong(const LinkCrossing& crossing) {
    animator->SetBool(AnimHashes::Falling, true);
    const float step = Time::Delta();
    const float duration = Distance(crossing.start, crossing.end) / JUMP_DISTANCE_DIVIDER;
    // Held at the duration because the damped position trails the goal: he may still be closing on
    // the end after the time has run out. UpdateJump therefore judges the landing by distance, not
    // by time.
    currentJumpAndDropTime = std::clamp(currentJumpAndDropTime + step, 0.0f, duration);
    // A link of no length would divide zero by zero; it counts as finished instead.
    const float share = duration > 0 ? currentJumpAndDropTime / duration : 1;
    const Vec3 goal = Lerp(crossing.start, crossing.end, share) + WORLD_UP * JumpCurve.Evaluate(share) * JUMP_MAGNITUDE;
    Transform& transform = GetTransform();
    transform.SetPosition(
        SmoothDamp(transform.Position(), goal, jumpOrDropVelocity, JUMP_SMOOTHING_STEPS * step, step));
    if (SqrDistance(transform.Position(), crossing.end) <= JUMP_FALL_SHORT_SQR_DISTANCE) {
        animator->SetBool(AnimHashes::FallShort, true);
    }
}

void AbstractCharacterController::UpdateLocomotion() {
    const bool agentMoves =
        isInNormalLocomotion() || isInCombatLocomotion() || isIdle() || isIdleCombat() || isInJumpOrFall() || IsDying();
    // Either the agent or the clip moves him, not both. In states outside this list, the root
    // motion of the clip does.
    animator->applyRootMotion = !agentMoves;

    const bool inCombat = characterComponent && characterComponent->InCombatMode();
    // Used both as a distance left to go and as a speed. A combat speed of 4 gives 0.5, as does a
    // normal speed of 3.
    const float threshold = inCombat ? combatMoveSpeed * 0.125f : normalMoveSpeed / 6;
    const bool agentActive = navMeshAgent && navMeshAgent->IsActiveAndEnabled();
    animator->SetBool(AnimHashes::Walking,
                      agentActive && !standsOnTheRide && navMeshAgent->RemainingDistance() > threshold);

    Vec2 target;
    if (navMeshAgent && SqrLength(navMeshAgent->Velocity()) > threshold * threshold) {
        const Transform& transform = GetTransform();
        const Vec3 toSteering = Normalized(navMeshAgent->SteeringTarget() - transform.Position());
        float angle = Angle(toSteering, transform.Right());
        // Angle gives 0 to 180 without a side, so directions behind him are mirrored to the other
        // half circle. Measured from his right, straight ahead is 90 and yields (0, 1); straight
        // back is 90 turned into 270 and yields (0, -1).
        if (Dot(toSteering, transform.Forward()) < 0) angle = std::abs(angle - 360);
        target = {std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
        target = ClampLength(target, 1);
    }
    // The blend moves at most 5 a second, so going from standing to full forward takes 0.2 seconds
    // and from forward to backward 0.4. This avoids a snap between clips.
    const Vec2 smoothed =
        MoveTowards(Vec2{movementDirection.x, movementDirection.y}, target, MOVEMENT_DIRECTION_SPEED * Time::Delta());
    movementDirection = {smoothed.x, smoothed.y, 0};
    animator->SetFloat(AnimHashes::SpeedStrafe, smoothed.x);
    animator->SetFloat(AnimHashes::SpeedForward, smoothed.y);
}

void AbstractCharacterController::UpdateLookAt() {
    const bool isPlayer = characterComponent && characterComponent->isPlayer;
    const bool isDead = characterComponent && characterComponent->IsDead();
    // The player keeps tracking the target while attacking; others commit to the direction they
    // struck in.
    if (!objectToLookAt || IsStunned() || isDead || IsInvokingKiPower() || (IsAttacking() && !isPlayer) ||
        IsTakingHit()) {
        animator->SetFloat(AnimHashes::Rotating, 0);
        return;
    }
    if (!CanRotateOnSpecialAttack() || (isPlayer && IsAimingLongRangeWeapon())) return;
    // Later than the 0.7 in CanMove: between 0.7 and 0.8 of a dodge he may move but is not yet
    // turned to the target.
    if (IsDodging() && !IsDodgePlayedBeyond(0.8f)) return;
    RotateTo(Normalized(objectToLookAt->GetTransform().Position() - GetTransform().Position()), rotateSmoothingFactor);
}

void AbstractCharacterController::RotateTo(Vec3 direction, float smoothFactor) {
    Transform& transform = GetTransform();
    transform.SetRotation(TransformUtils::smothRotation(transform.Rotation(), direction, smoothFactor));
}

void AbstractCharacterController::ImmediateRotation(Vec3 direction) {
    GetTransform().SetRotation(LookRotation(direction, WORLD_UP));
}

// Turns at a steady rate through a custom update, so one call is enough. At an angleSpeed of 360
// degrees a second, a quarter turn takes 0.25 seconds. The speed must be above zero. A turn
// already running is stopped first, or the two would write the rotation in alternation.
void AbstractCharacterController::SmoothRotation_OneCall(Vec3 direction, float angleSpeed) {
    StopSmoothRotation();
    struct Turn {
        Quat start, target;
        float duration = 0;  // seconds
        float elapsed = 0;
    };
    // Shared because the callback outlives this call, and copies of it must advance the same
    // elapsed time.
    const auto turn = std::make_shared<Turn>();
    turn->start = GetTransform().Rotation();
    turn->target = LookRotation(direction, WORLD_UP);
    turn->duration = Angle(turn->start, turn->target) / angleSpeed;
    const Ref<AbstractCharacterController> self(this);
    GameManager::createCustomUpdate(0,
                                    {this,
                                     [self, turn](const std::string& id) {
                                         turn->elapsed += Time::Delta();
                                         const float share = turn->duration > 0 ? turn->elapsed / turn->duration : 1;
                                         Transform& transform = self->GetTransform();
                                         if (share < 1) {
                                             transform.SetRotation(Lerp(turn->start, turn->target, share));
                                             return;
                                         }
                                         // The exact target is written at the end, as the last
                                         // share can overshoot 1. The update then deletes itself.
                                         transform.SetRotation(turn->target);
                                         GameManager::deleteCustomUpdate(id, true);
                                     }},
                                    true, immediateRotateEventID);
}

void AbstractCharacterController::StopSmoothRotation() {
    // A finished turn has already removed itself while the id may remain, so the key is checked
    // before deleting.
    if (!immediateRotateEventID.empty() && GameManager::hasCustomUpdateKey(immediateRotateEventID)) {
        GameManager::deleteCustomUpdate(immediateRotateEventID, true);
    }
}

Vec3 AbstractCharacterController::LevelDirectionTo(const SceneObject& target) const {
    // The height difference is dropped so that he does not tilt towards a target above or below
    // him.
    return Normalized(Flat(target.GetTransform().Position() - GetTransform().Position()));
}

void AbstractCharacterController::LookAtTargetSmooth_OneCall(Ref<SceneObject> target) {
    if (target) SmoothRotation_OneCall(LevelDirectionTo(*target), 360);
}

void AbstractCharacterController::LookAtTargetImmediate(Ref<SceneObject> target) {
    if (target) ImmediateRotation(LevelDirectionTo(*target));
}
