#pragma once

#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/base/date_time.h"
#include "game/characters/ki_powers/ki_power_id.h"
#include "game/core/game_state.h"
#include "game/core/game_state_statistics.h"
#include "game/core/utils/dictionary_utils.h"
#include "game/items/skill_id.h"
#include "game/persistence/save_element_names.h"
#include "game/persistence/xml_utils.h"

/// One saved item per slot, in slot order; none for an empty slot.
using SavedSlots = std::vector<std::optional<StringDictionary>>;

/// Everything that outlives a run of the game. Each manager copies its own section in before a save and out after a
/// load; the record knows none of them.
class PersistenceStateData : public SaveElementNames {
public:
    /// The document "RootData" with all its sections. Throws on a disposed record and on a key that is no XML name.
    pugi::xml_document GenerateXmlData() const;
    /// Fills a fresh record from a "RootData" element. Throws at the first value it cannot read.
    void PopulateData(pugi::xml_node node);

    /// The text of GenerateXmlData, as the save file holds it under its coding.
    std::string ToXmlText() const;
    /// A new record filled from the document's "RootData".
    static PersistenceStateData FromXml(const pugi::xml_document& document);

    // As a record of XmlUtils.
    static constexpr const char* XML_NAME = ROOT_DATA;
    void WriteXml(pugi::xml_node node) const;
    void ReadXml(pugi::xml_node node) { PopulateData(node); }

    /// What `source` would hold after a save and a load, without the repair of old versions.
    static PersistenceStateData DeepCopy(const PersistenceStateData& source);
    /// Frees the lists, but for skills and statistics. The record cannot be written afterwards.
    void Dispose();

    /// Appends the element `elementName` to `parent`, with one child per entry, or none for a null `dictionary`.
    static pugi::xml_node GenerateXElementFromDictionary(pugi::xml_node parent, const StringDictionary* dictionary,
                                                         const char* elementName);

    /// `defaultValue` when the parent or the element is absent; an element that is there but empty reads as zero.
    template <class T>
    static T SafeGetDataFromNode(pugi::xml_node parentNode, const char* nodeName, T defaultValue) {
        XmlUtils::ReadValue(parentNode, nodeName, defaultValue);
        return defaultValue;
    }

    /// The saved entry itself of the first such item in the backpack, else in the equipment, else null.
    static StringDictionary* GetItemFromInventoryPersistenceData(PersistenceStateData& targetPersistenceData,
                                                                 std::string_view requiredItemId);
    /// Empties the first slot that holds the item in the backpack, and the first in the equipment.
    static void RemoveItemFromInventoryPersitenceData(PersistenceStateData& targetPersistenceData,
                                                      std::string_view itemId);

    // The save service.
    bool isDefaultStateData = false;
    int persistenceStateDataVersion = 0;
    TimeSpan totalTimePlayed;
    DateTime creationDate;      // local time
    DateTime modificationDate;  // local time
    int gameVersionFirstDigit = 0;
    int gameVersionSecondDigit = 0;
    int gameVersionThirdDigit = 0;

    // The hero.
    float totalExperience = 0;
    int level = 0;
    int mon = 0;
    int powerPoints = 0;
    int skillPoints = 0;
    float currentHealth = 0;

    std::vector<StringDictionary> spawnPositionData;  // "GameState", "Index"
    std::vector<std::string> activeEvents;

    // The player sheet.
    std::vector<StringDictionary> playerKiPowersPersistenceData;  // "Id", "Level"
    std::vector<KiPowers::KiPowerId> equipedKiPowerIds = std::vector(4, KiPowers::KiPowerId::None);
    std::vector<std::string> questItemsPersistenceData;  // catalogue ids
    SavedSlots backpackPersistenceData;
    SavedSlots equipmentPersistenceData;
    std::vector<SkillId> unlockedSkillsIds;
    int quickDraw = 0;
    int deflectArrows = 0;
    int swimming = 0;
    int lightfooted = 0;
    int nimbleLegs = 0;

    // The world map.
    GameState::STATE currentMapPoint{};
    GameState::STATE nextMapPoint{};
    int currentStarsGoal = 0;
    int keys = 0;
    std::vector<StringDictionary> worldMapPoints;  // see MapPointProgress

    std::optional<std::vector<GameStateStatistics>> playerStatistics;

    // Analytics.
    int playerMoneyLifetimeEarned = 0;
    int playerMoneyLifetimeSpent = 0;
    int playerRealMoneyLifetimeSpent = 0;  // hundredths of the store's currency

    SavedSlots playerStoragePersistenceData;

    // The daily login reward.
    DateTime dailyRewardPreviousDateTime;  // local date
    int dailyRewardPreviousDay = 0;
    std::optional<std::string> dailyRewardItemsToken;

    std::vector<StringDictionary> vendorsLevelData;  // "Id", "Level"

    // Options.
    float currentMasterVolumeValue = 0;
    bool virtualStickActivationStatus = false;

    // Social rewards.
    bool receivedFacebookReward = false;
    bool receivedFacebookLikeReward = false;

    // The supply chest and the daily task.
    DateTime lastTimeSupplyOpened;  // UTC
    DateTime lastTimeTaskReset;     // UTC
    int currentTaskIndex = 0;
    int currentTaskDifficulty = 0;
    int completedTaskSteps = 0;
    bool alreadyClaimDailyTask = false;

private:
    bool disposed = false;
};
