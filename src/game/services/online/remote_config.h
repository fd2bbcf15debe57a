#pragma once

#include "engine/core.h"
#include "engine/platform/services/remote_values.h"

class Button;

namespace Quorvane::RemoteConfig {

/// Starts the fetch of the remote values and lets others wait for it. The first survives scene loads; later copies
/// destroy their objects.
class Manager_RemoteConfig : public Component, public Singleton<Manager_RemoteConfig> {
public:
    static void Describe(Type<Manager_RemoteConfig>& type);

    /// Runs `something` once the fetch has succeeded, and logs an error if it fails. It waits as long as the fetch
    /// does.
    void DoOnRemoteConnected(Callback<void()> something, std::string_view name);
    void ApplyRemoteSettings(RemoteOrigin origin);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Routine WaitForRemote(Callback<void()> something, std::string name);
};

/// Fires a designer event when the named boolean remote value is on.
class Behaviour_RemoteEvent : public Component {
public:
    static void Describe(Type<Behaviour_RemoteEvent>& type);

    void CheckRemote();
    void CheckEvent();
    void CallEvent();

    std::string _eventName;
    Calls onEventEnable;

private:
    void OnStart() override;
};

/// Fires a designer event when the remote value of the newest release is above the running one.
class Behaviour_VersionChecker : public Component {
public:
    static void Describe(Type<Behaviour_VersionChecker>& type);

    /// The bundle identifier followed by "_android_version".
    static std::string VERSION_KEY();
    /// Three numbers of the parts, missing parts 0.
    static std::array<int, 3> GetVersionArray(const std::vector<std::string>& parts);

    void CheckGameVersions();
    bool gameHasStoreUrl() const;

    Calls OnOutdated;

private:
    void OnStart() override;
};

/// A button that opens the game's store page.
class Behaviour_GameUrlButton : public Component {
public:
    static void Describe(Type<Behaviour_GameUrlButton>& type);

    void OpenGameUrl();
    Ref<::Button> button() const;

private:
    void OnStart() override;
};

/// The resource "StoreUrl": the addresses of the game's store pages. Only the first is read.
struct Data_GameStoreUrl {
    static void Describe(Type<Data_GameStoreUrl>& type);

    std::string androidGameUrl;
    std::string iosGameUrl;
};

}  // namespace Quorvane::RemoteConfig
