#pragma once

namespace KiPowers {

/// Names a Ki power. Saves hold these names letter for letter, misspellings included.
enum class KiPowerId {
    None,
    TigerSlice,
    Executioner,
    FallingLeafs,
    HundredSwords,
    KoiStrenght,
    WarShout,
    StrikeDown,
    FoxWits,
    WindOfDeath,
    DragonWrath,
    NoMind,
};

}  // namespace KiPowers
