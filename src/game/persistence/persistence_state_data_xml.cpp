// The XML form of the save. Its layout is spelled out once, in VisitSections, and both the writer and the reader
// walk it, so the two cannot drift apart.

#include <fmt/format.h>

#include "engine/platform/clock.h"
#include "game/persistence/persistence_state_data.h"

namespace {

using Save = PersistenceStateData;

/// What a date reads as when it is absent or does not parse.
using DateFallback = DateTime (*)();

/// The counters that are saved, in stored order. The best counts of the others start again with each load.
constexpr std::pair<const char*, StatisticTriggerType> SAVED_COUNTERS[] = {
    {Save::ENEMY_COUNT, StatisticTriggerType::Enemy},
    {Save::HAZARD_COUNT, StatisticTriggerType::Hazard},
    {Save::SECRET_COUNT, StatisticTriggerType::Secret},
    {Save::LEVEL_COMPLETED_COUNT, StatisticTriggerType::LevelCompleted},
    {Save::BOSS_COUNT, StatisticTriggerType::Boss},
    {Save::DESTROY_COUNT, StatisticTriggerType::Destroy},
    {Save::RESCUE_COUNT, StatisticTriggerType::Rescue},
    {Save::COLLECT_COUNT, StatisticTriggerType::Collect},
    {Save::FLAWLESS_COUNT, StatisticTriggerType::Flawless},
    {Save::STEALTH_COUNT, StatisticTriggerType::Stealth},
    {Save::RANGED_COUNT, StatisticTriggerType::Ranged},
    {Save::MELEE_COUNT, StatisticTriggerType::Melee},
    {Save::STRIKE_COUNTER_COUNT, StatisticTriggerType::StrikeCounter},
};

/// Visits every stored value in the order it is written. A last argument is what an absent element reads as.
template <class Xml, class Record>
void VisitSections(Xml& xml, Record& save) {
    // The writer always answers true here. The reader answers false when the section is missing,
    // and these fields then keep the values of the fresh record; without the test, the dates would
    // read as the present moment.
    if (xml.Section(Save::ROOT_PERSISTENCE_MANAGER)) {
        xml.Value(Save::IS_DEFAULT_STATE_DATA, save.isDefaultStateData);
        xml.Value(Save::PERSISTENCE_STATE_DATA_VERSION, save.persistenceStateDataVersion);
        xml.Span(Save::TOTAL_PLAYED_TIME, save.totalTimePlayed);
        // This is the one date that tells a missing element from an unreadable one; the others use
        // a single fallback for both.
        xml.Date(Save::CREATION_DATE, save.creationDate, WallClock::Now, /*whenMalformed=*/WallClock::Today);
        xml.Date(Save::MODIFICATION_DATE, save.modificationDate, WallClock::Now);
        xml.Value(Save::GAME_VERSION_FIRST_DIGIT, save.gameVersionFirstDigit);
        xml.Value(Save::GAME_VERSION_SECOND_DIGIT, save.gameVersionSecondDigit);
        xml.Value(Save::GAME_VERSION_THIRD_DIGIT, save.gameVersionThirdDigit);
    }

    xml.Section(Save::ROOT_GAME_MANAGER);
    xml.Value(Save::TOTAL_EXPERIENCE, save.totalExperience);
    xml.Value(Save::LEVEL, save.level);
    // A save without this element reads as 3500 mon, while a stored 0 stays 0. The writer ignores
    // the number.
    xml.Value(Save::MON, save.mon, 3500);
    xml.Value(Save::POWERPOINTS, save.powerPoints);
    xml.Value(Save::SKILLPOINTS, save.skillPoints);
    // The element is named for ki but holds the health. The fallback must be a float literal,
    // because the template takes one type from both arguments.
    xml.Value(Save::CURRENT_KI, save.currentHealth, 100.0f);

    xml.Section(Save::ROOT_SPAWN_MANAGER);
    xml.List(Save::SPAWN_POSITION_DATA, save.spawnPositionData);

    xml.Section(Save::ROOT_ACTIVE_EVENTS);
    xml.List(Save::EVENT, save.activeEvents);

    xml.Section(Save::ROOT_KIPOWERS);
    xml.List(Save::KIPOWER, save.playerKiPowersPersistenceData);
    // A fresh record has four entries of None. They survive only when the whole section is
    // missing; a section without such elements reads as an empty list.
    xml.List(Save::EQUIPED_KIPOWER, save.equipedKiPowerIds);

    xml.Section(Save::ROOT_QUEST_BACKPACK);
    xml.List(Save::ITEM, save.questItemsPersistenceData);

    xml.Section(Save::ROOT_BACKPACK);
    xml.List(Save::ITEM, save.backpackPersistenceData);

    xml.Section(Save::ROOT_EQUIPMENT);
    xml.List(Save::ITEM, save.equipmentPersistenceData);

    xml.Section(Save::ROOT_SKILLS);
    xml.List(Save::UNLOCKED_SKILLS, save.unlockedSkillsIds);
    xml.Value(Save::QUICK_DRAW, save.quickDraw);
    xml.Value(Save::DEFLECT_ARROWS, save.deflectArrows);
    xml.Value(Save::SWIMMING, save.swimming);
    xml.Value(Save::LIGHTFOOTED, save.lightfooted);
    xml.Value(Save::NIMBLE_LEGS, save.nimbleLegs);

    xml.Section(Save::ROOT_WORLD_MAP);
    xml.Value(Save::CURRENT_MAP_POINT, save.currentMapPoint, GameState::STATE::Level_A_ZudCastle);
    xml.Value(Save::NEXT_MAP_POINT, save.nextMapPoint, GameState::STATE::Level_A_ZudCastle);
    xml.Value(Save::CURRENT_STARS_GOAL, save.currentStarsGoal);
    xml.Value(Save::KEYS, save.keys);
    xml.List(Save::MAP_POINT, save.worldMapPoints);

    xml.Section(Save::ROOT_STATISTICS);
    // A record without statistics still writes the section, so it reads back with an empty list
    // rather than none.
    xml.List(Save::GAME_STATE_STATISTIC, save.playerStatistics);

    xml.Section(Save::ROOT_ANALYTICS);
    xml.Value(Save::PLAYER_MONEY_LIFETIME_EARNED, save.playerMoneyLifetimeEarned);
    xml.Value(Save::PLAYER_MONEY_LIFETIME_SPENT, save.playerMoneyLifetimeSpent);
    xml.Value(Save::PLAYER_REAL_MONEY_LIFETIME_SPENT, save.playerRealMoneyLifetimeSpent);

    xml.Section(Save::ROOT_PLAYER_STORAGE);
    xml.List(Save::ITEM, save.playerStoragePersistenceData);

    xml.Section(Save::ROOT_ENGAGEMENT);
    xml.Date(Save::DAILY_REWARD_PREVIOUS_DATE_TIME, save.dailyRewardPreviousDateTime, DateTime::Min);
    xml.Value(Save::DAILY_REWARD_PREVIOUS_DAY, save.dailyRewardPreviousDay, -1);
    xml.Value(Save::DAILY_REWARD_ITEMS_TOKEN, save.dailyRewardItemsToken, {""});

    xml.Section(Save::ROOT_VENDORS);
    xml.List(Save::VENDORS_LEVEL_DATA, save.vendorsLevelData);

    xml.Section(Save::ROOT_OPTIONS_MANAGER);
    xml.Value(Save::CURRENT_MASTER_VOLUME_VALUE, save.currentMasterVolumeValue, 0.5f);
    xml.Value(Save::VIRTUALSTICK_ACTIVATED, save.virtualStickActivationStatus);

    xml.Section(Save::ROOT_FACEBOOK_MANAGER);
    xml.Value(Save::RECEIVED_FACEBOOK_REWARD, save.receivedFacebookReward);
    xml.Value(Save::RECEIVED_FACEBOOK_LIKE_REWARD, save.receivedFacebookLikeReward);

    xml.Section(Save::ROOT_TIMED_REWARD_MANAGER);
    xml.Date(Save::LAST_TIME_SUPPLY_OPENNED, save.lastTimeSupplyOpened, WallClock::UtcNow);
    xml.Date(Save::LAST_TIME_TASK_RESET, save.lastTimeTaskReset, DateTime::Min);
    xml.Value(Save::CURRENT_TASK_INDEX, save.currentTaskIndex, -1);
    xml.Value(Save::CURRENT_TASK_DIFFICULTY, save.currentTaskDifficulty);
    xml.Value(Save::COMPLETED_TASK_STEPS, save.completedTaskSteps);
    xml.LowerCaseFlag(Save::ALREADY_CLAIM_DAILY_TASK, save.alreadyClaimDailyTask);
}

// Writing half of the pair that VisitSections drives. Its public methods must accept the same
// calls as those of SaveReader, so the fallbacks are taken and ignored. Section sets the node to
// which each following value is appended, so it has to come first.
class SaveWriter {
public:
    explicit SaveWriter(pugi::xml_node root) : root(root) {}

