/*
 * Adds the hit trigger, the manager and the eleven concrete powers to the type registry;
 * `TimedStrike`, a base for two of them, is not added.
 */
#include "game/characters/ki_powers/ki_powers_types.h"

#include "game/characters/ki_powers/buff_powers.h"
#include "game/characters/ki_powers/ki_power_hit_trigger.h"
#include "game/characters/ki_powers/ki_powers_manager.h"
#include "game/characters/ki_powers/strike_powers.h"

void RegisterKiPowersTypes(TypeRegistry& types) {
    using namespace KiPowers;
    types.Add<KiPowerHitTrigger, KiPowersManager>();
    types.Add<TigerSlice, Executioner, FallingLeafs, KoiStrenght, StrikeDown, FoxWits, NoMind>();
    types.Add<HundredSwords, WarShout, WindOfDeath, DragonWrath>();
}
