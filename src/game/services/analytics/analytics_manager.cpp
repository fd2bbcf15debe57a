#include "game/services/analytics/analytics_manager.h"

void AnalyticsManager::TrackInitialCodeFlow([[maybe_unused]] int id, std::string_view msg) {
    Log::Info("{}", msg);
    // TODO(services): with the gate on, build the step's parameter set.
}

void AnalyticsManager::OnCreate() {
    // TODO(services): a second copy subscribes to scene loads.
    ClaimInstance(Log::Level::Error);
    TrackInitialCodeFlow(1000, "1000) On Awake of AnalyticsManager.");
}

void AnalyticsManager::OnStart() {
    // TODO(services): subscribe to purchases; stop here with the gate off; then subscribe to trades and the save.
    TrackInitialCodeFlow(1001, "1001) On Start of AnalyticsManager.");
}
