/*
 * Registers the navigation components and adds a check that constructs the area names and throws
 * the result away.
 */
#include "engine/navigation/navigation_types.h"

#include "engine/navigation/detail/area_names.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_features.h"
#include "engine/navigation/nav_surface.h"

void RegisterNavigationTypes(TypeRegistry& types) {
    types.Add<NavSurface, NavScenery, NavObstacle, NavArea, NavLink, NavAgent>();
    types.AddCheck([] { AreaNames(); });
}
