#pragma once

#include "engine/core.h"

class AbstractCharacterController;

/// Hangs a Ki power or a special move on the holder that the owner's controller keeps for them, or on the owner himself
/// after logging `missingWarning` and his name, at the holder's place and facing as the owner does.
void HangOnPowersHolder(SceneObject& piece, SceneObject& owner, const AbstractCharacterController* controller,
                        std::string_view missingWarning);
