#pragma once

#include <optional>

#include "game/core/core_behaviour.h"

class Camera;
class PlayerComponent;
class PlayerController;
class SpriteRenderer;

/// The level's game camera: a framing for exploring, fighting and talking, over a third-person or a bird's-eye
/// setting. It follows the hero after every frame update unless scripted content moves it. The follow step is in
/// camera_follow.cpp.
class CameraController : public CoreBehaviour, public Singleton<CameraController> {
public:
    enum class CameraState { None, Exploration, Duel, GangFight, Interaction };
    enum class ExplorationCameraSetting { BirdView, ThirdPerson };
    enum class SideOfCamera { Left, Right };

    // Easing of the position (seconds), of the rotation (per second), and the height added to the look point.
    static constexpr float SMOOTH_SPEED_THIRD_PERSON_GANGFIGHT = 2.0f;
    static constexpr float SMOOTH_SPEED_THIRD_PERSON_DUEL = 0.75f;
    static constexpr float SMOOTH_SPEED_THIRD_PERSON_INTERACTION = 1.0f;
    static constexpr float SMOOTH_SPEED_THIRD_PERSON_NORMAL = 0.5f;
    static constexpr float SMOOTH_SPEED_BIRD_VIEW = 0.2f;
    static constexpr float LOOKAT_DAMPING_THIRD_PERSON_GANGFIGHT = 1.25f;
    static constexpr float LOOKAT_DAMPING_THIRD_PERSON_DUEL = 5.0f;
    static constexpr float LOOKAT_DAMPING_THIRD_PERSON_INTERACTION = 1.5f;
    static constexpr float LOOKAT_DAMPING_THIRD_PERSON_NORMAL = 3.5f;
    static constexpr float LOOKAT_DAMPING_BIRD_VIEW = 2.0f;
    static constexpr float LOOKAT_EXTRA_HEIGHT_GANGFIGHT = 1.0f;
    static constexpr float LOOKAT_EXTRA_HEIGHT_DUEL = 1.3f;
    static constexpr float LOOKAT_EXTRA_HEIGHT_INTERACTION = 0;
    static constexpr float LOOKAT_EXTRA_HEIGHT_NORMAL = 0;
    static constexpr float INITIAL_SMOOTH_SPEED = 1.5f;
    static constexpr float INITIAL_LOOKAT_DAMPING = 0.25f;
    static constexpr float TIME_ACCELERATION_FOR_POS = 0.7f;    // seconds
    static constexpr float TIME_ACCELERATION_FOR_ANGLE = 2.0f;  // seconds
    static constexpr float MIN_TIME_TO_PUT_BACK_CAMERA_TARGET_POSITION = 2.5f;
    static constexpr float SQR_DISTANCE_TO_LEAVE_INTERACTION = 10;

    static void Describe(Type<CameraController>& type);

    Ref<Camera> GameCamera() const { return gameCamera; }
    Ref<SpriteRenderer> FadeEffectSpriteRenderer() const { return fadeEffectSpriteRenderer; }
    float DuelCamAngle() const { return duelCamAngle; }
    /// What it moves: the game camera's transform, or its own without one.
    Transform& CameraTransform() const;

    // The framing.
    /// Nothing happens when it is the state already.
    void SetCameraState(CameraState newState);
    CameraState GetCameraState() const { return cameraState; }
    bool IsOnDuelCamera() const { return cameraState == CameraState::Duel; }
    bool IsOnGangFightCamera() const { return cameraState == CameraState::GangFight; }
    /// Every framing but exploring from above counts.
    bool IsOnThirdPersonCamera() const;
    bool IsCameraFollowingPlayersBack() const;
    void ResetCameraState() { SetCameraState(CameraState::Exploration); }

    // The setting, which also chooses how the hero is moved.
    ExplorationCameraSetting CurrentSetting() const { return explorationCameraSetting; }
    void SetCurrentSetting(ExplorationCameraSetting setting);
    void ActivateBirdViewCamera();
    void ActivateThirdPersonCamera();
    void SwitchThirdPersonCamera();
    void ResetCameraSpeeds(float proportionPos, float proportionAngle);
    void SwitchDuelCameraSide(SideOfCamera side) { duelCamSide = side; }

    // The hero's news.
    void OnPlayerCombatModeChange(bool combatOn);
    void OnPlayerBeingTargetedByMultipleEnemies(bool multiple);
    void OnPlayerInteraction();

    // Placing it by hand.
    void TeleportCamera(Vec3 position);
    /// While it is on, the camera does not follow; switching it on keeps the pose to go back to.
    void SetPlayingAnimationModeTo(bool value);
    /// A nudge of the current reference point, in the camera's frame; it eases back after a while.
    void MoveThirdPersonCameraTarget(Vec2 input, float deltaTime);
    /// Whether the point lies inside the middle part of the view, `viewportPercentage` from its edges.
    bool IsVisibleByCamera(Vec3 position, float viewportPercentage) const;
    /// The follow step.
    void UpdateCamera(float deltaTime);

