/*
 * Keeps the player's progress across the world map and drives the map's windows. OnCreate indexes
 * the map points by state and subscribes to persistence; loading then fills in points, keys and
 * goals, and saving writes the same values back. Once loading has finished, the map window is
 * shown if the map's scene is current. A click opens a window that suits the point's state, and
 * the clicked state stays in a field until a button handler needs it. Finished levels open further
 * points and add stars, which are exchanged for keys when the map is shown.
 */
#include "game/core/world_map/world_map_manager.h"

#include "game/core/loading_window_manager.h"
#include "game/core/statistics_manager.h"
#include "game/core/world_map/map_point_domain.h"
#include "game/persistence/cached_persistence_controller.h"
#include "game/persistence/persistence_manager.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/store/kavrel_iap_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/shop/ui_shop_window.h"
#include "game/ui/windows/world_map/ui_world_map_level_detail_window.h"
#include "game/ui/windows/world_map/ui_world_map_message_windows.h"
#include "game/ui/windows/world_map/ui_world_map_window.h"

using Ui::UIEnumIdentifier;
using Ui::UIManager;

void WorldMapManager::Describe(Type<WorldMapManager>& type) {
    type.Field("starsGoals", &WorldMapManager::starsGoals);
    type.Operation("LoadWorldMapScene", &WorldMapManager::LoadWorldMapScene);
    type.Operation("SetNext", &WorldMapManager::SetNext);
    type.Operation("RefreshMapPointsSetup", &WorldMapManager::RefreshMapPointsSetup);
    type.Operation("ShowBackToMenuDialog", &WorldMapManager::ShowBackToMenuDialog);
}

void WorldMapManager::OnCreate() {
    // A second manager stays inert, with the warning.
    if (!ClaimInstance()) return;
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->OnWillSaveStateData.Add(this, &WorldMapManager::WillSaveStateData);
        persistence->OnStateDataLoaded.Add(this, &WorldMapManager::StateDataLoaded);
        persistence->OnStateDataLoadFinish.Add(this, &WorldMapManager::OnStateDataLoadFinish);
    }
    // Inactive points are included, because their progress has to be loaded and saved as well.
    for (const Ref<MapPointDomain>& point :
         GetObject().GetComponentsInChildren<MapPointDomain>(Search::IncludeInactive)) {
        // The first point found for a state stays in the map. A second one is reported and takes
        // no part in loading, saving or counting.
        if (!mapPoints.TryAdd(point->gameState, point)) {
            Log::Error("[WorldMapManager] Two map points stand for {}.", EnumName(point->gameState));
        }
    }
}

void WorldMapManager::OnDestroy() {
    const Ref<PersistenceManager> persistence = PersistenceManager::instance;
    // A manager that did not claim the instance never subscribed, so it has nothing to remove.
    if (instance != this || !persistence) return;
    persistence->OnWillSaveStateData.Remove(this, &WorldMapManager::WillSaveStateData);
    persistence->OnStateDataLoaded.Remove(this, &WorldMapManager::StateDataLoaded);
    persistence->OnStateDataLoadFinish.Remove(this, &WorldMapManager::OnStateDataLoadFinish);
}

void WorldMapManager::LoadWorldMapScene() {
    // Behaviour trees are components of the scene's objects, and end with it: there is no list of them to clear.
    GameState::changeState(GameState::STATE::WorldMap);
    Scenes::Load(WORLDMAP_SCENE_NAME);
}

// Records a finished level. The order matters: the point is opened first because SetCurrent at the
// end accepts only open points, and the replay count rises only after it has served to recognise a
// first completion. A state without a point on the map changes nothing.
void WorldMapManager::CompleteLevel(GameState::STATE state, bool firstStarReached, bool secondStarReached,
                                    bool thirdStarReached) {
    const Ref<MapPointDomain>* found = mapPoints.Find(state);
    if (!found) return;
    MapPointDomain& point = **found;
    point.mapPointState = MapPointState::Open;
    if (const Ref<MapPointDomain>& available = point.makeAvailableMapPoint) {
        // Only a closed point is made available. Without this test, finishing the level again
        // would lock a point that the player had already opened with a key, and would move the
        // next point back.
        if (available->mapPointState == MapPointState::Closed) {
            // This has to come before SetNext, which refuses a closed point: the story may lead to
            // the very point that becomes available here.
            MakeAvailableMapPointState(*available);
            if (point.storylineLink) SetNext(point.storylineLink->gameState);
        }
    } else if (point.storylineLink && point.replay == 0) {
        SetNext(point.storylineLink->gameState);
    }
    ++point.replay;
    // Stars are only ever gained. A run that earns the first, followed by one that earns only the
    // second, leaves both set.
    point.firstStarReached = point.firstStarReached || firstStarReached;
    point.secondStarReached = point.secondStarReached || secondStarReached;
    point.thirdStarReached = point.thirdStarReached || thirdStarReached;
    SetCurrent(state);
}

