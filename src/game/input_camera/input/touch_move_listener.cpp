/*
 * Turns finger gestures into what the hero does: walking, driving, aiming the bow, guarding,
 * dodging and swipe attacks. The gesture callbacks share touchMovementState: a touch start or a
 * held finger chooses the state, and the touch-up finishes it and usually returns to Idle. A short
 * touch that ends in Idle or MovingToTapTarget is passed on as a single tap. Driving is split in
 * two: the touch callback stores a direction and the physics step moves the hero along it. Gates
 * based on the gameplay state decide whether input acts on the hero, and some input events are
 * raised even when they refuse.
 */
#include "game/input_camera/input/touch_move_listener.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/characters/combat/long_range_weapon.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/core/kavrel_collision.h"
#include "game/core/tags.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/input_camera/effects/particles_controller.h"
#include "game/input_camera/input/input_manager.h"
#include "game/input_camera/input/tap_target_indicator.h"
#include "game/items/items_collector.h"
#include "game/ui/framework/notify_manager.h"

void TouchMoveListener::Describe(Type<TouchMoveListener>& type) {
    type.Field("maxDistanceCamEnemyToLockTarget", &TouchMoveListener::maxDistanceCamEnemyToLockTarget);
    type.Field("trailZComponent", &TouchMoveListener::trailZComponent);
    type.Field("movementTargetTemplate", &TouchMoveListener::movementTargetTemplate);
    type.Operation("FreePlayerMovementState", &TouchMoveListener::FreePlayerMovementState);
    type.Operation("EnableDriveState", &TouchMoveListener::EnableDriveState);
    type.Operation("setAllAttackState", &TouchMoveListener::setAllAttackState);
    type.Operation("DrivingInputReleased", &TouchMoveListener::DrivingInputReleased);
}

// The gate.

bool TouchMoveListener::CanPlayerReponseToInput() const {
    const GameplayState state = GameManager::GetGameplayState();
    // In a cinematic the answer depends on the flag. States other than these two, such as PAUSE,
    // refuse.
    return state == GameplayState::NORMAL ||
           (state == GameplayState::CINEMATIC && canPlayerRespondeAllInputsOnCinematic);
}

bool TouchMoveListener::CanShowTouchUi() const {
    const GameplayState state = GameManager::GetGameplayState();
    return state == GameplayState::NORMAL || (state == GameplayState::CINEMATIC && canShowTouchUiOnCinematic);
}

// This gate and the three below are false in NORMAL, so callers join them with
// CanPlayerReponseToInput by "or". Each opens one action: with only the dodge flag set, a
// cinematic accepts a dodge but no swipe attack.
bool TouchMoveListener::CanResponseBlockInputInCinematic() const {
    return GameManager::GetGameplayState() == GameplayState::CINEMATIC && canResponseBlockInputInCinematic;
}

bool TouchMoveListener::CanResponseParryInputInCinematic() const {
    return GameManager::GetGameplayState() == GameplayState::CINEMATIC && canResponseParryInputInCinematic;
}

bool TouchMoveListener::CanResponseDodgeInputInCinematic() const {
    return GameManager::GetGameplayState() == GameplayState::CINEMATIC && canResponseDodgeInputInCinematic;
}

bool TouchMoveListener::CanLockEnemyInCinematic() const {
    return GameManager::GetGameplayState() == GameplayState::CINEMATIC && canLockEnemyInCinematic;
}

// Life.

void TouchMoveListener::OnCreate() {
    ClaimInstance();
    touchMovementState = TouchMovementState::Idle;
    // The clock starts at creation, so a touch within the first interval already counts as
    // following a tap, and its release is not taken as a single tap.
    singleTapVerificationDone = Time::Now();
    swipeAttackOnCurrentTouch = false;
    // The player may not exist yet at this point. OnStart tries again through the player
    // controller if the particle is still empty.
    if (PlayerComponent::instance) drivingParticle = PlayerComponent::instance->drivingParticle;
    if (movementTargetTemplate) {
        tapTargetIndicator = Instantiate(*movementTargetTemplate)->GetComponentInChildren<TapTargetIndicator>();
    }
    playerPlane = {};
}

