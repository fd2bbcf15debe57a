/*
 * Asks the PersistenceManager to load the save at scene start, after reporting an analytics step
 * in the menu scene.
 */
#include "game/persistence/auto_load.h"

#include "game/persistence/persistence_manager.h"
#include "game/services/analytics/analytics_manager.h"

void AutoLoad::OnStart() {
    if (Scenes::CurrentName() == "Menu") {
        AnalyticsManager::TrackInitialCodeFlow(5, "5) FirstLoad/Creation of persistence data at the Menu.");
    }
    PersistenceManager::instance->LoadStateData();
}
