/*
 * Enters the combat components in the type registry, so that one call covers them all.
 */
#include "game/characters/combat/weapon_types.h"

#include "game/characters/combat/armor.h"
#include "game/characters/combat/combat_animation_controller.h"
#include "game/characters/combat/combat_service.h"
#include "game/characters/combat/long_range_projectile.h"
#include "game/characters/combat/long_range_weapon.h"
#include "game/characters/combat/melee_weapon.h"
#include "game/characters/combat/projectiles_manager.h"
#include "game/characters/combat/weapon_graphic_controller.h"

void RegisterWeaponTypes(TypeRegistry& types) {
    // WeaponBase is not in the list: its constructor is protected, so it exists only as the base
    // of the weapons here.
    types.Add<MeleeWeapon, LongRangeWeapon, LongRangeProjectile, ProjectilesManager, WeaponGraphicController, Armor>();
    types.Add<CombatService, CombatAnimationController>();
}
