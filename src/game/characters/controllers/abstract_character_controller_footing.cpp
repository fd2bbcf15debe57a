/*
 * Moves a character by hand where the nav agent cannot: over gaps on moving platforms, and down
 * through the air. RideAcross is stepped once a frame from UpdateJump and goes through waiting,
 * riding and stepping off, returning true until the far end is reached. Fall breaks off a ride or
 * automatic move and disables the agent, after which UpdateFall lowers the transform until
 * GroundWithin finds footing. The ride state and standsOnTheRide are shared with the movement
 * code, which uses the latter to hold back the walking animation.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/characters/character_component.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/controllers/anim_hashes.h"
#include "game/core/kavrel_collision.h"
#include "game/level_objects/platforms/moving_platforms.h"

namespace {

constexpr float FEET_CLEARANCE = 0.4f;  // units above the feet that the look for ground starts from

/// A body that gravity moves is no footing: a plank that drops with him would carry him all the way down.
bool FallsItself(const Collider& collider) {
    // The body is looked for in the parents as well, since a collider may sit on a child of it. A
    // kinematic body, such as one moved by script, still counts as ground.
    const Ref<RigidBody> body = collider.GetComponentInParents<RigidBody>();
    return body && !body->isKinematic;
}

}  // namespace

// Platforms that ferry a character over a gap.

bool AbstractCharacterController::RideAcross(const PlatformCrossing& ferry, const LinkCrossing& crossing) {
    Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    // The agent does not drive the position during a crossing, so the steps are measured here at
    // the agent's own speed.
    const float step = navMeshAgent->speed * Time::Delta();
    const auto face = [&](Vec3 way) {
        if (Flat(way) != Vec3{}) RotateTo(Flat(way), rotateSmoothingFactor);
    };
    if (ride == Ride::None) ride = Ride::Waiting;
    if (ride == Ride::Waiting) {
        standsOnTheRide = true;
        face(crossing.end - position);
        // He boards only while the platform is at his end of the link. Until then true keeps the
        // link open and he stands facing the far side.
        if (!ferry.WaitsAt(crossing.start)) return true;
        ride = Ride::Riding;
        ridingOn = ferry.platform;
        ridingOn->Carry(&transform);
    }
    if (ride == Ride::Riding && ferry.IsAt(crossing.end)) {
        // He is released before walking off; otherwise the platform would go on carrying him while
        // he heads for the end point.
        StepOffThePlatform();
        ride = Ride::SteppingOff;
    }
    if (ride == Ride::SteppingOff) {
        standsOnTheRide = false;
        if (SqrDistance(position, crossing.end) <= JUMP_STOP_SQR_DISTANCE) {
            ride = Ride::None;
            // False tells UpdateJump to complete the link. The ride is back at None, so the next
            // crossing starts by waiting again.
            return false;
        }
        face(crossing.end - position);
        transform.SetPosition(MoveTowards(position, crossing.end, step));
        return true;
    }
    // To the middle of the deck, which carries him on, at the height he stepped on at.
    const Vec3 middle = ridingOn->GetTransform().Position();
    standsOnTheRide = Length(Flat(middle - position)) < 0.05f;
    if (standsOnTheRide) {
        face(crossing.end - position);
    } else {
        face(middle - position);
        transform.SetPosition(MoveTowards(position, {middle.x, position.y, middle.z}, step));
    }
    return true;
}

void AbstractCharacterController::StepOffThePlatform() {
    if (ridingOn) ridingOn->Release(GetTransform());
    ridingOn = {};
}

// Falls.

void AbstractCharacterController::Fall() {
    // A repeated call must not reset the speed and time of a fall under way.
    if (falling) return;
    falling = true;
    fallSpeed = 0;
    fallTime = 0;
    StepOffThePlatform();
    ride = Ride::None;
    standsOnTheRide = false;
    onAutoMove = false;
    autoMoveTransform = {};
    // UpdateFall writes the transform itself, so the agent must not hold him to the mesh
    // meanwhile.
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    animator->SetBool(AnimHashes::Grounded, false);
    animator->SetBool(AnimHashes::Falling, true);
}

void AbstractCharacterController::UpdateFall() {
    const float step = Time::Delta();
    fallSpeed += FALL_GRAVITY * step;
    fallTime += step;
    Transform& transform = GetTransform();
    // The ground is sought over the whole drop of this frame before moving, so a fast fall cannot
    // pass through a floor. At speed 10 and a step of 0.02 the drop is 0.2, and the ray is 0.6
    // long from 0.4 above the feet.
    if (const std::optional<CastHit> ground = GroundWithin(fallSpeed * step)) {
        falling = false;
        transform.SetPosition(ground->point);
        animator->SetBool(AnimHashes::Falling, false);
        animator->SetBool(AnimHashes::Grounded, true);
        const bool dead = characterComponent && characterComponent->IsDead();
        // The dead land too, but their agent stays disabled. For the living it is enabled first
        // and then warped to where he landed, away from where the fall began.
        if (navMeshAgent && !dead) {
            navMeshAgent->SetEnabled(true);
            navMeshAgent->Warp(ground->point);
        }
        return;
    }
    transform.Translate({0, -fallSpeed * step, 0});
    // Nothing below: it has left the world, and there it stays.
    if (fallTime > LONGEST_FALL) falling = false;
}

std::optional<CastHit> AbstractCharacterController::GroundWithin(float drop) const {
    const Ray down{GetTransform().Position() + WORLD_UP * FEET_CLEARANCE, -WORLD_UP};
    for (const CastHit& hit : Physics::RaycastAll(down, FEET_CLEARANCE + drop, KavrelCollision::GroundLayer)) {
        // Triggers and falling bodies are passed over rather than ending the search, so solid
        // ground beneath them is still found.
        if (!hit.collider->isTrigger && !FallsItself(*hit.collider)) return hit;
    }
    return std::nullopt;
}
