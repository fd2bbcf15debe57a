#pragma once

#include "engine/core.h"
#include "game/persistence/persistence_state_data.h"
#include "game/persistence/serialized_object.h"

/// The owner of the save file. Managers subscribe to its events when they are created, and each stores and restores
/// its own section of the record. Failures of a load or a save reach the caller as exceptions.
class PersistenceManager : public Component, public Singleton<PersistenceManager> {
public:
    static constexpr int STATE_DATA_VERSION = 1;

    static void Describe(Type<PersistenceManager>& type);

    /// Reads the file and hands the record to the subscribers. After a failure they are unfilled, so every save is
    /// refused until a load succeeds.
    void LoadStateData();
    /// A load without events.
    PersistenceStateData SilentlyLoadStateData() { return LoadAndCreatePersistenceData(); }
    /// The repaired record of the file, which is first created if need be. An unreadable file is moved aside.
    PersistenceStateData LoadAndCreatePersistenceData();
    /// The repaired record that a file with this text holds, be it plain XML or coded.
    static PersistenceStateData ReadStoredText(std::string_view text);

    /// Saves what the subscribers write over `fromData`. A section whose manager is not in the scene stays as it is
    /// there: blank, by default.
    void SaveStateData(PersistenceStateData fromData = {}) { SaveStateData(std::move(fromData), true); }
    /// Saves the record as it is, without events and without counting played time.
    void SilentlySaveStateData(PersistenceStateData data) { SaveStateData(std::move(data), false); }
    void SaveStateData(PersistenceStateData data, bool subscribersPopulateStateData);
    PersistenceStateData SubscribersGenerateStateData(PersistenceStateData fromData = {});

    /// A saved entry that a manager cannot use as it loads (a malformed number or name, a slot or level out of range):
    /// logs the error and keeps a copy of the file beside it, once for each load, while the rest of the load goes on.
    void ReportUnusableEntry(std::string_view what);

    /// Whether this scene has loaded the save.
    bool HasLoadedStateData() const { return stateDataLoaded; }
    /// Whether the loaded save is the default document, with nothing saved since.
    bool IsDefaultStateData() const { return isDefaultStateData; }

    /// Deletes the file and its cloud copy, but neither when the file has just proved unreadable.
    static void DeleteStateData();
    static bool HasStateDataPersisted();
    static void InitializePersistencePath();

    /// Repairs, in memory, a save that an older release wrote.
    static void CheckVersionConflicts(PersistenceStateData& data);
    /// Whether a later release than the running one wrote the save.
    static bool IsNewVersion(const PersistenceStateData& data);
    static bool VersionIsOlderThan(const PersistenceStateData& data, int firstDigit, int secondDigit, int thirdDigit);

    template <class T>
    static std::optional<T> ByteArrayToObject(std::string_view arrBytes) {
        return SerializedObject::FromBytes(arrBytes).As<T>();
    }
    static std::string ObjectToByteArray(const SerializedObject& obj) { return obj.ToBytes(); }

    static inline std::string PERSISTENCE_PATH;

    /// The record lasts only for the call: handlers copy what they keep.
    Event<PersistenceStateData&> OnWillSaveStateData;
    Event<const PersistenceStateData&> OnStateDataLoaded;
    /// Raised when every subscriber has its state.
    Event<> OnStateDataLoadFinish;

    Resource<TextResource> defaultStateDataXml;  // the first save of a new installation
    Resource<TextResource> godStateDataXml;      // the testers' save
    bool useGodStateData = false;                // the next load replaces the file with the testers' save

    TimeSpan totalTimePlayed;
    DateTime persistenceCreationDate;
    DateTime persistenceModificationDate;
    int loadedStateDataVersion = 0;

private:
    void OnCreate() override;

    void WillSaveStatedData(PersistenceStateData& record);
    void SaveTotalPlayedTime(PersistenceStateData& record);
    void StateDataLoaded(const PersistenceStateData& record);

    void SaveDefaultStateData();
    void SaveGodStateData();
    void WriteFile(std::string_view codedText);
    PersistenceStateData ReadFile();
    void KeepUnreadableFileAside() const;

    bool isDefaultStateData = false;
    bool loadFailed = false;
    bool stateDataLoaded = false;
    bool fileUnreadable = false;     // the last read failed, and nothing has been written since
    bool unusableEntryKept = false;  // a copy of the file was kept for an entry of the current load
    float lastSaveTime = 0;          // seconds of game time
};
