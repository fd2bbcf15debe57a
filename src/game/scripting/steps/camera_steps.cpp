/*
 * Implements the sequence steps that drive the camera, the time scale and the cinematic bars. Each
 * step does its work in `OnActivated` and reports back through `Done`. The glide and the fade
 * start a routine with `StartWait` and call `Done` from a later frame, while the others act and
 * finish within the activation. The steps that finish at once skip their effect when the manager
 * they need is absent but still report done, so the sequence moves on.
 */
#include "game/scripting/steps/camera_steps.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/time_scale_manager.h"
#include "game/ui/framework/hud/hud_manager.h"

// The glide.

void MoveCameraGameAction::Describe(Type<MoveCameraGameAction>& type) {
    type.Field("useCameraPrevious", &MoveCameraGameAction::useCameraPrevious);
    // Not marked as required, because a step with `useCameraPrevious` never reads it; without that
    // flag it has to be set.
    type.Field("target", &MoveCameraGameAction::target);
    type.Field("smoothFactor", &MoveCameraGameAction::smoothFactor);
    type.Field("abort", &MoveCameraGameAction::abort);
    type.Field("abortSqrMagnitude", &MoveCameraGameAction::abortSqrMagnitude);
}

void MoveCameraGameAction::OnCreate() {
    GameActionWorker::OnCreate();
    // The threshold is chosen once, at creation, so changing `abort` later has no effect. It is a
    // squared distance: the default 0.1 means arriving within about 0.32 units.
    doneSqrMagnitude = abort ? abortSqrMagnitude : DEFAULT_DONE_SQRMAGNITUDE;
}

void MoveCameraGameAction::OnStart() {
    GameActionWorker::OnStart();
    if (CameraController::instance) cameraTransform = CameraController::instance->CameraTransform();
}

void MoveCameraGameAction::OnActivated() {
    if (useCameraPrevious) {
        targetPosition = CameraController::instance->LastPositionBeforePlayingAnim;
        targetRotation = CameraController::instance->LastRotationBeforePlayingAnim;
    } else {
        // The pose is copied, so a target that moves during the glide is not followed.
        targetPosition = target->Position();
        targetRotation = target->Rotation();
    }
    StartWait(Glide());
}

Routine MoveCameraGameAction::Glide() {
    while (true) {
        co_await NextFrame();
        // The share is taken from what is left, so the camera slows down as it nears. With a
        // factor of 5 and frames of 0.02 seconds the share is 0.1: 10 units become 9, then 8.1,
        // and the default threshold is met after 33 frames. The clamp keeps a long frame from
        // overshooting, and a factor of 0 never moves the camera.
        const float share = Clamp01(Time::Delta() * smoothFactor);
        cameraTransform->SetPosition(Lerp(cameraTransform->Position(), targetPosition, share));
        cameraTransform->SetRotation(Lerp(cameraTransform->Rotation(), targetRotation, share));
        // The comparison is strict, so a threshold of 0 could never be met, not even exactly on
        // the target.
        if (SqrDistance(cameraTransform->Position(), targetPosition) < doneSqrMagnitude) {
            Done();
            co_return;
        }
    }
}

void TeleportCameraGameAction::Describe(Type<TeleportCameraGameAction>& type) {
    type.Field("transformToTeleport", &TeleportCameraGameAction::transformToTeleport).Required();
}

void TeleportCameraGameAction::OnActivated() {
    // Only the position is passed on; the rotation of `transformToTeleport` is not used.
    if (CameraController::instance) CameraController::instance->TeleportCamera(transformToTeleport->Position());
    Done();
}

// The fade.

void FadeCameraGameAction::Describe(Type<FadeCameraGameAction>& type) {
    type.Field("initialAlpha", &FadeCameraGameAction::initialAlpha);
    type.Field("finalAlpha", &FadeCameraGameAction::finalAlpha);
    type.Field("effectDuration", &FadeCameraGameAction::effectDuration);
}

void FadeCameraGameAction::OnStart() {
    GameActionWorker::OnStart();
    cameraController = CameraController::instance;
}

