#pragma once

#include <string>

#include "game/core/game_state.h"

template <class T>
class Type;

/// The kinds of challenge that a level counts.
enum class StatisticTriggerType {
    Enemy,
    Hazard,
    Secret,
    LevelCompleted,
    Boss,
    Flawless,
    Stealth,
    Ranged,
    Melee,
    StrikeCounter,
    Destroy,
    Rescue,
    Collect,
    Blade,
    Blunt,
    Pole,
    Dodge,
    TimeTrial,
};

/// One challenge counter of a level.
struct StatisticData {
    static void Describe(Type<StatisticData>& type);

    /// Counts one event in `newTry`, up to the baseline, and raises the best count with it. Returns the event's
    /// experience, which is earned beyond the baseline too.
    static int CrossStatisticsData(const StatisticData& basis, StatisticData& authenticated, StatisticData& newTry);
    static int TotalGainedXpOnNewTry(const StatisticData& basis, const StatisticData& newTry);

    void CalculateTotalXp() { xpTotal = count * xpUnit; }
    int GetTotalXp() const { return xpTotal; }

    std::string name;  // shown for Destroy, Rescue and Collect
    int count = 0;     // the target in a baseline, else what was reached
    int xpUnit = 0;    // experience per event
    int xpTotal = 0;
};

/// The challenges of one level: the designer's baseline, the player's best, or the attempt in progress. The last two
/// use only `gameState` and the counts.
struct GameStateStatistics {
    static void Describe(Type<GameStateStatistics>& type);

    int ChallengeRating() const;
    /// Null for a number that names no counter.
    StatisticData* Counter(StatisticTriggerType type);
    const StatisticData* Counter(StatisticTriggerType type) const;
    /// Copies the level, its difficulty, `total` and each counter's `count` and `xpUnit`, and nothing else.
    GameStateStatistics CloneGameStateStatistics() const;
    /// The attempt's experience over the counters that the baseline sets, reduced as the statistics manager reduces
    /// that of its current attempt.
    static float TotalGameStateXpGainOnNewTry(const GameStateStatistics& basis, const GameStateStatistics& newTry);

    GameState::STATE gameState{};
    int gameLevel = 1;  // difficulty
    int xpBonus = 0;    // for the first completion
    StatisticTriggerType firstStarUnlockStatistic{};
    StatisticTriggerType secondStarUnlockStatistic{};
    StatisticTriggerType thirdStarUnlockStatistic{};
    std::string firstStarText;
    std::string secondStarText;
    std::string thirdStarText;
    float levelTimeTrial = 0;  // seconds of gameplay time
    int total = 0;

    StatisticData enemyStatistic;
    StatisticData hazardStatistic;
    StatisticData secretStatistic;
    StatisticData bossStatistic;
    StatisticData destroyStatistic;
    StatisticData rescueStatistic;
    StatisticData collectStatistic;
    StatisticData levelCompletedStatistic;
    StatisticData flawlessStatistic;
    StatisticData stealthStatistic;
    StatisticData rangedStatistic;
    StatisticData meleeStatistic;
    StatisticData bladeStatistic;
    StatisticData bluntStatistic;
    StatisticData poleStatistic;
    StatisticData dodgeStatistic;
    StatisticData timeTrialStatistic;
    StatisticData strikeCounterStatistic;
};
