/*
 * Keeps one slot for each service interface and hands out the form that sits in it. An accessor
 * such as Store() reaches the shared InstalledServices, whose Get makes the local form if the slot
 * is empty and returns a reference to the object that the slot owns. Install puts another form
 * into the slot, before or after its first use. The replaced form is destroyed at that moment, so
 * a reference from an accessor must not be kept across an Install of the same service.
 */
#include "engine/platform/services/online_services.h"

#include "engine/core.h"

namespace {

/// The forms in use, each made at its first use.
struct InstalledServices {
    // The accessors name Form, the class to make by default; Interface follows from the slot that
    // is passed.
    template <class Form, class Interface>
    static Interface& Get(std::unique_ptr<Interface>& installed) {
        // A form put there by Install is left alone, and the default is then not made at all.
        if (!installed) installed = std::make_unique<Form>();
        return *installed;
    }

    std::unique_ptr<StoreService> store;
    std::unique_ptr<AdService> ads;
    std::unique_ptr<CloudSaves> cloud;
    std::unique_ptr<SocialNetwork> social;
    std::unique_ptr<RemoteValues> remote;
    std::unique_ptr<ExpansionFiles> download;
    std::unique_ptr<TrackingConsent> consent;
    std::unique_ptr<LocalNotifications> notifications;
    std::unique_ptr<WebPages> pages;
};

// Accessors and Install both go through here, so they work on the same slots.
InstalledServices& Installed() {
    return Service<InstalledServices>();
}

}  // namespace

StoreService& OnlineServices::Store() {
    return InstalledServices::Get<LocalStore>(Installed().store);
}

AdService& OnlineServices::Ads() {
    return InstalledServices::Get<LocalAds>(Installed().ads);
}

CloudSaves& OnlineServices::Cloud() {
    return InstalledServices::Get<LocalCloudSaves>(Installed().cloud);
}

SocialNetwork& OnlineServices::Social() {
    return InstalledServices::Get<LocalSocialNetwork>(Installed().social);
}

RemoteValues& OnlineServices::Remote() {
    return InstalledServices::Get<LocalRemoteValues>(Installed().remote);
}

ExpansionFiles& OnlineServices::Download() {
    return InstalledServices::Get<LocalExpansionFiles>(Installed().download);
}

TrackingConsent& OnlineServices::Consent() {
    return InstalledServices::Get<LocalTrackingConsent>(Installed().consent);
}

LocalNotifications& OnlineServices::Notifications() {
    return InstalledServices::Get<KeptNotifications>(Installed().notifications);
}

WebPages& OnlineServices::Pages() {
    return InstalledServices::Get<NotedPages>(Installed().pages);
}

// The type of the pointer picks the overload. An empty pointer clears the slot, and the next
// Store() makes a LocalStore again; the overloads below work the same way with their own
// accessors.
void OnlineServices::Install(std::unique_ptr<StoreService> service) {
    Installed().store = std::move(service);
}

void OnlineServices::Install(std::unique_ptr<AdService> service) {
    Installed().ads = std::move(service);
}

void OnlineServices::Install(std::unique_ptr<CloudSaves> service) {
    Installed().cloud = std::move(service);
}

void OnlineServices::Install(std::unique_ptr<SocialNetwork> service) {
    Installed().social = std::move(service);
}

void OnlineServices::Install(std::unique_ptr<RemoteValues> service) {
    Installed().remote = std::move(service);
}

void OnlineServices::Install(std::unique_ptr<ExpansionFiles> service) {
    Installed().download = std::move(service);
}

void OnlineServices::Install(std::unique_ptr<TrackingConsent> service) {
    Installed().consent = std::move(service);
}

void OnlineServices::Install(std::unique_ptr<LocalNotifications> service) {
    Installed().notifications = std::move(service);
}

void OnlineServices::Install(std::unique_ptr<WebPages> service) {
    Installed().pages = std::move(service);
}