// A state that is not on the map, or whose point is not open, is ignored and the former current
// point stays.
void WorldMapManager::SetCurrent(GameState::STATE state) {
    const Ref<MapPointDomain>* point = mapPoints.Find(state);
    if (point && (*point)->mapPointState == MapPointState::Open) current = state;
}

// Looser than SetCurrent: a locked point may be next, since the player can be heading for a place
// that still needs a key.
void WorldMapManager::SetNext(GameState::STATE state) {
    const Ref<MapPointDomain>* point = mapPoints.Find(state);
    if (point && (*point)->mapPointState != MapPointState::Closed) next = state;
}

GameState::STATE WorldMapManager::GetCurrent() const {
    return current;
}

GameState::STATE WorldMapManager::GetNext() const {
    return next;
}

// Must be called only for a point that is meant to change: it sets the state whatever it was
// before, so an open point that needs a key would become locked.
void WorldMapManager::MakeAvailableMapPointState(MapPointDomain& mapPoint) {
    mapPoint.mapPointState = mapPoint.needKeysToUnlock ? MapPointState::Locked : MapPointState::Open;
}

void WorldMapManager::MakeAvailableMapPointState(GameState::STATE state) {
    if (const Ref<MapPointDomain>* point = mapPoints.Find(state)) MakeAvailableMapPointState(**point);
}

bool WorldMapManager::IsValidMapPoint(GameState::STATE state) const {
    return mapPoints.Contains(state);
}

// Both states must have a point on the map, which IsValidMapPoint can tell beforehand. Places 2
// and 7 along the map are 5 apart, in either direction.
int WorldMapManager::LinearDistanceBetweenMapPoints(GameState::STATE from, GameState::STATE to) const {
    return LinearDistanceBetweenMapPoints(*mapPoints.At(from), *mapPoints.At(to));
}

int WorldMapManager::LinearDistanceBetweenMapPoints(const MapPointDomain& from, const MapPointDomain& to) {
    return std::abs(from.indexForLinearSearch - to.indexForLinearSearch);
}

int WorldMapManager::CalculateMapPointsStars() const {
    int stars = 0;
    for (const auto& [state, point] : mapPoints) {
        // Stars of a point that is not open do not count toward the goals.
        if (point->mapPointState == MapPointState::Open) stars += point->Stars();
    }
    return stars;
}

// In a new game this gives 1 rather than 0, because TakeDefault credits the castle with one
// replay.
int WorldMapManager::CalculateMapPointsReplays() const {
    int replays = 0;
    for (const auto& [state, point] : mapPoints) {
        if (point->mapPointState == MapPointState::Open) replays += point->replay;
    }
    return replays;
}

// The two counters rise together, so each goal yields a single key. Both are saved, which keeps a
// goal from paying out again after a reload.
void WorldMapManager::ReachedStarsGoal() {
    ++keys;
    ++currentStarsGoal;
}

void WorldMapManager::VerifyStarsGoals() {
    // A loop, since several goals may have been passed since the last check. With goals 3, 6 and
    // 10, seven stars and index 0, it grants two keys and stops at index 2. Goals are taken in
    // table order, so one is not considered until those before it are reached.
    while (currentStarsGoal < Count(starsGoals) && CalculateMapPointsStars() >= starsGoals[currentStarsGoal]) {
        ReachedStarsGoal();
    }
}

void WorldMapManager::UpdateWorldMapHud() {
    if (!uiWorldMapWindow) return;
    // Past the last goal the index lies beyond the table: the last goal goes on being shown.
    const auto goalAt = [this](int index) {
        return starsGoals.empty() ? 0 : starsGoals[std::clamp(index, 0, Count(starsGoals) - 1)];
    };
    // These are the two ends of the progress shown. With goals 3 and 6, index 0 gives 0 and 3,
    // index 1 gives 3 and 6, and index 2, past the table, gives 6 and 6.
    const int lastStarsGoal = currentStarsGoal > 0 ? goalAt(currentStarsGoal - 1) : 0;
    const int starsGoal = goalAt(currentStarsGoal);
    const Ref<CachedPersistenceController> cached = CachedPersistenceController::instance;
    uiWorldMapWindow->UpdateHud(cached ? cached->GetMoney() : 0, CalculateMapPointsStars(), lastStarsGoal, starsGoal,
                                keys);
}

