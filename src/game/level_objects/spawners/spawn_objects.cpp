#include "game/level_objects/spawners/spawn_objects.h"

#include "game/core/game_manager.h"

void SpawnObjects::Describe(Type<SpawnObjects>& type) {
    type.Field("minMonDropAmount", &SpawnObjects::minMonDropAmount);
    type.Field("maxMonDropAmount", &SpawnObjects::maxMonDropAmount);
    type.Field("gameManager", &SpawnObjects::gameManager).Required();
    type.Operation("SpawnMon", &SpawnObjects::SpawnMon);
}

void SpawnObjects::SpawnMon() {
    // The manager scatters the coins around the point and a little above it.
    gameManager->CreateMons(GetTransform().Position(), GetMonDropAmount());
}
