/*
 * Fetches the remote values and holds back the checks that depend on them until the fetch has
 * succeeded. Behaviour_RemoteEvent and Behaviour_VersionChecker hand their checks to
 * DoOnRemoteConnected as they start, and WaitForRemote polls the fetch's status frame by frame
 * before it runs them. The checks then read the values straight from OnlineServices::Remote(); the
 * manager keeps no copy. Both go through the manager's instance, so it has to exist before their
 * OnStart. The store address comes from a resource of the build, not from the remote values.
 */
#include "game/services/online/remote_config.h"

#include <pugixml.hpp>

#include "engine/platform/services/online_services.h"
#include "engine/ui/button.h"
#include "game/core/version_controller.h"

namespace Quorvane::RemoteConfig {

namespace {

constexpr std::string_view STORE_URL_RESOURCE = "StoreUrl";

/// The resource "StoreUrl", or nothing when there is none.
std::optional<Data_GameStoreUrl> LoadStoreUrl() {
    const Resource<TextResource> resource = Resource<TextResource>::Find(STORE_URL_RESOURCE);
    if (!resource) return std::nullopt;
    pugi::xml_document document;
    // Text that does not parse counts as no resource. A missing element or attribute does not:
    // pugixml then gives empty text, so the addresses have to be tested for emptiness separately.
    if (!document.load_string(resource->text.c_str())) return std::nullopt;
    const pugi::xml_node root = document.child("StoreUrl");
    return Data_GameStoreUrl{.androidGameUrl = root.attribute("androidGameUrl").value(),
                             .iosGameUrl = root.attribute("iosGameUrl").value()};
}

std::vector<std::string> SplitVersion(std::string_view version) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t dot = version.find('.', start);
        // After the last dot `dot` is npos, and substr cuts the huge count to the end of the text.
        // "1.4.2" gives "1", "4", "2"; an empty text gives one empty part.
        parts.emplace_back(version.substr(start, dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

}  // namespace

void Manager_RemoteConfig::Describe(Type<Manager_RemoteConfig>& /*type*/) {}

void Manager_RemoteConfig::OnCreate() {
    if (instance) {
        Destroy(GetObject());
        return;
    }
    instance = this;
    GetObject().SurviveSceneLoads();
    RemoteValues& remote = OnlineServices::Remote();
    // Bound before the fetch starts, so that its completion cannot come before there is a handler.
    remote.OnFetchCompleted.Add(this, &Manager_RemoteConfig::ApplyRemoteSettings);
    remote.Fetch();
}

void Manager_RemoteConfig::OnDestroy() {
    OnlineServices::Remote().OnFetchCompleted.RemoveAll(this);
}

// Only logs where the values came from; nothing has to be copied, as readers ask the remote values
// directly.
void Manager_RemoteConfig::ApplyRemoteSettings(RemoteOrigin origin) {
    switch (origin) {
        case RemoteOrigin::Default: Log::Info("No settings loaded this session; using default values."); break;
        case RemoteOrigin::Cached:
            Log::Info("No settings loaded this session; using cached values from a previous session.");
            break;
        case RemoteOrigin::Remote: Log::Info("New settings loaded this session; update values accordingly."); break;
    }
}

void Manager_RemoteConfig::DoOnRemoteConnected(Callback<void()> something, std::string_view name) {
    StartRoutine(WaitForRemote(std::move(something), std::string(name)));
}

// Takes both arguments by value because the routine outlives the call that started it; a view of
// the name could dangle by the time the error is logged.
Routine Manager_RemoteConfig::WaitForRemote(Callback<void()> something, std::string name) {
    RemoteStatus status = OnlineServices::Remote().Status();
    // None counts as still waiting, so a caller may come before the fetch has begun. There is no
    // time limit here.
    while (status == RemoteStatus::None || status == RemoteStatus::Pending) {
        status = OnlineServices::Remote().Status();
        co_await NextFrame();
    }
    if (status == RemoteStatus::Success) {
        something();
    } else {
        Log::Error("Cannot invoke {} on remote config, remote config failed.", name);
    }
}

void Behaviour_RemoteEvent::Describe(Type<Behaviour_RemoteEvent>& type) {
    type.Field("_eventName", &Behaviour_RemoteEvent::_eventName);
    type.Field("_OnEventEnable", &Behaviour_RemoteEvent::onEventEnable);
    type.Operation("CheckRemote", &Behaviour_RemoteEvent::CheckRemote);
}

void Behaviour_RemoteEvent::OnStart() {
    CheckRemote();
}

void Behaviour_RemoteEvent::CheckRemote() {
    Manager_RemoteConfig::instance->DoOnRemoteConnected({this, &Behaviour_RemoteEvent::CheckEvent},
                                                        "Behaviour_RemoteEvent.CheckEvent");
}

void Behaviour_RemoteEvent::CheckEvent() {
    const RemoteValues& remote = OnlineServices::Remote();
    // Tested apart from the value, since GetBool's default of false would make a missing key look
    // like an event switched off.
    if (!remote.HasKey(_eventName)) {
        Log::Error("Event {} cannot be found on remote config server.", _eventName);
        return;
    }
    if (remote.GetBool(_eventName, false)) {
        CallEvent();
    } else {
        Log::Warning("Event {} is disabled on remote config server.", _eventName);
    }
}

void Behaviour_RemoteEvent::CallEvent() {
    onEventEnable();
    Log::Info("Calling event {}", _eventName);
}

void Behaviour_VersionChecker::Describe(Type<Behaviour_VersionChecker>& type) {
    type.Field("OnOutdated", &Behaviour_VersionChecker::OnOutdated);
    type.Operation("CheckGameVersions", &Behaviour_VersionChecker::CheckGameVersions);
}

std::string Behaviour_VersionChecker::VERSION_KEY() {
    return VersionController::instance->bundleIdentifier + "_android_version";
}

std::array<int, 3> Behaviour_VersionChecker::GetVersionArray(const std::vector<std::string>& parts) {
    std::array<int, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size() && i < parts.size(); ++i) {
        // A part that is not a number counts as 0, as a missing one does.
        numbers[i] = std::atoi(parts[i].c_str());
    }
    return numbers;
}

void Behaviour_VersionChecker::OnStart() {
    Manager_RemoteConfig::instance->DoOnRemoteConnected({this, &Behaviour_VersionChecker::CheckGameVersions},
                                                        "Behaviour_VersionChecker.CheckGameVersions");
}

bool Behaviour_VersionChecker::gameHasStoreUrl() const {
    const std::optional<Data_GameStoreUrl> storeUrl = LoadStoreUrl();
    if (storeUrl && !storeUrl->androidGameUrl.empty()) return true;
    Log::Error("Cannot show game update screen because game url is not set on resources.");
    return false;
}

void Behaviour_VersionChecker::CheckGameVersions() {
    // Without a store address the player could not be sent to the update, so the comparison is
    // skipped altogether.
    if (!gameHasStoreUrl()) return;
    const std::string& appVersion = VersionController::instance->bundleVersion;
    const std::string key = VERSION_KEY();
    const std::string remote = OnlineServices::Remote().GetString(key, "");
    Log::Info("Remote game version of {} is {}.", key, remote);
    if (remote.empty()) {
        Log::Error("Invalid callback from Remote Config to get the version key of this game.");
        return;
    }
    const std::array<int, 3> app = GetVersionArray(SplitVersion(appVersion));
    const std::array<int, 3> newest = GetVersionArray(SplitVersion(remote));
    bool outdated = false;
    // Runs from the least to the most significant number, so the last difference met decides. App
    // 1.2.9 against 1.3.0: 9 > 0 gives false, 2 < 3 gives true, 1 equals 1 and leaves it true. App
    // 2.0.0 against 1.9.9 turns true twice, then 2 > 1 makes it false.
    for (int i = 2; i >= 0; --i) {
        if (app[i] < newest[i]) outdated = true;
        if (app[i] > newest[i]) outdated = false;
    }
    if (!outdated) return;
    Log::Warning("Game is out of date, current version is {} of {}", appVersion, remote);
    OnOutdated();
}

void Behaviour_GameUrlButton::Describe(Type<Behaviour_GameUrlButton>& type) {
    type.Operation("OpenGameUrl", &Behaviour_GameUrlButton::OpenGameUrl);
}

Ref<::Button> Behaviour_GameUrlButton::button() const {
    return GetComponent<::Button>();
}

void Behaviour_GameUrlButton::OnStart() {
    // The component may sit on an object without a button; OpenGameUrl can then still be called as
    // a registered operation.
    if (const Ref<::Button> own = button()) own->OnClicked.Add(this, &Behaviour_GameUrlButton::OpenGameUrl);
}

void Behaviour_GameUrlButton::OpenGameUrl() {
    if (const std::optional<Data_GameStoreUrl> storeUrl = LoadStoreUrl()) {
        OnlineServices::Pages().Open(storeUrl->androidGameUrl);
    }
}

void Data_GameStoreUrl::Describe(Type<Data_GameStoreUrl>& type) {
    type.Field("androidGameUrl", &Data_GameStoreUrl::androidGameUrl);
    type.Field("iosGameUrl", &Data_GameStoreUrl::iosGameUrl);
}

}  // namespace Quorvane::RemoteConfig
