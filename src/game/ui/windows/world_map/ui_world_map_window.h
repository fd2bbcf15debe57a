#pragma once

#include "game/core/game_state.h"
#include "game/core/world_map/map_point_progress.h"
#include "game/core/world_map/world_map_dialog_line_struct.h"
#include "game/ui/framework/ui_base_window.h"

class Label;
class MapPointDomain;
class Picture;
class Sprite;

namespace Ui {

class UITransformableContainer;
class UIWorldMapDialogueComponent;

/// One place on the map that can be tapped. It draws the copy of the point's state that the window gives it.
class UIWorldMapPoint : public Component {
public:
    static void Describe(Type<UIWorldMapPoint>& type);

    void UpdateGraphic() const;
    void SetMapPointState(MapPointState state, bool fristStarReached, bool secondStarReached, bool thirdStarReached);
    void SetCurrent(bool current);
    void SetNext(bool next);
    MapPointState GetMapPointState() const { return mapPointState; }
    GameState::STATE GetGameState() const { return gameState; }
    /// The tap on its touch box.
    void OnClick();

    GameState::STATE gameState{};  // one point for each level on a map
    Ref<SceneObject> goSpriteOpen;
    Ref<SceneObject> goSpriteClosed;
    Ref<SceneObject> goSpriteCurrentArrows;
    Ref<SceneObject> goSpriteGlowNext;
    Ref<SceneObject> goSpriteLockedSymbol;
    Ref<SceneObject> spriteFristStarReached;
    Ref<SceneObject> spriteSecondStarReached;
    Ref<SceneObject> spriteThirdStarReached;
    Callback<void(UIWorldMapPoint&)> OnClickAction;

    MapPointState mapPointState = MapPointState::Closed;
    bool isCurrent = false;
    bool isNext = false;
    bool fristStarReached = false;
    bool secondStarReached = false;
    bool thirdStarReached = false;
};

/// The map of the story: its picture under a view that pans and zooms, the points, the mon, stars and keys, the
/// store, the way back to the menu, and the lines spoken before a journey.
class UIWorldMapWindow : public UIBaseWindow {
public:
    static void Describe(Type<UIWorldMapWindow>& type);

    void Initialize() override;

    void UpdateHud(int mon, int currentStars, int lastStarsGoal, int starsGoal, int keys) const;
    void OnUiMapPointClick(UIWorldMapPoint& point);
    /// Marks the point and centres the map on it at once.
    void SetCurrentMapPointGameState(GameState::STATE state);
    void SetNextMapPointGameState(GameState::STATE state);
    GameState::STATE GetCurrentMapPointGameState() const { return currentUiMapPoint; }
    /// Copies the state of every point that the map shows.
    void SetupMapPoints(const OrderedMap<GameState::STATE, Ref<MapPointDomain>>& mapPoints) const;
    void ConfigureDialogue(const std::vector<WorldMapDialogLineStruct>& speechs);
    void OnDialogueEnd();
    void OnStoreButtonClickCallBack() const { OnStoreButtonClick(); }
    void ShowBackToMenuDialogWindow() const { backToMenuDialogWindow->SetActive(true); }
    void CloseBackToMenuDialogWindow() const { backToMenuDialogWindow->SetActive(false); }
    void OnBackToMenuDialogYesButton() const { OnOutsideBackToMenuYesButtonClick(); }
    void OnBackToMenuDialogNoButton() const { OnOutsideBackToMenuNoButtonClick(); }

    GameState::STATE currentUiMapPoint{};
    GameState::STATE nextUiMapPoint{};
    Ref<UITransformableContainer> worldMapTransformableContainer;
    Ref<Picture> mapTexture;
    std::string mapTextureFilename;  // under "HUD/"
    Ref<Label> monLabel;
    Ref<Label> starsLabel;
    Ref<Label> keysLabel;
    Ref<Sprite> starsFill;
    Ref<UIWorldMapDialogueComponent> worldmapDialogueComponent;
    Ref<SceneObject> backToMenuDialogWindow;
    OrderedMap<GameState::STATE, Ref<UIWorldMapPoint>> uiMapPoints;

    Event<GameState::STATE> OnOutsideMapPointClick;
    Event<> OnWorldMapDialogueEnd;  // cleared as it is raised
    Event<> OnStoreButtonClick;
    Event<> OnOutsideBackToMenuYesButtonClick;
    Event<> OnOutsideBackToMenuNoButtonClick;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Ui
