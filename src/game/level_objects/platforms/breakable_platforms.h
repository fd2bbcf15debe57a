#pragma once

#include "engine/core.h"
#include "game/level_objects/hazards/abstract_hazard.h"

class RigidBody;

/// A little shake up and down, within two centimetres of where it began, starting either way.
class PlatformVibrationComponent : public AbstractHazard {
public:
    static constexpr float BAND = 0.02f;  // units either side of its height at start

    static void Describe(Type<PlatformVibrationComponent>& type);

    float min = 0;  // the band, in its parent's space
    float max = 0;
    float speed = 0.25f;  // units per second; upwards while positive
    bool flip = false;    // moving up
    Vec3 position;        // its local position after the last move

private:
    void OnStart() override;
    void OnFrame() override;
};

/// A platform that gives way. Blows of a weapon in an attack wear it down and shake it; when its health is gone, or
/// when it is told to fall, its pieces come loose after `resistance` seconds and drop, and once they lie still they
/// fade away. Worn out while already falling, it keeps its delay; otherwise it drops at once. Whoever stands on it
/// then falls too, and the navigation features on its object, switched off until then, come on: an obstacle takes its
/// place out of the mesh, and a link may leap the gap.
class PlatformFallComponent : public AbstractHazard {
public:
    static constexpr float DAMAGE_SHAKE_TIME = 0.5f;  // seconds
    static constexpr float STANDING_MARGIN = 0.3f;    // units round a piece's top where feet stand on it
    static constexpr float EXPLOSION_FORCE = 100;
    static constexpr float EXPLOSION_RADIUS = 5;

    static void Describe(Type<PlatformFallComponent>& type);

    /// A blow of the weapon on that object. Nothing unless the weapon is held by a character who is attacking.
    void Damage(Ref<SceneObject> go);
    /// Nothing once it is falling.
    void FallPlatform();

    float resistance = 0;  // seconds from the start of the fall to the drop
    float fullHealth = 100;
    float currentHealth = 100;
    std::vector<Ref<RigidBody>> childrenRigidbody;  // the pieces: the bodies of the platform and all below it
    bool falling = false;
    bool inVibration = false;
    bool hasDestroyed = false;  // later blows count for nothing

private:
    void OnCreate() override;
    /// Stops the shake of a blow, and every shake on the pieces with it.
    void StopShaking();
    Routine yieldForFall();
    Routine damageVibrate();
    void DropWhoStandsOnIt();
};

/// Given to each piece of a platform that has dropped: once the piece has come to rest it fades it away.
class PlatformFallDisableComponent : public AbstractHazard {
public:
    static constexpr float YIELD_TIME = 0.1f;            // seconds between the two looks
    static constexpr float VELOCITY_TO_DESTROY = 0.05f;  // units per second of vertical speed, at rest
    static constexpr float SETTLE_TIME = 2;              // seconds before the first look

    static void Describe(Type<PlatformFallDisableComponent>&) {}

    Ref<RigidBody> ownRigidBody;

private:
    void OnStart() override;
    bool IsAtRest() const;
    Routine checkVelocity();
};
