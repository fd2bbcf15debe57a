/*
 * Turns moments of play into named parameter sets for analytics. A moment's method asks the gate
 * first, which is open while a DeltaDnaBridge exists and says that it works, then gives Report a
 * lambda that fills the set. Report passes the finished set to the manager's OnParameterSetBuilt.
 * The lifetime money totals live in the manager, are raised by the calls for earning and spending,
 * and travel through saves by way of the persistence events. Two clocks, one for the level and one
 * for the last death, give the elapsed times.
 */
#include "game/services/analytics/analytics_manager.h"

#include "game/characters/character_component.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/core/statistics_manager.h"
#include "game/core/utils/enum_utils.h"
#include "game/core/version_controller.h"
#include "game/core/world_map/map_point_domain.h"
#include "game/core/world_map/world_map_manager.h"
#include "game/items/item.h"
#include "game/items/item_data.h"
#include "game/items/trade_service.h"
#include "game/items/trader.h"
#include "game/persistence/cached_persistence_controller.h"
#include "game/persistence/persistence_manager.h"
#include "game/services/analytics/delta_dna_bridge.h"
#include "game/services/store/kavrel_iap_manager.h"

namespace {

/// Builds one moment's set and drops it. A manager that the set needs and that is missing ends that one report, and
/// nothing of it reaches the caller.
template <class Fill>
void Report(std::string_view moment, Fill fill) {
    // The fill runs to its end before Report returns, which is what lets callers capture their
    // arguments by reference. The set is handed over only once it is complete, so a throw halfway
    // through sends nothing. The hand-over is inside the try as well, so a standard exception from
    // it also ends as a warning.
    try {
        AnalyticsParameters parameters;
        fill(parameters);
        if (const Ref<AnalyticsManager> manager = AnalyticsManager::instance) {
            manager->OnParameterSetBuilt(moment, parameters);
        }
    } catch (const std::exception& error) {
        Log::Warning("[AnalyticsManager] {} was not reported: {}", moment, error.what());
    }
}

std::string CurrentLevel() {
    return EnumUtils::ParseToString(Service<GameState>().currentState);
}

/// The static player's component; throws when there is none.
PlayerComponent& Player() {
    // The throw is relied on: inside a fill it abandons the report, so the callers make no null
    // check of their own.
    return *PlayerComponent::instance;
}

int AreaInTheLevel() {
    return Player().areaInTheLevel;
}

void AddBundleKeys(AnalyticsParameters& parameters) {
    // Needed by every set built here, so without a VersionController no moment is reported at all.
    const VersionController& version = *VersionController::instance;
    parameters["bundleIndentifier"] = version.bundleIdentifier;  // as the service has always been told it
    parameters["bundleVersion"] = version.bundleVersion;
}

/// The world map's point of a state, or null.
const MapPointDomain* MapPoint(const WorldMapManager& map, GameState::STATE state) {
    // Two cases end as null: the map has no entry for the state, or the entry's reference is
    // empty.
    const Ref<MapPointDomain>* point = map.mapPoints.Find(state);
    return point && *point ? &**point : nullptr;
}

// The names are the endings of parameter keys, so "Level01" yields "replayLevel01" and
// "starsLevel01". Renaming one changes the keys that are sent; adding a pair adds two keys to each
// set that carries map progress.
constexpr std::array<std::pair<std::string_view, GameState::STATE>, 8> REPORTED_POINTS{{
    {"Level01", GameState::STATE::Level_001},
    {"Level02", GameState::STATE::Level_002},
    {"Level03", GameState::STATE::Level_003},
    {"Level04", GameState::STATE::Level_004},
    {"Level05", GameState::STATE::Level_005},
    {"Level06", GameState::STATE::Level_006},
    {"Nightmare01", GameState::STATE::Level_X1_Nightmare},
    {"Nightmare02", GameState::STATE::Level_X2_Nightmare},
}};

/// The replays and stars of the map as a whole and of the reported points; a point the map lacks counts 0.
void AddMapProgress(AnalyticsParameters& parameters, const WorldMapManager& map) {
    // The totals come from the map's own calculation and not from adding up the reported points,
    // so they need not equal the sum of the keys below.
    parameters["replayTotal"] = map.CalculateMapPointsReplays();
    for (const auto& [name, state] : REPORTED_POINTS) {
        const MapPointDomain* point = MapPoint(map, state);
        parameters[fmt::format("replay{}", name)] = point ? point->replay : 0;
    }
    parameters["starsTotal"] = map.CalculateMapPointsStars();
    for (const auto& [name, state] : REPORTED_POINTS) {
        const MapPointDomain* point = MapPoint(map, state);
        parameters[fmt::format("stars{}", name)] = point ? point->Stars() : 0;
    }
}

int RoundedSeconds(float seconds) {
    return RoundToInt(seconds);
}

}  // namespace

