#pragma once

#include "engine/core.h"

/// What the hazards of a level have in common: a platform that shakes or gives way, a falling piece of one, a rock
/// slide, the wind. It adds nothing of its own, so that a hazard can be found by its kind.
class AbstractHazard : public Component {
protected:
    AbstractHazard() = default;
};
