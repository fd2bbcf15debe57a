/*
 * Adds the special attack components to the type registry in one call; plain records such as
 * SpecialAttackLevelData are not components and are not added here.
 */
#include "game/characters/special_attacks/special_attacks_types.h"

#include "game/characters/special_attacks/special_attack_base.h"
#include "game/characters/special_attacks/special_attack_controller.h"
#include "game/characters/special_attacks/special_attack_hit_trigger.h"
#include "game/characters/special_attacks/special_attacks_manager.h"

void RegisterSpecialAttacksTypes(TypeRegistry& types) {
    using namespace SpecialAttack;
    types.Add<SpecialAttackBase, SpecialAttackController, SpecialAttackHitTrigger, SpecialAttacksManager>();
}
