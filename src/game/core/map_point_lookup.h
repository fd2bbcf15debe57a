#pragma once

#include "game/core/map_point_progress.h"

/// What the scene's world map holds for a level; blank when there is no map, or the map has no point for it.
MapPointProgress MapPointProgressOf(GameState::STATE state);
