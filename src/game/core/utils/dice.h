#pragma once

#include "engine/scene/random.h"

/// Each roll is from 1 to the number of faces.
namespace Dice {

inline int getD8() {
    return Random::Range(1, 9);
}
inline int getD10() {
    return Random::Range(1, 11);
}
inline int getD20() {
    return Random::Range(1, 21);
}
inline int getD100() {
    return Random::Range(1, 101);
}

}  // namespace Dice
