#pragma once

#include "engine/core.h"
#include "engine/platform/services/cloud_saves.h"
#include "game/persistence/persistence_state_data.h"

class UISaveConflictWindow;

/// Mirrors the save into one slot of the player's cloud saved games. It signs in at start-up, reads the slot once,
/// and compares the cloud save with the local one: a save of a newer release sends the player to update, and one that
/// differs in what matters asks the player which to keep. Saves reach the slot only once that comparison has found
/// nothing to ask, or the player has chosen.
class GooglePlayGameServiceManager : public Component, public Singleton<GooglePlayGameServiceManager> {
public:
    static constexpr std::string_view GOOGLEPLAY_FILENAME = "GPGS_Kavrel";

    static void Describe(Type<GooglePlayGameServiceManager>& type);

    static bool Authenticated();
    /// Called as the splash scene starts.
    void Login();
    void OpenSavedGame();
    void LoadGameData();
    /// Called by the save service after each write of the file while signed in.
    void SaveGame(const PersistenceStateData& savedData, std::string_view encryptedStateData);
    /// Called when the save is deleted, and by the keep-local choice.
    void DeleteGameData();

    void TryRequestPlayerConfirmation(PersistenceStateData cloudData);
    void RequestPlayerConfirmation(const PersistenceStateData& cloudData);
    void CloseSaveConflictWindow();
    void OnKeepLocalSavedDataClick();
    void OnKeepCloudSavedDataClick() { KeepCloudData(); }
    void KeepCloudData();
    void ShowNewVersionMessage();
    /// Opens the store page and quits.
    void NewVersionMessageOnClick();

    /// Whether saves may reach the slot: its first read has found it empty or no newer than the local save, or the
    /// player has chosen between the two.
    bool CommitsAllowed() const { return firstReadSettled && !newDataConfirmation; }

    std::optional<CloudSlot> metadata;  // the opened slot
    bool newDataConfirmation = false;   // a cloud save waits for the player's choice
    std::optional<PersistenceStateData> cloudPersistenceData;
    Ref<UISaveConflictWindow> uiSaveConflictWindow;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnSceneLoaded(const std::string& sceneName);
    void OnLocalSaveLoaded();
    /// Compares a cloud record with the save that the current scene has loaded.
    void CompareWithLocalSave(PersistenceStateData record);
    void OnSignedIn(bool success);
    void OnSavedGameOpened(CloudStatus status, const CloudSlot& slot);
    void OnSavedGameDataRead(CloudStatus status, const std::string& bytes);
    void OnSavedGameWritten(CloudStatus status, const CloudSlot& slot);
    void OnSavedGameOpenedForDeletion(CloudStatus status, const CloudSlot& slot);
    void OnSavedGameDeleted(CloudStatus status);

    bool firstReadSettled = false;
    // A cloud record read before any scene had loaded the save, compared once one has.
    std::optional<PersistenceStateData> recordAwaitingLocalSave;
};

/// The twin for Apple's devices. Its platform side is empty in this build, so it never signs in.
class GameKitManager : public Component, public Singleton<GameKitManager> {
public:
    static constexpr std::string_view GAMEKIT_FILENAME = "GK_Kavrel";

    static void Describe(Type<GameKitManager>& type);

    static bool Authenticated() { return false; }
    void Login() {}
    void OpenSavedGame() {}
    void LoadData() {}
    void DeleteCloudSave() {}
    void SaveGame(const PersistenceStateData& /*savedData*/, std::string_view /*encryptedStateData*/) {}

    void TryRequestPlayerConfirmation(PersistenceStateData cloudData);
    void RequestPlayerConfirmation(const PersistenceStateData& cloudData);
    void CloseSaveConflictWindow();
    void OnKeepLocalSavedDataClick();
    void OnKeepCloudSavedDataClick();
    void ShowNewVersionMessage();
    void NewVersionMessageOnClick();

    bool newDataConfirmation = false;
    std::optional<PersistenceStateData> cloudPersistenceData;
    Ref<UISaveConflictWindow> uiSaveConflictWindow;

private:
    void OnCreate() override;
};

/// Only opens the save-conflict window; nothing uses it.
class SaveConflictManager : public Component {
public:
    static void Describe(Type<SaveConflictManager>& type);

    void ShowSaveConflictManager();

    Ref<UISaveConflictWindow> uiSaveConflicWindow;
};
