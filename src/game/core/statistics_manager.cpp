/*
 * Counts what the player does in a level, works out the experience for it and tells which stars
 * are reached. Three records meet here: the baseline of each level, the results kept in the save,
 * and the current attempt, which begins when a load has finished. TriggerStatistic brings the
 * three together for one event and returns the experience without granting it, which is left to
 * the caller. Without an attempt, events count for nothing and no star is reached.
 */
#include "game/core/statistics_manager.h"

#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/core/world_map/map_point_lookup.h"
#include "game/persistence/persistence_manager.h"
#include "game/services/rewards/timed_reward_manager.h"
#include "game/ui/framework/notify_manager.h"

namespace {

/// What the push notice says of a counted event, or nothing.
std::string Notice(StatisticTriggerType type, int count, const StatisticData& basis) {
    // The second number is the baseline's: a count of 2 against 5 secrets reads "2/5 Secrets
    // unveiled". Types that fall to the default give an empty text, which TriggerStatistic takes
    // as no notice.
    switch (type) {
        case StatisticTriggerType::Hazard: return fmt::format("{}/{} Hazard unveiled", count, basis.count);
        case StatisticTriggerType::Secret: return fmt::format("{}/{} Secrets unveiled", count, basis.count);
        case StatisticTriggerType::Destroy:
        case StatisticTriggerType::Rescue:
        case StatisticTriggerType::Collect: return fmt::format("{}/{} {}", count, basis.count, basis.name);
        case StatisticTriggerType::Boss: return "Boss defeated";
        default: return {};
    }
}

}  // namespace

void StatisticsManager::Describe(Type<StatisticsManager>& type) {
    type.Field("xpReductionPowerBase", &StatisticsManager::xpReductionPowerBase);
    type.Field("basisStatisticsInspector", &StatisticsManager::basisStatisticsInspector);
    type.Operation("TriggerStatisticsOnLevelComplete", &StatisticsManager::TriggerStatisticsOnLevelComplete);
}

void StatisticsManager::OnCreate() {
    // A duplicate stops here, without subscriptions or baselines. OnDestroy checks the instance
    // for the same reason.
    if (!ClaimInstance()) return;
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->OnStateDataLoaded.Add(this, &StatisticsManager::StateDataLoaded);
        persistence->OnStateDataLoadFinish.Add(this, &StatisticsManager::OnStateDataLoadFinish);
        persistence->OnWillSaveStateData.Add(this, &StatisticsManager::WillSaveStateData);
    }
    for (const GameStateStatistics& basis : basisStatisticsInspector) {
        if (!basisStatistics.TryAdd(basis.gameState, basis)) {
            Log::Error("[StatisticsManager] {} has more than one baseline for {}; the first is kept.", GetName(),
                       EnumName(basis.gameState));
        }
    }
}

void StatisticsManager::OnDestroy() {
    const Ref<PersistenceManager> persistence = PersistenceManager::instance;
    if (instance != this || !persistence) return;
    persistence->OnStateDataLoaded.Remove(this, &StatisticsManager::StateDataLoaded);
    persistence->OnStateDataLoadFinish.Remove(this, &StatisticsManager::OnStateDataLoadFinish);
    persistence->OnWillSaveStateData.Remove(this, &StatisticsManager::WillSaveStateData);
}

// The attempt.

void StatisticsManager::StartNewStatisticTry(GameState::STATE tryingGameState) {
    // A fresh record, so the counts of the last attempt are gone.
    newStatisticTry = GameStateStatistics{.gameState = tryingGameState};
    if (basisStatistics.Contains(tryingGameState)) {
        // TryAdd leaves an existing result as it is. Only levels with a baseline get an entry,
        // which keeps scenes such as a menu without one out of the save.
        authenticatedStatistics.TryAdd(tryingGameState, GameStateStatistics{.gameState = tryingGameState});
    }
    // The level is fixed at the start of the attempt, so levelling up on the way does not shrink
    // the experience for the rest of it. With no player present the earlier value stays.
    if (const Ref<PlayerComponent> player = PlayerComponent::instance) newStatisticTryPlayerLevel = player->level;
}

