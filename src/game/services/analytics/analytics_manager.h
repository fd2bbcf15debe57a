#pragma once

#include "engine/core.h"
#include "game/core/game_state.h"
#include "game/services/analytics/analytics_parameters.h"

class AbstractCharacterController;
class Item;
class PersistenceStateData;
class Trader;
struct StoreProduct;

namespace Iap {
class ProductExtraData;
}  // namespace Iap

enum class AbandonedLevelReasonEnum { Restart, MainMenu, WorldMap, Forced };
enum class TransactionTypeEnum { SALE, PURCHASE, TRADE };

/// Where the game reports its moments. For each it builds a parameter set and drops it: nothing leaves the device.
/// It also keeps three lifetime money counters in the save. All but the start-up trace's log line wait for the
/// analytics gate of `DeltaDnaBridge`, and none of its operations throws into its caller.
class AnalyticsManager : public Component, public Singleton<AnalyticsManager> {
public:
    using AbandonedLevelReasonEnum = ::AbandonedLevelReasonEnum;
    using TransactionTypeEnum = ::TransactionTypeEnum;

    static constexpr std::string_view DEATHTYPE_FALL = "Fall";
    static constexpr std::string_view DEATHTYPE_DEFENSELESS = "Defenseless";
    static constexpr std::string_view DEATHTYPE_DEATHAREA = "DeathArea";
    static constexpr std::string_view DEATHTYPE_GANGFIGHT = "GangFight";
    static constexpr std::string_view DEATHTYPE_BOSSFIGHT = "BossFight";
    static constexpr std::string_view PF_KEY_FIRST_RUN = "DDSDK_FIRST_RUN";

    static void Describe(Type<AnalyticsManager>& type);

    /// Logs one numbered step of the road from launch to play, also with no manager in the scene; with the gate on,
    /// the manager builds its set as well.
    static void TrackInitialCodeFlow(int id, std::string_view msg);

    /// Whether a `DeltaDnaBridge` is in the scene with its analytics switch on.
    static bool IsGateOn();

    // The moments. Each builds its set with the gate on, and does nothing otherwise.
    void PlayerUpLevel();
    void PlayerCompletedLevel();
    void PlayerDied(Ref<AbstractCharacterController> attackerController, bool byFall, bool byDeathArea);
    void PlayerAbandonedLevel(AbandonedLevelReasonEnum reason);
    void PlayerReachedAreaInLevel(int areaId);
    void OnTravelHappened(bool isFastTravel, GameState::STATE from, GameState::STATE to, int riceQuantitySpent);
    /// Only a trade in which the player buys or sells is told.
    void OnTradeTransactionHappened(Ref<Item> item, int quantity, Ref<Trader> seller, Ref<Trader> buyer,
                                    int moneySpent);

    // The counters, with the gate on. The player's own gains and losses go straight to the two money counters.
    void PlayerEarnedMoney(int howMuch);
    void PlayerSpentMoney(int howMuch);
    /// In hundredths of the store's currency.
    void PlayerSpentRealMoney(int howMuch);

    // Moments that are told nothing of.
    void MenuContinueGame() {}
    void TriggerDefaultEvents() {}
    void SceneLoaded() {}
    void OnStoreProductAcquired(const StoreProduct& /*product*/, const Iap::ProductExtraData& /*extraData*/) {}

    int PlayerMoneyLifetimeEarned() const { return playerMoneyLifetimeEarned; }
    int PlayerMoneyLifetimeSpent() const { return playerMoneyLifetimeSpent; }
    int PlayerRealMoneyLifetimeSpent() const { return playerRealMoneyLifetimeSpent; }

    /// Raised with the moment's name and its set just before the set is dropped, for tests and debug screens.
    Event<std::string_view, const AnalyticsParameters&> OnParameterSetBuilt;

    int playerMoneyLifetimeEarned = 0;
    int playerMoneyLifetimeSpent = 0;
    int playerRealMoneyLifetimeSpent = 0;  // hundredths of the store's currency

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnSceneLoaded(const std::string& sceneName);
    void OnWillSaveStateData(PersistenceStateData& data) const;
    void OnStateDataLoaded(const PersistenceStateData& data);
    /// The player's level, else the cached save's, else 0.
    static int GetUserLevel();

    float levelStartTime = 0;  // seconds of game time
    float lastDeathTime = 0;
    float timeSinceApplicationStart = 0;
};
