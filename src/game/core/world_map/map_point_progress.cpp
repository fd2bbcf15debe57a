/*
 * Turns a map point's progress into a dictionary of texts for the save, and reads it back under
 * the same keys.
 */
#include "game/core/world_map/map_point_progress.h"

// The state is written although PopulatePersistenceData does not read it back:
// WorldMapManager::StateDataLoaded needs it to match each record with its point.
StringDictionary MapPointProgress::GeneratePersistenceData() const {
    return {
        {GAME_STATE, ConvertUtils::ToText(gameState)},
        {MAP_POINT_STATE, ConvertUtils::ToText(mapPointState)},
        {REPLAY, ConvertUtils::ToText(replay)},
        {FIRST_STAR_REACHED, ConvertUtils::ToText(firstStarReached)},
        {SECOND_STAR_REACHED, ConvertUtils::ToText(secondStarReached)},
        {THIRD_STAR_REACHED, ConvertUtils::ToText(thirdStarReached)},
    };
}

void MapPointProgress::PopulatePersistenceData(const StringDictionary& saved) {
    using DictionaryUtils::SafeCastSelectValue;
    mapPointState = SafeCastSelectValue<MapPointState>(saved, MAP_POINT_STATE);
    replay = SafeCastSelectValue<int>(saved, REPLAY);
    firstStarReached = SafeCastSelectValue<bool>(saved, FIRST_STAR_REACHED);
    secondStarReached = SafeCastSelectValue<bool>(saved, SECOND_STAR_REACHED);
    thirdStarReached = SafeCastSelectValue<bool>(saved, THIRD_STAR_REACHED);
}