    // The section is appended even if nothing follows in it. That lets the reader tell an empty
    // list from one that the save never had.
    bool Section(const char* name) {
        section = root.append_child(name);
        return true;
    }

    template <class T>
    void Value(const char* name, const T& value, const T& /*whenAbsent*/ = {}) {
        Entry(name, value);
    }
    void LowerCaseFlag(const char* name, bool flag) { Entry<std::string>(name, flag ? "true" : "false"); }
    void Span(const char* name, TimeSpan span) { Entry(name, span.ToString()); }
    // The text must be one that DateTime::TryParse accepts, or the reader would put a fallback in
    // its place.
    void Date(const char* name, DateTime date, DateFallback, DateFallback = nullptr) { Entry(name, date.ToString()); }

    template <class T>
    void List(const char* name, const std::vector<T>& list) {
        // The type of the entry picks the overload of Entry: records, slots and statistics have
        // their own, other types take the template.
        for (const T& entry : list) Entry(name, entry);
    }
    template <class T>
    void List(const char* name, const std::optional<std::vector<T>>& list) {
        if (list) List(name, *list);
    }

private:
    template <class T>
    void Entry(const char* name, const T& value) {
        XmlUtils::AppendValue(section, name, value);
    }
    void Entry(const char* name, const StringDictionary& record) {
        Save::GenerateXElementFromDictionary(section, &record, name);
    }
    // For the slots sword, none, potion this writes three elements, the middle one empty; were it
    // left out, the potion would move from index 2 to 1.
    void Entry(const char* name, const std::optional<StringDictionary>& slot) {
        Save::GenerateXElementFromDictionary(section, slot ? &*slot : nullptr, name);
    }
    void Entry(const char* name, const GameStateStatistics& statistics) {
        const pugi::xml_node element = section.append_child(name);
        XmlUtils::AppendValue(element, Save::GAME_STATE, statistics.gameState);
        for (const auto& [counterName, type] : SAVED_COUNTERS) {
            // Counter is dereferenced, so each type listed in SAVED_COUNTERS needs a counter in
            // GameStateStatistics. The same holds in SaveReader.
            XmlUtils::AppendValue(element, counterName, statistics.Counter(type)->count);
        }
    }