void TouchMoveListener::OnStart() {
    cameraController = CameraController::instance;
    // The source is remembered so that OnDestroy unsubscribes from the very same object, and does
    // nothing there if OnStart never ran.
    subscribedGestures = &Input::Gestures();
    subscribedGestures->OnSwipe.Add(this, &TouchMoveListener::OnSwipe);
    subscribedGestures->OnSwipeEnd.Add(this, &TouchMoveListener::OnSwipeEnd);
    subscribedGestures->OnTouchStart.Add(this, &TouchMoveListener::OnTouchStart);
    subscribedGestures->OnTouchDown.Add(this, &TouchMoveListener::OnTouch);
    subscribedGestures->OnTouchUp.Add(this, &TouchMoveListener::OnTouchUp);
    playerController = PlayerController::instance;
    if (playerController) {
        itemsCollector = playerController->GetComponent<ItemsCollector>();
        smartObjectsInteractor = playerController->objectsInteractor();
        if (!drivingParticle && playerController->getPlayerComponent()) {
            drivingParticle = playerController->getPlayerComponent()->drivingParticle;
        }
    }
    if (GameManager::instance)
        GameManager::instance->OnGameplayStateChange.Add(this, &TouchMoveListener::GamePlayStateChanged);
    // Both hero callbacks only fade the marker, so without a marker they are not subscribed.
    if (tapTargetIndicator) {
        if (playerController) {
            playerController->OnStopMovement.Add(this, &TouchMoveListener::OnPlayerStopMovement);
            playerController->OnDodgeEnd.Add(this, &TouchMoveListener::OnPlayerDodgeEnd);
        }
        // The marker starts faded out and in its normal colour until the first walk or dodge shows
        // it.
        tapTargetIndicator->PlayEndAnimation();
        tapTargetIndicator->SetNormalColor(true);
    }
}

void TouchMoveListener::OnDestroy() {
    if (playerController) {
        playerController->OnStopMovement.Remove(this, &TouchMoveListener::OnPlayerStopMovement);
        playerController->OnDodgeEnd.Remove(this, &TouchMoveListener::OnPlayerDodgeEnd);
    }
    if (subscribedGestures) {
        subscribedGestures->OnSwipe.Remove(this, &TouchMoveListener::OnSwipe);
        subscribedGestures->OnSwipeEnd.Remove(this, &TouchMoveListener::OnSwipeEnd);
        subscribedGestures->OnTouchStart.Remove(this, &TouchMoveListener::OnTouchStart);
        subscribedGestures->OnTouchDown.Remove(this, &TouchMoveListener::OnTouch);
        subscribedGestures->OnTouchUp.Remove(this, &TouchMoveListener::OnTouchUp);
    }
    if (GameManager::instance) {
        GameManager::instance->OnGameplayStateChange.Remove(this, &TouchMoveListener::GamePlayStateChanged);
    }
}

// Small operations.

void TouchMoveListener::GamePlayStateChanged(GameplayState /*previous*/, GameplayState next) {
    // Only these three states break off a touch. A change to NORMAL, for example, returns here and
    // leaves the current state as it is.
    if (next != GameplayState::PLAYER_ON_INTERACTION && next != GameplayState::CINEMATIC &&
        next != GameplayState::PAUSE) {
        return;
    }
    // The touch-up that would let go of the guard or the bow now finds Idle, so let go of them here.
    if (playerController) {
        if (touchMovementState == TouchMovementState::OnDefence) playerController->SetDefense(false);
        if (touchMovementState == TouchMovementState::AimingBow) playerController->UnprepareLongRangeWeapon();
    }
    // This must come after the two checks above, since they read the old state to know what to let
    // go of.
    SetState(TouchMovementState::Idle);
    HideDrivingParticle();
}

