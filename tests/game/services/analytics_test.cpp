/*
 * Loads whole scenes and checks what the analytics manager reports for moments of play such as a
 * death, a trade or a finished level. The fixture subscribes to the event that hands out a
 * finished parameter set and stores what it receives; a test then triggers a moment and inspects
 * the newest entry. Subscribing goes through the current manager instance, so it has to be
 * repeated after a scene is loaded. Other cases cover the gate that silences reporting, the
 * lifetime counters that travel through the save, and the scenes in which the manager must be
 * present.
 */
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/core/world_map/world_map_manager.h"
#include "game/items/equipment_manager.h"
#include "game/items/trade_service.h"
#include "game/items/trader.h"
#include "game/persistence/persistence_manager.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/delta_dna_bridge.h"
#include "support/world_test.h"

namespace {

/// The moments told in the castle, as every level has the manager with its gate on.
class AnalyticsManagerTest : public WorldTest {
protected:
    void SetUp() override { Enter(); }

    // Subscribes before the first frames, so whatever the manager tells while starting is recorded
    // too. Tests that expect an empty list or an exact count therefore clear the list first.
    void Enter() {
        world.LoadScene("Level_A_ZudCastle");
        Listen();
        world.RunFrames(2);
    }

    void Listen() {
        AnalyticsManager::instance->OnParameterSetBuilt.Add(
            [this](std::string_view moment, const AnalyticsParameters& parameters) {
                // The moment arrives as a view, so it is copied into a string that can outlive the
                // call.
                sets.emplace_back(std::string(moment), parameters);
            });
    }

    static AnalyticsManager& Analytics() { return *AnalyticsManager::instance; }

    /// The keys of the last set, in order.
    std::vector<std::string> Keys() const {
        // Needs at least one recorded set, since back() on an empty vector is undefined.
        std::vector<std::string> keys;
        for (const auto& [key, value] : sets.back().second) keys.push_back(key);
        return keys;
    }
    // Checks the stored type along with the value: std::get throws if the parameter holds another
    // alternative than T. Like Keys, it needs a recorded set.
    template <class T>
    T Value(const std::string& key) const {
        return std::get<T>(sets.back().second.At(key));
    }

    // Moment name and parameters in order of arrival, the newest at the back.
    std::vector<std::pair<std::string, AnalyticsParameters>> sets;
};

TEST_F(AnalyticsManagerTest, TheGateOffLeavesTheTraceALogLineAndTheCountersButThePlayersOwnUnchanged) {
    ASSERT_TRUE(AnalyticsManager::IsGateOn());
    // The gate follows this flag of the bridge, so it can be closed in the middle of a scene.
    DeltaDnaBridge::instance->isAnalyticsBridgeWorking = false;
    sets.clear();
    AnalyticsManager::TrackInitialCodeFlow(7, "7) MenuSceneManager Start, showing the menu UI.");
    EXPECT_TRUE(log.Has("7) MenuSceneManager Start"));
    Analytics().PlayerSpentRealMoney(299);
    Analytics().PlayerDied({}, true, false);
    Analytics().PlayerUpLevel();
    EXPECT_TRUE(sets.empty());
    // The 299 spent above was dropped with the gate closed, not merely left unreported.
    EXPECT_EQ(Analytics().PlayerRealMoneyLifetimeSpent(), 0);

    PlayerComponent& player = *PlayerComponent::instance;
    // Earned money is compared with a starting value because it may already be above 0 here, while
    // the spent total has to start at 0 for the 15 below to match.
    const int earned = Analytics().PlayerMoneyLifetimeEarned();
    player.AddMon(40);
    player.SubtractMon(15);
    EXPECT_EQ(Analytics().PlayerMoneyLifetimeEarned(), earned + 40);
    EXPECT_EQ(Analytics().PlayerMoneyLifetimeSpent(), 15);
}

TEST_F(AnalyticsManagerTest, ADeathIsToldByItsCauseAndTheTimeSinceTheLast) {
    struct Case {
        bool byFall;
        bool byDeathArea;
        std::string_view type;
    };
    // Both flags set in the first case show that a fall takes precedence over a death area;
    // neither flag gives the gang fight.
    for (const Case& each :
         {Case{true, true, "Fall"}, Case{false, true, "DeathArea"}, Case{false, false, "GangFight"}}) {
        // Each death restarts the count: three deaths two seconds apart report 2, 2 and 2, not 2,
        // 4 and 6.
        world.RunFor(2s);
        Analytics().PlayerDied({}, each.byFall, each.byDeathArea);
        ASSERT_EQ(sets.back().first, "PlayerDied");
        EXPECT_EQ(Value<std::string>("deathType"), each.type);
        EXPECT_EQ(Value<int>("survivalElapsedPlaytime"), 2);
    }
    // Compares order and spelling as well as presence, so renaming or moving a key in the manager
    // fails here.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"deathType", "currentLevel", "areaInTheLevel", "userLevel",
                                                "survivalElapsedPlaytime", "bundleIndentifier", "bundleVersion"}));
    EXPECT_EQ(Value<std::string>("currentLevel"), "Level_A_ZudCastle");
    EXPECT_EQ(Value<int>("userLevel"), PlayerComponent::instance->level);
}

