// The follow step of the game camera.

#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/level_objects/smart_objects/smart_object.h"

namespace {

constexpr float TARGET_RESTORE_SMOOTH_TIME = 0.25f;  // seconds
// Compared with a squared speed, so moving starts above about 0.32 units per second.
constexpr float SQR_SPEED_OF_MOVING_ON_BIRDVIEW = 0.1f;
constexpr float BIRDVIEW_OFFSET_DELAY = 1;  // seconds
constexpr float GANG_FIGHT_LOOK_DROP = 0.4f;
constexpr float LONG_RANGE_EASING_SLOWDOWN = 10;
constexpr float DEFAULT_GANG_FIGHT_DISTANCE = 6;
constexpr float DEFAULT_GANG_FIGHT_HEIGHT = 4;

}  // namespace

// Runs one follow step: ease the easing values, settle the camera target, choose a look point and
// a wanted position, then move and turn a share of the way there. The easing and the target go
// first because the later steps read them. Without a controller or a player component nothing
// moves.
void CameraController::UpdateCamera(float deltaTime) {
    if (!playerController || !playerComponent) return;
    Transform& camera = CameraTransform();
    const bool heroDead = playerComponent->IsDead();

    EaseEasingValues(deltaTime);
    if (thirdPersonCameraTarget) thirdPersonCameraTarget->SetRotation(camera.Rotation());
    RestoreTargetPosition(deltaTime);

    const bool birdViewMode = explorationCameraSetting == ExplorationCameraSetting::BirdView &&
                              (cameraState == CameraState::Exploration || cameraState == CameraState::Interaction);
    // The share of the remaining angle closed in one turn: a damping of 5 over 0.02 seconds gives
    // 0.1.
    const float turn = currentLookAtDampingCam * deltaTime;
    Vec3 lookPoint{};
    if (birdViewMode) {
        camera.SetRotation(Slerp(camera.Rotation(), birdViewRotation, turn));
    } else {
        lookPoint = LookPoint();
    }

    Vec3 desired;
    // A hero who died without a known attacker leaves nobody to frame, so the camera goes to the
    // bird's-eye spot that the other branch stored last, whatever the camera state was then.
    if (heroDead && !playerComponent->lastAttackerThatCausedDamage) {
        desired = lastCameraBirdPosition;
    } else {
        if (birdViewMode) {
            desired = BirdViewPosition(deltaTime);
        } else if (cameraState == CameraState::GangFight && !gangFightCamFollowsPlayerOrientation) {
            desired = GangFightPosition();
        } else {
            desired = OrbitPosition(lookPoint);
        }
        lastCameraBirdPosition = NormalBirdViewPosition();
    }

    const Vec3 from = camera.Position();
    // currentSmoothDampCamSpeed is passed as the smoothing time, despite its name: raising it
    // slows the camera.
    Vec3 eased = SmoothDamp(from, desired, thirdPersonSmoothVelocity, currentSmoothDampCamSpeed, deltaTime);
    if (birdViewMode) {
        camera.SetPosition(eased);
        camera.SetRotation(Slerp(camera.Rotation(), birdViewRotation, turn));
        return;
    }
    // A fight's framing can lie on the hero's far side. On the way there the camera goes round him rather than over
    // his head, and it turns with its own move, so that he and his foe stay where they were on the screen while the
    // slow turn of a fight's framing catches up.
    if (cameraState == CameraState::GangFight || cameraState == CameraState::Duel) {
        eased = KeptRoundHero(from, eased, desired);
        const Vec3 before = lookPoint - from;
        const Vec3 after = lookPoint - eased;
        // LookRotation needs a direction, so this turn is skipped when the camera sits exactly on
        // the look point before or after the move.
        if (Dot(before, before) > 0 && Dot(after, after) > 0) {
            // Read from right to left: the rotation is taken relative to the old line of sight,
            // then put back relative to the new one. An aiming error the camera had is kept, and
            // the Slerp below reduces it.
            camera.SetRotation(LookRotation(after) * Inverse(LookRotation(before)) * camera.Rotation());
        }
    }
    camera.SetPosition(eased);
    camera.SetRotation(Slerp(camera.Rotation(), LookRotation(lookPoint - eased), turn));
}