void TouchMoveListener::OnPlayerStopMovement() {
    if (tapTargetIndicator) tapTargetIndicator->PlayEndAnimation();
}

void TouchMoveListener::OnPlayerDodgeEnd() {
    if (tapTargetIndicator) tapTargetIndicator->PlayEndAnimation();
}

void TouchMoveListener::FreePlayerMovementState(bool free) {
    if (!free) {
        SetState(TouchMovementState::Restricted);
    } else if (touchMovementState == TouchMovementState::Restricted) {
        SetState(TouchMovementState::Idle);
    }
}

void TouchMoveListener::DrivingInputReleased() {
    if (playerController) playerController->StopMovement();
}

// Splits single taps from double taps. Within the interval a new touch start is tried as a dodge,
// and a touch-up does not send the hero walking a second time.
bool TouchMoveListener::IsLastSingleTapVerifiedTooRecent() const {
    return Time::Now() - singleTapVerificationDone < INTERVAL_BETWEEN_SINGLE_TAPS;
}

AttackDirection TouchMoveListener::ConvertSwipeToAttackDirection(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Left: return AttackDirection::Left;
        case SwipeDirection::Right: return AttackDirection::Right;
        case SwipeDirection::Up: return AttackDirection::Up;
        case SwipeDirection::Down: return AttackDirection::Down;
        case SwipeDirection::UpLeft: return AttackDirection::UpLeft;
        case SwipeDirection::UpRight: return AttackDirection::UpRight;
        case SwipeDirection::DownLeft: return AttackDirection::DownLeft;
        case SwipeDirection::DownRight: return AttackDirection::DownRight;
        default:
            // A direction outside the eight above is logged and becomes a downward attack, so the
            // caller still gets a usable value.
            Log::Warning("[TouchMoveListener] SwipeDirection given ({}) not recognized.", EnumName(direction));
            return AttackDirection::Down;
    }
}

bool TouchMoveListener::IsHeroInCombatAnimation() const {
    return playerController && playerController->IsInCombatAnimation();
}

// Casts.

std::optional<CastHit> TouchMoveListener::CastRaycast(const Gesture& gesture, LayerMask layerMask) const {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera there is no ray, and callers see the same result as for a touch that
    // hits nothing.
    if (!camera) return std::nullopt;
    return Physics::Raycast(camera->ScreenPointToRay(gesture.position), UNLIMITED, layerMask);
}

std::vector<CastHit> TouchMoveListener::CastRaycastAll(const Gesture& gesture, LayerMask layerMask) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    return Physics::RaycastAll(camera->ScreenPointToRay(gesture.position), UNLIMITED, layerMask);
}

bool TouchMoveListener::IsTouchOnHero(const Gesture& gesture) const {
    const std::optional<CastHit> hit = CastRaycast(gesture, KavrelCollision::ClickableInvisibleLayer);
    return hit && HasTag(hit->GetObject(), Tags::Player);
}

// Finds the world point under the finger for steering. It needs playerController to be set, which
// the gesture callbacks check before they get here.
Vec3 TouchMoveListener::GetWorldPositionHitOnGround(const Gesture& gesture) const {
    const Vec3 hero = playerController->GetTransform().Position();
    const Ref<Camera> camera = cameraController ? cameraController->GameCamera() : Camera::Main();
    if (!camera) return hero;
    const LayerMask ground = KavrelCollision::GroundLayer | KavrelCollision::DefaultLayer | KavrelCollision::WaterLayer;
    std::optional<Vec3> nearest;
    for (const CastHit& hit :
         Physics::RaycastAll(camera->ScreenPointToRay(gesture.position), GROUND_RAY_LENGTH, ground)) {
        // The dot product with the up axis tells how level the surface is: a flat floor gives 1
        // and a vertical wall 0. Surfaces at or below the limit are skipped.
        if (Dot(hit.normal, WORLD_UP) <= MIN_GROUND_UP_DOT) continue;
        // The hit closest to the hero's height wins, not the one closest to the camera. With the
        // hero at y 2, a roof at y 8 is 6 away and a floor at y 2.5 is 0.5 away, so the floor is
        // taken.
        if (!nearest || std::abs(hit.point.y - hero.y) < std::abs(nearest->y - hero.y)) nearest = hit.point;
    }
    if (nearest) return *nearest;
    // With no ground under the finger, the point is taken at the hero's own depth from the camera
    // and then set just above his height: y 2 gives 2.1. Steering so keeps working over a gap or
    // the sky.
    const float depth = camera->WorldToScreenPoint(hero).z;
    Vec3 point = camera->ScreenToWorldPoint({gesture.position, depth});
    point.y = hero.y + 0.1f;
    return point;
}

