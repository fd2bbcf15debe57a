#pragma once

#include "engine/core.h"
#include "game/core/game_state.h"
#include "game/core/world_map/world_map_dialog_line_struct.h"

class MapPointDomain;
class PersistenceStateData;

namespace Ui {
class UIWorldMapEnoughKeyWindow;
class UIWorldMapLevelBlockedWindow;
class UIWorldMapLevelDetailWindow;
class UIWorldMapUnlockLevel;
class UIWorldMapWindow;
}  // namespace Ui

/// The campaign's progress: the world map's points, where the player is and where the story leads, and the keys that
/// stars earn. Every scene that saves has one with the full set of points; on the world map it also drives the windows.
class WorldMapManager : public Component, public Singleton<WorldMapManager> {
public:
    using DialogLineStruct = ::WorldMapDialogLineStruct;

    static constexpr std::string_view WORLDMAP_SCENE_NAME = "WorldMap";
    static constexpr int WORLDMAP_SCENE_ID = 3;
    static constexpr float FADE_IN_DURATION = 1.25f;  // seconds

    static void Describe(Type<WorldMapManager>& type);

    /// Straight to the world map, without the loading screen or a fade. It needs no manager in the scene.
    static void LoadWorldMapScene();

    /// Opens the point, makes the next one available the first time, and keeps every star ever earned there.
    void CompleteLevel(GameState::STATE state, bool firstStarReached, bool secondStarReached, bool thirdStarReached);
    /// Only to an open point.
    void SetCurrent(GameState::STATE state);
    /// Only to an open or locked point.
    void SetNext(GameState::STATE state);
    GameState::STATE GetCurrent() const;
    GameState::STATE GetNext() const;
    /// Locked when it needs a key, else open.
    void MakeAvailableMapPointState(MapPointDomain& mapPoint);
    void MakeAvailableMapPointState(GameState::STATE state);
    bool IsValidMapPoint(GameState::STATE state) const;
    int LinearDistanceBetweenMapPoints(GameState::STATE from, GameState::STATE to) const;
    static int LinearDistanceBetweenMapPoints(const MapPointDomain& from, const MapPointDomain& to);
    /// Over the open points only.
    int CalculateMapPointsStars() const;
    int CalculateMapPointsReplays() const;
    void ReachedStarsGoal();
    /// Turns every star goal now reached into a key.
    void VerifyStarsGoals();
    /// Shows the cached save's mon, the stars against the next goal, and the keys. Past the last goal it shows the
    /// last.
    void UpdateWorldMapHud();
    void ShowWorldMapWindow();
    /// Names each point's object after its state and makes the links mutual.
    void RefreshMapPointsSetup();

    // The map's windows.
    void OnMapPointClick(GameState::STATE state);
    void TravelAction();
    void EffetiveTravel();
    void StartLoadingWindow();
    void UnlockLevelButtonUnlockOnClick();
    void UnlockLevelButtonCancelOnClick();
    void CloseUnlockLevelWindow();
    void CloseEnoughKeyWindow();
    void CloseLevelBlockedWindow();
    void LevelDetailButtonCancelOnClick();
    void CloseLevelDetailWindow();
    void OnWorldMapStoreButtonClick();
    void OnIapStoreWindowClose();
    void OnInAppConnectionProblem();
    void CloseShopWindow();
    void ShowBackToMenuDialog();
    void CloseBackToMenuDialog();
    void OnBackToMenuDialogYesButton();
    void OnBackToMenuDialogNoButton();
    void OnBackButtonClickAtWorldMap();
    void OnBackButtonClickAtLevelDetail();
    void OnBackButtonClickAtUnlockLevel();
    void OnBackButtonClickAtEnoughKey();
    void OnBackButtonClickAtBlockedLevel();
    void OnBackButtonClickAtBackToMenuDialog();

    void StateDataLoaded(const PersistenceStateData& data);
    void OnStateDataLoadFinish();
    void WillSaveStateData(PersistenceStateData& data) const;

    std::vector<int> starsGoals;                                  // star totals that each earn a key, in order
    OrderedMap<GameState::STATE, Ref<MapPointDomain>> mapPoints;  // built at creation from the children
    GameState::STATE current{};                                   // where the player is
    GameState::STATE next = GameState::STATE::Menu;               // where the story leads
    int keys = 0;                                                 // unspent
    int currentStarsGoal = 0;                                     // index of the next goal in `starsGoals`
    GameState::STATE stateBeingDealtWith{};                       // the point whose level card is open
    GameState::STATE unlockLevelState{};                          // the point of the unlock, no-key or blocked window
    Ref<Ui::UIWorldMapWindow> uiWorldMapWindow;
    Ref<Ui::UIWorldMapLevelDetailWindow> uiWorldMapLevelDetailWindow;
    Ref<Ui::UIWorldMapUnlockLevel> uiWorldMapUnlockLevel;
    Ref<Ui::UIWorldMapEnoughKeyWindow> uiWorldMapEnoughKey;
    Ref<Ui::UIWorldMapLevelBlockedWindow> uiWorldMapBlockedLevel;

private:
    void OnCreate() override;
    void OnDestroy() override;
};
