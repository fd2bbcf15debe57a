#pragma once

#include <string>

#include "engine/base/text.h"
#include "engine/platform/files.h"

/// A save with a value of its own in every element, spelled exactly as the game must write it.
inline std::string FullSaveText() {
    return std::string(Trim(Files::ReadText(KAVRELON_SOURCE_DIR "/tests/game/persistence/data/full_save.xml")));
}
