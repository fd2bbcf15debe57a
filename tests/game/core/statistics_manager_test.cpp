// The level's challenges: what an event counts and is worth, the stars, the end of the level, and the best counts in
// the save.

#include "game/core/statistics_manager.h"

#include "engine/ui/label.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/core/world_map/map_point_domain.h"
#include "game/core/world_map/world_map_manager.h"
#include "game/persistence/persistence_manager.h"
#include "support/fighters_field.h"
#include "support/notify_registry.h"
#include "support/world_test.h"

namespace {

using Trigger = StatisticTriggerType;
constexpr GameState::STATE ROAD = GameState::STATE::Level_001;

/// The road at difficulty 7, a challenge rating of 3. The castle has no baseline.
constexpr std::string_view MANAGERS = R"(
    <Object name="Managers" template="managers/persistence">
      <StatisticsManager>
        <basisStatisticsInspector>
          <Level gameState="Level_001" gameLevel="7" xpBonus="500" levelTimeTrial="120"
                 firstStarUnlockStatistic="Boss" secondStarUnlockStatistic="Hazard" thirdStarUnlockStatistic="Secret">
            <enemyStatistic count="12" xpUnit="40"/>
            <hazardStatistic count="3" xpUnit="20"/>
            <bossStatistic count="1" xpUnit="400"/>
            <collectStatistic name="Lanterns lit" count="2" xpUnit="5"/>
            <levelCompletedStatistic count="1" xpUnit="100"/>
            <bladeStatistic count="1" xpUnit="10"/>
            <timeTrialStatistic count="1" xpUnit="30"/>
          </Level>
        </basisStatisticsInspector>
      </StatisticsManager>
    </Object>)";

class StatisticsManagerTest : public WorldTest {
protected:
    // Loading anew points statistics at the manager of the new objects, which lets a test load
    // twice. A failed ASSERT here ends this helper, not the calling test.
    void Load(std::string_view extra = {}) {
        world.LoadObjects(fmt::format("{}{}", MANAGERS, extra));
        world.RunFrames();
        statistics = StatisticsManager::instance;
        ASSERT_TRUE(statistics);
    }

    void Begin(int playerLevel, GameState::STATE level = ROAD) {
        statistics->StartNewStatisticTry(level);
        // The player level is written after the attempt has started, so it replaces whatever the
        // start stored there and a test can choose how far the experience is reduced.
        statistics->newStatisticTryPlayerLevel = playerLevel;
    }
    void Raise(Trigger type, int times = 1) {
        for (int i = 0; i < times; ++i) statistics->TriggerStatistic(type);
    }
    int Count(Trigger type) const { return statistics->newStatisticTry->Counter(type)->count; }
    // Reads the record kept across attempts at the road, in contrast to Count, which looks at the
    // running attempt.
    int Best(Trigger type) const { return statistics->authenticatedStatistics.At(ROAD).Counter(type)->count; }

    Ref<StatisticsManager> statistics;
};

TEST_F(StatisticsManagerTest, TheBonusIsDueOnlyAtALevelsFirstCompletionOnTheMap) {
    Load(R"(<Object template="managers/world_map"/>)");
    Service<GameState>().state = ROAD;
    // The answer depends on the state set just before and on the map's record of that level, so
    // completing the road once turns it from true to false.
    EXPECT_TRUE(statistics->CheckOneTimeBonusXp());
    WorldMapManager::instance->CompleteLevel(ROAD, false, false, false);
    EXPECT_FALSE(statistics->CheckOneTimeBonusXp());
}

TEST_F(StatisticsManagerTest, EachLevelAboveTheRatingHalvesTheExperience) {
    Load();
    struct Case {
        int playerLevel;
        float xp;
        int percent;
    };
    // With a rating of 3 and a basis of 40, player level 5 is two above, so 40 / 2 / 2 = 10, or 25
    // percent. At or below the rating nothing is taken off. The percentage is a rounded share:
    // 12.5 gives 12, 3.125 gives 3, 1.5625 gives 2 and 0.78125 gives 1, while at level 11 it shows
    // 0 although the event still earns 0.15625.
    for (const Case& each : {Case{0, 40, 100}, Case{3, 40, 100}, Case{4, 20, 50}, Case{5, 10, 25}, Case{6, 5, 12},
                             Case{8, 1.25f, 3}, Case{9, 0.625f, 2}, Case{10, 0.3125f, 1}, Case{11, 0.15625f, 0}}) {
        SCOPED_TRACE(each.playerLevel);
        Begin(each.playerLevel);
        EXPECT_FLOAT_EQ(statistics->TriggerStatistic(Trigger::Enemy), each.xp);
        EXPECT_EQ(statistics->CalculateNewTryXpAjustmentPercent(), each.percent);
        EXPECT_EQ(statistics->CalculateXpAjustmentPercent(ROAD, each.playerLevel), each.percent);
    }

    // The attempt's sum runs over the counters of the baseline and is reduced as its events are.
    Begin(5);
    Raise(Trigger::Enemy, 2);
    Raise(Trigger::Hazard);
    const GameStateStatistics& basis = statistics->basisStatistics.At(ROAD);
    // Two enemies and one hazard come to 100 before the reduction and to 25 after it at player
    // level 5.
    EXPECT_FLOAT_EQ(GameStateStatistics::TotalGameStateXpGainOnNewTry(basis, *statistics->newStatisticTry),
                    (2 * 40 + 20) / 4.0f);
}