// Needs the loaded progress, since it hands the points and the current and next states to the
// window as they are now.
void WorldMapManager::ShowWorldMapWindow() {
    UIManager& ui = *UIManager::instance;
    ui.RegisterOnBackButtonCallback({this, &WorldMapManager::OnBackButtonClickAtWorldMap});
    uiWorldMapWindow = ui.ShowWindow<Ui::UIWorldMapWindow>(UIEnumIdentifier::UIWorldMapWindow);
    if (!uiWorldMapWindow) return;
    uiWorldMapWindow->SetupMapPoints(mapPoints);
    uiWorldMapWindow->SetCurrentMapPointGameState(current);
    uiWorldMapWindow->SetNextMapPointGameState(next);
    uiWorldMapWindow->OnOutsideMapPointClick.Set(this, &WorldMapManager::OnMapPointClick);
    uiWorldMapWindow->OnStoreButtonClick.Set(this, &WorldMapManager::OnWorldMapStoreButtonClick);
    // Goals are settled before the HUD is filled, so that keys granted here are already in the
    // count shown.
    VerifyStarsGoals();
    UpdateWorldMapHud();
}

// Names each point's object after its state and makes links mutual: if A lists B, B comes to list
// A.
void WorldMapManager::RefreshMapPointsSetup() {
    for (const auto& [state, point] : mapPoints) {
        point->GetObject().name = std::string(EnumName(state));
        for (const Ref<MapPointDomain>& link : point->inspectorLinks) {
            // The search keeps links from being doubled, so a second run adds nothing. It also
            // protects the list being walked: a point linked to itself is already found there, so
            // that list does not grow during the loop.
            if (link && std::ranges::find(link->inspectorLinks, point) == link->inspectorLinks.end()) {
                link->inspectorLinks.push_back(point);
            }
        }
    }
}

// The map's windows.

void WorldMapManager::OnMapPointClick(GameState::STATE state) {
    const Ref<MapPointDomain>* found = mapPoints.Find(state);
    if (!found) return;
    const MapPointDomain& point = **found;
    UIManager& ui = *UIManager::instance;
    switch (point.mapPointState) {
        case MapPointState::Open:
            // TravelAction and the steps after it read the destination from here, even once the
            // detail window has been closed.
            stateBeingDealtWith = state;
            ui.RegisterOnBackButtonCallback({this, &WorldMapManager::OnBackButtonClickAtLevelDetail});
            uiWorldMapLevelDetailWindow =
                ui.ShowWindow<Ui::UIWorldMapLevelDetailWindow>(UIEnumIdentifier::UIWorldMapLevelDetailWindow);
            uiWorldMapLevelDetailWindow->SetDetailTexts(point.title, point.subtitle, point.description);
            // The experience figures are set only for levels that have statistics. Without a
            // cached controller they are worked out for level 0.
            if (const Ref<StatisticsManager> statistics = StatisticsManager::instance;
                statistics && statistics->HasGameStateStatistics(state)) {
                const Ref<CachedPersistenceController> cached = CachedPersistenceController::instance;
                const int level = cached ? cached->GetLevel() : 0;
                uiWorldMapLevelDetailWindow->SetXpAjustment(statistics->basisStatistics.At(state).ChallengeRating(),
                                                            level,
                                                            statistics->CalculateXpAjustmentPercent(state, level));
            }
            uiWorldMapLevelDetailWindow->OnOutsideButtonCancelClick.Set(
                this, &WorldMapManager::LevelDetailButtonCancelOnClick);
            uiWorldMapLevelDetailWindow->OnOutsideButtonFastTravelClick.Set(this, &WorldMapManager::TravelAction);
            break;
        case MapPointState::Locked:
            // Remembered for UnlockLevelButtonUnlockOnClick, which gets no argument that names the
            // point.
            unlockLevelState = state;
            if (keys > 0) {
                ui.RegisterOnBackButtonCallback({this, &WorldMapManager::OnBackButtonClickAtUnlockLevel});
                uiWorldMapUnlockLevel =
                    ui.ShowWindow<Ui::UIWorldMapUnlockLevel>(UIEnumIdentifier::UIWorldMapUnlockLevelWindow);
                uiWorldMapUnlockLevel->onUnlockButtonClick.Set(this, &WorldMapManager::UnlockLevelButtonUnlockOnClick);
                uiWorldMapUnlockLevel->onCancelButtonClick.Set(this, &WorldMapManager::UnlockLevelButtonCancelOnClick);
            } else {
                ui.RegisterOnBackButtonCallback({this, &WorldMapManager::OnBackButtonClickAtEnoughKey});
                uiWorldMapEnoughKey =
                    ui.ShowWindow<Ui::UIWorldMapEnoughKeyWindow>(UIEnumIdentifier::UIWorldMapEnoughKeyWindow);
                uiWorldMapEnoughKey->onCancelButtonClick.Set(this, &WorldMapManager::CloseEnoughKeyWindow);
            }
            break;
        case MapPointState::Closed:
            ui.RegisterOnBackButtonCallback({this, &WorldMapManager::OnBackButtonClickAtBlockedLevel});
            unlockLevelState = state;
            uiWorldMapBlockedLevel =
                ui.ShowWindow<Ui::UIWorldMapLevelBlockedWindow>(UIEnumIdentifier::UIWorldMapLevelBlockedWindow);
            uiWorldMapBlockedLevel->onCloseButtonClick.Set(this, &WorldMapManager::CloseLevelBlockedWindow);
            break;
    }
}

