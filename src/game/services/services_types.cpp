#include "game/services/services_types.h"

#include "game/services/ads/ad_panels.h"
#include "game/services/ads/admob_manager.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/delta_dna_bridge.h"
#include "game/services/online/facebook_integration_manager.h"
#include "game/services/online/kavrel_obb_downloader.h"
#include "game/services/online/remote_config.h"
#include "game/services/rewards/engagement_manager.h"
#include "game/services/rewards/push_notification_manager.h"
#include "game/services/rewards/timed_reward_manager.h"
#include "game/services/store/kavrel_iap_manager.h"
#include "game/services/store/offer_manager.h"

void RegisterServicesTypes(TypeRegistry& types) {
    // The store: the purchase manager with its window binding, and the offer manager.
    types.Add<Iap::KavrelIapManager>();
    types.Add<OfferManager>();
    types.Add<OfferData>();

    // Time and rewards: the timed rewards, the daily login reward and the notification facade.
    types.Add<TimedRewardManager>();
    types.Add<PushNotificationManager>();
    types.Add<EngagementManager>();

    // Social login, remote values and the expansion file's download.
    types.Add<FacebookIntegrationManager, KavrelObbDownloader, InternetConnectionManager, Behaviour_IDFA>();
    types.Add<Quorvane::RemoteConfig::Manager_RemoteConfig, Quorvane::RemoteConfig::Behaviour_RemoteEvent>();
    types.Add<Quorvane::RemoteConfig::Behaviour_VersionChecker, Quorvane::RemoteConfig::Behaviour_GameUrlButton>();

    // Advertising and analytics.
    types.Add<AdmobManager, CallInterstitial, AdManager, AdPanels>();
    types.Add<AnalyticsManager, DeltaDnaBridge>();
}
