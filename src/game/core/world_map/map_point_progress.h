#pragma once

#include "game/core/game_state.h"
#include "game/core/utils/dictionary_utils.h"

/// Saves hold these names.
enum class MapPointState {
    Open,    // playable
    Locked,  // made available, needs a key
    Closed,  // not yet reached
};

/// What the player has achieved at one point of the world map: the half of a map point that is saved.
struct MapPointProgress {
    static constexpr char GAME_STATE[] = "gameState";
    static constexpr char MAP_POINT_STATE[] = "mapPointState";
    static constexpr char REPLAY[] = "replay";
    static constexpr char FIRST_STAR_REACHED[] = "fristStarReached";  // as stored saves spell it
    static constexpr char SECOND_STAR_REACHED[] = "secondStarReached";
    static constexpr char THIRD_STAR_REACHED[] = "thirdStarReached";

    int Stars() const { return firstStarReached + secondStarReached + thirdStarReached; }

    StringDictionary GeneratePersistenceData() const;
    /// Takes everything but `gameState`, which is the point's identity.
    void PopulatePersistenceData(const StringDictionary& saved);

    GameState::STATE gameState{};
    MapPointState mapPointState = MapPointState::Open;
    int replay = 0;  // completions
    bool firstStarReached = false;
    bool secondStarReached = false;
    bool thirdStarReached = false;
};