float StatisticsManager::TriggerStatistic(StatisticTriggerType type) {
    // Nothing counts before the first load has begun an attempt.
    if (!newStatisticTry) return 0;
    const GameState::STATE level = newStatisticTry->gameState;
    const GameStateStatistics* basis = basisStatistics.Find(level);
    if (!basis) return 0;
    // Comes before the check of the counter, so a timed task also advances on events that this
    // level's baseline does not count. A level without any baseline has already returned.
    if (const Ref<TimedRewardManager> rewards = TimedRewardManager::instance) rewards->TriggerCompletedTaskSteps(type);
    const StatisticData* basisCounter = basis->Counter(type);
    if (!basisCounter) return 0;
    // The subscript creates the entry if a load has emptied the map since, and so its level is
    // filled in on the next line.
    GameStateStatistics& best = authenticatedStatistics[level];
    best.gameState = level;
    // Dereferenced unchecked, like the saved counter below: a type that has a counter in the
    // baseline is taken to have one in the other records too.
    StatisticData& attempt = *newStatisticTry->Counter(type);
    const int xp = StatisticData::CrossStatisticsData(*basisCounter, *best.Counter(type), attempt);
    // Built after the crossing, as it reads the attempt's count.
    const std::string notice = Notice(type, attempt.count, *basisCounter);
    if (!notice.empty() && NotifyManager::instance) {
        NotifyManager::instance->ShowSimplePushNotification(notice, SimpleNotificationStartPosition::Right);
    }
    return CalculateLevelXp(static_cast<float>(xp));
}

const GameStateStatistics* StatisticsManager::TryBasis() const {
    return newStatisticTry ? basisStatistics.Find(newStatisticTry->gameState) : nullptr;
}

// Experience.

float StatisticsManager::CalculateLevelXp(float xp) const {
    // Divides by the base once for each level the player stands above the challenge rating. With a
    // base of 2, a rating of 5 and a player of level 8, 80 points become 80 / 8 = 10. At or below
    // the rating, or without a baseline, the points stay whole.
    const GameStateStatistics* basis = TryBasis();
    if (!basis) return xp;
    const int levelsAbove = newStatisticTryPlayerLevel - basis->ChallengeRating();
    if (levelsAbove <= 0) return xp;
    return xp / std::pow(xpReductionPowerBase, static_cast<float>(levelsAbove));
}

// The same reduction as in CalculateLevelXp, as a rounded percentage, for a given level and player
// and without an attempt. With a base of 2 and two levels above the rating it gives 25.
int StatisticsManager::CalculateXpAjustmentPercent(GameState::STATE state, int playerLevel) const {
    const GameStateStatistics* basis = basisStatistics.Find(state);
    if (!basis) return 100;
    const int levelsAbove = playerLevel - basis->ChallengeRating();
    if (levelsAbove <= 0) return 100;
    return static_cast<int>(Round(100 / std::pow(xpReductionPowerBase, static_cast<float>(levelsAbove))));
}

int StatisticsManager::CalculateNewTryXpAjustmentPercent() const {
    if (!newStatisticTry) return 100;
    return CalculateXpAjustmentPercent(newStatisticTry->gameState, newStatisticTryPlayerLevel);
}

