#pragma once

#include "engine/core.h"
#include "engine/navigation/nav_settings.h"

/// Gives the scene a navigation mesh, baked once from the scenery as it stands when the scene starts.
///
/// Scenery is every collider that is switched on, is no trigger, and is not on or below a `Mover` or `NavObstacle`.
class NavSurface : public Component, public NavSettings {
public:
    static void Describe(Type<NavSurface>& type);

    LayerMask layers = LayerMask::All();          // the scenery that counts at all
    LayerMask walkableLayers = LayerMask::All();  // the part of it whose top can be stood on

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};

/// Overrules whether the colliders on and below its object are scenery, say for a bridge with a kinematic body.
class NavScenery : public Component {
public:
    static void Describe(Type<NavScenery>& type);

    bool include = true;
};