    Event<CameraState> OnCameraStateChange;

    // Designer's values.
    Ref<Camera> gameCamera;
    ExplorationCameraSetting initialCameraSetting = ExplorationCameraSetting::ThirdPerson;
    float birdViewHeightNormal = 9;
    float birdViewDistanceNormal = 6;
    float birdViewDisplacementNormal = 6;
    float birdViewHeightLongRangeWeapon = 11;
    float birdViewDistanceLongRangeWeapon = 8;
    float birdViewDisplacementLongRangeWeapon = 7;
    float birdViewHeightInteraction = 7;
    float birdViewDistanceInteraction = 5;
    float birdViewDisplacementInteraction = 5;
    bool virtualJoystickOnBirdView = false;
    bool touchMovementOnThirdPerson = false;
    bool restoreCameraPositionAfterInput = true;
    bool gangFightCamFollowsPlayerOrientation = false;
    bool gangFightCamLookAtLockTarget = true;
    Ref<Transform> birdViewCamTarget;
    float minRadiusDistanceOnDuel = 3.2f;
    float birdviewOffsetProportion = 0.6f;
    float timeToCompleteBirdviewOffset = 2.25f;   // seconds
    float birdviewSmoothTimeToOffsetY = 1.7f;     // seconds
    float gangfightCamAngle = 45;                 // degrees of world yaw
    std::vector<float> gangFightCamXZ_Distances;  // by the number of enemies targeting the hero
    std::vector<float> gangFightCamHeights;
    float duelCamAngle = -45;  // degrees
    float duelCamDistance = 3;
    float duelCamHeight = 2.5f;
    float maxTimeOnLongRangeWithoutAiming = 2;  // seconds
    Ref<SpriteRenderer> fadeEffectSpriteRenderer;

    // Kept by it.
    Ref<PlayerController> playerController;
    Ref<PlayerComponent> playerComponent;
    Ref<Transform> thirdPersonCameraTarget;  // the hero's reference point for the current state
    float currentSmoothDampCamSpeed = 0;     // seconds
    float smoothDampCamSpeedTarget = 0;
    float currentLookAtDampingCam = 0;  // per second
    float lookAtDampingCamTarget = 0;
    float lookAtExtraHeightThirdPersonCam = 0;
    bool isPlayingAnimation = false;
    Vec3 LastPositionBeforePlayingAnim;
    Quat LastRotationBeforePlayingAnim;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    /// Interaction when he is busy with a smart object, else Exploration. A dead hero keeps the state.
    void SetStateOutOfCombat();

    // Parts of the follow step.
    bool IsOnLongRangeFraming() const;
    void EaseEasingValues(float deltaTime);
    void RestoreTargetPosition(float deltaTime);
    /// Where the one he faces stands: his killer once he is down, else his lock target.
    std::optional<Vec3> FoeFramedWithHero() const;
    Vec3 LookPoint() const;
    Vec3 BirdViewPosition(float deltaTime);
    Vec3 OrbitPosition(Vec3 lookPoint) const;
    Vec3 GangFightPosition();
    /// The eased camera point, put out across the ground to the nearer of where it was and where it is going.
    Vec3 KeptRoundHero(Vec3 from, Vec3 eased, Vec3 desired) const;
    float GetGangFightCurrentCamDistance() const;
    float GetGangFightCurrentCamHeight() const;
    Vec3 NormalBirdViewPosition() const;

    CameraState cameraState = CameraState::None;
    ExplorationCameraSetting explorationCameraSetting = ExplorationCameraSetting::ThirdPerson;
    float accelerationSmoothCamSpeedVelocity = 0;
    float accelerationSmoothCamLookAtVelocity = 0;
    Quat birdViewRotation;
    Vec3 thirdPersonSmoothVelocity;
    Vec3 camTargetSmoothVelocity;
    Vec3 birdviewVectorOffsetSmoothVel;
    float birdViewYChangeSmoothVel = 0;
    Vec3 lastCameraBirdPosition;
    Vec3 birdviewVectorOffset;
    float timeOnCurrentBirdviewOffsetState = 0;  // seconds
    bool playerOnMoveOnBirdview = false;
    float currentBirdViewYTarget = 0;
    Vec3 originalCamLocalPosNormal;
    Vec3 originalCamLocalPosDuel;
    Vec3 originalCamLocalPosGangFight;
    Vec3 originalCamLocalPosInteraction;
    float timeCameraTargetMoved = -UNLIMITED;
    float currentGangFightExtraDistance = 0;
    SideOfCamera duelCamSide = SideOfCamera::Right;
    SideOfCamera duelCamStartSide = SideOfCamera::Right;
    float lastTimeOnLongRangeAim = -UNLIMITED;
};
