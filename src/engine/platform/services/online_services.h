#pragma once

#include <memory>

#include "engine/platform/services/ads.h"
#include "engine/platform/services/cloud_saves.h"
#include "engine/platform/services/expansion_files.h"
#include "engine/platform/services/local_notifications.h"
#include "engine/platform/services/remote_values.h"
#include "engine/platform/services/social_network.h"
#include "engine/platform/services/store.h"
#include "engine/platform/services/tracking_consent.h"
#include "engine/platform/services/web_pages.h"

/// The device's online services, each behind its small interface. A world starts with the local form of each, made
/// at its first use, and pages that are noted rather than opened; the program installs others where it has them.
/// A form that is replaced takes its unanswered replies with it.
namespace OnlineServices {

StoreService& Store();
AdService& Ads();
CloudSaves& Cloud();
SocialNetwork& Social();
RemoteValues& Remote();
ExpansionFiles& Download();
TrackingConsent& Consent();
LocalNotifications& Notifications();
WebPages& Pages();

void Install(std::unique_ptr<StoreService> service);
void Install(std::unique_ptr<AdService> service);
void Install(std::unique_ptr<CloudSaves> service);
void Install(std::unique_ptr<SocialNetwork> service);
void Install(std::unique_ptr<RemoteValues> service);
void Install(std::unique_ptr<ExpansionFiles> service);
void Install(std::unique_ptr<TrackingConsent> service);
void Install(std::unique_ptr<LocalNotifications> service);
void Install(std::unique_ptr<WebPages> service);

}  // namespace OnlineServices
