#include "game/level_objects/level_objects_types.h"

#include "game/level_objects/pickups/dumb_collectable_item_component.h"
#include "game/level_objects/pickups/key_to_activate_logic.h"

void RegisterLevelObjectsTypes(TypeRegistry& types) {
    types.Add<DumbCollectableItemComponent, KeyToActivateLogic>();
}
