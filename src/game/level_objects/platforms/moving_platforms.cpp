/*
 * Moves platforms between waypoints or up and down, and tells whether one is at a crossing's end.
 * In a frame PlataformComponent either rests, picks its next waypoint on arrival, or moves one
 * step and shifts its riders by the same amount. Riders stay from Carry until Release or until
 * their transform is gone. PlatformUpComponent rises for as long as it is told to, and otherwise
 * sinks back to its height at creation.
 */
#include "game/level_objects/platforms/moving_platforms.h"

#include "engine/physics/rigid_body.h"

void PlataformComponent::Describe(Type<PlataformComponent>& type) {
    type.Field("movementType", &PlataformComponent::movementType);
    type.Field("targetPositions", &PlataformComponent::targetPositions);
    type.Field("velocity", &PlataformComponent::velocity);
    type.Field("currentIndex", &PlataformComponent::currentIndex);
    type.Field("goToFoward", &PlataformComponent::goToFoward);
    type.Field("waitTime", &PlataformComponent::waitTime);
}

void PlataformComponent::Carry(Ref<Transform> rider) {
    // A rider is listed once at most, or it would be shifted twice for each step of the platform.
    if (rider && std::ranges::find(riders, rider) == riders.end()) riders.push_back(rider);
}

void PlataformComponent::Release(const Transform& rider) {
    // Compares addresses, so the very same transform is meant, and clears out riders that are gone
    // as well.
    std::erase_if(riders, [&](const Ref<Transform>& each) { return !each || &*each == &rider; });
}

void PlataformComponent::OnCreate() {
    rigid = GetComponent<RigidBody>();
}

void PlataformComponent::OnFrame() {
    if (targetPositions.empty()) return;
    if (restsFor > 0) {
        restsFor -= Time::Delta();
        return;
    }
    const Vec3 position = GetTransform().Position();
    if (TurnAtWaypoint(position)) {
        // Once for each arrival, though it turns again at the end of a there-and-back.
        if (std::exchange(hasMoved, false)) restsFor = waitTime;
        return;
    }
    hasMoved = true;
    const Vec3 next = MoveTowards(position, targetPositions.at(currentIndex)->Position(), velocity * Time::Delta());
    if (rigid) {
        rigid->MoveTo(next);
    } else {
        GetTransform().SetPosition(next);
    }
    // Riders may have been destroyed since the last frame, so they are dropped before the loop
    // uses them.
    std::erase_if(riders, [](const Ref<Transform>& rider) { return !rider; });
    for (const Ref<Transform>& rider : riders) rider->Translate(next - position);
}

void PlatformCrossing::Describe(Type<PlatformCrossing>& type) {
    type.Field("platform", &PlatformCrossing::platform).Required();
    type.Field("reach", &PlatformCrossing::reach);
}

bool PlatformCrossing::IsAt(Vec3 end) const {
    return platform && Length(Flat(platform->GetTransform().Position() - end)) <= reach;
}

// Picks the next waypoint on arrival. Going forward with four waypoints, the index passes 3 and
// becomes 0 in a loop. There and back, it stays at 3 and the direction flips; as the platform is
// still there, the next call moves on to 2. With another movement type it stays at 3, and the
// platform stops.
bool PlataformComponent::TurnAtWaypoint(Vec3 position) {
    // Exact equality relies on MoveTowards, which ends on the target itself when the step is
    // longer than the distance left.
    if (position != targetPositions.at(currentIndex)->Position()) return false;
    const int last = Count(targetPositions) - 1;
    if (goToFoward) {
        if (++currentIndex > last) {
            currentIndex = movementType == Movement::Loop ? 0 : last;
            if (movementType == Movement::PingPong) goToFoward = false;
        }
    } else if (--currentIndex < 0) {
        // A loop with goToFoward off runs backwards, from the first waypoint to the last.
        currentIndex = movementType == Movement::Loop ? last : 0;
        if (movementType == Movement::PingPong) goToFoward = true;
    }
    return true;
}

void PlatformUpComponent::Describe(Type<PlatformUpComponent>& type) {
    type.Field("up", &PlatformUpComponent::up);
    type.Field("speed", &PlatformUpComponent::speed);
    type.Operation("setUp", &PlatformUpComponent::setUp);
    type.Operation("setDown", &PlatformUpComponent::setDown);
}

void PlatformUpComponent::OnCreate() {
    // The height to sink back to, in world space.
    mainY = GetTransform().Position().y;
}

void PlatformUpComponent::OnFrame() {
    Transform& transform = GetTransform();
    if (up) {
        transform.Translate(transform.Up() * (speed * Time::Delta()));
    } else if (transform.Position().y > mainY) {
        transform.Translate(transform.Up() * (-speed * Time::Delta()));
    } else {
        // The last step down may go too far: from 2.01 with a step of 0.05 an upright platform
        // reaches 1.96, and the next frame puts it back to 2.
        Vec3 position = transform.Position();
        position.y = mainY;
        transform.SetPosition(position);
    }
}
