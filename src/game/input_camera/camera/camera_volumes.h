#pragma once

#include "engine/core.h"

class CameraController;
class GameAction;

/// A volume in which the camera stops following the hero. Leaving it resumes from wherever the camera is.
class CameraUnfollowComponent : public Component {
public:
    static void Describe(Type<CameraUnfollowComponent>& type);

    Ref<CameraController> cameraController;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A volume that glides the camera to a fixed pose while the hero stays in it.
class MoveCameraOnCollision : public Component {
public:
    static constexpr float SQR_ARRIVAL_DISTANCE = 0.1f;

    static void Describe(Type<MoveCameraOnCollision>& type);

    /// Takes the pose to glide to: the one kept when the camera stopped following, or that of `target`.
    void ObjectOnActivated();

    bool useCameraPrevious = false;
    Ref<Transform> target;
    float smoothFactor = 1;  // per second
    /// The scripted step whose activation gives the volume its pose; without one the pose is taken as the hero comes
    /// in.
    Ref<GameAction> sequenceObject;
    Ref<Transform> cameraTransform;
    Vec3 targetPosition;
    Quat targetRotation;
    Ref<CameraController> cameraController;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnSequenceActivated(Ref<GameAction> step);

    bool hasTargetPose = false;
};