// Starts the journey to the point whose details are shown. Without dialogue it leaves at once,
// with the detail window still up. Otherwise the detail window closes, the dialogue plays in the
// map window, and its end event calls EffetiveTravel.
void WorldMapManager::TravelAction() {
    const MapPointDomain& point = *mapPoints.At(stateBeingDealtWith);
    if (point.dialogue.empty()) {
        EffetiveTravel();
        return;
    }
    CloseLevelDetailWindow();
    uiWorldMapWindow->ConfigureDialogue(point.dialogue);
    uiWorldMapWindow->OnWorldMapDialogueEnd.Add(this, &WorldMapManager::EffetiveTravel);
}

void WorldMapManager::EffetiveTravel() {
    // Saving is requested before the loading window starts, while the map's progress is still at
    // hand.
    if (CachedPersistenceController::instance) CachedPersistenceController::instance->CachedSaveStateData();
    // The current point is still the place of departure: travelling does not change it,
    // CompleteLevel does.
    if (AnalyticsManager::instance) AnalyticsManager::instance->OnTravelHappened(true, current, stateBeingDealtWith, 0);
    // The detail window can still be open here, so its buttons are disabled to keep a second click
    // from starting the journey again.
    if (uiWorldMapLevelDetailWindow) uiWorldMapLevelDetailWindow->DisableButtons();
    StartLoadingWindow();
}

void WorldMapManager::StartLoadingWindow() {
    LoadingWindowManager::StartLoadingWindow(stateBeingDealtWith);
}

void WorldMapManager::UnlockLevelButtonUnlockOnClick() {
    // The window is offered only when there is a key, but the count is tested again at the moment
    // of spending so that it cannot fall below zero.
    if (keys <= 0) return;
    --keys;
    mapPoints.At(unlockLevelState)->mapPointState = MapPointState::Open;
    // The map window is given the points again after the change of state, and the HUD its new key
    // count. Closing the unlock window comes last and clears its callbacks, so one window spends
    // one key at most.
    if (uiWorldMapWindow) uiWorldMapWindow->SetupMapPoints(mapPoints);
    UpdateWorldMapHud();
    CloseUnlockLevelWindow();
}

void WorldMapManager::UnlockLevelButtonCancelOnClick() {
    CloseUnlockLevelWindow();
}

// Undoes what OnMapPointClick set up. The callback taken off must name the same method as the one
// registered there, or the back button would go on calling it after the window is gone. The other
// close methods for point windows follow the same pattern.
void WorldMapManager::CloseUnlockLevelWindow() {
    UIManager::instance->UnregisterOnBackButtonCallback({this, &WorldMapManager::OnBackButtonClickAtUnlockLevel});
    if (uiWorldMapUnlockLevel) {
        uiWorldMapUnlockLevel->onUnlockButtonClick.Clear();
        uiWorldMapUnlockLevel->onCancelButtonClick.Clear();
    }
    UIManager::instance->CloseWindow(UIEnumIdentifier::UIWorldMapUnlockLevelWindow);
}

