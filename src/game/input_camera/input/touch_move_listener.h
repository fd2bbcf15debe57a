#pragma once

#include "engine/core.h"
#include "engine/input/gesture.h"
#include "game/characters/combat/attack_direction.h"
#include "game/core/gameplay_state.h"

class CameraController;
class CharacterComponent;
class DumbCollectableItemComponent;
class ItemsCollector;
class PlayerController;
class TapReceiver;
class TapTargetIndicator;
struct CastHit;

namespace SmartObjects {
class SmartObject;
class SmartObjectsInteractor;
}  // namespace SmartObjects

/// Turns the gestures of the world's touches into the hero's actions: hold to drive, swipe to strike, touch him to
/// guard or draw the bow, double tap to dodge, tap to walk or pick. Every action passes the gameplay gate.
/// The taps are resolved in tap_to_move.cpp.
class TouchMoveListener : public Component, public Singleton<TouchMoveListener> {
public:
    enum class TouchMovementState {
        Idle,
        Restricted,
        MovingToTapTarget,
        DriveMovement,
        Jump,
        SwipeAttack,
        AimingBow,
        OnDefence
    };

    static constexpr float GESTURE_THRESHOLD_TO_BE_SWIPE = 550;   // squared pixels in a report
    static constexpr float TIME_LIMIT_FINGER_TO_BE_SWIPE = 0.2f;  // seconds
    static constexpr float INTERVAL_BETWEEN_SINGLE_TAPS = 0.3f;   // seconds, also how long a finger rests to drive
    static constexpr float MINIMAL_WALKING_DISTANCE = 0.8f;
    static constexpr float SMOOTH_STOP_MOVE = 2.0f;  // how far ahead of him the drive aims
    static constexpr float MOVEMENTTARGET_OFFSET = 0.05f;
    static constexpr float GROUND_RAY_LENGTH = 200;
    static constexpr float MIN_GROUND_UP_DOT = 0.4f;
    static constexpr float TRAIL_LINGER_TIME = 0.5f;  // scaled seconds
    static constexpr float LOCK_HEIGHT_LIMIT = 2;
    static constexpr std::string_view DIFFERENT_HEIGHT_TEXT = "Target on a different height.\nCan't lock it!";

    static void Describe(Type<TouchMoveListener>& type);

    // The gate.
    bool CanPlayerReponseToInput() const;
    bool CanShowTouchUi() const;
    bool CanResponseBlockInputInCinematic() const;
    bool CanResponseParryInputInCinematic() const;
    bool CanResponseDodgeInputInCinematic() const;
    bool CanLockEnemyInCinematic() const;

    // The cinematic permissions.
    bool CanPlayerRespondeAllInputsOnCinematic() const { return canPlayerRespondeAllInputsOnCinematic; }
    void CanPlayerRespondeAllInputsOnCinematic(bool value) { canPlayerRespondeAllInputsOnCinematic = value; }
    bool CanShowTouchUiOnCinematic() const { return canShowTouchUiOnCinematic; }
    void CanShowTouchUiOnCinematic(bool value) { canShowTouchUiOnCinematic = value; }
    bool CanResponseBlockInputInCinematicPropertie() const { return canResponseBlockInputInCinematic; }
    void CanResponseBlockInputInCinematicPropertie(bool value) { canResponseBlockInputInCinematic = value; }
    bool CanResponseParryInputInCinematicPropertie() const { return canResponseParryInputInCinematic; }
    void CanResponseParryInputInCinematicPropertie(bool value) { canResponseParryInputInCinematic = value; }
    bool CanLockEnemyInCinematicPropertie() const { return canLockEnemyInCinematic; }
    void CanLockEnemyInCinematicPropertie(bool value) { canLockEnemyInCinematic = value; }
    bool CanResponseDodgeInputInCinematicPropertie() const { return canResponseDodgeInputInCinematic; }
    void CanResponseDodgeInputInCinematicPropertie(bool value) { canResponseDodgeInputInCinematic = value; }

    // The gestures.
    void OnTouchStart(const Gesture& gesture);
    void OnTouch(const Gesture& gesture);
    void OnSwipe(const Gesture& gesture);
    void OnSwipeEnd(const Gesture& gesture);
    void OnTouchUp(const Gesture& gesture);

