#include "game/services/services_types.h"

#include "game/services/analytics_manager.h"

void RegisterServicesTypes(TypeRegistry& types) {
    types.Add<AnalyticsManager>();
}
