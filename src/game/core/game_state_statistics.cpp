/*
 * Does the arithmetic of a level's challenge counters: an event raises a count towards the
 * designer's target, and an attempt is worth its counts times the baseline's experience units. One
 * table ties each trigger type to its field and the name it is described under, and description,
 * lookup, cloning and the experience sum all walk or index that table. A new trigger type
 * therefore needs a row at the matching position.
 */
#include "game/core/game_state_statistics.h"

#include "engine/core.h"
#include "game/core/statistics_manager.h"

namespace {

// Pairs a field's name with a pointer to member, so that one row serves any GameStateStatistics
// object, as in `basis.*counter.member`.
struct CounterField {
    const char* name;
    StatisticData GameStateStatistics::* member;
};

/// In the order of StatisticTriggerType.
constexpr CounterField COUNTERS[] = {
    {"enemyStatistic", &GameStateStatistics::enemyStatistic},
    {"hazardStatistic", &GameStateStatistics::hazardStatistic},
    {"secretStatistic", &GameStateStatistics::secretStatistic},
    {"levelCompletedStatistic", &GameStateStatistics::levelCompletedStatistic},
    {"bossStatistic", &GameStateStatistics::bossStatistic},
    {"flawlessStatistic", &GameStateStatistics::flawlessStatistic},
    {"stealthStatistic", &GameStateStatistics::stealthStatistic},
    {"rangedStatistic", &GameStateStatistics::rangedStatistic},
    {"meleeStatistic", &GameStateStatistics::meleeStatistic},
    {"strikeCounterStatistic", &GameStateStatistics::strikeCounterStatistic},
    {"destroyStatistic", &GameStateStatistics::destroyStatistic},
    {"rescueStatistic", &GameStateStatistics::rescueStatistic},
    {"collectStatistic", &GameStateStatistics::collectStatistic},
    {"bladeStatistic", &GameStateStatistics::bladeStatistic},
    {"bluntStatistic", &GameStateStatistics::bluntStatistic},
    {"poleStatistic", &GameStateStatistics::poleStatistic},
    {"dodgeStatistic", &GameStateStatistics::dodgeStatistic},
    {"timeTrialStatistic", &GameStateStatistics::timeTrialStatistic},
};

}  // namespace

void StatisticData::Describe(Type<StatisticData>& type) {
    type.Field("name", &StatisticData::name);
    type.Field("count", &StatisticData::count);
    type.Field("xpUnit", &StatisticData::xpUnit);
    type.Field("xpTotal", &StatisticData::xpTotal);
}

int StatisticData::CrossStatisticsData(const StatisticData& basis, StatisticData& authenticated,
                                       StatisticData& newTry) {
    // With a target of 3 and a count of 2, this event makes the count 3 and lifts a best of 2 to
    // 3. The next one changes neither, yet still returns `xpUnit`. A best that is already higher
    // stays.
    if (newTry.count < basis.count) {
        ++newTry.count;
        authenticated.count = std::max(authenticated.count, newTry.count);
    }
    return basis.xpUnit;
}

// The unit comes from the baseline; the attempt's own `xpUnit` is not read.
int StatisticData::TotalGainedXpOnNewTry(const StatisticData& basis, const StatisticData& newTry) {
    return newTry.count * basis.xpUnit;
}

void GameStateStatistics::Describe(Type<GameStateStatistics>& type) {
    type.Field("gameState", &GameStateStatistics::gameState);
    type.Field("gameLevel", &GameStateStatistics::gameLevel);
    type.Field("xpBonus", &GameStateStatistics::xpBonus);
    type.Field("firstStarUnlockStatistic", &GameStateStatistics::firstStarUnlockStatistic);
    type.Field("secondStarUnlockStatistic", &GameStateStatistics::secondStarUnlockStatistic);
    type.Field("thirdStarUnlockStatistic", &GameStateStatistics::thirdStarUnlockStatistic);
    type.Field("firstStarText", &GameStateStatistics::firstStarText);
    type.Field("secondStarText", &GameStateStatistics::secondStarText);
    type.Field("thirdStarText", &GameStateStatistics::thirdStarText);
    type.Field("levelTimeTrial", &GameStateStatistics::levelTimeTrial);
    type.Field("total", &GameStateStatistics::total);
    for (const CounterField& counter : COUNTERS) type.Field(counter.name, counter.member);
}

// Half the difficulty, rounded down: level 5 gives 2 and level 1 gives 0.
int GameStateStatistics::ChallengeRating() const {
    return static_cast<int>(std::floor(gameLevel * 0.5));
}

const StatisticData* GameStateStatistics::Counter(StatisticTriggerType type) const {
    const auto index = static_cast<std::size_t>(type);
    // A negative number becomes a huge unsigned index and so fails the same bounds check.
    return index < std::size(COUNTERS) ? &(this->*COUNTERS[index].member) : nullptr;
}

StatisticData* GameStateStatistics::Counter(StatisticTriggerType type) {
    // The object is not const in this overload, so const can be cast away from the result of the
    // shared lookup.
    return const_cast<StatisticData*>(std::as_const(*this).Counter(type));
}

GameStateStatistics GameStateStatistics::CloneGameStateStatistics() const {
    GameStateStatistics clone{.gameState = gameState, .gameLevel = gameLevel, .total = total};
    for (const CounterField& counter : COUNTERS) {
        const StatisticData& source = this->*counter.member;
        clone.*counter.member = {.count = source.count, .xpUnit = source.xpUnit};
    }
    return clone;
}

float GameStateStatistics::TotalGameStateXpGainOnNewTry(const GameStateStatistics& basis,
                                                        const GameStateStatistics& newTry) {
    int total = 0;
    for (const CounterField& counter : COUNTERS) {
        const StatisticData& target = basis.*counter.member;
        // With a target of 5 at 10 experience each, an attempt of 3 adds 30; a target of 0 adds
        // nothing, whatever the attempt counted.
        if (target.count > 0) total += StatisticData::TotalGainedXpOnNewTry(target, newTry.*counter.member);
    }
    const Ref<StatisticsManager> manager = StatisticsManager::instance;
    // Without a manager the plain sum is returned, unreduced.
    return manager ? manager->CalculateLevelXp(static_cast<float>(total)) : static_cast<float>(total);
}