    pugi::xml_node root;
    pugi::xml_node section;
};

// Reading half of the pair, with the section as its cursor. A missing section leaves a null node
// there: values and dates then take their fallback, while spans and lists keep what the record
// held.
class SaveReader {
public:
    explicit SaveReader(pugi::xml_node root) : root(root) {}

    /// Whether the section is there.
    bool Section(const char* name) {
        section = XmlUtils::ChildElement(root, name);
        return section;
    }

    template <class T>
    void Value(const char* name, T& value, const T& whenAbsent = {}) {
        // The field is overwritten even if the element is absent, so the fallback in VisitSections
        // wins over the member's initialiser in the class.
        value = Save::SafeGetDataFromNode(section, name, whenAbsent);
    }
    void LowerCaseFlag(const char* name, bool& flag) { Value(name, flag); }

    void Span(const char* name, TimeSpan& span) {
        const pugi::xml_node element = XmlUtils::ChildElement(section, name);
        // An absent span keeps the record's value. One that is there but unreadable ends the load
        // with an exception, unlike a date, which falls back.
        if (!element) return;
        const std::string text = XmlUtils::InnerText(element);
        const std::optional<TimeSpan> parsed = TimeSpan::TryParse(text);
        if (!parsed) throw std::invalid_argument(fmt::format("'{}' is not a time span.", text));
        span = *parsed;
    }