void WorldMapManager::CloseEnoughKeyWindow() {
    UIManager::instance->UnregisterOnBackButtonCallback({this, &WorldMapManager::OnBackButtonClickAtEnoughKey});
    if (uiWorldMapEnoughKey) uiWorldMapEnoughKey->onCancelButtonClick.Clear();
    UIManager::instance->CloseWindow(UIEnumIdentifier::UIWorldMapEnoughKeyWindow);
}

void WorldMapManager::CloseLevelBlockedWindow() {
    UIManager::instance->UnregisterOnBackButtonCallback({this, &WorldMapManager::OnBackButtonClickAtBlockedLevel});
    if (uiWorldMapBlockedLevel) uiWorldMapBlockedLevel->onCloseButtonClick.Clear();
    UIManager::instance->CloseWindow(UIEnumIdentifier::UIWorldMapLevelBlockedWindow);
}

void WorldMapManager::LevelDetailButtonCancelOnClick() {
    CloseLevelDetailWindow();
}

void WorldMapManager::CloseLevelDetailWindow() {
    UIManager::instance->UnregisterOnBackButtonCallback({this, &WorldMapManager::OnBackButtonClickAtLevelDetail});
    if (uiWorldMapLevelDetailWindow) {
        uiWorldMapLevelDetailWindow->OnOutsideButtonCancelClick.Clear();
        uiWorldMapLevelDetailWindow->OnOutsideButtonFastTravelClick.Clear();
    }
    UIManager::instance->CloseWindow(UIEnumIdentifier::UIWorldMapLevelDetailWindow);
}

void WorldMapManager::OnWorldMapStoreButtonClick() {
    const Ref<Iap::KavrelIapManager> store = Iap::KavrelIapManager::instance;
    if (!store) return;
    const Ref<Ui::UIShopWindow> shop =
        UIManager::instance->ShowWindow<Ui::UIShopWindow>(UIEnumIdentifier::UIShopWindow);
    if (!shop) return;
    // Subscribes only when the store is not already open with this shop, so that clicking the
    // store button again does not add the handlers twice. CloseShopWindow removes them.
    if (!store->isStoreWindowOpen || store->UIShopWindow() != shop) {
        store->OnStoreWindowClose.Add(this, &WorldMapManager::OnIapStoreWindowClose);
        store->OnConnectionProblem.Add(this, &WorldMapManager::OnInAppConnectionProblem);
    }
    shop->SetShopkeeperType(SmartObjects::ShopkeeperType::IAP, nullptr);
    shop->SetShopState(Ui::ShopState::InApp);
    shop->UpdateShop();
    store->OpenStoreWindow(shop);
}

void WorldMapManager::OnIapStoreWindowClose() {
    CloseShopWindow();
}

void WorldMapManager::OnInAppConnectionProblem() {
    CloseShopWindow();
}

// Reached both when the store closes and when its connection fails, so either event removes both
// subscriptions.
void WorldMapManager::CloseShopWindow() {
    if (const Ref<Iap::KavrelIapManager> store = Iap::KavrelIapManager::instance) {
        store->OnStoreWindowClose.Remove(this, &WorldMapManager::OnIapStoreWindowClose);
        store->OnConnectionProblem.Remove(this, &WorldMapManager::OnInAppConnectionProblem);
    }
    UIManager::instance->CloseWindow(UIEnumIdentifier::UIShopWindow);
    // The HUD shows the money it was last given, and that may have changed in the shop.
    UpdateWorldMapHud();
}

// Requires the map window, since the dialog belongs to it. While the dialog is up, its back-button
// callback does the same as the No button.
void WorldMapManager::ShowBackToMenuDialog() {
    UIManager::instance->RegisterOnBackButtonCallback({this, &WorldMapManager::OnBackButtonClickAtBackToMenuDialog});
    uiWorldMapWindow->ShowBackToMenuDialogWindow();
    uiWorldMapWindow->OnOutsideBackToMenuYesButtonClick.Set(this, &WorldMapManager::OnBackToMenuDialogYesButton);
    uiWorldMapWindow->OnOutsideBackToMenuNoButtonClick.Set(this, &WorldMapManager::OnBackToMenuDialogNoButton);
}

// Takes back the callback and both button handlers set by ShowBackToMenuDialog, so the dialog can
// be opened afresh.
void WorldMapManager::CloseBackToMenuDialog() {
    UIManager::instance->UnregisterOnBackButtonCallback({this, &WorldMapManager::OnBackButtonClickAtBackToMenuDialog});
    uiWorldMapWindow->OnOutsideBackToMenuYesButtonClick.Clear();
    uiWorldMapWindow->OnOutsideBackToMenuNoButtonClick.Clear();
    uiWorldMapWindow->CloseBackToMenuDialogWindow();
}

