/*
 * Gives callers a snapshot of one point's progress.
 */
#include "game/core/world_map/map_point_lookup.h"

#include "game/core/world_map/map_point_domain.h"
#include "game/core/world_map/world_map_manager.h"

std::optional<MapPointProgress> MapPointProgressOf(GameState::STATE state) {
    const Ref<WorldMapManager> map = WorldMapManager::instance;
    const Ref<MapPointDomain>* point = map ? map->mapPoints.Find(state) : nullptr;
    if (!point || !*point) return {};
    // Only the progress half is copied, so changing the result leaves the map untouched.
    return static_cast<const MapPointProgress&>(**point);
}