    void GamePlayStateChanged(GameplayState previous, GameplayState next);
    void OnPlayerStopMovement();
    void OnPlayerDodgeEnd();
    /// Restricted refuses touch movement; freeing it returns to Idle.
    void FreePlayerMovementState(bool free);
    void EnableDriveState(bool state) { restrictDrivePlayer = !state; }
    void setAllAttackState(bool state) { restrictAllAttack = !state; }
    void ChangeTouchMovementState(TouchMovementState state) { touchMovementState = state; }
    TouchMovementState GetCurrentTouchMovementState() const { return touchMovementState; }
    void DrivingInputReleased();
    bool IsLastSingleTapVerifiedTooRecent() const;
    static AttackDirection ConvertSwipeToAttackDirection(SwipeDirection direction);

    // Taps.
    void VerifySingleTapToWalkOrInteract(const Gesture& gesture);
    Ref<TapReceiver> DeduceCharacterTapped(const Gesture& gesture, const CastHit& hit) const;
    Ref<SmartObjects::SmartObject> ValidateSmartObjectToHappenOnTap(Ref<TapReceiver> receiver) const;
    /// Also the action button's way to what is nearest.
    void ExecuteMoveOnTap(Vec3 toPosition, Ref<DumbCollectableItemComponent> item,
                          Ref<SmartObjects::SmartObject> smartObject);

    Event<AttackDirection> OnSwipeAttack;  // whether or not the gate lets it strike
    Event<> OnBlockInput;
    Event<> OnDodgeInput;
    Event<> OnSwipeAttackEnd;  // every touch up
    Event<Ref<CharacterComponent>> OnEnemyTapped;
    Event<Vec3> onDrivingPlayer;  // the hero's position

    float maxDistanceCamEnemyToLockTarget = 14;
    float trailZComponent = 6;  // depth in front of the camera
    Ref<SceneObject> movementTargetTemplate;
    Ref<TapTargetIndicator> tapTargetIndicator;
    Ref<PlayerController> playerController;
    Ref<CameraController> cameraController;
    Ref<ItemsCollector> itemsCollector;
    Ref<SmartObjects::SmartObjectsInteractor> smartObjectsInteractor;
    Ref<SceneObject> drivingParticle;
    Ref<SceneObject> trail;
    TouchMovementState touchMovementState = TouchMovementState::Idle;
    float singleTapVerificationDone = 0;  // scaled seconds
    bool swipeAttackOnCurrentTouch = false;
    bool onDrivingMovement = false;
    Vec3 drivingDirection;  // level, from the hero to the ground under the finger
    Plane playerPlane;
    bool restrictDrivePlayer = false;
    bool restrictAllAttack = false;
    bool canPlayerRespondeAllInputsOnCinematic = false;
    bool canShowTouchUiOnCinematic = false;
    bool canResponseBlockInputInCinematic = false;
    bool canResponseParryInputInCinematic = false;
    bool canLockEnemyInCinematic = false;
    bool canResponseDodgeInputInCinematic = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    void SetState(TouchMovementState state) { touchMovementState = state; }
    bool IsHeroInCombatAnimation() const;
    /// Guards if the gate or the block permission lets him, and tells the steps in any case.
    void Block();
    void StartAimingOnTouch();
    void AimBow(const Gesture& gesture);
    void ExecuteSwipeAttack(const Gesture& gesture);
    void VerifyDoubleTap(const Gesture& gesture);
    Vec3 GetWorldPositionHitOnGround(const Gesture& gesture) const;
    void UpdateDrivingParticlePosition(const Gesture& gesture);
    void HideDrivingParticle();
    void PlaceTrail(const Gesture& gesture);
    Routine DestroyTrail();
    bool IsTouchOnHero(const Gesture& gesture) const;
    std::optional<CastHit> CastRaycast(const Gesture& gesture, LayerMask layerMask) const;
    std::vector<CastHit> CastRaycastAll(const Gesture& gesture, LayerMask layerMask) const;

    // Parts of a tap.
    void LockAndParry(const Gesture& gesture, const CastHit& hit);
    void WalkTo(Vec3 point, Ref<DumbCollectableItemComponent> item, Ref<SmartObjects::SmartObject> smartObject);

    RoutineHandle trailDestruction;
    GestureEvents* subscribedGestures = nullptr;
};