void WorldMapManager::OnBackToMenuDialogYesButton() {
    GameState::changeState(GameState::STATE::Menu);
    Scenes::Load("Menu");
}

void WorldMapManager::OnBackToMenuDialogNoButton() {
    CloseBackToMenuDialog();
}

void WorldMapManager::OnBackButtonClickAtWorldMap() {
    ShowBackToMenuDialog();
}

void WorldMapManager::OnBackButtonClickAtLevelDetail() {
    CloseLevelDetailWindow();
}

void WorldMapManager::OnBackButtonClickAtUnlockLevel() {
    CloseUnlockLevelWindow();
}

void WorldMapManager::OnBackButtonClickAtEnoughKey() {
    CloseEnoughKeyWindow();
}

void WorldMapManager::OnBackButtonClickAtBlockedLevel() {
    CloseLevelBlockedWindow();
}

void WorldMapManager::OnBackButtonClickAtBackToMenuDialog() {
    CloseBackToMenuDialog();
}

// The save.

namespace {

/// A point that has never been saved: only the castle, where a new game begins, is open.
void TakeDefault(MapPointDomain& point) {
    const bool castle = point.gameState == GameState::STATE::Level_A_ZudCastle;
    point.mapPointState = castle ? MapPointState::Open : MapPointState::Closed;
    // The castle counts as completed once, so the branch of CompleteLevel that looks for a replay
    // count of 0 does not run for it in a new game.
    point.replay = castle ? 1 : 0;
    point.firstStarReached = point.secondStarReached = point.thirdStarReached = false;
}

}  // namespace

// Takes over the loaded save in two steps: the records are first indexed by state, then every
// point of the map takes its record or the default.
void WorldMapManager::StateDataLoaded(const PersistenceStateData& data) {
    if (Scenes::CurrentName() == "Menu") {
        AnalyticsManager::TrackInitialCodeFlow(
            6, "6) WorldMapManager, persistence data loaded in Menu scene. Data is not null, so load is OK.");
    }
    // Assigned directly rather than through SetCurrent and SetNext, which would judge them by the
    // states of points that have not been loaded yet.
    current = data.currentMapPoint;
    next = data.nextMapPoint;
    currentStarsGoal = data.currentStarsGoal;
    keys = data.keys;

    // Holds pointers into the loaded data rather than copies, so it must not outlive this call.
    OrderedMap<GameState::STATE, const StringDictionary*> saved;
    // Default data leaves the index empty, and so every point takes its default below.
    if (!data.isDefaultStateData) {
        for (const StringDictionary& dictionary : data.worldMapPoints) {
            const std::string* name = dictionary.Find(MapPointProgress::GAME_STATE);
            const auto state = name ? ::ParseEnum<GameState::STATE>(*name) : std::nullopt;
            if (!state) {
                Log::Error("[WorldMapManager] A saved map point names no place: \"{}\".", name ? *name : "");
                continue;
            }
            saved.TryAdd(*state, &dictionary);  // the first of two for one point counts
        }
    }
    // Walks the map's points and not the records. A point that the save does not know gets its
    // default, and a record for a state that the map lacks is dropped.
    for (const auto& [state, point] : mapPoints) {
        if (const StringDictionary* const* dictionary = saved.Find(state)) {
            point->PopulatePersistenceData(**dictionary);
        } else {
            TakeDefault(*point);
        }
    }
}

// The window waits for the end of loading, because it is set up with the points, keys and goals
// that StateDataLoaded fills in. In other scenes the data is loaded but no window appears.
void WorldMapManager::OnStateDataLoadFinish() {
    if (Scenes::CurrentName() == WORLDMAP_SCENE_NAME) ShowWorldMapWindow();
}

void WorldMapManager::WillSaveStateData(PersistenceStateData& data) const {
    data.currentMapPoint = current;
    data.nextMapPoint = next;
    data.currentStarsGoal = currentStarsGoal;
    data.keys = keys;
    // Cleared first, so that records already in the data do not pile up beside the new ones.
    // StateDataLoaded would prefer the older of two records for one point.
    data.worldMapPoints.clear();
    for (const auto& [state, point] : mapPoints) data.worldMapPoints.push_back(point->GeneratePersistenceData());
}
