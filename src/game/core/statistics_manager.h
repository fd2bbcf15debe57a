#pragma once

#include <optional>
#include <string>

#include "engine/core.h"
#include "game/core/game_state_statistics.h"

class PersistenceStateData;

/// Counts the challenges of the level being played against the designer's baseline, keeps the player's best counts
/// in the save, and says what each counted event is worth: less for a hero above the level's challenge rating.
class StatisticsManager : public Component, public Singleton<StatisticsManager> {
public:
    using StatisticTriggerType = ::StatisticTriggerType;

    static void Describe(Type<StatisticsManager>& type);

    /// All counts at 0, for that level.
    void StartNewStatisticTry(GameState::STATE tryingGameState);
    /// Counts one event of the attempt and returns its experience after the reduction; granting it is the caller's
    /// part. Worth 0, and counting nothing, in a level without a baseline.
    float TriggerStatistic(StatisticTriggerType type);
    /// Each level of the hero above the attempt's challenge rating divides by `xpReductionPowerBase`.
    float CalculateLevelXp(float xp) const;
    /// The share of experience, in percent, that a hero of that level earns there.
    int CalculateXpAjustmentPercent(GameState::STATE state, int playerLevel) const;
    int CalculateNewTryXpAjustmentPercent() const;
    bool HasGameStateStatistics(GameState::STATE state) const { return basisStatistics.Contains(state); }
    /// Counts what the end of the level rewards, and grants its experience and the first completion's bonus.
    void TriggerStatisticsOnLevelComplete();
    /// Due at the first completion of a level that has a bonus.
    bool CheckOneTimeBonusXp() const;
    bool FirstStarReached() const;
    bool SecondStarReached() const;
    bool ThirdStarReached() const;
    /// The attempt's count of that counter has reached the baseline's.
    bool StarIsReached(StatisticTriggerType type) const;

    void StateDataLoaded(const PersistenceStateData& data);
    void OnStateDataLoadFinish();
    void WillSaveStateData(PersistenceStateData& data) const;

    float xpReductionPowerBase = 2;
    std::vector<GameStateStatistics> basisStatisticsInspector;                  // one per level
    OrderedMap<GameState::STATE, GameStateStatistics> basisStatistics;          // by level, from the list above
    OrderedMap<GameState::STATE, GameStateStatistics> authenticatedStatistics;  // the best counts; saved
    std::optional<GameStateStatistics> newStatisticTry;                         // the attempt in progress
    int newStatisticTryPlayerLevel = 0;                                         // the hero's level when it began

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// Null without an attempt or without a baseline for its level.
    const GameStateStatistics* TryBasis() const;
    bool StarOfTryReached(StatisticTriggerType GameStateStatistics::* star) const;
};

/// A level's place in the game. Nothing fills or reads it yet.
struct LevelInfo {
    std::string levelName;
    GameState::STATE nextLevel{};
    int levelIndex = 0;
};

/// What a hero of some level has. Nothing fills or reads it yet.
struct LevelStats {
    int level = 0;
    int xp = 0;
    int skill = 0;
    int kiMinorPower = 0;
    int kiMajorPower = 0;
    float ki = 0;
    float strikePower = 0;
};