// Keeps the horizontal distance to the hero from falling below the smaller of those at the start
// and at the goal. With 5 at the start, 4 at the goal and an eased point 1 away, keep is 4 and the
// offset is stretched four times. Height stays as eased.
Vec3 CameraController::KeptRoundHero(Vec3 from, Vec3 eased, Vec3 desired) const {
    const Vec3 hero = playerController->GetTransform().Position();
    const auto across = [&](Vec3 point) { return Vec3{point.x - hero.x, 0, point.z - hero.z}; };
    const float keep = std::min(Length(across(from)), Length(across(desired)));
    const Vec3 offset = across(eased);
    const float now = Length(offset);
    // At zero distance there is no direction to push along, and the next line would divide by
    // zero.
    if (now >= keep || now <= 0) return eased;
    const Vec3 out = offset * (keep / now);
    return {hero.x + out.x, eased.y, hero.z + out.z};
}

// Stays true for a while after aiming ends, counted from the stamp that BirdViewPosition renews,
// so the slower easing does not drop out at once.
bool CameraController::IsOnLongRangeFraming() const {
    return playerController->IsAimingLongRangeWeapon() ||
           Time::Now() - lastTimeOnLongRangeAim <= maxTimeOnLongRangeWithoutAiming;
}

void CameraController::EaseEasingValues(float deltaTime) {
    float speedAim = smoothDampCamSpeedTarget;
    float speedSmoothTime = TIME_ACCELERATION_FOR_POS;
    if (IsOnLongRangeFraming()) {
        speedAim *= LONG_RANGE_EASING_SLOWDOWN;
        speedSmoothTime /= 3;
    }
    if (!Approximately(currentSmoothDampCamSpeed, speedAim)) {
        currentSmoothDampCamSpeed = SmoothDamp(currentSmoothDampCamSpeed, speedAim, accelerationSmoothCamSpeedVelocity,
                                               speedSmoothTime, deltaTime);
    }
    if (!Approximately(currentLookAtDampingCam, lookAtDampingCamTarget)) {
        currentLookAtDampingCam =
            SmoothDamp(currentLookAtDampingCam, lookAtDampingCamTarget, accelerationSmoothCamLookAtVelocity,
                       TIME_ACCELERATION_FOR_ANGLE, deltaTime);
    }
}

// Waits until the target has been left alone for longer than the minimum time, then eases it back,
// in local space, to the rest position of the current state.
void CameraController::RestoreTargetPosition(float deltaTime) {
    if (!thirdPersonCameraTarget || !restoreCameraPositionAfterInput ||
        Time::Now() - timeCameraTargetMoved <= MIN_TIME_TO_PUT_BACK_CAMERA_TARGET_POSITION) {
        return;
    }
    Vec3 rest = originalCamLocalPosNormal;
    if (cameraState == CameraState::Duel) rest = originalCamLocalPosDuel;
    if (cameraState == CameraState::Interaction) rest = originalCamLocalPosInteraction;
    if (cameraState == CameraState::GangFight) rest = originalCamLocalPosGangFight;
    thirdPersonCameraTarget->SetLocalPosition(SmoothDamp(thirdPersonCameraTarget->LocalPosition(), rest,
                                                         camTargetSmoothVelocity, TARGET_RESTORE_SMOOTH_TIME,
                                                         deltaTime));
}

// Shared by LookPoint and OrbitPosition, so that the view and the position agree on the same foe.
// Once the hero is dead only his attacker counts, even if a lock target remains.
std::optional<Vec3> CameraController::FoeFramedWithHero() const {
    if (playerComponent->IsDead()) {
        const Ref<SceneObject>& attacker = playerComponent->lastAttackerThatCausedDamage;
        return attacker ? std::optional(attacker->GetTransform().Position()) : std::nullopt;
    }
    const Ref<CharacterComponent> lockTarget = playerComponent->LockTarget();
    return lockTarget ? std::optional(lockTarget->GetTransform().Position()) : std::nullopt;
}

