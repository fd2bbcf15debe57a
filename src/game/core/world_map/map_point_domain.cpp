/*
 * Exposes a map point's fields to content and turns its list of neighbours into a lookup by state.
 */
#include "game/core/world_map/map_point_domain.h"

void MapPointDomain::Describe(Type<MapPointDomain>& type) {
    // Fields inherited from MapPointProgress are listed here as well, since that struct has no
    // description of its own.
    type.Field("gameState", &MapPointDomain::gameState);
    type.Field("needKeysToUnlock", &MapPointDomain::needKeysToUnlock);
    type.Field("inspectorLinks", &MapPointDomain::inspectorLinks);
    type.Field("storylineLink", &MapPointDomain::storylineLink);
    type.Field("makeAvailableMapPoint", &MapPointDomain::makeAvailableMapPoint);
    type.Field("title", &MapPointDomain::title);
    type.Field("subtitle", &MapPointDomain::subtitle);
    type.Field("description", &MapPointDomain::description);
    type.Field("indexForLinearSearch", &MapPointDomain::indexForLinearSearch);
    type.Field("dialogue", &MapPointDomain::dialogue);
    type.Field("mapPointState", &MapPointDomain::mapPointState);
    type.Field("firstStarReached", &MapPointDomain::firstStarReached);
    type.Field("secondStarReached", &MapPointDomain::secondStarReached);
    type.Field("thirdStarReached", &MapPointDomain::thirdStarReached);
    type.Field("replay", &MapPointDomain::replay);
}

// Empty links are skipped, and of two neighbours with the same state the later one stays. The
// result is kept, so neighbours added to inspectorLinks after the first call do not appear in it.
const OrderedMap<GameState::STATE, Ref<MapPointDomain>>& MapPointDomain::Links() {
    if (!linksBuilt) {
        for (const Ref<MapPointDomain>& link : inspectorLinks) {
            if (link) links[link->gameState] = link;
        }
        linksBuilt = true;
    }
    return links;
}