TEST_F(StatisticsManagerTest, CountsStopAtTheBaselineWhileEveryEventEarnsAndIsAnnounced) {
    Load(NOTIFY_REGISTRY);
    world.RunFrames();
    Begin(3);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(statistics->TriggerStatistic(Trigger::Hazard), 20);
    Raise(Trigger::Enemy);  // says nothing
    // The lantern between the third and fourth hazard separates two identical toasts of "3/3
    // Hazard unveiled". The loop below notes a text only when it differs from the last one, so
    // side by side they would be recorded as one.
    Raise(Trigger::Collect);
    EXPECT_FLOAT_EQ(statistics->TriggerStatistic(Trigger::Hazard), 20);
    EXPECT_EQ(Count(Trigger::Hazard), 3);
    Raise(Trigger::Boss);
    // A number that names no counter counts nothing and is worth nothing.
    EXPECT_FLOAT_EQ(statistics->TriggerStatistic(static_cast<Trigger>(18)), 0);

    const Label& toast = ComponentAt<Label>("UI/Notify/Toast/Card/Label");
    std::vector<std::string> seen{toast.text};
    ASSERT_TRUE(world.RunUntil(
        [&] {
            if (seen.back() != toast.text) seen.push_back(toast.text);
            return !ObjectAt("UI/Notify/Toast").IsActive();
        },
        60s));
    EXPECT_EQ(seen, (std::vector<std::string>{"1/3 Hazard unveiled", "2/3 Hazard unveiled", "3/3 Hazard unveiled",
                                              "1/2 Lanterns lit", "3/3 Hazard unveiled", "Boss defeated"}));
}

TEST_F(StatisticsManagerTest, ALevelWithoutABaselineCountsNothingAndEarnsNoStar) {
    Load();
    EXPECT_FLOAT_EQ(statistics->TriggerStatistic(Trigger::Enemy), 0);  // before any attempt
    // From here an attempt is running, but its level has no baseline, so there is nothing to count
    // up to or to earn. No star is reached in that case, whereas a baseline that merely lacks a
    // star's statistic grants that star at once, as the next test shows.
    Begin(0, GameState::STATE::Level_A_ZudCastle);
    EXPECT_FALSE(statistics->HasGameStateStatistics(GameState::STATE::Level_A_ZudCastle));
    EXPECT_FLOAT_EQ(statistics->TriggerStatistic(Trigger::Enemy), 0);
    EXPECT_EQ(Count(Trigger::Enemy), 0);
    EXPECT_FALSE(statistics->authenticatedStatistics.Contains(GameState::STATE::Level_A_ZudCastle));
    EXPECT_FALSE(statistics->FirstStarReached() || statistics->SecondStarReached() || statistics->ThirdStarReached());
    EXPECT_EQ(statistics->CalculateNewTryXpAjustmentPercent(), 100);
}

TEST_F(StatisticsManagerTest, AStarShinesWhenItsCounterReachesTheBaseline) {
    Load();
    Begin(0);
    EXPECT_FALSE(statistics->FirstStarReached());  // the boss
    EXPECT_FALSE(statistics->SecondStarReached());
    EXPECT_TRUE(statistics->ThirdStarReached());  // no secrets to find
    // The second star needs 3 hazards: two leave it dark and the third, raised after the boss,
    // lights it. The boss's single count lights the first star.
    Raise(Trigger::Hazard, 2);
    EXPECT_FALSE(statistics->SecondStarReached());
    Raise(Trigger::Boss);
    Raise(Trigger::Hazard);
    EXPECT_TRUE(statistics->FirstStarReached());
    EXPECT_TRUE(statistics->SecondStarReached());
    EXPECT_TRUE(statistics->StarIsReached(Trigger::Boss));
    EXPECT_FALSE(statistics->StarIsReached(Trigger::Enemy));
}

