#pragma once

#include "engine/core.h"
#include "game/core/world_map/map_point_progress.h"
#include "game/core/world_map/world_map_dialog_line_struct.h"

/// A place on the world map that the player can travel to: the designer's links and texts, and the player's progress
/// there, which is the half that is saved. It sits on a direct child of the world map manager's object.
class MapPointDomain : public Component, public MapPointProgress {
public:
    using MapPointState = ::MapPointState;

    static void Describe(Type<MapPointDomain>& type);

    /// `inspectorLinks` by their states, built on the first call.
    const OrderedMap<GameState::STATE, Ref<MapPointDomain>>& Links();

    bool needKeysToUnlock = false;                    // made available, it is locked rather than open
    std::vector<Ref<MapPointDomain>> inspectorLinks;  // its neighbours on the map
    Ref<MapPointDomain> storylineLink;                // the point that follows in the story
    Ref<MapPointDomain> makeAvailableMapPoint;        // the point that its completion makes available
    std::string title;                                // the level card's texts
    std::string subtitle;
    std::string description;
    int indexForLinearSearch = 0;                    // its place along the map, for distances
    std::vector<WorldMapDialogLineStruct> dialogue;  // played before the journey there

private:
    OrderedMap<GameState::STATE, Ref<MapPointDomain>> links;
    bool linksBuilt = false;
};
