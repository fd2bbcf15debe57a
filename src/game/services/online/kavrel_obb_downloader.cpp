/*
 * Leads the player from a missing expansion file to the menu. Run opens the window, wires its
 * buttons and starts the connection check, whose outcome picks the panel to show; a yes then goes
 * through the storage permission to the download routine. That routine waits on results which the
 * service's callbacks leave in members, checks the file, and either loads the menu or offers the
 * download again. The connection test itself is a name lookup in a separate component.
 * Behaviour_IDFA is independent of all this: it instantiates templates and raises onPass according
 * to the tracking consent.
 */
#include "game/services/online/kavrel_obb_downloader.h"

#include "engine/platform/application.h"
#include "engine/platform/services/online_services.h"
#include "engine/platform/settings.h"
#include "engine/platform/udp_socket.h"
#include "game/core/game_state.h"
#include "game/core/version_controller.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/menus/ui_service_windows.h"

namespace {

constexpr std::string_view CHECK_ROUTINE = "RoutineCheckInternetConnection";
constexpr std::uint16_t LOOKUP_PORT = 80;
constexpr std::string_view FILE_ADDRESS = "file://";

}  // namespace

void KavrelObbDownloader::Describe(Type<KavrelObbDownloader>& type) {
    type.Operation("Run", &KavrelObbDownloader::Run);
}

void KavrelObbDownloader::OnStart() {
    Downloader();
}

ExpansionFiles& KavrelObbDownloader::Downloader() {
    // Obtained on first use, so NeedToDownloadObb also works before OnStart has run.
    if (!m_obbDownloader) m_obbDownloader = OnlineServices::Download();
    return *m_obbDownloader;
}

bool KavrelObbDownloader::NeedToDownloadObb() {
    const Ref<VersionController> version = VersionController::instance;
    // Without a version controller, or with expansion files switched off, the answer is no and the
    // download service is not even asked.
    return version && version->useExpansionFiles && !Downloader().MainFilePath();
}

void KavrelObbDownloader::Run() {
    uiPreObbDownloader = Ui::UIManager::instance->ShowWindow<Ui::UIPreObbDownloaderWindow>(
        Ui::UIEnumIdentifier::UIPreObbDownloaderWindow);
    // The handlers are wired before the check starts, because the check is what brings up the
    // panels with these buttons.
    uiPreObbDownloader->OnDownloadYesClicked = {this, &KavrelObbDownloader::OnDownloadYesClicked};
    uiPreObbDownloader->OnDownloadNoClicked = {this, &KavrelObbDownloader::OnDownloadNoClicked};
    uiPreObbDownloader->OnInternetConnectionRetryClicked = {this,
                                                            &KavrelObbDownloader::OnInternetConnectionRetryClicked};
    CheckInternetConnection();
}

void KavrelObbDownloader::CheckInternetConnection() {
    // A retry replaces the check that is still running; two at once would switch the panels of the
    // same window against each other.
    routineCheckInternetConnection.Stop();
    routineCheckInternetConnection = StartRoutine(CHECK_ROUTINE, RoutineCheckInternetConnection());
}

Routine KavrelObbDownloader::RoutineCheckInternetConnection() {
    uiPreObbDownloader->CloseAllSubpanels();
    uiPreObbDownloader->ShowSubpanelPopupMessage();
    uiPreObbDownloader->SetPopupMessageText("Checking internet connection...");
    bool connected = false;
    // Each test comes after a wait, and only a failed one counts as an attempt. If the third test
    // succeeds, three waits have passed and attempts stands at 2; if none does, the loop ends
    // after CONNECTION_ATTEMPTS waits.
    for (int attempts = 0; attempts < CONNECTION_ATTEMPTS && !connected;) {
        co_await Seconds(CONNECTION_WAIT);
        const Ref<InternetConnectionManager> connection = InternetConnectionManager::instance;
        // A scene without a connection manager counts as a failed attempt.
        connected = connection && connection->CheckInternetConnection();
        if (!connected) ++attempts;
    }
    uiPreObbDownloader->CloseSubpanelPopupMessage();
    if (connected) {
        uiPreObbDownloader->ShowSubpanelWantToDownload();
    } else {
        uiPreObbDownloader->ShowSubpanelNoInternetConnection();
    }
}

void KavrelObbDownloader::OnDownloadYesClicked() {
    ExpansionFiles& download = Downloader();
    // With the permission already held the download starts directly. Otherwise the player's answer
    // decides: granted leads to the same Download, denied quits the game.
    if (download.HasPermission(DevicePermission::WriteExternalStorage)) {
        Download();
        return;
    }
    download.RequestPermission(DevicePermission::WriteExternalStorage,
                               {this, &KavrelObbDownloader::ExternalPermissionGaranted},
                               {this, &KavrelObbDownloader::ExternalPermissionDenied});
}

void KavrelObbDownloader::OnDownloadNoClicked() {
    Application::Quit();
}

void KavrelObbDownloader::OnInternetConnectionRetryClicked() {
    CheckInternetConnection();
}

void KavrelObbDownloader::ExternalPermissionGaranted() {
    Download();
}

void KavrelObbDownloader::ExternalPermissionDenied() {
    Application::Quit();
}

void KavrelObbDownloader::Download() {
    // The routine raises this flag and lowers it at its end, so another yes in the meantime does
    // not start a second fetch.
    if (isDownloading) return;
    routineDownload = StartRoutine(RoutineDownload());
}

