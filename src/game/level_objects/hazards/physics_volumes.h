#pragma once

#include "game/level_objects/gates/puzzle_movement_axis.h"
#include "game/level_objects/hazards/abstract_hazard.h"

class Collider;
class RigidBody;
struct Collision;

// Small physics pieces of a level, and volumes that only mark a kind of place.

/// A body that takes another drag once it has lain on the ground for a while, as a felled log stops rolling.
class ReduceDragOnCollider : public Component {
public:
    static void Describe(Type<ReduceDragOnCollider>& type);

    float yieldSecondsToChangeDrag = 0;  // scaled seconds on the ground
    float dragValue = 0;
    bool changedDrag = false;  // it changes once

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    Routine ChangeDragLater();
};

/// A footbridge that taps go through while the hero is on it, so that a tap finds the ground below or beyond.
class FootbridgeComponent : public Component {
public:
    static constexpr std::string_view LAYER_WITH_HERO = "Ignore Raycast";
    static constexpr std::string_view LAYER_WITHOUT_HERO = "Ground";

    static void Describe(Type<FootbridgeComponent>& type);

    Ref<SceneObject> footbridgeObject;  // the part that is walked on

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Gives its body one push, along its own axes, when the scene starts.
class ApplyForceToObject : public Component {
public:
    static void Describe(Type<ApplyForceToObject>& type);

    // Newtons.
    float applyForceX = 0;
    float applyForceY = 0;
    float applyForceZ = 0;

private:
    void OnStart() override;

    Ref<RigidBody> rigidbody;
};

/// Marks water for designers.
class WaterComponent : public Component {};

/// Marks a place where one drops out of the level, for designers.
class DropOutAreaComponent : public Component {
public:
    static void Describe(Type<DropOutAreaComponent>& type);

    void onRelease() {}
};

/// Wind that would push what it names. It does not blow yet, and says so.
class WindComponent : public AbstractHazard {
public:
    static void Describe(Type<WindComponent>& type);

    float intensity = 0;
    int tagMaskIndex = 0;
    std::vector<std::string> tags;
    Vec3 direction;

private:
    void OnCreate() override;
};

/// A rock of the nightmare that would slide to a point along its own axes, as a puzzle's rocks do. Nothing sets it
/// going, so it stays where it is.
class RocksNightmareComponent : public Component {
public:
    static void Describe(Type<RocksNightmareComponent>& type);

    float moveAmountY = 3;
    float moveAmountZ = 3;
    float moveSpeed = 1;
    PuzzleMovementAxis move{};
    Vec3 nextPoint;   // the velocity, along its own axes
    Vec3 nextTarget;  // a local position
    Vec3 mainPosition;
    bool canMove = false;

private:
    void OnStart() override;
    void OnFrame() override;
};
