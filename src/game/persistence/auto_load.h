#pragma once

#include "engine/core.h"

/// Loads the save when its scene starts, so that every manager of the scene receives its state.
class AutoLoad : public Component {
private:
    void OnStart() override;
};