TEST_F(StatisticsManagerTest, TheEndOfTheLevelRewardsWhatTheHeroDidAndWhatHeLeftUndone) {
    world.AddFile("templates/test/mon.xml", R"(<Object name="Mon" tag="Item"/>)");
    Load(fmt::format(R"(<Object name="Game"><GameManager monTemplate="@test/mon"/></Object>{})", HeroFigure("")));
    Service<GameState>().state = ROAD;
    PlayerComponent& hero = *PlayerComponent::instance;
    GameManager& game = *GameManager::instance;

    // In the time allowed to the second is not in time; without a world map there is no first completion's bonus.
    Begin(0);
    game.gameplayTime = 120;
    statistics->TriggerStatisticsOnLevelComplete();
    // Completion pays 100 and the blade statistic 10. The time trial wants less than 120 s, so
    // exactly 120 earns none of its 30.
    EXPECT_FLOAT_EQ(hero.GetXp(), 100 + 10);
    EXPECT_EQ(Count(Trigger::LevelCompleted), 1);
    EXPECT_EQ(Count(Trigger::Blade), 1);
    EXPECT_EQ(Count(Trigger::TimeTrial), 0);
    EXPECT_FALSE(statistics->CheckOneTimeBonusXp());

    Begin(0);
    game.gameplayTime = 119.5f;
    // This flag forfeits the blade's 10 in the second attempt, while 119.5 s now wins the time
    // trial's 30, so the total goes from 110 to 240.
    hero.alreadyAttackedWithNoBladeMeleeWeapon = true;
    statistics->TriggerStatisticsOnLevelComplete();
    EXPECT_FLOAT_EQ(hero.GetXp(), 110 + 100 + 30);
    EXPECT_EQ(Count(Trigger::Blade), 0);
    EXPECT_EQ(Count(Trigger::TimeTrial), 1);

    // Elsewhere it grants nothing.
    Service<GameState>().state = GameState::STATE::Level_A_ZudCastle;
    // The attempt begun for the road is still the current one, so it is the state of the game that
    // decides here.
    statistics->TriggerStatisticsOnLevelComplete();
    EXPECT_FLOAT_EQ(hero.GetXp(), 240);
}

TEST_F(StatisticsManagerTest, TheBestCountsOnlyRiseAndComeBackFromTheSave) {
    Load();
    Begin(0);
    Raise(Trigger::Enemy, 3);
    Raise(Trigger::Blade);
    // A new attempt counts from zero, so its single enemy stays below the record of 3. The third
    // attempt's 5 then replaces that record; adding up the attempts would give 9.
    Begin(0);
    Raise(Trigger::Enemy);
    EXPECT_EQ(Best(Trigger::Enemy), 3);
    Begin(0);
    Raise(Trigger::Enemy, 5);
    Raise(Trigger::Hazard, 2);
    EXPECT_EQ(Best(Trigger::Enemy), 5);
    PersistenceManager::instance->SaveStateData();

    // The second Load builds new managers and points statistics at them, so the counts below come
    // from the save and not from memory.
    Load();
    // This has to be set before loading, because the end of the load starts an attempt at the
    // level found here.
    Service<GameState>().currentState = ROAD;
    PersistenceManager::instance->LoadStateData();
    EXPECT_EQ(Best(Trigger::Enemy), 5);
    EXPECT_EQ(Best(Trigger::Hazard), 2);
    EXPECT_EQ(Best(Trigger::Blade), 0);  // not kept by the save
    // The finished load begins a fresh attempt at the level being played.
    ASSERT_TRUE(statistics->newStatisticTry);
    EXPECT_EQ(statistics->newStatisticTry->gameState, ROAD);
    EXPECT_EQ(Count(Trigger::Enemy), 0);
}

TEST_F(StatisticsManagerTest, ASecondManagerIsReportedAndStaysOutOfTheSave) {
    Load(R"(<Object name="Second"><StatisticsManager/></Object>)");
    EXPECT_TRUE(log.Has("[StatisticsManager] StatisticsManager has multiple instances and it should have only one."));
    EXPECT_EQ(statistics->GetName(), "Managers");
    Begin(0);
    Raise(Trigger::Enemy);
    PersistenceManager::instance->SaveStateData();
    PersistenceManager::instance->LoadStateData();
    EXPECT_EQ(Best(Trigger::Enemy), 1);
    // Both managers exist during the save and the load, so an empty record in the second shows
    // that the load passed it by.
    EXPECT_TRUE(ComponentAt<StatisticsManager>("Second").authenticatedStatistics.empty());
}

TEST_F(StatisticsManagerTest, ALevelWithTwoBaselinesIsADataFaultAndKeepsTheFirst) {
    world.LoadObjects(R"(<Object name="Stats"><StatisticsManager><basisStatisticsInspector>
        <Level gameState="Level_001" gameLevel="2"/><Level gameState="Level_001" gameLevel="9"/>
        </basisStatisticsInspector></StatisticsManager></Object>)");
    // The fault is logged once and loading goes on: gameLevel stays 2 and the later 9 is dropped.
    EXPECT_EQ(log.TakeErrors("[StatisticsManager] Stats has more than one baseline for Level_001; the first is kept."),
              1);
    EXPECT_EQ(StatisticsManager::instance->basisStatistics.At(ROAD).gameLevel, 2);
}

}  // namespace