void AnalyticsManager::Describe(Type<AnalyticsManager>& type) {
    type.Operation("PlayerUpLevel", &AnalyticsManager::PlayerUpLevel);
    type.Operation("PlayerCompletedLevel", &AnalyticsManager::PlayerCompletedLevel);
    type.Operation("PlayerReachedAreaInLevel", &AnalyticsManager::PlayerReachedAreaInLevel);
}

bool AnalyticsManager::IsGateOn() {
    const Ref<DeltaDnaBridge> bridge = DeltaDnaBridge::instance;
    // Asked anew at each moment, so reporting follows the bridge if its answer changes during the
    // game.
    return bridge && bridge->IsAnalyticsBridgeWorking();
}

void AnalyticsManager::TrackInitialCodeFlow(int id, std::string_view msg) {
    // Logged before the gate is asked, so the start-up steps can be followed in the log even with
    // analytics off.
    Log::Info("{}", msg);
    if (!IsGateOn()) return;
    Report("TrackInitialCodeFlow", [&](AnalyticsParameters& parameters) {
        parameters["trackInitialCodeFlowId"] = id;
        parameters["trackInitialCodeFlowMsg"] = std::string(msg);
        AddBundleKeys(parameters);
    });
}

void AnalyticsManager::OnCreate() {
    // The level's clocks start with the scene that holds the manager.
    levelStartTime = lastDeathTime = Time::Now();
    if (!ClaimInstance(Log::Level::Error)) {
        Scenes::OnLoaded().Add(this, &AnalyticsManager::OnSceneLoaded);
    }
    TrackInitialCodeFlow(1000, "1000) On Awake of AnalyticsManager.");
}

void AnalyticsManager::OnStart() {
    // The store is listened to whatever the gate says; the subscriptions below it are made only if
    // the gate is open at this point. A gate that opens later does not bring them about, and the
    // lifetime totals are then neither loaded from a save nor written to one by this manager.
    if (const Ref<Iap::KavrelIapManager> store = Iap::KavrelIapManager::instance) {
        store->OnStoreProductAcquired.Add(this, &AnalyticsManager::OnStoreProductAcquired);
    }
    if (!IsGateOn()) return;
    Service<TradeService::Events>().OnTransactionHappened.Add(this, &AnalyticsManager::OnTradeTransactionHappened);
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->OnStateDataLoaded.Add(this, &AnalyticsManager::OnStateDataLoaded);
        persistence->OnWillSaveStateData.Add(this, &AnalyticsManager::OnWillSaveStateData);
    }
    TrackInitialCodeFlow(1001, "1001) On Start of AnalyticsManager.");
}

void AnalyticsManager::OnDestroy() {
    // The removals do not ask the gate, since its answer may have changed after the subscriptions
    // were made. The managers are looked up again and checked, because they may be gone before
    // this one.
    if (const Ref<Iap::KavrelIapManager> store = Iap::KavrelIapManager::instance) {
        store->OnStoreProductAcquired.Remove(this, &AnalyticsManager::OnStoreProductAcquired);
    }
    Service<TradeService::Events>().OnTransactionHappened.Remove(this, &AnalyticsManager::OnTradeTransactionHappened);
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->OnStateDataLoaded.Remove(this, &AnalyticsManager::OnStateDataLoaded);
        persistence->OnWillSaveStateData.Remove(this, &AnalyticsManager::OnWillSaveStateData);
    }
}

void AnalyticsManager::OnFrame() {
    timeSinceApplicationStart = Time::Now();
}

