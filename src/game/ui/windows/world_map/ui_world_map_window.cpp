/*
 * Draws the world map: its points, the counters, the big picture and the story dialogue.
 * Initialize indexes the points by game state, and later calls use that index to mark the current
 * and next points and to apply progress. A click travels from the point to the window, which
 * passes on only the game state. The picture is loaded on enable and released on disable, and a
 * dialogue reports its end through an event that is cleared after use.
 */
#include "game/ui/windows/world_map/ui_world_map_window.h"

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/sprite.h"
#include "game/core/world_map/map_point_domain.h"
#include "game/ui/framework/ui_transformable_container.h"
#include "game/ui/framework/ui_world_map_dialogue_component.h"

namespace Ui {

void UIWorldMapPoint::Describe(Type<UIWorldMapPoint>& type) {
    // This value is the key under which the window files the point, so it must be unique on the
    // map.
    type.Field("gameState", &UIWorldMapPoint::gameState);
    type.Field("goSpriteOpen", &UIWorldMapPoint::goSpriteOpen).Required();
    type.Field("goSpriteClosed", &UIWorldMapPoint::goSpriteClosed).Required();
    type.Field("goSpriteCurrentArrows", &UIWorldMapPoint::goSpriteCurrentArrows).Required();
    type.Field("goSpriteGlowNext", &UIWorldMapPoint::goSpriteGlowNext).Required();
    type.Field("goSpriteLockedSymbol", &UIWorldMapPoint::goSpriteLockedSymbol).Required();
    type.Field("spriteFristStarReached", &UIWorldMapPoint::spriteFristStarReached);
    type.Field("spriteSecondStarReached", &UIWorldMapPoint::spriteSecondStarReached);
    type.Field("spriteThirdStarReached", &UIWorldMapPoint::spriteThirdStarReached);
    type.Operation("OnClick", &UIWorldMapPoint::OnClick);
}

// Works out every sprite afresh from the stored fields, so the setters may be called in any order
// and give the same picture.
void UIWorldMapPoint::UpdateGraphic() const {
    goSpriteOpen->SetActive(mapPointState == MapPointState::Open);
    goSpriteClosed->SetActive(mapPointState == MapPointState::Closed);
    goSpriteLockedSymbol->SetActive(mapPointState == MapPointState::Locked);
    goSpriteCurrentArrows->SetActive(isCurrent);
    // Being current outranks being next: a point that is both shows the arrows and no glow.
    goSpriteGlowNext->SetActive(isNext && !isCurrent);
    // The pairs hold references to the members, which avoids copying them and is sound because the
    // array lives no longer than this call.
    const std::pair<const Ref<SceneObject>&, bool> stars[] = {
        {spriteFristStarReached, fristStarReached},
        {spriteSecondStarReached, secondStarReached},
        {spriteThirdStarReached, thirdStarReached},
    };
    for (const auto& [star, reached] : stars) {
        if (star) star->SetActive(reached);
    }
}

// Stores all four values before the single redraw, so no half-updated mix is drawn. The current
// and next marks are kept.
void UIWorldMapPoint::SetMapPointState(MapPointState state, bool fristStar, bool secondStar, bool thirdStar) {
    mapPointState = state;
    fristStarReached = fristStar;
    secondStarReached = secondStar;
    thirdStarReached = thirdStar;
    UpdateGraphic();
}

void UIWorldMapPoint::SetCurrent(bool current) {
    isCurrent = current;
    UpdateGraphic();
}

void UIWorldMapPoint::SetNext(bool next) {
    isNext = next;
    UpdateGraphic();
}

void UIWorldMapPoint::OnClick() {
    // The window sets this action in Initialize; the point passes itself so that one handler can
    // serve them all.
    OnClickAction(*this);
}

void UIWorldMapWindow::Describe(Type<UIWorldMapWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("worldMapTransformableContainer", &UIWorldMapWindow::worldMapTransformableContainer).Required();
    type.Field("mapTexture", &UIWorldMapWindow::mapTexture).Required();
    type.Field("mapTextureFilename", &UIWorldMapWindow::mapTextureFilename);
    type.Field("monLabel", &UIWorldMapWindow::monLabel).Required();
    type.Field("starsLabel", &UIWorldMapWindow::starsLabel).Required();
    type.Field("keysLabel", &UIWorldMapWindow::keysLabel).Required();
    type.Field("starsFill", &UIWorldMapWindow::starsFill).Required();
    type.Field("worldmapDialogueComponent", &UIWorldMapWindow::worldmapDialogueComponent).Required();
    type.Field("backToMenuDialogWindow", &UIWorldMapWindow::backToMenuDialogWindow).Required();

    type.Operation("OnStoreButtonClickCallBack", &UIWorldMapWindow::OnStoreButtonClickCallBack);
    type.Operation("ShowBackToMenuDialogWindow", &UIWorldMapWindow::ShowBackToMenuDialogWindow);
    type.Operation("CloseBackToMenuDialogWindow", &UIWorldMapWindow::CloseBackToMenuDialogWindow);
    type.Operation("OnBackToMenuDialogYesButton", &UIWorldMapWindow::OnBackToMenuDialogYesButton);
    type.Operation("OnBackToMenuDialogNoButton", &UIWorldMapWindow::OnBackToMenuDialogNoButton);
}

void UIWorldMapWindow::Initialize() {
    // Emptied first so that Initialize can run again; otherwise each point would be reported as
    // its own duplicate.
    uiMapPoints.clear();
    Activate();
    for (const Ref<UIWorldMapPoint>& point :
         GetObject().GetComponentsInChildren<UIWorldMapPoint>(Search::IncludeInactive)) {
        point->OnClickAction = {this, &UIWorldMapWindow::OnUiMapPointClick};
        // The first point found for a state keeps the entry. A second one is logged and can still
        // be clicked, but it gets no state or marks, since those are set through the index.
        if (!uiMapPoints.TryAdd(point->gameState, point)) {
            Log::Error("[UIWorldMapWindow] Two points of the map stand for {}.", EnumName(point->gameState));
        }
    }
    // Its widgets are referred to, so it is made active and hidden here.
    worldmapDialogueComponent->GetObject().SetActive(false);
    UIBaseWindow::Initialize();
    Deactivate();
}

// The big picture is held only while the map is visible.
void UIWorldMapWindow::OnEnable() {
    // A texture already in place is not loaded again. The second test therefore fails only when
    // the lookup found nothing.
    if (!mapTexture->texture) mapTexture->texture = Resource<Texture>::Find("HUD/" + mapTextureFilename);
    if (!mapTexture->texture) Log::Error("[UIWorldMapWindow] Could not load a world map texture!");
}

void UIWorldMapWindow::OnDisable() {
    if (mapTexture && mapTexture->texture) mapTexture->texture = nullptr;
}

void UIWorldMapWindow::UpdateHud(int mon, int currentStars, int /*lastStarsGoal*/, int starsGoal, int keys) const {
    monLabel->text = FormatGrouped(mon);
    starsLabel->text = fmt::format("{}/{}", currentStars, starsGoal);
    // With 12 stars of 48 the fill is 0.25. A goal of zero counts as met and fills the bar, which
    // also avoids dividing by zero.
    starsFill->fillAmount = starsGoal > 0 ? static_cast<float>(currentStars) / static_cast<float>(starsGoal) : 1.0f;
    keysLabel->text = std::to_string(keys);
}

// Turns the widget into its game state, so listeners need not know about map points.
void UIWorldMapWindow::OnUiMapPointClick(UIWorldMapPoint& point) {
    OnOutsideMapPointClick(point.gameState);
}

void UIWorldMapWindow::SetCurrentMapPointGameState(GameState::STATE state) {
    const Ref<UIWorldMapPoint>* point = uiMapPoints.Find(state);
    // A state without a point on this map is ignored, and the remembered current point stays as it
    // was.
    if (!point) return;
    currentUiMapPoint = state;
    (*point)->SetCurrent(true);
    // Brings the marked point to the middle of the view, so the map opens where the player is.
    worldMapTransformableContainer->AbruptCentralizeOnChild((*point)->GetTransform());
}

// Works like the current mark but leaves the view where it is, so the map stays centred on the
// current point.
void UIWorldMapWindow::SetNextMapPointGameState(GameState::STATE state) {
    const Ref<UIWorldMapPoint>* point = uiMapPoints.Find(state);
    if (!point) return;
    nextUiMapPoint = state;
    (*point)->SetNext(true);
}

void UIWorldMapWindow::SetupMapPoints(const OrderedMap<GameState::STATE, Ref<MapPointDomain>>& mapPoints) const {
    for (const auto& [state, domain] : mapPoints) {
        const Ref<UIWorldMapPoint>* point = uiMapPoints.Find(state);
        // Skips states that have no point here and entries without data. Points that the given map
        // does not mention keep the look they had.
        if (!point || !domain) continue;
        (*point)->SetMapPointState(domain->mapPointState, domain->firstStarReached, domain->secondStarReached,
                                   domain->thirdStarReached);
    }
}

void UIWorldMapWindow::ConfigureDialogue(const std::vector<WorldMapDialogLineStruct>& speechs) {
    worldmapDialogueComponent->GetObject().SetActive(true);
    worldmapDialogueComponent->ConfigureExtendedDialogue(speechs);
    // Bound anew for each dialogue and unbound in OnDialogueEnd, so the two must stay paired.
    worldmapDialogueComponent->OnDialogueEnd.Add(this, &UIWorldMapWindow::OnDialogueEnd);
}

void UIWorldMapWindow::OnDialogueEnd() {
    // Removes the binding made by ConfigureDialogue before telling the listeners; left in place,
    // it would make the next dialogue's end arrive here twice.
    worldmapDialogueComponent->OnDialogueEnd.Remove(this, &UIWorldMapWindow::OnDialogueEnd);
    // Once for each dialogue: the next one binds its own.
    OnWorldMapDialogueEnd();
    OnWorldMapDialogueEnd.Clear();
}

}  // namespace Ui
