#pragma once

#include "engine/core.h"

/// The sizes of Ki orb, by the Ki each gives.
enum class Orb { ki20, ki10, ki5 };

/// Turns a dead enemy's Ki into orbs of three sizes, largest first. A rest below 5 gives none.
class KiOrbsController : public Component, public Singleton<KiOrbsController> {
public:
    static void Describe(Type<KiOrbsController>& type);

    void CreateOrbs(Vec3 position, int quantity) const;
    /// Scattered round the point, `positionVariance` above it. A missing template skips its orbs.
    void InstantiateOrb(Vec3 position, int quantity, Orb orbType) const;

    float positionVariance = 0.6f;  // the scatter, and the height
    Ref<SceneObject> kiOrbs20;
    Ref<SceneObject> kiOrbs10;
    Ref<SceneObject> kiOrbs5;

private:
    void OnCreate() override { ClaimInstance(); }
};
