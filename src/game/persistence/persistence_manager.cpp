/*
 * Keeps the game's record as coded XML in one file. A load creates the file if need be, decodes
 * and repairs it, and hands the record to subscribers; a save lets them fill a record, stamps it,
 * writes the file and then offers the same text to the cloud. Two flags tie these paths together:
 * a failed load blocks saving, and an unreadable file has to be moved aside before anything is
 * written in its place.
 */
#include "game/persistence/persistence_manager.h"

#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "game/core/version_controller.h"
#include "game/core/world_map/world_map_manager.h"
#include "game/persistence/cloud/google_play_game_service_manager.h"
#include "game/persistence/encryption_service.h"
#include "game/persistence/save_repair.h"
#include "game/services/analytics/analytics_manager.h"

void PersistenceManager::Describe(Type<PersistenceManager>& type) {
    type.Field("defaultStateDataXml", &PersistenceManager::defaultStateDataXml).Required();
    type.Field("godStateDataXml", &PersistenceManager::godStateDataXml).Required();
    type.Field("useGodStateData", &PersistenceManager::useGodStateData);
}

void PersistenceManager::OnCreate() {
    if (!ClaimInstance()) return;
    InitializePersistencePath();
    totalTimePlayed = {};
    // Game time runs from launch, and earlier scenes have counted their share of it.
    lastSaveTime = Time::Now();
    // The manager subscribes to its own events, so its dates and played time travel like any other
    // section, and silent loads and saves pass them by.
    OnStateDataLoaded.Add(this, &PersistenceManager::StateDataLoaded);
    OnWillSaveStateData.Add(this, &PersistenceManager::WillSaveStatedData);
}

void PersistenceManager::InitializePersistencePath() {
    PERSISTENCE_PATH = Files::InSaveFolder("StateData.xml");
}

bool PersistenceManager::HasStateDataPersisted() {
    InitializePersistencePath();
    return Files::Exists(PERSISTENCE_PATH);
}

void PersistenceManager::LoadStateData() {
    // Cleared before the event, because subscribers report unusable entries while it runs.
    unusableEntryKept = false;
    try {
        // The subscribers run inside the try, so an exception from one of them also counts as a
        // failed load: those after it may be unfilled, and a save would write their blanks over
        // good data.
        OnStateDataLoaded(LoadAndCreatePersistenceData());
    } catch (...) {
        loadFailed = true;
        throw;
    }
    // Both flags are settled before the finish event, so its handlers may already save.
    loadFailed = false;
    stateDataLoaded = true;
    OnStateDataLoadFinish();
}

PersistenceStateData PersistenceManager::LoadAndCreatePersistenceData() {
    if (useGodStateData) {
        SaveGodStateData();
        // Cleared only after the write, so a write that throws leaves the request standing for the
        // next load.
        useGodStateData = false;
    } else if (HasStateDataPersisted()) {
        AnalyticsManager::TrackInitialCodeFlow(2005,
                                               "2005) PersistenceStateData, On Load of existing Persistence Data.");
    } else {
        SaveDefaultStateData();
        AnalyticsManager::TrackInitialCodeFlow(1005,
                                               "1005) PersistenceStateData, On Creation of NEW Persistence Data.");
    }
    // A save just created is read back from disk too, and so takes the same decoding and repair as
    // an old one.
    return ReadFile();
}

PersistenceStateData PersistenceManager::ReadFile() {
    try {
        PersistenceStateData record = ReadStoredText(Files::ReadText(PERSISTENCE_PATH));
        fileUnreadable = false;
        return record;
    } catch (...) {
        // Set before the move is tried, so that if the move fails WriteFile and DeleteStateData
        // know to try again.
        fileUnreadable = true;
        try {
            KeepUnreadableFileAside();
        } catch (const std::exception& failure) {
            // The next write or deletion tries again, and does not go ahead without it.
            Log::Error("[PersistenceManager] The unreadable save could not be moved aside: {}", failure.what());
        }
        // The inner handler has finished by now, so this passes on the failure of the read, not
        // that of the move.
        throw;
    }
}

PersistenceStateData PersistenceManager::ReadStoredText(std::string_view text) {
    std::optional<pugi::xml_document> document = XmlUtils::TryParse(text);
    // Coded text starts with letters and holds no XML element, so it fails the first parse and is
    // decoded here. Text that is neither form throws.
    if (!document) document = XmlUtils::Parse(EncryptionService::Base64Decrypt(text));
    PersistenceStateData record = PersistenceStateData::FromXml(*document);
    CheckVersionConflicts(record);
    return record;
}

void PersistenceManager::KeepUnreadableFileAside() const {
    // The flag stays set after a successful move, but the file is then gone from its path, so a
    // further call does nothing.
    if (!fileUnreadable || !HasStateDataPersisted()) return;
    Log::Warning("[PersistenceManager] The save could not be read and was kept as {}",
                 Files::MoveAside(PERSISTENCE_PATH));
}

void PersistenceManager::ReportUnusableEntry(std::string_view what) {
    Log::Error("{}", what);
    // The exchange marks the copy as made before it is tried, so a failed copy is not repeated
    // during this load, though each entry is still logged.
    if (std::exchange(unusableEntryKept, true) || !HasStateDataPersisted()) return;
    // The next save drops what could not be used, so the file as it was is kept for a look at it.
    try {
        const std::string aside = Files::UnusedAsidePath(PERSISTENCE_PATH);
        Files::Write(aside, Files::ReadBytes(PERSISTENCE_PATH));
        Log::Warning("[PersistenceManager] The save holds entries that could not be used, and was copied to {}", aside);
    } catch (const std::exception& failure) {
        Log::Error("[PersistenceManager] The save with unusable entries could not be copied aside: {}", failure.what());
    }
}