Vec3 CameraController::LookPoint() const {
    const Vec3 hero = playerController->GetTransform().Position();
    const std::optional<Vec3> foe = FoeFramedWithHero();
    Vec3 point;
    // The fallen hero is framed with the one who felled him, as in a duel: looking at his killer alone put the
    // killer's back between the camera and him.
    if (playerComponent->IsDead() || cameraState == CameraState::Duel ||
        (cameraState == CameraState::GangFight && gangFightCamLookAtLockTarget)) {
        point = foe ? (hero + *foe) * 0.5f : hero;
    } else if (cameraState == CameraState::GangFight) {
        point = hero;
    } else if (const Ref<SmartObjects::SmartObject> busyWith = playerComponent->GetSmartObjectIfInteracting()) {
        point = busyWith->GetCameraLookAtPoint();
    } else {
        point =
            playerComponent->normalCamLookAtReference ? playerComponent->normalCamLookAtReference->Position() : hero;
    }
    // The drop comes off before the general extra height goes on: for a hero at y = 1 and an extra
    // height of 1.5, the look point is at y = 2.1.
    if (cameraState == CameraState::GangFight && !playerComponent->IsDead()) point.y -= GANG_FIGHT_LOOK_DROP;
    return point + WORLD_UP * lookAtExtraHeightThirdPersonCam;
}

Vec3 CameraController::BirdViewPosition(float deltaTime) {
    Vec3 velocity = playerController->navMeshAgent ? playerController->navMeshAgent->Velocity() : Vec3{};
    velocity.y = 0;
    const Vec3 lead = velocity * birdviewOffsetProportion;
    const bool moving = Dot(velocity, velocity) > SQR_SPEED_OF_MOVING_ON_BIRDVIEW;
    // The offset is held until moving or standing has lasted more than BIRDVIEW_OFFSET_DELAY, so
    // short stops and starts do not swing the view. After that it eases towards the lead, which is
    // zero once he stands still.
    if (moving != playerOnMoveOnBirdview) {
        playerOnMoveOnBirdview = moving;
        timeOnCurrentBirdviewOffsetState = 0;
    } else {
        timeOnCurrentBirdviewOffsetState += deltaTime;
        if (timeOnCurrentBirdviewOffsetState > BIRDVIEW_OFFSET_DELAY) {
            birdviewVectorOffset = SmoothDamp(birdviewVectorOffset, lead, birdviewVectorOffsetSmoothVel,
                                              timeToCompleteBirdviewOffset, deltaTime);
        }
    }

    const Vec3 base = (birdViewCamTarget ? birdViewCamTarget->Position() : Vec3{}) + birdviewVectorOffset;
    Vec3 offset{birdViewDisplacementNormal, birdViewHeightNormal, birdViewDistanceNormal};
    // Interaction wins over aiming. The long-range offset outlasts the aim by up to
    // maxTimeOnLongRangeWithoutAiming, measured from the last aiming frame.
    if (cameraState == CameraState::Interaction) {
        offset = {birdViewDisplacementInteraction, birdViewHeightInteraction, birdViewDistanceInteraction};
    } else if (playerController->IsAimingLongRangeWeapon()) {
        offset = {birdViewDisplacementLongRangeWeapon, birdViewHeightLongRangeWeapon, birdViewDistanceLongRangeWeapon};
        lastTimeOnLongRangeAim = Time::Now();
    } else if (Time::Now() - lastTimeOnLongRangeAim < maxTimeOnLongRangeWithoutAiming) {
        offset = {birdViewDisplacementLongRangeWeapon, birdViewHeightLongRangeWeapon, birdViewDistanceLongRangeWeapon};
    }
    // Height has an easing of its own on top of the one in UpdateCamera, so steps in the ground
    // reach the camera gently.
    currentBirdViewYTarget = SmoothDamp(currentBirdViewYTarget, base.y + offset.y, birdViewYChangeSmoothVel,
                                        birdviewSmoothTimeToOffsetY, deltaTime);
    return {base.x + offset.x, currentBirdViewYTarget, base.z + offset.z};
}