void AnalyticsManager::OnSceneLoaded(const std::string& sceneName) {
    if (!IsGateOn()) return;
    levelStartTime = lastDeathTime = Time::Now();
    if (sceneName == "Menu") TrackInitialCodeFlow(2, "2) Menu scene loaded.");
}

void AnalyticsManager::OnWillSaveStateData(PersistenceStateData& data) const {
    // The counterpart of OnStateDataLoaded: a new lifetime total has to be added to both, or it
    // will not survive a save and a load.
    data.playerMoneyLifetimeEarned = playerMoneyLifetimeEarned;
    data.playerMoneyLifetimeSpent = playerMoneyLifetimeSpent;
    data.playerRealMoneyLifetimeSpent = playerRealMoneyLifetimeSpent;
}

void AnalyticsManager::OnStateDataLoaded(const PersistenceStateData& data) {
    // Assigned and not added: the saved totals replace whatever was counted before the load. With
    // 50 earned so far and 200 in the save, the total becomes 200.
    playerMoneyLifetimeEarned = data.playerMoneyLifetimeEarned;
    playerMoneyLifetimeSpent = data.playerMoneyLifetimeSpent;
    playerRealMoneyLifetimeSpent = data.playerRealMoneyLifetimeSpent;
}

int AnalyticsManager::GetUserLevel() {
    const Ref<PlayerController> controller = PlayerController::instance;
    // The live player comes first, since the cached level is only a stand-by for moments without
    // one, such as a travel report. With neither, the level is reported as 0.
    if (const Ref<PlayerComponent> player = controller ? controller->getPlayerComponent() : nullptr) {
        return player->level;
    }
    if (const Ref<CachedPersistenceController> cached = CachedPersistenceController::instance) return cached->level;
    return 0;
}

void AnalyticsManager::PlayerUpLevel() {
    if (!IsGateOn()) return;
    Report("PlayerUpLevel", [this](AnalyticsParameters& parameters) {
        parameters["userLevel"] = GetUserLevel();
        parameters["currentLevel"] = CurrentLevel();
        // Unlike the user level, the area and the money have no fallback: without a static player
        // this report is dropped.
        parameters["areaInTheLevel"] = AreaInTheLevel();
        parameters["money"] = Player().GetMon();
        parameters["moneyLifetimeEarned"] = playerMoneyLifetimeEarned;
        parameters["moneyLifetimeSpent"] = playerMoneyLifetimeSpent;
        parameters["realMoneyLifetimeSpent"] = playerRealMoneyLifetimeSpent;
        AddBundleKeys(parameters);
    });
}

void AnalyticsManager::PlayerCompletedLevel() {
    if (!IsGateOn()) return;
    Report("PlayerCompletedLevel", [this](AnalyticsParameters& parameters) {
        const WorldMapManager& map = *WorldMapManager::instance;
        const StatisticsManager& statistics = *StatisticsManager::instance;
        // An attempt must be under way in the statistics: value() throws on an empty optional, and
        // the whole report is then dropped.
        const GameStateStatistics& attempt = statistics.newStatisticTry.value();
        parameters["userLevel"] = GetUserLevel();
        // Both levels are taken from the world map here, where the other reports read the current
        // level from the game state.
        parameters["currentLevel"] = EnumUtils::ParseToString(map.current);
        parameters["nextLevel"] = EnumUtils::ParseToString(map.next);
        // Counted from levelStartTime: a level begun at 100.0 and completed at 225.4 is reported
        // as 125 seconds.
        parameters["levelElapsedPlaytime"] = RoundedSeconds(Time::Now() - levelStartTime);
        parameters["victoryBossStatistic"] = attempt.bossStatistic.count;
        parameters["victoryEnemyStatistic"] = attempt.enemyStatistic.count;
        parameters["victoryFlawlessStatistic"] = attempt.flawlessStatistic.count;
        parameters["victoryHazardStatistic"] = attempt.hazardStatistic.count;
        parameters["victoryMeleeStatistic"] = attempt.meleeStatistic.count;
        parameters["victoryRangedStatistic"] = attempt.rangedStatistic.count;
        parameters["victorySecretStatistic"] = attempt.secretStatistic.count;
        parameters["victoryStealthStatistic"] = attempt.stealthStatistic.count;
        parameters["victoryStrikeCounterStatistic"] = attempt.strikeCounterStatistic.count;
        parameters["victoryDestroyStatistic"] = attempt.destroyStatistic.count;
        parameters["victoryRescueStatistic"] = attempt.rescueStatistic.count;
        parameters["victoryCollectStatistic"] = attempt.collectStatistic.count;
        // May be null when the map lacks the current level; the three stars are then reported as
        // false and the rest of the set is still sent.
        const MapPointDomain* point = MapPoint(map, map.current);
        parameters["victoryFirstStar"] = point && point->firstStarReached;
        parameters["victorySecondStar"] = point && point->secondStarReached;
        parameters["victoryThirdStar"] = point && point->thirdStarReached;
        parameters["money"] = Player().GetMon();
        parameters["moneyLifetimeEarned"] = playerMoneyLifetimeEarned;
        parameters["moneyLifetimeSpent"] = playerMoneyLifetimeSpent;
        AddBundleKeys(parameters);
        AddMapProgress(parameters, map);
        // The gain is measured against the level's basis statistics. A level without them reports
        // 0 instead of losing the report.
        const GameStateStatistics* basis = statistics.basisStatistics.Find(map.current);
        parameters["victoryXp"] = basis ? GameStateStatistics::TotalGameStateXpGainOnNewTry(*basis, attempt) : 0.0f;
    });
}

