/*
 * Turns a won level into rewards, map progress and a victory window, and carries out the move to
 * wherever a way out leads. CompleteCurrentLevel asks the statistics for this try's stars, records
 * them on the world map and tells the victory manager how they compare with the progress read just
 * before. GoToLevelDestination runs apart from it and shares no state with it: it settles on one
 * destination, then loads it at once or hands the load to the fade.
 */
#include "game/core/level_end/level_completion.h"

#include "game/core/level_end/victory_manager.h"
#include "game/core/loading_window_manager.h"
#include "game/core/statistics_manager.h"
#include "game/core/world_map/map_point_lookup.h"
#include "game/core/world_map/world_map_manager.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/ui/framework/ui_manager.h"

Ref<VictoryManager> CompleteCurrentLevel(bool showVictoryWindow) {
    const GameState::STATE level = Service<GameState>().state;
    const Ref<StatisticsManager> statistics = StatisticsManager::instance;
    bool first = false;
    bool second = false;
    bool third = false;
    bool oneTimeBonusXp = false;
    if (statistics) {
        statistics->TriggerStatisticsOnLevelComplete();
        // Before the completion raises the point's replays.
        oneTimeBonusXp = statistics->CheckOneTimeBonusXp();
        first = statistics->FirstStarReached();
        second = statistics->SecondStarReached();
        third = statistics->ThirdStarReached();
    }
    // Read ahead of CompleteLevel, so that a star won on this try still compares as new: before
    // false and now true gives Reached, while before true gives PreviouslyReached whatever this
    // try did.
    const MapPointProgress before = MapPointProgressOf(level).value_or(MapPointProgress{});
    if (const Ref<WorldMapManager> map = WorldMapManager::instance) map->CompleteLevel(level, first, second, third);
    if (AnalyticsManager::instance) AnalyticsManager::instance->PlayerCompletedLevel();
    const Ref<VictoryManager> victory = VictoryManager::instance;
    // The empty result tells the caller that there is no Continue to wait for; the completion has
    // been recorded either way.
    if (!showVictoryWindow || !victory) return {};
    using Victory = VictoryManager;
    victory->ShowVictoryWindow(Victory::CheckReachedStarState(before.firstStarReached, first),
                               Victory::CheckReachedStarState(before.secondStarReached, second),
                               Victory::CheckReachedStarState(before.thirdStarReached, third), oneTimeBonusXp);
    return victory;
}

void GoToLevelDestination(const Component& owner, LevelDestination destination, float fadeDuration) {
    if (destination.goToWorldMap) return WorldMapManager::LoadWorldMapScene();
    Callback<void()> load;
    if (destination.showCutscene) {
        // The callbacks hold their own copy of the target, because the parameter is gone by the
        // time the fade ends.
        load = {&owner, [scene = destination.cutscene] { Scenes::Load(scene); }};
    } else if (destination.goToGameState) {
        load = {&owner, [state = destination.nextGameState] { LoadingWindowManager::StartLoadingWindow(state); }};
    } else if (destination.goToScene) {
        load = {&owner, [scene = destination.sceneName] { Scenes::Load(scene); }};
    } else {
        if (AnalyticsManager::instance) {
            AnalyticsManager::instance->PlayerAbandonedLevel(AbandonedLevelReasonEnum::WorldMap);
        }
        return LoadingWindowManager::StartLoadingWindow(GameState::STATE::Level_A_ZudCastle);
    }
    const Ref<Ui::UIManager> ui = Ui::UIManager::instance;
    // Without a UI manager there is nothing to fade, so the load runs right away.
    if (!ui) return load();
    ui->StartFade(true, fadeDuration, 0, std::move(load), Color::BLACK);
}