Vec3 CameraController::OrbitPosition(Vec3 lookPoint) const {
    const Vec3 hero = playerController->GetTransform().Position();
    Vec3 desired;
    if (const std::optional<Vec3> foe = FoeFramedWithHero()) {
        // Points from the foe to the hero, which puts the camera on the hero's side. Hero at the
        // origin, foe at z = 4, angle 0 and distance 3 give z = -3; another angle swings that
        // point around him.
        const Vec3 away = Normalized(hero - *foe);
        const float angle = duelCamSide == duelCamStartSide ? duelCamAngle : -duelCamAngle;
        const Vec3 point = hero + AngleAxis(angle, WORLD_UP) * away * duelCamDistance;
        desired = {point.x, hero.y + duelCamHeight, point.z};
    } else {
        desired = thirdPersonCameraTarget ? thirdPersonCameraTarget->Position() : CameraTransform().Position();
    }
    // Applies with or without a foe: with a minimum of 2, a point 1 away from the look point is
    // moved out to 2 along the same line.
    if (Distance(lookPoint, desired) < minRadiusDistanceOnDuel) {
        desired = lookPoint + Normalized(desired - lookPoint) * minRadiusDistanceOnDuel;
    }
    return desired;
}

Vec3 CameraController::GangFightPosition() {
    const Vec3 hero = playerController->GetTransform().Position();
    const float radians = gangfightCamAngle * DEGREES_TO_RADIANS;
    // A bearing in world space, independent of the hero's facing: 0 degrees is +z, 90 degrees is
    // +x.
    const Vec3 direction{std::sin(radians), 0, std::cos(radians)};
    const float distance = GetGangFightCurrentCamDistance();
    const float height = GetGangFightCurrentCamHeight();
    if (const Ref<CharacterComponent> lockTarget = playerComponent->LockTarget()) {
        // Keeps its last value when the lock is lost, so the camera does not jump in. A foe 3 away
        // adds 2: with distance 6 and height 4 the camera stands 8 off and 5 up.
        currentGangFightExtraDistance = Distance(hero, lockTarget->GetTransform().Position()) / 1.5f;
    }
    Vec3 desired = hero + direction * (distance + currentGangFightExtraDistance);
    desired.y = hero.y + height + 0.5f * currentGangFightExtraDistance;
    return desired;
}

namespace {

/// The entry for that many enemies: the first for none, the last for more than the list has.
float EntryForEnemies(const std::vector<float>& list, int enemies) {
    // The list must not be empty, which both callers check. For {5, 7, 9}, no enemy or one gives
    // 5, two give 7 and four give 9.
    if (enemies < 1) return list.front();
    return list[std::min(enemies, Count(list)) - 1];
}

}  // namespace

float CameraController::GetGangFightCurrentCamDistance() const {
    if (gangFightCamXZ_Distances.empty()) {
        Log::Error("[CameraController] gangFightCamXZ_Distances is empty.");
        return DEFAULT_GANG_FIGHT_DISTANCE;
    }
    return EntryForEnemies(gangFightCamXZ_Distances, playerComponent->GetNumberOfEnemiesTargetingMe());
}

float CameraController::GetGangFightCurrentCamHeight() const {
    if (gangFightCamHeights.empty()) {
        Log::Warning("[CameraController] gangFightCamHeights is empty.");
        return DEFAULT_GANG_FIGHT_HEIGHT;
    }
    return EntryForEnemies(gangFightCamHeights, playerComponent->GetNumberOfEnemiesTargetingMe());
}

// Leaves out the movement lead and the height easing, and changes no state. Without a
// birdViewCamTarget the offset counts from the world origin.
Vec3 CameraController::NormalBirdViewPosition() const {
    const Vec3 target = birdViewCamTarget ? birdViewCamTarget->Position() : Vec3{};
    return target + Vec3{birdViewDisplacementNormal, birdViewHeightNormal, birdViewDistanceNormal};
}
