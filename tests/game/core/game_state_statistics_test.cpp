/*
 * Checks how statistic counters award experience up to and beyond a baseline, and what a clone of
 * a level's statistics keeps.
 */
#include "game/core/game_state_statistics.h"

#include "engine/data/xml_file.h"
#include "support/world_test.h"

using GameStateStatisticsTest = WorldTest;

TEST_F(GameStateStatisticsTest, EventsBeyondTheBaselineEarnExperienceButAreNotCounted) {
    StatisticData basis{.count = 2, .xpUnit = 40};
    StatisticData best{.count = 1};
    StatisticData attempt;
    // The best count goes from 1 to 2 and stays there at the third event, though each event
    // returns 40. The total for the attempt stays at the baseline's 2 x 40 = 80.
    for (int event = 0; event < 3; ++event) EXPECT_EQ(StatisticData::CrossStatisticsData(basis, best, attempt), 40);
    EXPECT_EQ(best.count, 2);
    basis.CalculateTotalXp();
    EXPECT_EQ(StatisticData::TotalGainedXpOnNewTry(basis, attempt), basis.GetTotalXp());
}

TEST_F(GameStateStatisticsTest, ACloneKeepsCountsAndDifficultyOnly) {
    world.AddFile("level.xml", R"(<Level gameState="Level_001" gameLevel="7" xpBonus="500">
        <timeTrialStatistic name="In time" count="1" xpUnit="30"/></Level>)");
    const auto level = XmlFile("level.xml").Root("Level").As<GameStateStatistics>();

    const GameStateStatistics clone = level.CloneGameStateStatistics();
    // The rating of 3 comes from the level's gameLevel of 7, which the clone keeps while it drops
    // the bonus and the names.
    EXPECT_EQ(clone.ChallengeRating(), 3);
    EXPECT_EQ(clone.xpBonus, 0);
    EXPECT_EQ(clone.Counter(StatisticTriggerType::TimeTrial)->xpUnit, 30);
    EXPECT_EQ(clone.timeTrialStatistic.name, "");
    // No counter belongs to this value, so the lookup gives null.
    EXPECT_EQ(clone.Counter(static_cast<StatisticTriggerType>(18)), nullptr);
}