// Touches.

void TouchMoveListener::OnTouchStart(const Gesture& gesture) {
    if (gesture.fingerCount != 1 || !playerController) return;
    // A new touch cancels the item that an earlier tap sent the hero to collect.
    if (itemsCollector && itemsCollector->GetDumbItemToCollect()) itemsCollector->SetDumbItemToCollect({});
    // This comes before the test for a touch on the hero, so a quick second touch on him is tried
    // as a dodge, not as a guard or a bow shot. A hero on guard is left out.
    if (IsLastSingleTapVerifiedTooRecent() && touchMovementState != TouchMovementState::OnDefence) {
        VerifyDoubleTap(gesture);
        return;
    }
    if (!IsTouchOnHero(gesture)) return;
    if (touchMovementState != TouchMovementState::OnDefence) {
        if (IsHeroInCombatAnimation()) {
            Block();
            return;
        }
        // The bow may still be drawn from an earlier tap, and its preparation must not start over.
        if (touchMovementState == TouchMovementState::AimingBow) return;
    }
    StartAimingOnTouch();
}

void TouchMoveListener::Block() {
    if (CanPlayerReponseToInput() || CanResponseBlockInputInCinematic()) {
        SetState(TouchMovementState::OnDefence);
        playerController->SetDefense(true);
        playerController->StopMovement();
    }
    // Raised outside the gate, so listeners hear of the attempt even when the guard was not
    // allowed.
    OnBlockInput();
}

namespace {

/// Why the bow cannot be drawn: the first weapon slot that holds a long-range weapon decides.
[[maybe_unused]] std::string_view LongRangeRefusal(const Character& hero) {
    const Ref<LongRangeWeapon> primary = hero.primaryWeapon.As<LongRangeWeapon>();
    if (primary && !primary->IsBroken()) return "You need arrows!";
    const Ref<LongRangeWeapon> secondary = hero.secondaryWeapon.As<LongRangeWeapon>();
    if (primary && !secondary) return "Weapon is broken!";
    if (secondary && secondary->IsBroken()) return "Weapon is broken!";
    return "You need arrows!";
}

}  // namespace

void TouchMoveListener::StartAimingOnTouch() {
    const Ref<PlayerComponent> hero = playerController->getPlayerComponent();
    if (IsHeroInCombatAnimation() || !hero || !hero->GetLongRangeWeapon() || !CanPlayerReponseToInput()) return;
    // The state is set even if the weapon can't be used. The rest of the touch is then spent on
    // the refusal: AimBow returns early and the release ends in Idle, without a walk.
    SetState(TouchMovementState::AimingBow);
    if (playerController->HasLongRangeWeaponAvailable()) {
        playerController->StartLongRangePreparation();
    } else if (NotifyManager::instance) {
        NotifyManager::instance->ShowSimplePushNotification(LongRangeRefusal(*hero),
                                                            SimpleNotificationStartPosition::Right);
    }
}