TEST_F(AnalyticsManagerTest, OnlyATradeOfThePlayersIsToldAndItsKindIsTheEnumeration) {
    const Ref<Trader> hero = PlayerComponent::instance->GetComponent<Trader>();
    const Ref<Trader> stranger = Make<Trader>();
    const Ref<Trader> other = Make<Trader>();
    // Raising the event directly tests the manager's reaction without carrying out a trade.
    auto& trades = Service<TradeService::Events>().OnTransactionHappened;
    // A new game gives him revival charms.
    const Ref<Item> item =
        PlayerComponent::instance->GetComponent<EquipmentManager>()->TryGetItemById("C_Charm_Ressurect");
    ASSERT_TRUE(item);
    sets.clear();
    // The hero is on neither side, so nothing may be told.
    trades(item, 1, stranger, other, 30);
    EXPECT_TRUE(sets.empty());

    // The third argument gives the item away and the fourth receives it: the hero in fourth place
    // makes a purchase, in third place a sale.
    trades(item, 2, stranger, hero, 30);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(Value<AnalyticsEnumValue>("transactionType"),
              AnalyticsEnumValue::Of(AnalyticsManager::TransactionTypeEnum::PURCHASE));
    EXPECT_EQ(Value<int>("purchasedItemQuantity"), 2);
    EXPECT_EQ(Value<AnalyticsEnumValue>("nextLevel"), AnalyticsEnumValue::Of(WorldMapManager::instance->next));
    const std::vector<std::string> keys = Keys();
    // The count together with one key in the middle and the last one guards the order without
    // listing all 31.
    EXPECT_EQ(keys.size(), 31u);
    EXPECT_EQ(keys[12], "moneyLifetimeSpent");
    EXPECT_EQ(keys.back(), "starsNightmare02");
    trades(item, 1, hero, stranger, 5);
    EXPECT_EQ(Value<AnalyticsEnumValue>("transactionType").name, "SALE");
}

TEST_F(AnalyticsManagerTest, ALevelWithoutABaselineReportsNoExperience) {
    // The castle has no challenges of its own.
    Analytics().PlayerCompletedLevel();
    ASSERT_EQ(sets.back().first, "PlayerCompletedLevel");
    EXPECT_EQ(Value<float>("victoryXp"), 0.0f);
    EXPECT_EQ(Keys().size(), 43u);
    EXPECT_EQ(Keys()[3], "levelElapsedPlaytime");
}

TEST_F(AnalyticsManagerTest, TheCountersAreSavedAndLoadedWithTheGateOnAtTheStart) {
    Analytics().PlayerSpentRealMoney(299);
    // Set directly, because only the round trip through the save matters here.
    Analytics().playerMoneyLifetimeEarned = 1200;
    PersistenceManager::instance->SaveStateData();
    // Loads the castle anew, so 299 and 1200 have to come back through the save.
    Enter();
    EXPECT_EQ(Analytics().PlayerRealMoneyLifetimeSpent(), 299);
    EXPECT_EQ(Analytics().PlayerMoneyLifetimeEarned(), 1200);

    // Switched off before the first frame, the manager is not in the save, which then holds 0.
    world.LoadScene("Level_A_ZudCastle");
    DeltaDnaBridge::instance->isAnalyticsBridgeWorking = false;
    world.RunFrames(2);
    EXPECT_EQ(Analytics().PlayerRealMoneyLifetimeSpent(), 0);
    PersistenceManager::instance->SaveStateData();
    // Reads the stored record itself: the 299 saved earlier has been replaced by 0.
    EXPECT_EQ(PersistenceManager::instance->SilentlyLoadStateData().playerRealMoneyLifetimeSpent, 0);
}

TEST_F(AnalyticsManagerTest, AMomentThatLacksWhatItTellsOfEndsQuietly) {
    // Replaces the castle with a single object holding the bridge and the manager, so the
    // subscription must be made again.
    world.LoadObjects(R"(<Object><DeltaDnaBridge isAnalyticsBridgeWorking="true"/><AnalyticsManager/></Object>)");
    Listen();
    world.RunFrames();
    sets.clear();
    // No hero, attacker, map or statistics.
    EXPECT_NO_THROW(Analytics().PlayerDied({}, false, false));
    EXPECT_NO_THROW(Analytics().PlayerCompletedLevel());
    EXPECT_NO_THROW(Analytics().PlayerUpLevel());
    EXPECT_TRUE(sets.empty());
    // What needs only the version is told.
    Analytics().OnTravelHappened(true, GameState::STATE::WorldMap, GameState::STATE::Level_001, 0);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(Value<std::string>("travelTo"), "Level_001");
    // Without a player the level falls back to 0 and the set is still sent.
    EXPECT_EQ(Value<int>("userLevel"), 0);
}

/// Each scene that saves: one without the manager's save handlers would write its counters as 0.
class AnalyticsInEverySavingSceneTest : public WorldTest, public testing::WithParamInterface<const char*> {};

TEST_P(AnalyticsInEverySavingSceneTest, HasTheGateOnAsItStarts) {
    world.LoadScene(GetParam());
    world.RunFrames(2);
    ASSERT_TRUE(PersistenceManager::instance);
    EXPECT_TRUE(AnalyticsManager::instance);
    EXPECT_TRUE(AnalyticsManager::IsGateOn());
    // Sent once the save handlers are in.
    EXPECT_TRUE(log.Has("1001) On Start of AnalyticsManager."));
}

// A further scene that saves has to be added here to be covered.
INSTANTIATE_TEST_SUITE_P(Each, AnalyticsInEverySavingSceneTest,
                         testing::Values("Menu", "WorldMap", "Level_A_Intro", "Level_A_ZudCastle", "Level_001",
                                         "Zud_Dojo", "Level_002", "Level_003", "Level_X1_Nightmare",
                                         "Sandbox_Level_1"));

}  // namespace
