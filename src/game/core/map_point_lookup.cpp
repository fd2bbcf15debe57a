/*
 * Finds a level among the scene's map points and returns a copy of its progress, treating a
 * missing map, a missing entry and an empty reference alike.
 */
#include "game/core/map_point_lookup.h"

#include "game/core/map_point_domain.h"
#include "game/core/world_map_manager.h"

MapPointProgress MapPointProgressOf(GameState::STATE state) {
    const Ref<WorldMapManager> map = WorldMapManager::instance;
    const Ref<MapPointDomain>* point = map ? map->mapPoints.Find(state) : nullptr;
    return point && *point ? MapPointProgress(**point) : MapPointProgress{};
}
