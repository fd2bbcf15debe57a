/*
 * Decides how the level's camera frames the hero and holds the values that its follow step works
 * with. OnCreate settles the camera and the fallbacks; OnStart subscribes to the player's combat
 * events, applies the initial setting, enters Exploration and places the camera. Player events,
 * scripted operations and the distance check in OnLateFrame all go through SetCameraState, which
 * picks the reference point and the easing targets of a state. OnLateFrame then runs UpdateCamera,
 * unless an animation has the camera. The setting, bird view or third person, is kept apart from
 * the state and also adjusts the touch controls.
 */
#include "game/input_camera/camera/camera_controller.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/input_camera/input/input_manager.h"

void CameraController::Describe(Type<CameraController>& type) {
    type.Base<CoreBehaviour>();
    type.Field("gameCamera", &CameraController::gameCamera);
    type.Field("initialCameraSetting", &CameraController::initialCameraSetting);
    type.Field("birdViewHeightNormal", &CameraController::birdViewHeightNormal);
    type.Field("birdViewDistanceNormal", &CameraController::birdViewDistanceNormal);
    type.Field("birdViewDisplacementNormal", &CameraController::birdViewDisplacementNormal);
    type.Field("birdViewHeightLongRangeWeapon", &CameraController::birdViewHeightLongRangeWeapon);
    type.Field("birdViewDistanceLongRangeWeapon", &CameraController::birdViewDistanceLongRangeWeapon);
    type.Field("birdViewDisplacementLongRangeWeapon", &CameraController::birdViewDisplacementLongRangeWeapon);
    type.Field("birdViewHeightInteraction", &CameraController::birdViewHeightInteraction);
    type.Field("birdViewDistanceInteraction", &CameraController::birdViewDistanceInteraction);
    type.Field("birdViewDisplacementInteraction", &CameraController::birdViewDisplacementInteraction);
    type.Field("virtualJoystickOnBirdView", &CameraController::virtualJoystickOnBirdView);
    type.Field("touchMovementOnThirdPerson", &CameraController::touchMovementOnThirdPerson);
    type.Field("restoreCameraPositionAfterInput", &CameraController::restoreCameraPositionAfterInput);
    type.Field("gangFightCamFollowsPlayerOrientation", &CameraController::gangFightCamFollowsPlayerOrientation);
    type.Field("gangFightCamLookAtLockTarget", &CameraController::gangFightCamLookAtLockTarget);
    type.Field("birdViewCamTarget", &CameraController::birdViewCamTarget);
    type.Field("minRadiusDistanceOnDuel", &CameraController::minRadiusDistanceOnDuel);
    type.Field("birdviewOffsetProportion", &CameraController::birdviewOffsetProportion);
    type.Field("timeToCompleteBirdviewOffset", &CameraController::timeToCompleteBirdviewOffset);
    type.Field("birdviewSmoothTimeToOffsetY", &CameraController::birdviewSmoothTimeToOffsetY);
    type.Field("gangfightCamAngle", &CameraController::gangfightCamAngle);
    type.Field("gangFightCamXZ_Distances", &CameraController::gangFightCamXZ_Distances);
    type.Field("gangFightCamHeights", &CameraController::gangFightCamHeights);
    type.Field("duelCamAngle", &CameraController::duelCamAngle);
    type.Field("duelCamDistance", &CameraController::duelCamDistance);
    type.Field("duelCamHeight", &CameraController::duelCamHeight);
    type.Field("maxTimeOnLongRangeWithoutAiming", &CameraController::maxTimeOnLongRangeWithoutAiming);
    type.Field("fadeEffectSpriteRenderer", &CameraController::fadeEffectSpriteRenderer);
    type.Operation("SetCameraState", &CameraController::SetCameraState);
    type.Operation("ResetCameraState", &CameraController::ResetCameraState);
    type.Operation("ActivateBirdViewCamera", &CameraController::ActivateBirdViewCamera);
    type.Operation("ActivateThirdPersonCamera", &CameraController::ActivateThirdPersonCamera);
    type.Operation("SwitchThirdPersonCamera", &CameraController::SwitchThirdPersonCamera);
    type.Operation("SetPlayingAnimationModeTo", &CameraController::SetPlayingAnimationModeTo);
    type.Operation("TeleportCamera", &CameraController::TeleportCamera);
}

