#pragma once

#include <optional>

#include "game/core/world_map/map_point_progress.h"

/// What the scene's world map holds for a level; nothing when there is no map, or the map has no point for it.
std::optional<MapPointProgress> MapPointProgressOf(GameState::STATE state);
