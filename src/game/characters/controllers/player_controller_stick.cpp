/*
 * Turns the stick's tilt into walking, jumps over navigation links, and directions for dodges and
 * move points. Each input is stored first, then may start a jump at a link, and otherwise sends
 * the hero to a point just ahead of him through AutoMove. A jump takes the stick away by clearing
 * isGrounded, and the EndRecentJump routine gives it back in two stages. The agent's area mask
 * follows along: with the stick on it leaves out the Jump area, except while a jump is under way.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_features.h"
#include "engine/render/camera.h"
#include "game/characters/controllers/anim_hashes.h"
#include "game/characters/controllers/jump_manager.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"

namespace {

constexpr float STICK_STEP = 2;             // how far ahead each frame's walk aims
constexpr float LINK_REACH = 1;             // from a link's start, to take it
constexpr float LANDED_DISTANCE = 0.5f;     // from a link's end
constexpr float LEFT_LANDING_DISTANCE = 1;  // from a link's end, to take the next one
constexpr float JUMP_POLL = 0.25f;          // seconds
constexpr Vec3 RELEASED_DODGE{-5, 0, -5};
constexpr float MOVE_POINT_REACH = 10;

// One bit for each area by its index, so an area with index 2 adds 1 << 2 = 4. A name that the
// navigation doesn't know adds nothing, and the other names still count.
AreaMask MaskOf(std::initializer_list<std::string_view> areas) {
    AreaMask mask = 0;
    for (const std::string_view name : areas) {
        if (const std::optional<int> area = Navigation::FindArea(name)) mask |= 1 << *area;
    }
    return mask;
}

}  // namespace

std::pair<Vec3, Vec3> PlayerController::CameraAxes() const {
    // The held axes win over the live camera, so the direction doesn't drift while the camera
    // turns behind him.
    if (heldStickAxes) return *heldStickAxes;
    if (const Ref<Camera> camera = Camera::Main()) {
        return {camera->GetTransform().Forward(), camera->GetTransform().Right()};
    }
    return {WORLD_FORWARD, WORLD_RIGHT};
}

AreaMask PlayerController::GetJumplableMask() {
    return MaskOf({"Walkable", "Not walkable", "Jump", "OnlyPlayer", "WaveBarrier"});
}

AreaMask PlayerController::GetNonJumpableMask() {
    return MaskOf({"Walkable", "Not walkable", "OnlyPlayer", "WaveBarrier"});
}

void PlayerController::SwitchJoystickInput(bool state) {
    joystickMode = state;
    // Without the Jump bit the stick's walk can't be routed over a link, so a jump starts only
    // through JumpIfAtLink.
    if (navMeshAgent) navMeshAgent->areaMask = state ? GetNonJumpableMask() : GetJumplableMask();
}

// enableJump remembers which way the bit was last set here, so the mask is touched only when
// combat begins or ends. Only the Jump bit changes, and the other areas stay as they were.
void PlayerController::VerifyJump() {
    if (!navMeshAgent || !characterComponent) return;
    const AreaMask jumpBit = MaskOf({"Jump"});
    if (!characterComponent->InCombatMode()) {
        if (enableJump) return;
        enableJump = true;
        navMeshAgent->areaMask |= jumpBit;
    } else if (enableJump) {
        enableJump = false;
        navMeshAgent->areaMask &= ~jumpBit;
    }
}

void PlayerController::Move(float speed, Vec3 direction, bool drivingMode) {
    if (animator->GetBool(AnimHashes::InCombat) && playerComponent) {
        speed *= playerComponent->getCombatMovementSpeedFactor();
    }
    AbstractCharacterController::Move(speed, direction, drivingMode);
}

Vec2 PlayerController::MovementDirection() const {
    if (!IsStickTilted()) return {};
    const auto [forward, right] = CameraAxes();
    // Up is negative, so a stick at Y = -1 and X = 0 gives plus forward. The height is then
    // dropped before normalizing, so neither the camera's pitch nor a half tilt shortens the
    // result.
    const Vec3 world = (-forward * L_Axis_Y - right * L_Axis_X) * 10.0f;
    return Normalized(Vec2{world.x, world.z});
}

Vec3 PlayerController::DodgeDirection() {
    L_Axis_Gesture = IsStickTilted();
    if (!L_Axis_Gesture) return RELEASED_DODGE;
    const auto [forward, right] = CameraAxes();
    return forward * L_Axis_Y - right * L_Axis_X;
}

Vec3 PlayerController::GetValidMovePoint() const {
    const Vec2 direction = MovementDirection();
    const Vec3 position = GetTransform().Position();
    const AreaMask mask = navMeshAgent ? navMeshAgent->areaMask : Navigation::ALL_AREAS;
    // The first hit wins, so the order of the loops makes it the farthest and, at that distance,
    // the highest. Distances run from 10 down to 1 and heights from 10 above him to 9 below, at
    // most 10 * 20 = 200 samples. With the stick released the direction is zero, and the probes
    // search the column through his own position.
    for (float distance = MOVE_POINT_REACH; distance >= 1; --distance) {
        for (float offset = 10; offset >= -9; --offset) {
            const Vec3 probe = position + Vec3{direction.x * distance, offset, direction.y * distance};
            if (const std::optional<Vec3> point = Navigation::Sample(probe, 1, mask)) return *point;
        }
    }
    return {};
}

void PlayerController::ReceiveJoystickInput(Vec2 axisDirection) {
    // Stored before the checks below, so that a dodge can read the tilt even while he may not
    // walk.
    L_Axis_X = axisDirection.x;
    L_Axis_Y = axisDirection.y;
    // The camera swings round behind him as he turns: a stick held back would turn him round and round. While it
    // stays tilted, it keeps the camera's axes of the moment it was tilted.
    if (!IsStickTilted()) {
        heldStickAxes.reset();
    } else if (!heldStickAxes) {
        // heldStickAxes is still empty here, so CameraAxes reads the camera and not an older hold.
        heldStickAxes = CameraAxes();
    }
    if (!canControlCharacter() || !joystickMode) return;
    // With a locked target he walks past links. This comes before the isGrounded check, because a
    // jump that starts here must also skip this frame's walk, which would replace its destination.
    if (!hasRecentJump && characterComponent && !characterComponent->HasLockTarget()) JumpIfAtLink();
    if (!isGrounded) return;
    const Vec2 direction = MovementDirection();
    if (direction == Vec2{}) {
        // StopMovement runs once per release. Repeated in each frame, it would also cut off an
        // AutoMove that something else began while the stick rests.
        if (!hasStoppedMove) {
            StopMovement();
            hasStoppedMove = true;
        }
        return;
    }
    // The aim moves on with him: from the origin, a direction of (0.6, 0.8) aims at (1.2, 0, 1.6).
    AutoMove(GetTransform().Position() + Vec3{direction.x, 0, direction.y} * STICK_STEP);
    hasStoppedMove = false;
}

void PlayerController::JumpIfAtLink() {
    if (!jumpManager) {
        Log::Warning("Jump Manager no found o scene.");
        return;
    }
    const Ref<NavLink> link = jumpManager->GetClosestLink(GetTransform().Position());
    if (!link || !link->start || !link->end) return;
    if (Distance(GetTransform().Position(), link->start->Position()) > LINK_REACH) return;
    // The mask must admit the Jump area before AutoMove asks for the way to the link's end.
    navMeshAgent->areaMask = GetJumplableMask();
    recentJumpEndPoint = link->end->Position();
    AutoMove(recentJumpEndPoint);
    isGrounded = false;
    hasRecentJump = true;
    // Started last, since the routine compares against recentJumpEndPoint and gives up when no
    // AutoMove is running.
    StartRoutine(EndRecentJump());
}

// Lands him in two stages: the stick comes back soon after he is within 0.5 of the end, but
// hasRecentJump lasts until he is more than 1 away from it. Otherwise a link that starts where he
// landed would take him off again at once.
Routine PlayerController::EndRecentJump() {
    const auto distanceToEnd = [this] { return Distance(GetTransform().Position(), recentJumpEndPoint); };
    while (distanceToEnd() >= LANDED_DISTANCE) {
        // Stopped short of the link by a hit, a death or a refusal: he stands where he is, and the stick works again.
        if (!IsInAutoMove()) {
            isGrounded = true;
            navMeshAgent->areaMask = GetNonJumpableMask();
            hasRecentJump = false;
            co_return;
        }
        co_await Seconds(JUMP_POLL);
    }
    co_await Seconds(JUMP_POLL);
    isGrounded = true;
    navMeshAgent->areaMask = GetNonJumpableMask();
    while (distanceToEnd() <= LEFT_LANDING_DISTANCE) co_await Seconds(JUMP_POLL);
    hasRecentJump = false;
}