void AnalyticsManager::PlayerDied(Ref<AbstractCharacterController> attackerController, bool byFall, bool byDeathArea) {
    if (!IsGateOn()) return;
    Report("PlayerDied", [&](AnalyticsParameters& parameters) {
        // The kind that stands when no case below applies. The order of the cases decides: a fall
        // wins over a death area, and both win over anything about the attacker, so a defenceless
        // player killed by a boss counts as defenceless and not as a boss fight.
        std::string_view deathType = DEATHTYPE_GANGFIGHT;
        const Ref<CharacterComponent> attacker =
            attackerController ? attackerController->GetCharacterComponent() : nullptr;
        if (byFall) {
            deathType = DEATHTYPE_FALL;
        } else if (byDeathArea) {
            deathType = DEATHTYPE_DEATHAREA;
        } else if (Player().GetPreDefinedAttackedResult(attacker) == AttackResult::DEFENCELESS) {
            deathType = DEATHTYPE_DEFENSELESS;
        } else if (const Ref<EnemyComponent> enemy = attacker.As<EnemyComponent>(); enemy && enemy->isBoss) {
            deathType = DEATHTYPE_BOSSFIGHT;
        }
        parameters["deathType"] = std::string(deathType);
        parameters["currentLevel"] = CurrentLevel();
        parameters["areaInTheLevel"] = AreaInTheLevel();
        parameters["userLevel"] = GetUserLevel();
        // Time since the previous death, or since the clocks were last set if there was none. With
        // the clock at 100.0, a death at 130.4 reports 30 seconds, and the next one at 175.0
        // reports 45.
        parameters["survivalElapsedPlaytime"] = RoundedSeconds(Time::Now() - lastDeathTime);
        AddBundleKeys(parameters);
    });
    // Set after the report, which still needs the old value, and outside it, so that a report that
    // fails restarts the clock all the same. With the gate closed the method has already returned
    // and the clock is left alone.
    lastDeathTime = Time::Now();
}

void AnalyticsManager::PlayerAbandonedLevel(AbandonedLevelReasonEnum reason) {
    if (!IsGateOn()) return;
    Report("PlayerAbandonedLevel", [&](AnalyticsParameters& parameters) {
        parameters["abandonReason"] = std::string(EnumName(reason));
        parameters["currentLevel"] = CurrentLevel();
        parameters["areaInTheLevel"] = AreaInTheLevel();
        AddBundleKeys(parameters);
        parameters["userLevel"] = GetUserLevel();
    });
}

void AnalyticsManager::PlayerReachedAreaInLevel(int areaId) {
    if (!IsGateOn()) return;
    Report("PlayerReachedAreaInLevel", [&](AnalyticsParameters& parameters) {
        parameters["currentLevel"] = CurrentLevel();
        // The area is the caller's and not the player component's, so this report can be sent
        // without a player.
        parameters["areaInTheLevel"] = areaId;
        AddBundleKeys(parameters);
    });
}