void StatisticsManager::TriggerStatisticsOnLevelComplete() {
    const GameState::STATE level = Service<GameState>().state;
    const GameStateStatistics* basis = basisStatistics.Find(level);
    const Ref<PlayerComponent> player = PlayerComponent::instance;
    if (!basis || !player) return;
    const auto grant = [&](StatisticTriggerType type, bool earned) {
        // A challenge that was not earned is not triggered at all, so it neither counts nor gives
        // a notice.
        if (earned) player->GainXp(TriggerStatistic(type));
    };
    grant(StatisticTriggerType::LevelCompleted, true);
    grant(StatisticTriggerType::Flawless, player->isFlawless);
    grant(StatisticTriggerType::Stealth, !player->alreadySeenByEnemy);
    // The weapon challenges go by what was not used. A run without a single attack therefore earns
    // Ranged and Melee alike.
    grant(StatisticTriggerType::Ranged, !player->alreadyAttackedWithMeleeWeapon);
    grant(StatisticTriggerType::Melee, !player->alreadyAttackedWithRangedWeapon);
    grant(StatisticTriggerType::Blade, !player->alreadyAttackedWithNoBladeMeleeWeapon);
    grant(StatisticTriggerType::Blunt, !player->alreadyAttackedWithNoBluntMeleeWeapon);
    grant(StatisticTriggerType::Pole, !player->alreadyAttackedWithNoPoleMeleeWeapon);
    grant(StatisticTriggerType::Dodge, !player->alreadyUsedDodge);
    const Ref<GameManager> game = GameManager::instance;
    // The time must be strictly below the limit: exactly 120 seconds against 120 does not earn it.
    // A limit of 0 is never beaten, and without a game manager there is no time to compare.
    grant(StatisticTriggerType::TimeTrial, game && basis->levelTimeTrial > game->gameplayTime);
    // Not reduced: it rewards the first completion at any level.
    if (CheckOneTimeBonusXp()) player->GainXp(static_cast<float>(basis->xpBonus));
}

bool StatisticsManager::CheckOneTimeBonusXp() const {
    const GameStateStatistics* basis = basisStatistics.Find(Service<GameState>().state);
    if (!basis || basis->xpBonus <= 0) return false;
    // Only at the first completion: a level missing from the map earns no bonus.
    const std::optional<MapPointProgress> point = MapPointProgressOf(Service<GameState>().state);
    // Replay must still be 0 at this point, so the check has to run before the completion is
    // recorded on the map.
    return point && point->replay == 0;
}

// Stars.

bool StatisticsManager::StarIsReached(StatisticTriggerType type) const {
    if (!newStatisticTry) return false;
    const GameStateStatistics* basis = TryBasis();
    const StatisticData* target = basis ? basis->Counter(type) : nullptr;
    // The counts must be equal: against a target of 5, a count of 5 reaches the star, while 4 or 6
    // does not.
    return target && newStatisticTry->Counter(type)->count - target->count == 0;
}

bool StatisticsManager::StarOfTryReached(StatisticTriggerType GameStateStatistics::* star) const {
    // Each star is a field of the baseline that holds a trigger type. The member pointer chooses
    // the field, so the three public checks differ only in that.
    const GameStateStatistics* basis = TryBasis();
    return basis && StarIsReached(basis->*star);
}

bool StatisticsManager::FirstStarReached() const {
    return StarOfTryReached(&GameStateStatistics::firstStarUnlockStatistic);
}

bool StatisticsManager::SecondStarReached() const {
    return StarOfTryReached(&GameStateStatistics::secondStarUnlockStatistic);
}

bool StatisticsManager::ThirdStarReached() const {
    return StarOfTryReached(&GameStateStatistics::thirdStarUnlockStatistic);
}

// The save.

void StatisticsManager::StateDataLoaded(const PersistenceStateData& data) {
    // Replaces the results instead of merging them, so nothing of an earlier save remains. A save
    // without statistics leaves the map empty, and of two entries for one level the first is kept.
    authenticatedStatistics = {};
    if (!data.playerStatistics) return;
    for (const GameStateStatistics& best : *data.playerStatistics) authenticatedStatistics.TryAdd(best.gameState, best);
}

void StatisticsManager::OnStateDataLoadFinish() {
    // Begun only after the load, because StateDataLoaded empties the map and would drop an entry
    // added earlier.
    StartNewStatisticTry(Service<GameState>().currentState);
}

void StatisticsManager::WillSaveStateData(PersistenceStateData& data) const {
    // Starts a new list in the record, whatever it held before, so no level is written twice. The
    // running attempt itself is not saved.
    std::vector<GameStateStatistics>& saved = data.playerStatistics.emplace();
    for (const auto& [level, best] : authenticatedStatistics) saved.push_back(best);
}
