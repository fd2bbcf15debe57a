#pragma once

#include "engine/core.h"

// Small components that mark objects for designers or take them away.

/// An outline box for a designer to see where something stands: a spawner, the mouth of a cave. The game does
/// nothing with it, and it is the base of components that want one.
class DrawableComponent : public Component {
public:
    static void Describe(Type<DrawableComponent>& type);

    Color gizmoColor{0, 1, 0, 1};
    Vec3 dimensions{1, 0.01f, 1};  // of the box, centred on the object
};

/// Takes its object away once it has been there for its time.
class AutoDestructComponent : public Component {
public:
    static void Describe(Type<AutoDestructComponent>& type);

    float timeToDestruct = 0;  // scaled seconds
    float time = 0;            // so far

private:
    void OnFrame() override;
};

/// Marks a hard object (a rock, a wall) with the damage it does. No rule of the game reads it yet.
class HardObjectComponent : public Component {
public:
    static void Describe(Type<HardObjectComponent>& type);

    int getDamageValue() const { return damageValue; }

    int damageValue = 1;
};
