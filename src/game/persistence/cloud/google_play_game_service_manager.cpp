/*
 * Brings the local save and a cloud save together and lets the player choose when they differ. For
 * Google Play, Login leads through opening and reading the slot to OnSavedGameDataRead, which
 * decodes the record and has it compared once the local save is loaded. A record that needs a
 * choice waits in cloudPersistenceData, with newDataConfirmation set, until a button settles it.
 * SaveGame commits to the opened slot, and a successful commit opens and reads it again.
 * GameKitManager repeats the window steps for Apple devices.
 */
#include "game/persistence/cloud/google_play_game_service_manager.h"

#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/services/online_services.h"
#include "engine/platform/settings.h"
#include "game/core/world_map/map_point_domain.h"
#include "game/core/world_map/world_map_manager.h"
#include "game/persistence/encryption_service.h"
#include "game/persistence/persistence_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/menus/ui_service_windows.h"

using Ui::UIEnumIdentifier;
using Ui::UIManager;

namespace {

// Compared with Scenes::CurrentIndex and passed to Scenes::Load, so these numbers have to follow
// the scene order of the build.
constexpr int SPLASH_SCENE = 0;
constexpr int MENU_SCENE = 1;
constexpr int LOADING_SCENE = 2;
constexpr int CASTLE_SCENE = 9;  // where keeping the cloud save leads from anywhere but the menu

// Both sides get the same five values in the same order, so that the player compares like with
// like.
void FillColumn(const UISaveConflictWindow& window, bool local, const PersistenceStateData& record,
                std::string_view progress) {
    if (local) {
        window.PopulateLocalInfromations(record.modificationDate, record.totalTimePlayed, progress, record.level,
                                         record.mon);
    } else {
        window.PopulateCloudInfromations(record.modificationDate, record.totalTimePlayed, progress, record.level,
                                         record.mon);
    }
}

/// The title of the map point that the record is on its way to.
std::string ProgressText(const PersistenceStateData& record) {
    // Not every state is a point of the map, and a scene may have no map at all.
    const Ref<WorldMapManager> worldMap = WorldMapManager::instance;
    if (!worldMap) return {};
    const Ref<MapPointDomain>* point = worldMap->mapPoints.Find(record.nextMapPoint);
    // Two tests, because Find gives a pointer to the stored Ref: the state may be no key of the
    // map, or its entry may hold nothing.
    return point && *point ? (*point)->title : std::string();
}

}  // namespace

void GooglePlayGameServiceManager::Describe(Type<GooglePlayGameServiceManager>& type) {
    type.Operation("OnKeepLocalSavedDataClick", &GooglePlayGameServiceManager::OnKeepLocalSavedDataClick);
    type.Operation("OnKeepCloudSavedDataClick", &GooglePlayGameServiceManager::OnKeepCloudSavedDataClick);
}

void GooglePlayGameServiceManager::OnCreate() {
    // A duplicate leaves before subscribing, so a scene load does not ask the same question twice.
    if (!ClaimInstance()) return;
    Scenes::OnLoaded().Add(this, &GooglePlayGameServiceManager::OnSceneLoaded);
}

void GooglePlayGameServiceManager::OnDestroy() {
    Scenes::OnLoaded().RemoveAll(this);
}

bool GooglePlayGameServiceManager::Authenticated() {
    return OnlineServices::Cloud().IsSignedIn();
}

void GooglePlayGameServiceManager::OnSceneLoaded(const std::string& /*sceneName*/) {
    // The new scene may have brought the first PersistenceManager, or another one than the record
    // was waiting on, so the wait is hooked up again here.
    if (recordAwaitingLocalSave) {
        if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
            // Removing before adding keeps a single subscription when the manager is still the
            // same one.
            persistence->OnStateDataLoadFinish.Remove(this, &GooglePlayGameServiceManager::OnLocalSaveLoaded);
            persistence->OnStateDataLoadFinish.Add(this, &GooglePlayGameServiceManager::OnLocalSaveLoaded);
        }
    }
    // Asks again after each scene load while the choice is pending. That covers a question that
    // came up in the splash or loading scene, and one whose window went away unanswered.
    if (UIManager::instance && newDataConfirmation && cloudPersistenceData) {
        // The parameter is taken by value, so the record is copied before the method moves it back
        // into this same member.
        TryRequestPlayerConfirmation(*cloudPersistenceData);
    }
}

void GooglePlayGameServiceManager::Login() {
    // A repeated call while signed in starts no second round of opening and reading.
    if (Authenticated()) return;
    OnlineServices::Cloud().SignIn({this, &GooglePlayGameServiceManager::OnSignedIn});
}

