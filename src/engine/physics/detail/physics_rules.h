#pragma once

#include "engine/core.h"

struct ColliderProxy;

/// Gravity and the collision matrix, from physics.xml.
class PhysicsRules {
public:
    PhysicsRules();

    /// The layers that one layer meets.
    LayerMask PartnersOf(int layer) const { return partners[layer]; }
    /// Whether the two take notice of each other at all.
    bool CanMeet(const ColliderProxy& a, const ColliderProxy& b) const;

    Vec3 gravity;  // units per second squared

private:
    std::array<LayerMask, LAYER_COUNT> partners;
};
