/*
 * Hands a single type registry to the registration function of each area of the game in turn, from
 * the core classes to the windows.
 */
#include "game/game_types.h"

#include "game/characters/ai/ai_types.h"
#include "game/characters/characters_types.h"
#include "game/characters/combat/weapon_types.h"
#include "game/characters/controllers/controllers_types.h"
#include "game/characters/ki_powers/ki_powers_types.h"
#include "game/characters/special_attacks/special_attacks_types.h"
#include "game/core/core_types.h"
#include "game/input_camera/input_camera_types.h"
#include "game/items/items_types.h"
#include "game/level_objects/level_objects_types.h"
#include "game/persistence/persistence_types.h"
#include "game/scripting/scripting_types.h"
#include "game/services/services_types.h"
#include "game/ui/framework/framework_types.h"
#include "game/ui/windows/windows_types.h"

// Nothing is registered directly here: a new class in an existing area belongs in that area's
// function, while a new area needs both its include and a call here. No call returns a result to
// check, so each one runs whatever happened in those before it.
void RegisterGameTypes(TypeRegistry& types) {
    RegisterCoreTypes(types);
    RegisterCharactersTypes(types);
    RegisterAiTypes(types);
    RegisterControllersTypes(types);
    RegisterInputCameraTypes(types);
    RegisterWeaponTypes(types);
    RegisterKiPowersTypes(types);
    RegisterSpecialAttacksTypes(types);
    RegisterItemsTypes(types);
    RegisterLevelObjectsTypes(types);
    RegisterPersistenceTypes(types);
    RegisterServicesTypes(types);
    RegisterScriptingTypes(types);
    RegisterFrameworkTypes(types);
    RegisterWindowsTypes(types);
}
