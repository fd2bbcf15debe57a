/*
 * Lets trigger volumes switch the playing-animation mode of the shared CameraController. One kind
 * of volume only sets that mode as the hero enters and clears it as he leaves. The other first
 * needs a pose, taken on entry or when a scripted step activates, and then moves the camera
 * towards it on each trigger step he stays inside.
 */
#include "game/input_camera/camera/camera_volumes.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/core/tags.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/scripting/game_action.h"

void CameraUnfollowComponent::Describe(Type<CameraUnfollowComponent>&) {}

void CameraUnfollowComponent::OnStart() {
    cameraController = CameraController::instance;
}

void CameraUnfollowComponent::OnTriggerEnter(Collider& other) {
    if (cameraController && HasTag(other.GetObject(), Tags::Player)) cameraController->SetPlayingAnimationModeTo(true);
}

void CameraUnfollowComponent::OnTriggerExit(Collider& other) {
    if (cameraController && HasTag(other.GetObject(), Tags::Player)) cameraController->isPlayingAnimation = false;
}

void MoveCameraOnCollision::Describe(Type<MoveCameraOnCollision>& type) {
    type.Field("useCameraPrevious", &MoveCameraOnCollision::useCameraPrevious);
    type.Field("target", &MoveCameraOnCollision::target);
    type.Field("smoothFactor", &MoveCameraOnCollision::smoothFactor);
    type.Field("sequenceObject", &MoveCameraOnCollision::sequenceObject);
    type.Operation("ObjectOnActivated", &MoveCameraOnCollision::ObjectOnActivated);
}

void MoveCameraOnCollision::OnStart() {
    cameraController = CameraController::instance;
    // The controller's own camera is preferred; the main camera is the fallback.
    if (cameraController && cameraController->GameCamera()) {
        cameraTransform = &cameraController->GameCamera()->GetTransform();
    } else if (const Ref<Camera> camera = Camera::Main()) {
        cameraTransform = &camera->GetTransform();
    }
    if (sequenceObject) sequenceObject->OnActivate.Add(this, &MoveCameraOnCollision::OnSequenceActivated);
}

void MoveCameraOnCollision::OnSequenceActivated(Ref<GameAction> /*step*/) {
    ObjectOnActivated();
}

void MoveCameraOnCollision::ObjectOnActivated() {
    // The pose is copied, so later moves of the target count only after another activation. With
    // no source at all the earlier pose, if there is one, stays.
    if (useCameraPrevious && cameraController) {
        targetPosition = cameraController->LastPositionBeforePlayingAnim;
        targetRotation = cameraController->LastRotationBeforePlayingAnim;
    } else if (target) {
        targetPosition = target->Position();
        targetRotation = target->Rotation();
    } else {
        return;
    }
    hasTargetPose = true;
}

void MoveCameraOnCollision::OnTriggerEnter(Collider& other) {
    // Without a step to activate it, the volume takes its pose as the hero comes in, unless it has one already.
    if (!sequenceObject && !hasTargetPose && HasTag(other.GetObject(), Tags::Player)) ObjectOnActivated();
}

void MoveCameraOnCollision::OnTriggerStay(Collider& other) {
    // Until a pose has been taken, the target fields hold nothing to glide to.
    if (!hasTargetPose || !cameraController || !cameraTransform || !HasTag(other.GetObject(), Tags::Player)) return;
    cameraController->SetPlayingAnimationModeTo(true);
    // A share of what is left, so the glide slows as it nears: a factor of 2 over 0.02 seconds
    // covers 4 percent each step.
    const float fraction = Time::Delta() * smoothFactor;
    cameraTransform->SetPosition(Lerp(cameraTransform->Position(), targetPosition, fraction));
    cameraTransform->SetRotation(Slerp(cameraTransform->Rotation(), targetRotation, fraction));
    // The threshold is squared: arrival counts from about 0.32 units away.
    if (SqrDistance(cameraTransform->Position(), targetPosition) < SQR_ARRIVAL_DISTANCE) {
        cameraController->SetPlayingAnimationModeTo(false);
    }
}