void PersistenceManager::StateDataLoaded(const PersistenceStateData& record) {
    isDefaultStateData = record.isDefaultStateData;
    loadedStateDataVersion = record.persistenceStateDataVersion;
    totalTimePlayed = record.totalTimePlayed;
    persistenceCreationDate = record.creationDate;
    persistenceModificationDate = record.modificationDate;
}

void PersistenceManager::SaveStateData(PersistenceStateData data, bool subscribersPopulateStateData) {
    // The refusal is only logged, so the caller gets no exception, and it covers silent saves as
    // well.
    if (loadFailed) {
        Log::Error("[PersistenceManager] Not saving, because the save failed to load in this scene.");
        return;
    }
    isDefaultStateData = false;
    if (subscribersPopulateStateData) data = SubscribersGenerateStateData(std::move(data));

    data.isDefaultStateData = false;
    data.persistenceStateDataVersion = STATE_DATA_VERSION;
    // Stamped after the subscribers have run, because WillSaveStatedData fills in the date of the
    // loaded save.
    data.modificationDate = WallClock::Now();
    if (const Ref<VersionController> version = VersionController::instance) {
        const VersionDigits digits = ParseVersionDigits(version->bundleVersion);
        data.gameVersionFirstDigit = digits[0];
        data.gameVersionSecondDigit = digits[1];
        data.gameVersionThirdDigit = digits[2];
    }

    const std::string codedText = EncryptionService::Base64Encrypt(data.ToXmlText());
    // The file comes first: if this write throws, nothing goes to the cloud.
    WriteFile(codedText);
    const Ref<GooglePlayGameServiceManager> cloud = GooglePlayGameServiceManager::instance;
    if (cloud && GooglePlayGameServiceManager::Authenticated()) cloud->SaveGame(data, codedText);
}

PersistenceStateData PersistenceManager::SubscribersGenerateStateData(PersistenceStateData fromData) {
    OnWillSaveStateData(fromData);
    return fromData;
}

void PersistenceManager::WillSaveStatedData(PersistenceStateData& record) {
    record.isDefaultStateData = isDefaultStateData;
    record.persistenceStateDataVersion = STATE_DATA_VERSION;
    SaveTotalPlayedTime(record);
    record.creationDate = persistenceCreationDate;
    record.modificationDate = persistenceModificationDate;
}

void PersistenceManager::SaveTotalPlayedTime(PersistenceStateData& record) {
    const float now = Time::Now();
    // Each save rounds its share up to whole seconds. With lastSaveTime at 0, saves at 10.2 and
    // 15.7 seconds add 11 and then 6, so 17 in all.
    totalTimePlayed += TimeSpan::FromSeconds(std::ceil(now - lastSaveTime));
    record.totalTimePlayed = totalTimePlayed;
    lastSaveTime = now;
}

void PersistenceManager::SaveDefaultStateData() {
    isDefaultStateData = true;
    persistenceCreationDate = persistenceModificationDate = WallClock::Now();
    PersistenceStateData record = PersistenceStateData::FromXml(XmlUtils::Parse(defaultStateDataXml->text));
    // The dates in the default document give way to the moment of creation, matching the manager's
    // own fields.
    record.creationDate = record.modificationDate = persistenceCreationDate;
    WriteFile(EncryptionService::Base64Encrypt(record.ToXmlText()));
}

void PersistenceManager::SaveGodStateData() {
    isDefaultStateData = false;
    persistenceCreationDate = persistenceModificationDate = WallClock::Now();
    // Unlike the default document, this text is written unparsed, so a malformed one first shows
    // when ReadFile reads it back.
    WriteFile(EncryptionService::Base64Encrypt(godStateDataXml->text));
}

void PersistenceManager::WriteFile(std::string_view codedText) {
    // Throws if the unreadable file cannot be moved, which stops the write before it replaces that
    // file.
    KeepUnreadableFileAside();
    fileUnreadable = false;
    Files::Write(PERSISTENCE_PATH, codedText);
}

void PersistenceManager::DeleteStateData() {
    // This is static and may run before any instance has set the path.
    InitializePersistencePath();
    if (instance && instance->fileUnreadable) {
        // The cloud copy may now be the only good one.
        instance->KeepUnreadableFileAside();
        return;
    }
    const Ref<GooglePlayGameServiceManager> cloud = GooglePlayGameServiceManager::instance;
    if (cloud && GooglePlayGameServiceManager::Authenticated()) cloud->DeleteGameData();
    Files::Delete(PERSISTENCE_PATH);
}

void PersistenceManager::CheckVersionConflicts(PersistenceStateData& data) {
    const Ref<WorldMapManager> worldMap = WorldMapManager::instance;
    // Without a world map in the scene, the repair gets an empty list of goals.
    RepairOldSave(data, worldMap ? std::span<const int>(worldMap->starsGoals) : std::span<const int>());
}

bool PersistenceManager::IsNewVersion(const PersistenceStateData& data) {
    // Equal versions are not new. The digits compare as numbers from the first on, so to a running
    // 1.9.0 a save of 1.10.0 is newer. A VersionController must exist.
    return ParseVersionDigits(VersionController::instance->bundleVersion) < VersionDigitsOf(data);
}

bool PersistenceManager::VersionIsOlderThan(const PersistenceStateData& data, int firstDigit, int secondDigit,
                                            int thirdDigit) {
    return VersionDigitsOf(data) < VersionDigits{firstDigit, secondDigit, thirdDigit};
}