void GooglePlayGameServiceManager::OnSignedIn(bool success) {
    if (!success) {
        Log::Info("Failed GooglePlay login");
        return;
    }
    Log::Info("Sucess GooglePlay login");
    OpenSavedGame();
}

void GooglePlayGameServiceManager::OpenSavedGame() {
    // If the service holds diverging copies, the one with the longest played time wins. That time
    // is the playedTime which SaveGame attaches to a commit.
    OnlineServices::Cloud().Open(GOOGLEPLAY_FILENAME, CloudConflictPolicy::LongestPlaytime,
                                 {this, &GooglePlayGameServiceManager::OnSavedGameOpened});
}

void GooglePlayGameServiceManager::OnSavedGameOpened(CloudStatus status, const CloudSlot& slot) {
    if (status != CloudStatus::Success) {
        Log::Info("Fail Open Save Game From GooglePlay");
        return;
    }
    // Both reading and committing need this slot; until it is set, LoadGameData and SaveGame
    // return without doing anything.
    metadata = slot;
    Log::Info("Sucess Open Save Game From GooglePlay");
    LoadGameData();
}

void GooglePlayGameServiceManager::LoadGameData() {
    if (!metadata) return;
    OnlineServices::Cloud().Read(*metadata, {this, &GooglePlayGameServiceManager::OnSavedGameDataRead});
}

// Has three outcomes. A failed read leaves firstReadSettled as it was, bytes that do not decode
// set it, and a decoded record goes on to the comparison, at once or after the local save has
// loaded.
void GooglePlayGameServiceManager::OnSavedGameDataRead(CloudStatus status, const std::string& bytes) {
    if (status != CloudStatus::Success) {
        // Until a read succeeds, what the slot holds is unknown, and a commit could overwrite a save worth keeping.
        Log::Info("Fail load data from GooglePlay");
        return;
    }
    std::optional<PersistenceStateData> record;
    try {
        // Undoes the coding from the outside in: text from Base64Decrypt, then the XML tree, then
        // the record. An exception from any of the three steps lands in the handler below.
        record = PersistenceStateData::FromXml(XmlUtils::Parse(EncryptionService::Base64Decrypt(bytes)));
    } catch (const std::exception& failure) {
        if (bytes.empty()) {
            Log::Info("[GooglePlayGameServiceManager] Failed to load the xml: the slot is empty");
        } else {
            // Nothing but the coded text was ever committed, so what does not decode is no save: the slot counts as
            // empty, and the next save replaces it.
            Log::Warning("[GooglePlayGameServiceManager] Failed to load the xml: {}", failure.what());
        }
        firstReadSettled = true;
        return;
    }
    // Done before the branch below, so a record that waits and one that is compared at once have
    // both been through it.
    PersistenceManager::CheckVersionConflicts(*record);
    const Ref<PersistenceManager> persistence = PersistenceManager::instance;
    if (!persistence || !persistence->HasLoadedStateData()) {
        // As in the splash: until a scene has loaded the save there is nothing to compare with.
        recordAwaitingLocalSave = std::move(record);
        // Without a manager the record just waits, and OnSceneLoaded subscribes once a scene has
        // one.
        if (persistence) {
            persistence->OnStateDataLoadFinish.Remove(this, &GooglePlayGameServiceManager::OnLocalSaveLoaded);
            persistence->OnStateDataLoadFinish.Add(this, &GooglePlayGameServiceManager::OnLocalSaveLoaded);
        }
        return;
    }
    CompareWithLocalSave(std::move(*record));
}

void GooglePlayGameServiceManager::OnLocalSaveLoaded() {
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        // One load is enough; later loads in the same scene must not start another comparison.
        persistence->OnStateDataLoadFinish.Remove(this, &GooglePlayGameServiceManager::OnLocalSaveLoaded);
    }
    if (!recordAwaitingLocalSave) return;
    // Taken out of the member before the comparison, so that OnSceneLoaded no longer sees a record
    // waiting for the local save.
    PersistenceStateData record = std::move(*recordAwaitingLocalSave);
    recordAwaitingLocalSave.reset();
    CompareWithLocalSave(std::move(record));
}