void TouchMoveListener::VerifyDoubleTap(const Gesture& gesture) {
    const Ref<PlayerComponent> hero = playerController->getPlayerComponent();
    if (!hero || !hero->InCombatMode() || !playerController->CanDodge()) return;
    // Raised before the gates are asked, so listeners learn of a double tap even if the hero may
    // not dodge just now.
    OnDodgeInput();
    if (CanPlayerReponseToInput() || CanResponseDodgeInputInCinematic()) {
        // The dodge is given the finger's place on the screen with a depth of 0, not a point in
        // the world.
        playerController->Dodge({gesture.position, 0});
    }
    // Showing the marker has its own gate, so in a cinematic it can appear without a dodge or stay
    // hidden during one.
    if (CanShowTouchUi()) {
        if (tapTargetIndicator) {
            tapTargetIndicator->PlayStartAnimation();
            tapTargetIndicator->SetNormalColor(false);
        } else {
            Log::Error("[TouchMoveListener] tapTargetIndicator is null!");
        }
    }
}

void TouchMoveListener::OnTouch(const Gesture& gesture) {
    if (!playerController) return;
    if (gesture.fingerCount >= 2) {
        // Two fingers anywhere raise the guard during combat. Once Block has set OnDefence, this
        // test keeps further calls from repeating it, and a drawn bow is not interrupted.
        if (IsHeroInCombatAnimation() && touchMovementState != TouchMovementState::AimingBow &&
            touchMovementState != TouchMovementState::OnDefence) {
            Block();
        }
        return;
    }
    if (gesture.fingerCount != 1) return;

    if (swipeAttackOnCurrentTouch) {
        // After the first swipe of a touch, further movement chains attacks without lifting the
        // finger. The threshold is compared with a squared length: a move of (3, 4) counts as 25,
        // not 5.
        if (SqrLength(gesture.deltaPosition) > GESTURE_THRESHOLD_TO_BE_SWIPE && CanPlayerReponseToInput()) {
            ExecuteSwipeAttack(gesture);
        }
    } else if (gesture.duration > INTERVAL_BETWEEN_SINGLE_TAPS && !restrictDrivePlayer) {
        // Reached only when the finger has been down longer than the tap interval, so a short tap
        // never begins to drive or aim.
        switch (touchMovementState) {
            case TouchMovementState::Restricted:
            case TouchMovementState::DriveMovement:
            case TouchMovementState::SwipeAttack: break;
            case TouchMovementState::AimingBow: AimBow(gesture); break;
            case TouchMovementState::OnDefence:
                // Sliding off the hero lowers the guard. A guard raised with two fingers ends here
                // too, once the one finger left is not on him.
                if (!IsTouchOnHero(gesture)) {
                    SetState(TouchMovementState::Idle);
                    playerController->SetDefense(false);
                }
                break;
            case TouchMovementState::Idle:
            case TouchMovementState::MovingToTapTarget:
            case TouchMovementState::Jump:
                // A held finger takes over from a walk to a tapped point. If a condition fails,
                // the state stays and the next call tries again.
                if (InputManager::instance && InputManager::instance->touchForMovementOn && CanPlayerReponseToInput()) {
                    onDrivingMovement = true;
                    SetState(TouchMovementState::DriveMovement);
                    UpdateDrivingParticlePosition(gesture);
                    if (CanShowTouchUi()) onDrivingPlayer(playerController->GetTransform().Position());
                }
                break;
        }
    }

    // The state is read anew, so the call that has just entered DriveMovement already stores a
    // direction for the physics step.
    if (touchMovementState == TouchMovementState::DriveMovement && CanPlayerReponseToInput()) {
        drivingDirection = GetWorldPositionHitOnGround(gesture) - playerController->GetTransform().Position();
        // Height is removed so that a slope or step under the finger does not change the length
        // that is later compared with the minimum walking distance.
        drivingDirection.y = 0;
        if (onDrivingMovement) UpdateDrivingParticlePosition(gesture);
    }
}

