/*
 * Adds the persistence classes to the type registry in two groups, first those for loading, saving
 * and caching, then those that deal with the cloud copy.
 */
#include "game/persistence/persistence_types.h"

#include "game/persistence/auto_load.h"
#include "game/persistence/auto_save.h"
#include "game/persistence/cached_persistence_controller.h"
#include "game/persistence/cloud/google_play_game_service_manager.h"
#include "game/persistence/persistence_manager.h"

void RegisterPersistenceTypes(TypeRegistry& types) {
    types.Add<AutoLoad, AutoSave, PersistenceManager, CachedPersistenceController>();

    // The cloud copy of the save.
    types.Add<GooglePlayGameServiceManager, GameKitManager, SaveConflictManager>();
}
