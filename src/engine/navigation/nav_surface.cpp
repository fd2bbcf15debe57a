/*
 * Enrols a surface with the navigation system for as long as it is enabled. Enabling only marks a
 * bake as due; the request at start makes it happen there instead of in the middle of the first
 * query.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/navigation/navigation_system.h"

void NavSurface::Describe(Type<NavSurface>& type) {
    type.CreatedFirst();
    type.Field("layers", &NavSurface::layers);
    type.Field("walkableLayers", &NavSurface::walkableLayers);
    type.Field("agentRadius", &NavSurface::agentRadius);
    type.Field("agentHeight", &NavSurface::agentHeight);
    type.Field("stepHeight", &NavSurface::stepHeight);
    type.Field("maxSlope", &NavSurface::maxSlope);
    type.Field("cellSize", &NavSurface::cellSize);
}

void NavSurface::OnEnable() {
    Service<NavigationSystem>().Add(*this);
}

// Unless something has asked for the mesh already.
void NavSurface::OnStart() {
    Service<NavigationSystem>().CurrentMesh();
}

void NavSurface::OnDisable() {
    // A surface that was turned away as the scene's second one is ignored here.
    Service<NavigationSystem>().Remove(*this);
}

void NavScenery::Describe(Type<NavScenery>& type) {
    type.Field("include", &NavScenery::include);
}