void CameraController::OnCreate() {
    ClaimInstance();
    // A camera assigned in the scene wins; otherwise the children are searched, inactive ones too.
    if (!gameCamera) gameCamera = GetComponentInChildren<Camera>(Search::IncludeInactive);
    // The qualified name means the base class's member, which this class's own gameCamera hides;
    // it holds a transform instead of a Camera.
    if (gameCamera) CoreBehaviour::gameCamera = &gameCamera->GetTransform();
    // These five are only starting values: OnStart enters Exploration, and SetCameraState sets all
    // of them anew.
    lookAtExtraHeightThirdPersonCam = 0;
    currentSmoothDampCamSpeed = 0.2f;
    currentLookAtDampingCam = 2;
    smoothDampCamSpeedTarget = 2;
    lookAtDampingCamTarget = 2;
    // Keeps the rotation the camera was given in the scene, before any follow step can turn it.
    birdViewRotation = CameraTransform().Rotation();
    // Both lists are replaced when either is empty, so each has at least one entry afterwards.
    if (gangFightCamXZ_Distances.empty() || gangFightCamHeights.empty()) {
        Log::Error("[CameraController] Distances and Heights for Gang Fight Cam not set.");
        gangFightCamXZ_Distances = {5};
        gangFightCamHeights = {5};
    }
    currentGangFightExtraDistance = 0;
    // A time far in the past, so that no aim counts as recent before the first one.
    lastTimeOnLongRangeAim = -UNLIMITED;
    // OnStart relies on None here: were the state Exploration already, SetCameraState would return
    // early and choose no reference point or easing targets.
    cameraState = CameraState::None;
    // The sign of the angle gives the side: 0 and above is right, so the default of -45 starts on
    // the left.
    duelCamSide = duelCamStartSide = duelCamAngle >= 0 ? SideOfCamera::Right : SideOfCamera::Left;
}

void CameraController::OnStart() {
    playerController = PlayerController::instance;
    if (playerController) {
        playerComponent = playerController->getPlayerComponent();
        if (playerComponent) {
            playerComponent->OnCombatModeChange.Add(this, &CameraController::OnPlayerCombatModeChange);
            playerComponent->OnBeingTargetedByMultipleEnemies.Add(
                this, &CameraController::OnPlayerBeingTargetedByMultipleEnemies);
        }
        // The hero replaces any target set in the scene; that one serves only when there is no
        // PlayerController.
        birdViewCamTarget = &playerController->GetTransform();
    } else {
        Log::Error("[CameraController] PlayerController is null and was not found.");
    }

    if (birdViewCamTarget) {
        lastCameraBirdPosition = birdViewCamTarget->Position();
        // The height is added to the target's own: standing at 2 with the default of 9 gives 11.
        currentBirdViewYTarget = birdViewCamTarget->Position().y + birdViewHeightNormal;
    }
    timeOnCurrentBirdviewOffsetState = 0;
    playerOnMoveOnBirdview = false;
    birdViewYChangeSmoothVel = 0;

    // The setting has to come before the state, because SetCameraState reads it to choose the
    // exploring targets: 0.2 seconds for the position in bird view, 0.5 in third person.
    SetCurrentSetting(initialCameraSetting);
    SetCameraState(CameraState::Exploration);

    // The camera is put straight at its place for the setting, so that the level does not open
    // with a glide from wherever the scene left it.
    if (explorationCameraSetting == ExplorationCameraSetting::ThirdPerson) {
        if (thirdPersonCameraTarget) {
            CameraTransform().SetPose(thirdPersonCameraTarget->Position(), thirdPersonCameraTarget->Rotation());
        }
    } else if (birdViewCamTarget) {
        CameraTransform().SetPosition(NormalBirdViewPosition());
    }

    // MoveThirdPersonCameraTarget shifts these reference points, so their rest positions are noted
    // before the first nudge. A missing reference gets a default vector.
    if (playerComponent) {
        const auto restOf = [](const Ref<Transform>& reference) {
            return reference ? reference->LocalPosition() : Vec3{};
        };
        originalCamLocalPosNormal = restOf(playerComponent->normalCamPosReference);
        originalCamLocalPosDuel = restOf(playerComponent->combatDuelCamReference);
        originalCamLocalPosGangFight = restOf(playerComponent->combatGangCamReference);
        originalCamLocalPosInteraction = restOf(playerComponent->interactionCamPosReference);
    }
    timeCameraTargetMoved = -UNLIMITED;
    if (!thirdPersonCameraTarget) Log::Error("[CameraController] Duel camera not set on PlayerComponent.");
}