// Decides whether the player must be asked. With equal creation dates, 5 hours in the cloud
// against 6 local ones settles silently, as do equal times, while 6 against 5 asks. With different
// creation dates the two are separate games, and the player is asked whatever the times are.
void GooglePlayGameServiceManager::CompareWithLocalSave(PersistenceStateData record) {
    // Comes first, so a record from a newer version is never offered as a choice. firstReadSettled
    // keeps its value on this path.
    if (PersistenceManager::IsNewVersion(record)) {
        ShowNewVersionMessage();
        return;
    }
    const PersistenceManager& persistence = *PersistenceManager::instance;
    Log::Info("Cloud data Creation Date: {} Local Creation Date: {}", record.creationDate.ToString(),
              persistence.persistenceCreationDate.ToString());
    if (record.creationDate == persistence.persistenceCreationDate) {
        Log::Info("Cloud data Time Played : {} Local Time Played: {}", record.totalTimePlayed.ToString(),
                  persistence.totalTimePlayed.ToString());
        if (record.totalTimePlayed <= persistence.totalTimePlayed) {
            firstReadSettled = true;
            return;
        }
    }
    TryRequestPlayerConfirmation(std::move(record));
}

void GooglePlayGameServiceManager::TryRequestPlayerConfirmation(PersistenceStateData cloudData) {
    Log::Info("Request player confirmation");
    // Record and flag are stored before the scene is looked at. If no window can be shown now,
    // OnSceneLoaded finds both and tries again.
    cloudPersistenceData = std::move(cloudData);
    newDataConfirmation = true;
    const int scene = Scenes::CurrentIndex();
    if (scene == MENU_SCENE) {
        Log::Info("Menu Request");
        RequestPlayerConfirmation(*cloudPersistenceData);
    } else if (scene != SPLASH_SCENE && scene != LOADING_SCENE && UIManager::instance) {
        Log::Info("Scene Request");
        RequestPlayerConfirmation(*cloudPersistenceData);
    } else {
        Log::Info("Waiting for a valid scene for request the player confirmation");
    }
}

void GooglePlayGameServiceManager::RequestPlayerConfirmation(const PersistenceStateData& cloudData) {
    uiSaveConflictWindow = UIManager::instance->ShowWindow<UISaveConflictWindow>(UIEnumIdentifier::UISaveConflicWindow);
    // Nothing is cleared here, so the question stays pending for the next scene load.
    if (!uiSaveConflictWindow) return;
    // The local side is loaded as a whole record, so that both columns can be filled by the same
    // function.
    const PersistenceStateData local = PersistenceManager::instance->SilentlyLoadStateData();
    FillColumn(*uiSaveConflictWindow, true, local, ProgressText(local));
    FillColumn(*uiSaveConflictWindow, false, cloudData, ProgressText(cloudData));
    // Assigned, not added: showing the window again replaces the handlers, and a click is answered
    // once.
    uiSaveConflictWindow->OnKeepLocalSavedDataClick = {this, &GooglePlayGameServiceManager::OnKeepLocalSavedDataClick};
    uiSaveConflictWindow->OnKeepCloudSavedDataClick = {this, &GooglePlayGameServiceManager::OnKeepCloudSavedDataClick};
}

void GooglePlayGameServiceManager::CloseSaveConflictWindow() {
    if (UIManager::instance) UIManager::instance->CloseWindow(UIEnumIdentifier::UISaveConflicWindow);
    // Clearing the handlers matters if the window object is used again, as ShowNewVersionMessage
    // shows the same window without setting these two.
    if (uiSaveConflictWindow) {
        uiSaveConflictWindow->OnKeepLocalSavedDataClick = nullptr;
        uiSaveConflictWindow->OnKeepCloudSavedDataClick = nullptr;
    }
    uiSaveConflictWindow = {};
}

// The local file already holds the chosen game, so nothing is written; the question is closed and
// the cloud slot deleted.
void GooglePlayGameServiceManager::OnKeepLocalSavedDataClick() {
    cloudPersistenceData.reset();
    newDataConfirmation = false;
    firstReadSettled = true;
    CloseSaveConflictWindow();
    DeleteGameData();
}

// Deleting needs a slot handle from the service, so the slot is opened afresh and the deletion
// itself follows in the callback.
void GooglePlayGameServiceManager::DeleteGameData() {
    OnlineServices::Cloud().Open(GOOGLEPLAY_FILENAME, CloudConflictPolicy::LongestPlaytime,
                                 {this, &GooglePlayGameServiceManager::OnSavedGameOpenedForDeletion});
}

void GooglePlayGameServiceManager::OnSavedGameOpenedForDeletion(CloudStatus status, const CloudSlot& slot) {
    if (status != CloudStatus::Success) {
        Log::Info("Fail Delete Saved Data on GooglePlay");
        // The question is already closed by now, so a failure here leaves the cloud slot as it is
        // and does not ask again.
        return;
    }
    OnlineServices::Cloud().Delete(slot, {this, &GooglePlayGameServiceManager::OnSavedGameDeleted});
}