    void Date(const char* name, DateTime& date, DateFallback fallback, DateFallback whenMalformed = nullptr) {
        const pugi::xml_node element = XmlUtils::ChildElement(section, name);
        // The second fallback replaces the first only when the element exists, so an unreadable
        // creationDate gives today and a missing one gives now.
        if (element && whenMalformed) fallback = whenMalformed;
        const std::optional<DateTime> parsed = DateTime::TryParse(XmlUtils::InnerText(element));
        date = parsed ? *parsed : fallback();
    }

    /// Without its section a list stays as a fresh record has it.
    template <class T>
    void List(const char* name, std::vector<T>& list) {
        if (!section) return;
        list.clear();
        // The entry is appended first and filled in place, so an element that yields nothing still
        // takes up its index.
        for (const pugi::xml_node element : XmlUtils::ChildElements(section, name)) Entry(element, list.emplace_back());
    }
    template <class T>
    void List(const char* name, std::optional<std::vector<T>>& list) {
        if (section) List(name, list.emplace());
    }

private:
    // Taken for the enum lists, the equipped ki powers and the unlocked skills; the other entry
    // types match an overload exactly and do not get here.
    template <class Enum>
    static void Entry(pugi::xml_node element, Enum& value) {
        value = EnumUtils::ParseEnum<Enum>(XmlUtils::InnerText(element));
    }
    static void Entry(pugi::xml_node element, std::string& text) { text = XmlUtils::InnerText(element); }
    static void Entry(pugi::xml_node element, StringDictionary& record) {
        record = XmlUtils::GenerateNameAndValueDictionary(element);
    }
    static void Entry(pugi::xml_node element, std::optional<StringDictionary>& slot) {
        // The Id child marks a filled slot. Without it the slot stays empty, even if the element
        // has other children.
        if (XmlUtils::ChildElement(element, Save::ITEM_ID)) Entry(element, slot.emplace());
    }
    static void Entry(pugi::xml_node element, GameStateStatistics& statistics) {
        statistics.gameState = XmlUtils::SafeSelectSingleNode<GameState::STATE>(element, Save::GAME_STATE);
        for (const auto& [counterName, type] : SAVED_COUNTERS) {
            statistics.Counter(type)->count = XmlUtils::SafeSelectSingleNode<int>(element, counterName);
        }
    }

    pugi::xml_node root;
    pugi::xml_node section;
};

}  // namespace

pugi::xml_document PersistenceStateData::GenerateXmlData() const {
    pugi::xml_document document;
    WriteXml(document.append_child(ROOT_DATA));
    return document;
}

void PersistenceStateData::WriteXml(pugi::xml_node node) const {
    if (disposed) throw std::logic_error("A disposed save record cannot be written.");
    SaveWriter writer(node);
    // Through the const method the template sees a const record, which the writer accepts and the
    // reader would not.
    VisitSections(writer, *this);
}

// Expects a fresh record, since a missing section leaves its lists as they were. When a value
// throws, the sections before it have already been replaced; FromXml avoids a half-filled result
// because its record is lost with the exception.
void PersistenceStateData::PopulateData(pugi::xml_node node) {
    if (!node) throw std::invalid_argument("The save has no <RootData>.");
    SaveReader reader(node);
    VisitSections(reader, *this);
}

// Each key becomes the name of a child element and its value the text, which the reader turns back
// with GenerateNameAndValueDictionary. A null dictionary gives the bare element that marks an
// empty slot.
pugi::xml_node PersistenceStateData::GenerateXElementFromDictionary(pugi::xml_node parent,
                                                                    const StringDictionary* dictionary,
                                                                    const char* elementName) {
    const pugi::xml_node element = XmlUtils::AppendElement(parent, elementName);
    if (dictionary) {
        for (const auto& [key, value] : *dictionary) XmlUtils::AppendElement(element, key, value);
    }
    return element;
}