void CameraController::OnDestroy() {
    if (playerComponent) {
        // The handlers are bound to this object, so they must be removed before it goes, or the
        // player's events would still call it.
        playerComponent->OnCombatModeChange.Remove(this, &CameraController::OnPlayerCombatModeChange);
        playerComponent->OnBeingTargetedByMultipleEnemies.Remove(
            this, &CameraController::OnPlayerBeingTargetedByMultipleEnemies);
    }
    // Cleared only while it still refers to this camera; a value that another object has put there
    // since is left alone.
    if (gameCamera && CoreBehaviour::gameCamera == &gameCamera->GetTransform()) CoreBehaviour::gameCamera = {};
}

void CameraController::OnLateFrame() {
    // Walking away from the last interaction ends its framing. This is checked even while an
    // animation plays, so the state is up to date when following resumes.
    if (cameraState == CameraState::Interaction && playerComponent &&
        !playerComponent->IsCloseToLastInteraction(SQR_DISTANCE_TO_LEAVE_INTERACTION)) {
        SetCameraState(CameraState::Exploration);
    }
    if (!isPlayingAnimation) UpdateCamera(Time::Delta());
}

Transform& CameraController::CameraTransform() const {
    return gameCamera ? gameCamera->GetTransform() : GetTransform();
}