void GooglePlayGameServiceManager::OnSavedGameDeleted(CloudStatus status) {
    if (status == CloudStatus::Success) {
        Log::Info("Sucess Delete Saved Data on GooglePlay");
    } else {
        Log::Info("Fail Delete Saved Data on GooglePlay");
    }
}

void GooglePlayGameServiceManager::KeepCloudData() {
    Log::Info("KeepCloudData - newDataConfirmation: {} - cloudPersistenceData: {}", newDataConfirmation,
              cloudPersistenceData ? "held" : "none");
    // A second click finds the record gone and stops here, so the file is not written twice and no
    // second scene load begins.
    if (!newDataConfirmation || !cloudPersistenceData) return;
    const int scene = Scenes::CurrentIndex();
    // The confirmation is still pending, so this write reaches the file only.
    PersistenceManager::instance->SilentlySaveStateData(std::move(*cloudPersistenceData));
    // Moving from the optional's content does not empty the optional; without the reset it would
    // still count as holding a record.
    cloudPersistenceData.reset();
    // Has to stay after the write above, which relies on the flag being set.
    newDataConfirmation = false;
    firstReadSettled = true;
    CloseSaveConflictWindow();
    // The running scene still works with the old local state, so it is left in either case: from
    // the menu, scene 1, back to 1, and from scene 5 to 9.
    Scenes::Load(scene == MENU_SCENE ? MENU_SCENE : CASTLE_SCENE);
}

// Uses the conflict window in another mode, with one button handler and no record to choose. No
// pending question is stored, so OnSceneLoaded does not bring this message back.
void GooglePlayGameServiceManager::ShowNewVersionMessage() {
    if (!UIManager::instance) return;
    uiSaveConflictWindow = UIManager::instance->ShowWindow<UISaveConflictWindow>(UIEnumIdentifier::UISaveConflicWindow);
    if (!uiSaveConflictWindow) {
        Log::Error("[GooglePlayGameServiceManager] The window {} is no save-conflict window.",
                   static_cast<int>(UIEnumIdentifier::UISaveConflicWindow));
        return;
    }
    uiSaveConflictWindow->ShowNewerVersionConflict();
    uiSaveConflictWindow->OnCloseAndUpdateClick = {this, &GooglePlayGameServiceManager::NewVersionMessageOnClick};
}

void GooglePlayGameServiceManager::NewVersionMessageOnClick() {
    // The page is opened before Quit, since the game is on its way out after that.
    OnlineServices::Pages().Open(AppSettings::Get("storePageAddress"));
    Application::Quit();
}

// The two arguments have to describe the same state: the text is what gets stored, while the
// record only supplies the played time that goes with it.
void GooglePlayGameServiceManager::SaveGame(const PersistenceStateData& savedData,
                                            std::string_view encryptedStateData) {
    // No slot has been opened, as for a player who has not signed in, so nothing is sent.
    if (!metadata) return;
    Log::Info("Googleplay totalPlayedTime: {} Local totalPlayedTime: {}", metadata->playedTime.ToString(),
              PersistenceManager::instance ? PersistenceManager::instance->totalTimePlayed.ToString() : "none");
    if (!CommitsAllowed()) return;
    // The view is copied into a string of its own because the answer comes through a callback,
    // when the caller's text may be gone.
    OnlineServices::Cloud().Commit(
        *metadata, std::string(encryptedStateData),
        {.playedTime = savedData.totalTimePlayed, .description = "Saved game at " + WallClock::Now().ToString()},
        {this, &GooglePlayGameServiceManager::OnSavedGameWritten});
}

void GooglePlayGameServiceManager::OnSavedGameWritten(CloudStatus status, const CloudSlot& slot) {
    if (status != CloudStatus::Success) {
        Log::Info("Fail save data on GooglePlay");
        return;
    }
    // Kept at once, so a SaveGame that comes before the reopening is answered commits to the
    // newest slot.
    metadata = slot;
    // The read-back normally finds the save just committed; commits that follow do not wait for it.
    OpenSavedGame();
    Log::Info("Sucess Save data on GooglePlay");
}

// The twin for Apple's devices.

void GameKitManager::Describe(Type<GameKitManager>& type) {
    type.Operation("OnKeepLocalSavedDataClick", &GameKitManager::OnKeepLocalSavedDataClick);
    type.Operation("OnKeepCloudSavedDataClick", &GameKitManager::OnKeepCloudSavedDataClick);
}

