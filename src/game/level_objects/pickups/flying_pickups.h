#pragma once

#include "engine/core.h"

class AudioClip;
class Collider;

/// A pickup that spins where it lies and flies to the hero once he comes within reach, faster and faster, until it
/// reaches him.
class FlyingPickup : public Component {
public:
    static void Describe(Type<FlyingPickup>& type);

    float rotationVelocity = 0.12f;  // degrees per frame
    float minDistanceToFollow = 6;
    float startVelocity = 1;    // units per second
    float acceleration = 0.1f;  // added each frame of flight
    int count = 1;
    Resource<AudioClip> pickupAudio;

protected:
    FlyingPickup() = default;

    /// The hero's chest, where pickups fly to.
    static Vec3 TargetPoint();
    /// Moves towards the target and speeds up; the distance before the step.
    float FlightStep(Vec3 target);

    float velocity = 0;
    bool activeFollow = false;

private:
    void OnCreate() override { velocity = startVelocity; }
};

/// Gives Ki. It stops flying when the hero steps out of reach.
class KiOrbComponent : public FlyingPickup {
public:
    static void Describe(Type<KiOrbComponent>& type);

    void CollectOrb();

private:
    void OnLateFrame() override;
};

/// Gives mon. Once it flies it follows the hero anywhere.
class MonComponent : public FlyingPickup {
public:
    static void Describe(Type<MonComponent>& type);

    void Collect();

private:
    void OnLateFrame() override;
};

/// A gold coin for show: it flies to the hero and vanishes, granting nothing.
class KobanComponent : public Component {
public:
    static void Describe(Type<KobanComponent>& type);

    float rotationVelocity = 0.12f;  // degrees per physics step
    float minDistanceToFollow = 6;
    float moveVelocity = 2;                    // the smoothing time of its flight, seconds
    float moveVelocityAditionalValue = 0.05f;  // taken off after each step of flight

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
};