void CameraController::SetCameraState(CameraState newState) {
    // A repeated request must not go further, as it would raise the event again and set the easing
    // back to its slow start.
    if (cameraState == newState) return;
    const CameraState previous = cameraState;
    cameraState = newState;
    // Handlers already see the new state, but still the reference point and the easing targets of
    // the old one, which change below.
    OnCameraStateChange(newState);

    // Each change starts gently, at 1.5 seconds for the position and 0.25 per second for the
    // rotation, whatever the targets are; those of a duel, for example, are 0.75 and 5.
    currentSmoothDampCamSpeed = INITIAL_SMOOTH_SPEED;
    currentLookAtDampingCam = INITIAL_LOOKAT_DAMPING;
    Ref<Transform> reference;
    switch (newState) {
        case CameraState::GangFight:
            if (playerComponent) reference = playerComponent->combatGangCamReference;
            smoothDampCamSpeedTarget = SMOOTH_SPEED_THIRD_PERSON_GANGFIGHT;
            lookAtDampingCamTarget = LOOKAT_DAMPING_THIRD_PERSON_GANGFIGHT;
            lookAtExtraHeightThirdPersonCam = LOOKAT_EXTRA_HEIGHT_GANGFIGHT;
            // Extra distance gained in an earlier gang fight does not carry over into a new one.
            currentGangFightExtraDistance = 0;
            break;
        case CameraState::Duel:
            if (playerComponent) reference = playerComponent->combatDuelCamReference;
            smoothDampCamSpeedTarget = SMOOTH_SPEED_THIRD_PERSON_DUEL;
            lookAtDampingCamTarget = LOOKAT_DAMPING_THIRD_PERSON_DUEL;
            lookAtExtraHeightThirdPersonCam = LOOKAT_EXTRA_HEIGHT_DUEL;
            break;
        case CameraState::Interaction:
            if (playerComponent) reference = playerComponent->interactionCamPosReference;
            smoothDampCamSpeedTarget = SMOOTH_SPEED_THIRD_PERSON_INTERACTION;
            lookAtDampingCamTarget = LOOKAT_DAMPING_THIRD_PERSON_INTERACTION;
            lookAtExtraHeightThirdPersonCam = LOOKAT_EXTRA_HEIGHT_INTERACTION;
            break;
        case CameraState::Exploration:
        case CameraState::None: {
            if (playerComponent) reference = playerComponent->normalCamPosReference;
            const bool birdView = explorationCameraSetting == ExplorationCameraSetting::BirdView;
            smoothDampCamSpeedTarget = birdView ? SMOOTH_SPEED_BIRD_VIEW : SMOOTH_SPEED_THIRD_PERSON_NORMAL;
            lookAtDampingCamTarget = birdView ? LOOKAT_DAMPING_BIRD_VIEW : LOOKAT_DAMPING_THIRD_PERSON_NORMAL;
            lookAtExtraHeightThirdPersonCam = LOOKAT_EXTRA_HEIGHT_NORMAL;
            // Entering Exploration from anything but a talk, such as a fight, starts softer still:
            // 1.5 * 3 = 4.5 seconds for the position and 0.25 / 3, about 0.083 per second, for the
            // rotation.
            if (newState == CameraState::Exploration && previous != CameraState::Interaction) {
                currentSmoothDampCamSpeed = INITIAL_SMOOTH_SPEED * 3;
                currentLookAtDampingCam = INITIAL_LOOKAT_DAMPING / 3;
            }
            break;
        }
    }
    // Assigned even when nothing was found, so that a state without a reference point ends up with
    // null and not with the previous state's point.
    thirdPersonCameraTarget = reference;
}

bool CameraController::IsOnThirdPersonCamera() const {
    return !(cameraState == CameraState::Exploration && explorationCameraSetting == ExplorationCameraSetting::BirdView);
}

bool CameraController::IsCameraFollowingPlayersBack() const {
    // Gang fights and interactions do not count, and neither does a duel while the setting is bird
    // view.
    return explorationCameraSetting == ExplorationCameraSetting::ThirdPerson &&
           (cameraState == CameraState::Exploration || cameraState == CameraState::Duel);
}

void CameraController::SetCurrentSetting(ExplorationCameraSetting setting) {
    // Stored before the input manager is looked up, so the setting changes even without one and
    // only the touch controls are left as they are.
    explorationCameraSetting = setting;
    const Ref<InputManager> input = InputManager::instance;
    if (!input) return;
    if (setting == ExplorationCameraSetting::ThirdPerson) {
        input->TurnVirtualJoysticksVisible(true, true);
        input->TurnTouchForMovementOn(touchMovementOnThirdPerson);
    } else if (InputManager::GetVirtualStickStatus()) {
        input->TurnTouchForMovementOn(true);
    } else {
        input->TurnVirtualJoysticksVisible(virtualJoystickOnBirdView, true);
    }
}

void CameraController::ActivateBirdViewCamera() {
    // Choosing a setting also ends animation mode, since the camera would not follow while that is
    // on.
    SetPlayingAnimationModeTo(false);
    SetCurrentSetting(ExplorationCameraSetting::BirdView);
}

void CameraController::ActivateThirdPersonCamera() {
    SetPlayingAnimationModeTo(false);
    SetCurrentSetting(ExplorationCameraSetting::ThirdPerson);
    // Velocities left over from earlier smoothing would push the camera in its first steps, so
    // both start at rest.
    thirdPersonSmoothVelocity = {};
    camTargetSmoothVelocity = {};
}

void CameraController::SwitchThirdPersonCamera() {
    if (explorationCameraSetting == ExplorationCameraSetting::ThirdPerson) {
        ActivateBirdViewCamera();
    } else {
        ActivateThirdPersonCamera();
    }
}