Routine KavrelObbDownloader::RoutineDownload() {
    uiPreObbDownloader->CloseAllSubpanels();
    uiPreObbDownloader->ShowSubpanelPopupMessage();
    uiPreObbDownloader->SetPopupMessageText("Downloading...");
    isDownloading = true;
    ExpansionFiles& download = Downloader();
    // A failure left from an earlier attempt would end the wait below at once.
    fetchFailure.reset();
    // Only a text that is not empty counts as a failure. Success is not taken from this callback
    // but from the path turning up in the loop below.
    download.Fetch({this, [this](const std::string& failure) {
                        if (!failure.empty()) fetchFailure = failure;
                    }});
    // The path is asked for before the first wait, so a file that is already there goes straight
    // on to the check.
    std::optional<std::string> path;
    while (!(path = download.MainFilePath()) && !fetchFailure) co_await Seconds(PATH_POLL_INTERVAL);

    // A fetch that failed leaves no file to load: that is a load error too. No error is a file that loads.
    std::string loadError = fetchFailure.value_or("");
    if (!fetchFailure && path) {
        // An unset result means no answer yet, while an empty text means the file loads. Without
        // the reset, a second attempt would take the first one's answer for its own.
        checkResult.reset();
        download.Check(std::string(FILE_ADDRESS) + *path,
                       {this, [this](const std::string& error) { checkResult = error; }});
        co_await Until([this] { return checkResult.has_value(); });
        loadError = checkResult.value_or("");
    }

    if (loadError.empty()) {
        ObbDownloadCompleted();
    } else {
        Log::Warning("[KavrelObbDownloader] The expansion file could not be loaded: {}", loadError);
    }
    // ObbDownloadCompleted has asked for another scene by now, so the window is tested before it
    // is touched.
    if (uiPreObbDownloader) {
        uiPreObbDownloader->CloseSubpanelPopupMessage();
        // Offer the download again rather than leave the player facing an empty window.
        if (!loadError.empty()) uiPreObbDownloader->ShowSubpanelWantToDownload();
    }
    // Nothing is awaited between the new offer and this line, so the player's next yes finds the
    // flag already down.
    isDownloading = false;
}

void KavrelObbDownloader::ObbDownloadCompleted() {
    AnalyticsManager::TrackInitialCodeFlow(101, "101) Download of OBB file completed.");
    // The handlers are dropped before the scene changes, so that a late click can neither quit the
    // game nor start another download.
    uiPreObbDownloader->OnDownloadYesClicked = nullptr;
    uiPreObbDownloader->OnDownloadNoClicked = nullptr;
    uiPreObbDownloader->OnInternetConnectionRetryClicked = nullptr;
    // Set before the load, so that the menu scene's objects find the state already changed when
    // they start.
    Service<GameState>().state = GameState::STATE::Menu;
    Scenes::Load("Menu");
}

void InternetConnectionManager::Describe(Type<InternetConnectionManager>& /*type*/) {}

void InternetConnectionManager::OnCreate() {
    ClaimInstance();
}

bool InternetConnectionManager::CheckInternetConnection() const {
    try {
        // Only whether the lookup throws matters; the address it finds is not used. An exception
        // from reading the setting is caught here too and also reads as no connection.
        Network::Resolve(AppSettings::Get("connectivityHost"), LOOKUP_PORT);
        Log::Info("Connection Test OK");
        return true;
    } catch (const std::exception&) {
        Log::Info("Connection Test FAILED");
        return false;
    }
}

void Behaviour_IDFA::Describe(Type<Behaviour_IDFA>& type) {
    type.Field("onPass", &Behaviour_IDFA::onPass);
    type.Field("templatesToInstanceAlways", &Behaviour_IDFA::templatesToInstanceAlways);
    type.Field("templatesToInstanceOnPassOnly", &Behaviour_IDFA::templatesToInstanceOnPassOnly);
    type.Field("_preAuthorizationScreen", &Behaviour_IDFA::_preAuthorizationScreen);
    type.Operation("RequestAuthorization", &Behaviour_IDFA::RequestAuthorization);
    type.Operation("GoToNextScene", &Behaviour_IDFA::GoToNextScene);
}

// Passes at once as if authorized, without waiting for RequestAuthorization.
void Behaviour_IDFA::OnStart() {
    OnPassSucess();
}

void Behaviour_IDFA::OnPassSucess() {
    // Empty entries in the lists are skipped. onPass is raised last, when the instances of both
    // lists exist.
    for (const auto* list : {&templatesToInstanceAlways, &templatesToInstanceOnPassOnly}) {
        for (const Ref<SceneObject>& original : *list) {
            if (original) Instantiate(*original);
        }
    }
    onPass();
}

// The pass for a refused or restricted status: the templates kept for authorization are left out,
// but onPass is still raised, so a refusal does not hold the player up.
void Behaviour_IDFA::OnPass() {
    for (const Ref<SceneObject>& original : templatesToInstanceAlways) {
        if (original) Instantiate(*original);
    }
    onPass();
}

void Behaviour_IDFA::RequestAuthorization() {
    OnlineServices::Consent().Request({this, [this](TrackingStatus status) {
                                           Log::Info("New authorization status: {}", EnumName(status));
                                           switch (status) {
                                               case TrackingStatus::Restricted:
                                               case TrackingStatus::Denied: OnPass(); break;
                                               case TrackingStatus::Authorized: OnPassSucess(); break;
                                               // With no decision made, nothing is instantiated and
                                               // onPass is not raised.
                                               case TrackingStatus::NotDetermined: break;
                                           }
                                       }});
}

void Behaviour_IDFA::GoToNextScene() {
    // The scene is chosen by number, so this depends on the order of the scene list.
    Scenes::Load(1);
}
