/*
 * Signs navigation features on with the `NavigationSystem` service while they are enabled, and
 * describes their fields by name. Obstacles and areas take over the fields of `NavVolume` through
 * `Base`.
 */
#include "engine/navigation/nav_features.h"

#include "engine/navigation/navigation_system.h"

void NavFeature::OnEnable() {
    Service<NavigationSystem>().Add(*this);
}

void NavFeature::OnDisable() {
    Service<NavigationSystem>().Remove(*this);
}

void NavVolume::Describe(Type<NavVolume>& type) {
    type.Field("center", &NavVolume::center);
    type.Field("size", &NavVolume::size);
}

void NavObstacle::Describe(Type<NavObstacle>& type) {
    type.Base<NavVolume>();
    type.CreatedFirst();
}

void NavArea::Describe(Type<NavArea>& type) {
    type.Base<NavVolume>();
    type.CreatedFirst();
    type.Field("area", &NavArea::area);
}

void NavLink::Describe(Type<NavLink>& type) {
    type.CreatedFirst();
    // Both ends have to be given, while the direction and the area fall back on their defaults.
    type.Field("start", &NavLink::start).Required();
    type.Field("end", &NavLink::end).Required();
    type.Field("twoWay", &NavLink::twoWay);
    type.Field("area", &NavLink::area);
}
