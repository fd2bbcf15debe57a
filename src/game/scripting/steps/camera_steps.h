#pragma once

#include "game/input_camera/camera/camera_controller.h"
#include "game/scripting/game_action.h"

/// Glides the game camera to a pose, easing a share of the way in every frame, and is done once it is near enough.
/// The rotation eases too but is not waited for, and the camera is not put onto the pose at the end.
class MoveCameraGameAction : public GameActionWorker {
public:
    static constexpr float DEFAULT_DONE_SQRMAGNITUDE = 0.1f;

    static void Describe(Type<MoveCameraGameAction>& type);

    bool useCameraPrevious = false;  // back to where the camera was as its animation mode began
    Ref<Transform> target;           // the pose otherwise, as it is when the step begins
    float smoothFactor = 0;          // share of the way per second
    bool abort = false;              // arrive at `abortSqrMagnitude` instead
    float abortSqrMagnitude = 0;     // squared units

private:
    void OnCreate() override;
    void OnStart() override;
    void OnActivated() override;
    Routine Glide();

    Ref<Transform> cameraTransform;
    Vec3 targetPosition;
    Quat targetRotation;
    float doneSqrMagnitude = DEFAULT_DONE_SQRMAGNITUDE;
};

/// Puts the game camera at a place at once.
class TeleportCameraGameAction : public GameActionWorker {
public:
    static void Describe(Type<TeleportCameraGameAction>& type);

    Ref<Transform> transformToTeleport;

private:
    void OnActivated() override;
};

/// Fades the sprite that covers the game camera's view from one opacity to another, in scaled time. It is done in the
/// first frame past the duration; a duration of nothing is over in the first frame, even a paused one. The sprite keeps
/// its last colour.
class FadeCameraGameAction : public GameActionWorker {
public:
    static void Describe(Type<FadeCameraGameAction>& type);

    float initialAlpha = 0;
    float finalAlpha = 0;
    float effectDuration = 0;  // scaled seconds

private:
    void OnStart() override;
    void OnActivated() override;
    Routine Fade();
    void Show(float alpha) const;

    Ref<CameraController> cameraController;
    Color fadeColor = Color::BLACK;  // its opacity is the fade's
};

/// Switches the camera's animation mode, in which it leaves the framing to the sequence.
class SetCameraAnimationModeGameAction : public GameActionWorker {
public:
    static void Describe(Type<SetCameraAnimationModeGameAction>& type);

    bool to = false;

private:
    void OnActivated() override;
};

/// Switches the exploring camera to the third-person or the bird's-eye setting, and may reset its easing speeds.
/// Either ends the camera's animation mode.
class ChangeCameraSettingGameAction : public GameActionWorker {
public:
    using ExplorationCameraSetting = CameraController::ExplorationCameraSetting;

    static void Describe(Type<ChangeCameraSettingGameAction>& type);

    ExplorationCameraSetting cameraMode = ExplorationCameraSetting::BirdView;
    bool resetCameraSpeeds = false;
    float resetCameraSpeedPosSpeedParam = 0.25f;
    float resetCameraSpeedAngleSpeedParam = 2;

private:
    void OnActivated() override;
};

/// Starts slow motion and is done at once, without waiting for it to end. During a pause it is refused.
class SlowMotionGameAction : public GameActionWorker {
public:
    static void Describe(Type<SlowMotionGameAction>& type);

    float duration = 0;  // real seconds
    float alternateTimeScale = 0;
    bool immediate = false;
    bool transitionFromAlternateImmediate = false;

private:
    void OnActivated() override;
};

/// Brings the cinematic bars onto the HUD.
class ShowCinematicBarsGameAction : public GameActionWorker {
private:
    void OnActivated() override;
};

/// Takes the cinematic bars away again.
class CloseCinematicBarsGameAction : public GameActionWorker {
private:
    void OnActivated() override;
};
