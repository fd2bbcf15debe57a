#pragma once

#include <string_view>

#include "engine/animation/animator.h"

/// A figure of the content whose graph has no state behaviours: they need a whole character, and tests of the graph or
/// of the figure's look do without one.
Ref<Animator> SpawnBareFigure(std::string_view look);
