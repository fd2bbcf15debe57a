#pragma once

#include "engine/core.h"
#include "game/characters/ki_powers/ki_power_id.h"

namespace KiPowers {

/// A power that a character starts with.
struct MyKiPowerStruct {
    static void Describe(Type<MyKiPowerStruct>& type) {
        type.Field("id", &MyKiPowerStruct::id);
        type.Field("level", &MyKiPowerStruct::level);
    }

    KiPowerId id = KiPowerId::None;
    int level = 0;
};

}  // namespace KiPowers