void CameraController::ResetCameraSpeeds(float proportionPos, float proportionAngle) {
    // One proportion divides and the other multiplies, so values above 1 quicken both: 2 and 2
    // give 0.75 seconds and 0.5 per second. The first must not be 0.
    currentSmoothDampCamSpeed = INITIAL_SMOOTH_SPEED / proportionPos;
    currentLookAtDampingCam = INITIAL_LOOKAT_DAMPING * proportionAngle;
}

void CameraController::SetStateOutOfCombat() {
    if (!playerComponent || playerComponent->IsDead()) return;
    SetCameraState(playerComponent->IsInteractingWithSmartObject() ? CameraState::Interaction
                                                                   : CameraState::Exploration);
}

void CameraController::OnPlayerCombatModeChange(bool combatOn) {
    if (combatOn) {
        // Combat always opens with the gang fight framing, however many enemies there are.
        SetCameraState(CameraState::GangFight);
    } else {
        SetStateOutOfCombat();
    }
}

void CameraController::OnPlayerBeingTargetedByMultipleEnemies(bool multiple) {
    if (!playerComponent) return;
    // This news may also come outside combat, where the number of enemies is ignored and the state
    // is settled as it is when combat ends.
    if (!playerComponent->InCombatMode()) {
        SetStateOutOfCombat();
    } else if (!multiple && (playerComponent->IsBeingTargetedByABoss() || playerComponent->IsLockTargetABoss())) {
        SetCameraState(CameraState::GangFight);
    }
}

void CameraController::OnPlayerInteraction() {
    // Combat framing takes precedence over talking: the call is refused with a warning and the
    // state stays. Without a player component there is no combat to test, and the change goes
    // through.
    if (playerComponent && playerComponent->InCombatMode()) {
        Log::Warning(
            "[CameraController] This function (OnPlayerInteraction) should not be called if Player is in "
            "Combat.");
        return;
    }
    SetCameraState(CameraState::Interaction);
}

void CameraController::TeleportCamera(Vec3 position) {
    CameraTransform().SetPosition(position);
    // The remembered bird-view position moves along, so that it does not keep the place the camera
    // has just left.
    lastCameraBirdPosition = position;
}

void CameraController::SetPlayingAnimationModeTo(bool value) {
    // Only the change from off to on stores the pose. A second call with true would otherwise
    // replace it with one from the middle of the animation. Switching off does not move the camera
    // back by itself.
    if (value && !isPlayingAnimation) {
        LastPositionBeforePlayingAnim = CameraTransform().Position();
        LastRotationBeforePlayingAnim = CameraTransform().Rotation();
    }
    isPlayingAnimation = value;
}

void CameraController::MoveThirdPersonCameraTarget(Vec2 input, float deltaTime) {
    if (!thirdPersonCameraTarget) return;
    const Transform& camera = CameraTransform();
    // Full input moves the point 4 units a second. Over 0.1 seconds the step is 0.4: x = 1 shifts
    // it 0.4 to the camera's right, and y = 1 shifts it 0.3 forward and 0.1 down.
    const float step = 4 * deltaTime;
    thirdPersonCameraTarget->Translate(camera.Right() * input.x * step + camera.Forward() * 0.75f * input.y * step -
                                       camera.Up() * 0.25f * input.y * step);
    // Stamped anew by each nudge, so the time is that of the last one.
    timeCameraTargetMoved = Time::Now();
}

bool CameraController::IsVisibleByCamera(Vec3 position, float viewportPercentage) const {
    if (!gameCamera) return false;
    const Vec3 point = gameCamera->WorldToViewportPoint(position);
    // With 0.9 a point passes between 0.1 and 0.9 on both axes, and with 1 anywhere in the view.
    // At 0.5 only the exact centre is left, and below that nothing passes.
    const float low = 1 - viewportPercentage;
    // The depth test is needed as well, because a point behind the camera can still project to
    // coordinates inside the range.
    return point.x >= low && point.x <= viewportPercentage && point.y >= low && point.y <= viewportPercentage &&
           point.z >= 0;
}
