#pragma once

#include "game/level_objects/hazards/abstract_hazard.h"

class RigidBody;

/// A rock slide. Its rocks rest until it is released; then they fall and are pushed down the slope for a while, and
/// each one that strikes the hero or an enemy reports how hard.
class RocksComponent : public AbstractHazard {
public:
    static constexpr float DAMAGE_START = 2.0f;        // units per second of fall that begin to hurt
    static constexpr float DAMAGE_FACTOR = 0.2f;       // per kilogram and unit per second beyond that
    static constexpr float ADD_FORCE_CONSTANT = 3.0f;  // scaled seconds of pushing

    static void Describe(Type<RocksComponent>& type);

    /// Sets the rocks loose. Every call pushes them once more.
    void runAction();
    /// A rock has struck someone. It only reports the blow: nobody is hurt by it.
    void onEnter(Ref<SceneObject> go);
    /// ½ m v² of the body.
    float kinectEnergy(Ref<RigidBody> target) const;

    Vec3 direction;
    float intensity = 0;  // newtons along `direction`

private:
    /// Holds the rocks still.
    void OnCreate() override;

    Routine Push();

    std::vector<Ref<RigidBody>> componentsInChildren;
};