void TouchMoveListener::AimBow(const Gesture& gesture) {
    if (!CanPlayerReponseToInput() || !playerController->HasLongRangeWeaponAvailable()) return;
    const Ref<PlayerComponent> hero = playerController->getPlayerComponent();
    const Ref<Camera> camera = cameraController ? cameraController->GameCamera() : Camera::Main();
    if (!hero || !hero->rightHand || !camera) return;
    const Vec3 hand = hero->rightHand->GetTransform().Position();
    // The finger is projected onto a plane through the right hand, square to the hero's up axis,
    // so aiming follows his tilt and the hand's height.
    playerPlane = Plane(playerController->GetTransform().Up(), hand);
    const Ray ray = camera->ScreenPointToRay(gesture.position);
    if (const std::optional<float> enter = playerPlane.Raycast(ray)) {
        // The aim runs from the finger to the hand, like pulling a string: with the hand at (0, 1,
        // 0) and the finger at (-2, 1, 0) it is (2, 0, 0), away from the finger.
        playerController->AimLongRangeWeapon(hand - ray.PointAt(*enter), true);
    } else {
        Log::Warning("[TouchMoveListener] Could not detect input point on Player plane for long range aiming.");
    }
}

// Moves the hero along the direction that OnTouch stored. A finger too close to him gives a vector
// under the minimum and is ignored.
void TouchMoveListener::OnPhysicsStep() {
    if (!playerController || !CanPlayerReponseToInput() || touchMovementState != TouchMovementState::DriveMovement ||
        playerController->JoystickMode() || !InputManager::instance || !InputManager::instance->touchForMovementOn ||
        Length(drivingDirection) < MINIMAL_WALKING_DISTANCE) {
        return;
    }
    // The target stays a fixed distance ahead however far away the finger is: (3, 0, 4) is first
    // reduced to (0.6, 0, 0.8). It is renewed on each step, so little way is left when driving
    // ends.
    playerController->AutoMove(playerController->GetTransform().Position() +
                               Normalized(drivingDirection) * SMOOTH_STOP_MOVE);
}

void TouchMoveListener::UpdateDrivingParticlePosition(const Gesture& gesture) {
    if (!drivingParticle) return;
    const Vec3 away = GetWorldPositionHitOnGround(gesture) - playerController->GetTransform().Position();
    // The height is left out so the particle turns towards the finger without tilting.
    drivingParticle->GetTransform().SetRotation(LookRotation({away.x, 0, away.z}));
    drivingParticle->SetActive(true);
}

void TouchMoveListener::HideDrivingParticle() {
    if (drivingParticle) drivingParticle->SetActive(false);
}

// Swipes.

void TouchMoveListener::OnSwipe(const Gesture& gesture) {
    if (!playerController) return;
    // A swipe must be quick as well as long enough. Once the state is SwipeAttack this block is
    // skipped, and OnTouch takes care of further attacks in the same touch.
    if (IsHeroInCombatAnimation() && touchMovementState != TouchMovementState::SwipeAttack &&
        gesture.duration < TIME_LIMIT_FINGER_TO_BE_SWIPE &&
        SqrLength(gesture.deltaPosition) > GESTURE_THRESHOLD_TO_BE_SWIPE) {
        if (CanPlayerReponseToInput()) ExecuteSwipeAttack(gesture);
        // The event and the trail lie outside the input gate, so a swipe is still reported when
        // the attack itself is refused.
        OnSwipeAttack(ConvertSwipeToAttackDirection(gesture.swipe));
        if (CanShowTouchUi()) PlaceTrail(gesture);
    }
    if (CanShowTouchUi() && drivingParticle && onDrivingMovement) UpdateDrivingParticlePosition(gesture);
}

void TouchMoveListener::ExecuteSwipeAttack(const Gesture& gesture) {
    if (!IsHeroInCombatAnimation() || restrictAllAttack || touchMovementState == TouchMovementState::AimingBow) return;
    // The guard has to be dropped here: after the state changes, the touch-up sees SwipeAttack and
    // no longer lowers it.
    if (touchMovementState == TouchMovementState::OnDefence) playerController->SetDefense(false);
    SetState(TouchMovementState::SwipeAttack);
    playerController->AttackAnimation(ConvertSwipeToAttackDirection(gesture.swipe), gesture.swipeVector);
    // Lets OnTouch chain more attacks and keeps the touch-up from treating this touch as a tap. It
    // is cleared when the finger lifts.
    swipeAttackOnCurrentTouch = true;
}