void AnalyticsManager::OnTravelHappened(bool isFastTravel, GameState::STATE from, GameState::STATE to,
                                        int riceQuantitySpent) {
    if (!IsGateOn()) return;
    Report("OnTravelHappened", [&](AnalyticsParameters& parameters) {
        parameters["isFastTravel"] = isFastTravel;
        parameters["travelRiceSpent"] = riceQuantitySpent;
        parameters["travelFrom"] = EnumUtils::ParseToString(from);
        parameters["travelTo"] = EnumUtils::ParseToString(to);
        // Goes through the fallbacks of GetUserLevel, so a journey can be reported where no player
        // is present.
        parameters["userLevel"] = GetUserLevel();
        AddBundleKeys(parameters);
    });
}

void AnalyticsManager::OnTradeTransactionHappened(Ref<Item> item, int quantity, Ref<Trader> seller, Ref<Trader> buyer,
                                                  int moneySpent) {
    if (!IsGateOn()) return;
    const Ref<PlayerComponent> player = PlayerComponent::instance;
    // A trader is the player when its character is the static player's component. Without a
    // player, or with a null trader, the answer is no.
    const auto isPlayer = [&](const Ref<Trader>& trader) {
        return player && trader && trader->characterComponent == Ref<CharacterComponent>(player);
    };
    const bool playerBuys = isPlayer(buyer);
    // Trades between others are not reported. Buying is tested first, so a trade with the player
    // on both sides would count as a purchase.
    if (!playerBuys && !isPlayer(seller)) return;
    Report("OnTradeTransactionHappened", [&](AnalyticsParameters& parameters) {
        const WorldMapManager& map = *WorldMapManager::instance;
        parameters["transactionType"] =
            AnalyticsEnumValue::Of(playerBuys ? TransactionTypeEnum::PURCHASE : TransactionTypeEnum::SALE);
        parameters["purchasedItemId"] = item->itemData->id;
        parameters["purchasedItemName"] = item->itemData->name;
        parameters["purchasedItemQuantity"] = quantity;
        parameters["moneySpent"] = moneySpent;
        parameters["currentLevel"] = CurrentLevel();
        // Sent as an enum value, while PlayerCompletedLevel sends the same key as text.
        parameters["nextLevel"] = AnalyticsEnumValue::Of(map.next);
        // Read straight from the controller, without the fallbacks of GetUserLevel: a missing
        // controller drops the report.
        parameters["userLevel"] = PlayerController::instance->getPlayerComponent()->level;
        AddBundleKeys(parameters);
        parameters["money"] = Player().GetMon();
        parameters["moneyLifetimeEarned"] = playerMoneyLifetimeEarned;
        parameters["moneyLifetimeSpent"] = playerMoneyLifetimeSpent;
        AddMapProgress(parameters, map);
    });
}

void AnalyticsManager::PlayerEarnedMoney(int howMuch) {
    // Counted only while the gate is open; money that moves while it is closed is not made up for
    // later. The same holds for the two totals below.
    if (IsGateOn()) playerMoneyLifetimeEarned += howMuch;
}

void AnalyticsManager::PlayerSpentMoney(int howMuch) {
    if (IsGateOn()) playerMoneyLifetimeSpent += howMuch;
}

void AnalyticsManager::PlayerSpentRealMoney(int howMuch) {
    if (IsGateOn()) playerRealMoneyLifetimeSpent += howMuch;
}

void DeltaDnaBridge::Describe(Type<DeltaDnaBridge>& type) {
    type.Field("workOnPc", &DeltaDnaBridge::workOnPc);
    type.Field("debugMode", &DeltaDnaBridge::debugMode);
    type.Field("isAnalyticsBridgeWorking", &DeltaDnaBridge::isAnalyticsBridgeWorking);
    type.Field("isEngagementBridgeWorking", &DeltaDnaBridge::isEngagementBridgeWorking);
}

void DeltaDnaBridge::OnCreate() {
    // Claims the instance that IsGateOn looks for. Until a bridge has done so the gate is closed,
    // and AnalyticsManager's start-up steps reach only the log.
    ClaimInstance(Log::Level::Error);
}