void FadeCameraGameAction::OnActivated() {
    // Shown before the routine's first wait, so the starting opacity is set during the activation
    // and not a frame later.
    Show(initialAlpha);
    StartWait(Fade());
}

Routine FadeCameraGameAction::Fade() {
    float timer = 0;
    while (true) {
        co_await NextFrame();
        timer += Time::Delta();
        // Nothing to fade through is over at once, also in a paused frame, where the share would be 0 / 0.
        const float share = effectDuration > 0 ? timer / effectDuration : UNLIMITED;
        Show(Lerp(initialAlpha, finalAlpha, share));
        // A share of exactly 1 does not end the fade. With a duration of 1 and frames of 0.25
        // seconds the shares are 0.25, 0.5, 0.75, 1 and 1.25, so it is done in the fifth frame.
        if (share > 1) {
            Done();
            co_return;
        }
    }
}

void FadeCameraGameAction::Show(float alpha) const {
    // Replaces the sprite's whole colour, so a tint set elsewhere is lost; `fadeColor` itself
    // stays unchanged.
    cameraController->FadeEffectSpriteRenderer()->color = fadeColor.WithAlpha(alpha);
}

// The camera's modes.

void SetCameraAnimationModeGameAction::Describe(Type<SetCameraAnimationModeGameAction>& type) {
    type.Field("to", &SetCameraAnimationModeGameAction::to);
}

void SetCameraAnimationModeGameAction::OnActivated() {
    if (CameraController::instance) CameraController::instance->SetPlayingAnimationModeTo(to);
    Done();
}

void ChangeCameraSettingGameAction::Describe(Type<ChangeCameraSettingGameAction>& type) {
    type.Field("cameraMode", &ChangeCameraSettingGameAction::cameraMode);
    type.Field("resetCameraSpeeds", &ChangeCameraSettingGameAction::resetCameraSpeeds);
    type.Field("resetCameraSpeedPosSpeedParam", &ChangeCameraSettingGameAction::resetCameraSpeedPosSpeedParam);
    type.Field("resetCameraSpeedAngleSpeedParam", &ChangeCameraSettingGameAction::resetCameraSpeedAngleSpeedParam);
}

void ChangeCameraSettingGameAction::OnActivated() {
    if (const Ref<CameraController> camera = CameraController::instance) {
        if (cameraMode == ExplorationCameraSetting::ThirdPerson) {
            camera->ActivateThirdPersonCamera();
        } else {
            // This branch clears the animation flag itself, then selects the setting; the
            // third-person branch leaves both to one call.
            camera->isPlayingAnimation = false;
            camera->SetCurrentSetting(ExplorationCameraSetting::BirdView);
        }
        if (resetCameraSpeeds)
            camera->ResetCameraSpeeds(resetCameraSpeedPosSpeedParam, resetCameraSpeedAngleSpeedParam);
    }
    Done();
}

// Time and the bars.

void SlowMotionGameAction::Describe(Type<SlowMotionGameAction>& type) {
    type.Field("duration", &SlowMotionGameAction::duration);
    type.Field("alternateTimeScale", &SlowMotionGameAction::alternateTimeScale);
    type.Field("immediate", &SlowMotionGameAction::immediate);
    type.Field("transitionFromAlternateImmediate", &SlowMotionGameAction::transitionFromAlternateImmediate);
}

void SlowMotionGameAction::OnActivated() {
    if (TimeScaleManager::instance) {
        // The manager runs the slow motion from here on, so the following steps can already play
        // while time is slowed.
        TimeScaleManager::instance->StartAlternateTimeScale(duration, alternateTimeScale, immediate,
                                                            transitionFromAlternateImmediate);
    }
    Done();
}

void ShowCinematicBarsGameAction::OnActivated() {
    if (HudManager::instance) HudManager::instance->ShowCinematicBars();
    Done();
}

void CloseCinematicBarsGameAction::OnActivated() {
    if (HudManager::instance) HudManager::instance->CloseCinematicBars();
    Done();
}
