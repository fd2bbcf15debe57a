#pragma once

#include "engine/core.h"

class ExpansionFiles;

namespace Ui {
class UIPreObbDownloaderWindow;
}  // namespace Ui

/// Before the menu loads, walks the player through the download of the build's expansion file when the build keeps
/// its content in one that is not on the device yet, in the pre-download window (26).
class KavrelObbDownloader : public Component {
public:
    static constexpr int CONNECTION_ATTEMPTS = 5;
    static constexpr float CONNECTION_WAIT = 1;  // scaled seconds before each attempt
    static constexpr float PATH_POLL_INTERVAL = 0.5f;

    static void Describe(Type<KavrelObbDownloader>& type);

    /// The build uses expansion files and the main one is not on the device.
    bool NeedToDownloadObb();
    /// Opens the window, binds its callbacks and checks the connection.
    void Run();
    void CheckInternetConnection();
    /// Unless a download is under way.
    void Download();
    /// Sends trace 101 and loads the menu.
    void ObbDownloadCompleted();

    void OnDownloadYesClicked();
    void OnDownloadNoClicked();
    void OnInternetConnectionRetryClicked();
    void ExternalPermissionGaranted();
    void ExternalPermissionDenied();

    Ref<Ui::UIPreObbDownloaderWindow> uiPreObbDownloader;
    bool isDownloading = false;
    Ref<ExpansionFiles> m_obbDownloader;  // the device's downloader, from the first run on

private:
    void OnStart() override;
    ExpansionFiles& Downloader();

    Routine RoutineCheckInternetConnection();
    Routine RoutineDownload();

    RoutineHandle routineCheckInternetConnection;
    RoutineHandle routineDownload;
    std::optional<std::string> fetchFailure;  // of the download under way
    std::optional<std::string> checkResult;   // empty text when the file loads
};

/// Tells whether the network can be reached, by looking up a well-known host (the setting "connectivityHost").
class InternetConnectionManager : public Component, public Singleton<InternetConnectionManager> {
public:
    static void Describe(Type<InternetConnectionManager>& type);

    /// Blocks for the lookup.
    bool CheckInternetConnection() const;

private:
    void OnCreate() override;
};

/// Handles the question whether the player may be tracked, then creates designer objects and fires a designer event.
/// As this build starts, it asks nothing and passes.
class Behaviour_IDFA : public Component {
public:
    static void Describe(Type<Behaviour_IDFA>& type);

    /// Creates both lists of templates and fires `onPass`.
    void OnPassSucess();
    /// Creates the first list only and fires `onPass`.
    void OnPass();
    void RequestAuthorization();
    void GoToNextScene();

    Calls onPass;
    std::vector<Ref<SceneObject>> templatesToInstanceAlways;
    std::vector<Ref<SceneObject>> templatesToInstanceOnPassOnly;  // when tracking is allowed or not asked
    Ref<SceneObject> _preAuthorizationScreen;                     // read by nothing

private:
    void OnStart() override;
};