void TouchMoveListener::PlaceTrail(const Gesture& gesture) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 point = camera->ScreenToWorldPoint({gesture.position, trailZComponent});
    // A trail that still lingers from the last swipe is moved and used again instead of creating a
    // second one.
    if (trail) {
        trail->GetTransform().SetPosition(point);
    } else if (ParticlesController::instance) {
        trail =
            ParticlesController::instance->CreateParticle(ParticlesController::ParticleType::SWIPE_TRAIL, true, point);
    }
    // Stops a removal still pending from an earlier swipe, which would otherwise take the trail
    // away in the middle of this one.
    trailDestruction.Stop();
}

void TouchMoveListener::OnSwipeEnd(const Gesture& gesture) {
    if (!trail) return;
    // Without a camera the trail keeps its last position, but its removal is still scheduled
    // below.
    if (const Ref<Camera> camera = Camera::Main()) {
        trail->GetTransform().SetPosition(camera->ScreenToWorldPoint({gesture.position, trailZComponent}));
    }
    trailDestruction.Stop();
    trailDestruction = StartRoutine(DestroyTrail());
}

Routine TouchMoveListener::DestroyTrail() {
    co_await Seconds(TRAIL_LINGER_TIME);
    // The member is emptied as the trail is destroyed, so the next swipe finds none and creates a
    // new one.
    Destroy(std::exchange(trail, {}));
}

void TouchMoveListener::OnTouchUp(const Gesture& gesture) {
    if (!playerController) return;
    switch (touchMovementState) {
        case TouchMovementState::Idle:
        case TouchMovementState::MovingToTapTarget:
            // The swipe flag is tested although the state is Idle, because a gameplay change can
            // force Idle in the middle of a swipe.
            if (gesture.fingerCount == 1 && !IsLastSingleTapVerifiedTooRecent() && !swipeAttackOnCurrentTouch) {
                VerifySingleTapToWalkOrInteract(gesture);
                // Stamped even when the tap hit nothing. The next touch start is measured from
                // this moment, so the interval runs from finger up to finger down.
                singleTapVerificationDone = Time::Now();
            }
            break;
        case TouchMovementState::DriveMovement:
            if (CanPlayerReponseToInput()) {
                SetState(TouchMovementState::Idle);
                DrivingInputReleased();
            }
            break;
        case TouchMovementState::AimingBow:
            // The arrow flies only from a ready weapon, and not at a target known to be no enemy.
            // With no target in sight it still flies; with a friend in sight the bow is put away.
            if (!playerController->IsLongRangeWeaponReady() || (playerController->HasLongRangeTargetOnSight() &&
                                                                !playerController->IsLongRangeTargetOnSightAnEnemy())) {
                playerController->UnprepareLongRangeWeapon();
            } else {
                playerController->ShootLongRangeWeapon();
            }
            SetState(TouchMovementState::Idle);
            break;
        case TouchMovementState::SwipeAttack: SetState(TouchMovementState::Idle); break;
        case TouchMovementState::OnDefence:
            playerController->SetDefense(false);
            SetState(TouchMovementState::Idle);
            break;
        case TouchMovementState::Restricted:
        case TouchMovementState::Jump:
            Log::Warning("[TouchMovementListener] No TouchUp implementation done for state: {}",
                         EnumName(touchMovementState));
            break;
    }
    // This clean-up runs after every case above, so the end of a swipe attack is reported even for
    // a touch that had none.
    HideDrivingParticle();
    swipeAttackOnCurrentTouch = false;
    OnSwipeAttackEnd();
    onDrivingMovement = false;
}