void GameKitManager::OnCreate() {
    ClaimInstance();
}

void GameKitManager::TryRequestPlayerConfirmation(PersistenceStateData cloudData) {
    // Both members are set before the scene test, because OnKeepCloudSavedDataClick acts only when
    // it finds the two of them.
    cloudPersistenceData = std::move(cloudData);
    newDataConfirmation = true;
    // On the menu at once; elsewhere once past the loading and splash screens, where there are windows to ask in.
    if (Scenes::CurrentName() == "Menu" ||
        (Scenes::CurrentIndex() != LOADING_SCENE && Scenes::CurrentName() != "SplashScreen" && UIManager::instance)) {
        RequestPlayerConfirmation(*cloudPersistenceData);
    }
}

void GameKitManager::RequestPlayerConfirmation(const PersistenceStateData& cloudData) {
    uiSaveConflictWindow = UIManager::instance->ShowWindow<UISaveConflictWindow>(UIEnumIdentifier::UISaveConflicWindow);
    // Leaves before the local save is read; the pending record and flag stay as they are.
    if (!uiSaveConflictWindow) return;
    const PersistenceStateData local = PersistenceManager::instance->SilentlyLoadStateData();
    FillColumn(*uiSaveConflictWindow, true, local, ProgressText(local));
    FillColumn(*uiSaveConflictWindow, false, cloudData, ProgressText(cloudData));
    uiSaveConflictWindow->OnKeepLocalSavedDataClick = {this, &GameKitManager::OnKeepLocalSavedDataClick};
    uiSaveConflictWindow->OnKeepCloudSavedDataClick = {this, &GameKitManager::OnKeepCloudSavedDataClick};
}

void GameKitManager::CloseSaveConflictWindow() {
    // The UIManager and the window are tested separately, as the reference may be empty while
    // there is a manager, or the other way round.
    if (UIManager::instance) UIManager::instance->CloseWindow(UIEnumIdentifier::UISaveConflicWindow);
    if (uiSaveConflictWindow) {
        uiSaveConflictWindow->OnKeepLocalSavedDataClick = nullptr;
        uiSaveConflictWindow->OnKeepCloudSavedDataClick = nullptr;
    }
    uiSaveConflictWindow = {};
}

// Unlike its Google Play twin, this only closes the question and deletes nothing in the cloud.
void GameKitManager::OnKeepLocalSavedDataClick() {
    cloudPersistenceData.reset();
    newDataConfirmation = false;
    CloseSaveConflictWindow();
}

void GameKitManager::OnKeepCloudSavedDataClick() {
    // Also stops a second click, since the first one has cleared both members.
    if (!newDataConfirmation || !cloudPersistenceData) return;
    const int scene = Scenes::CurrentIndex();
    // Written while newDataConfirmation is still set, in the same order as KeepCloudData; the flag
    // is cleared only afterwards.
    PersistenceManager::instance->SilentlySaveStateData(std::move(*cloudPersistenceData));
    cloudPersistenceData.reset();
    newDataConfirmation = false;
    CloseSaveConflictWindow();
    // Follows the same rule as KeepCloudData: the menu loads itself again, and any other scene
    // leads to the castle.
    Scenes::Load(scene == MENU_SCENE ? MENU_SCENE : CASTLE_SCENE);
}

void GameKitManager::ShowNewVersionMessage() {
    if (!UIManager::instance) return;
    uiSaveConflictWindow = UIManager::instance->ShowWindow<UISaveConflictWindow>(UIEnumIdentifier::UISaveConflicWindow);
    if (!uiSaveConflictWindow) return;
    uiSaveConflictWindow->ShowNewerVersionConflict();
    // The keep buttons get no handler here, so this is the one way on that the message sets up.
    uiSaveConflictWindow->OnCloseAndUpdateClick = {this, &GameKitManager::NewVersionMessageOnClick};
}

void GameKitManager::NewVersionMessageOnClick() {
    // Differs from the Google Play twin only in the setting that names the page.
    OnlineServices::Pages().Open(AppSettings::Get("appleStorePageAddress"));
    Application::Quit();
}

void SaveConflictManager::Describe(Type<SaveConflictManager>& type) {
    type.Operation("ShowSaveConflictManager", &SaveConflictManager::ShowSaveConflictManager);
}

// Opens the window as it is: no column is filled and no handler is set, which the two managers
// above do for themselves.
void SaveConflictManager::ShowSaveConflictManager() {
    uiSaveConflicWindow = UIManager::instance->ShowWindow<UISaveConflictWindow>(UIEnumIdentifier::UISaveConflicWindow);
}
