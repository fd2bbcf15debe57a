/*
 * Moves or turns objects a little each frame: steady rotation, following a target, bobbing,
 * drifting and two kinds of parallax. Rotation and parallax scale with the frame's time, while
 * bobbing and drifting take a fixed step per frame. `ParallaxComponentOld` has two modes: with
 * `accelerometter` set, the device's tilt slides the objects within limits worked out in
 * `OnStart`; otherwise they slide freely until a routine clears `canMakeParallax`.
 */
#include "game/input_camera/effects/movers.h"

#include "engine/input/input.h"

namespace {

/// Along the object's own x.
void Slide(SceneObject& object, float distance) {
    Transform& transform = object.GetTransform();
    transform.Translate(transform.Right() * distance);
}

}  // namespace

void RotationComponent::Describe(Type<RotationComponent>& type) {
    type.Field("amount", &RotationComponent::amount);
}

void RotationComponent::OnFrame() {
    // `amount` is a rate in degrees per second: 90 about one axis turns 1.5 degrees in a frame of
    // a sixtieth of a second.
    GetTransform().Rotate(Euler(amount * Time::Delta()));
}

void FollowTransformComponent::Describe(Type<FollowTransformComponent>& type) {
    type.Field("followTarget", &FollowTransformComponent::followTarget).Required();
    type.Field("followPositionXAxis", &FollowTransformComponent::followPositionXAxis);
    type.Field("followPositionYAxis", &FollowTransformComponent::followPositionYAxis);
    type.Field("followPositionZAxis", &FollowTransformComponent::followPositionZAxis);
}

void FollowTransformComponent::OnCreate() {
    // The gap is measured once and kept from then on, so `followTarget` must be set before
    // creation.
    difPosition = GetTransform().Position() - followTarget->Position();
}

void FollowTransformComponent::OnFrame() {
    const Vec3 followed = followTarget->Position() + difPosition;
    // Starting from the present position leaves an axis that isn't followed to whatever else moves
    // it. With a gap of (1, 0, 0), a target at (5, 2, 0) and only x followed, an object at (0, 7,
    // 3) goes to (6, 7, 3).
    targetPosition = GetTransform().Position();
    if (followPositionXAxis) targetPosition.x = followed.x;
    if (followPositionYAxis) targetPosition.y = followed.y;
    if (followPositionZAxis) targetPosition.z = followed.z;
    GetTransform().SetPosition(targetPosition);
}

void UpAndDownComponent::Describe(Type<UpAndDownComponent>& type) {
    type.Field("counter", &UpAndDownComponent::counter);
    type.Field("direction", &UpAndDownComponent::direction);
}

void UpAndDownComponent::OnFrame() {
    // The cycle is counted in frames. The object rises until `SINK_FROM`, sinks until `CYCLE`, and
    // the frame that resets the counter already rises again.
    ++counter;
    if (counter >= SINK_FROM) direction = 1;
    if (counter >= CYCLE) counter = direction = 0;
    Transform& transform = GetTransform();
    transform.Translate(transform.Up() * (direction == 0 ? STEP : -STEP));
}

void ParticleMove::Describe(Type<ParticleMove>& type) {
    type.Field("speed", &ParticleMove::speed);
}

void ParticleMove::OnFrame() {
    Transform& transform = GetTransform();
    transform.Translate(-transform.Forward() * speed);
}

void ParallaxComponent::Describe(Type<ParallaxComponent>& type) {
    type.Field("objects", &ParallaxComponent::objects);
    type.Field("speeds", &ParallaxComponent::speeds);
    type.Field("speed", &ParallaxComponent::speed);
}

void ParallaxComponent::OnFrame() {
    // `speeds` runs parallel to `objects` and needs an entry for each, since `at` throws past the
    // end.
    for (size_t i = 0; i < objects.size(); ++i) Slide(*objects[i], speeds.at(i) * Time::Delta());
}

void ParallaxComponentOld::Describe(Type<ParallaxComponentOld>& type) {
    type.Field("objects", &ParallaxComponentOld::objects);
    type.Field("speeds", &ParallaxComponentOld::speeds);
    type.Field("speed", &ParallaxComponentOld::speed);
    type.Field("multiplyFactorLeft", &ParallaxComponentOld::multiplyFactorLeft);
    type.Field("multiplyFactorRight", &ParallaxComponentOld::multiplyFactorRight);
    type.Field("accelerometter", &ParallaxComponentOld::accelerometter);
    type.Field("minScroll", &ParallaxComponentOld::minScroll);
    type.Field("maxScroll", &ParallaxComponentOld::maxScroll);
    type.Field("scrollRestriction", &ParallaxComponentOld::scrollRestriction);
    type.Field("accelerationFactor", &ParallaxComponentOld::accelerationFactor);
    type.Field("counter", &ParallaxComponentOld::counter);
}

void ParallaxComponentOld::OnStart() {
    canMakeParallax = true;
    StartRoutine(StopFreeSlide());
    restricts.clear();
    for (size_t i = 0; i < objects.size(); ++i) {
        // Limits are taken around the starting local x. At x 10, with `speed` 2, an own speed of 3
        // and factors of 1 to the left and 2 to the right, the reach is 6 and the range runs from
        // 4 to 22.
        const float x = objects[i]->GetTransform().LocalPosition().x;
        const float reach = speed * speeds.at(i);
        restricts.emplace_back(x - reach * static_cast<float>(multiplyFactorLeft),
                               x + reach * static_cast<float>(multiplyFactorRight));
    }
}

void ParallaxComponentOld::OnFrame() {
    if (accelerometter) {
        // Normalizing keeps the tilt between -1 and 1, so a hard shake slides no faster than a
        // full lean.
        const float tilt = Normalized(Input::Acceleration()).x;
        for (size_t i = 0; i < objects.size(); ++i) {
            Slide(*objects[i], tilt * speeds.at(i) * speed * Time::Delta());
            Transform& transform = objects[i]->GetTransform();
            Vec3 local = transform.LocalPosition();
            // The slide comes first and is then pulled back into range. `restricts` is matched by
            // index, so `objects` must not grow after `OnStart`.
            local.x = Clamp(local.x, restricts[i].x, restricts[i].y);
            transform.SetLocalPosition(local);
        }
    } else if (canMakeParallax) {
        for (size_t i = 0; i < objects.size(); ++i) Slide(*objects[i], speeds.at(i) * Time::Delta());
    }
}

Routine ParallaxComponentOld::StopFreeSlide() {
    // The routine waits here while `OnFrame` goes on sliding the objects; clearing the flag
    // afterwards stops them where they are.
    co_await Seconds(FREE_SLIDE_TIME);
    canMakeParallax = false;
}
