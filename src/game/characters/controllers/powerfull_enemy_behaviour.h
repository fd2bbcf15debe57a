#pragma once

#include "engine/core.h"

/// Marks a powerful enemy. It has no behaviour of its own.
class PowerfullEnemyBehaviour : public Component {};
