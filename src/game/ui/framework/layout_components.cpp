/*
 * Holds three layout helpers that act on components of their own object. One gives a widget its
 * anchors at a chosen moment, one resets a scroll view, and GridController sizes cells and widget
 * before resetting the scroll view of its parent. The first two pick their moment by comparing a
 * setting in the engine's creation, enable and start calls.
 */
#include "game/ui/framework/layout_components.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_root.h"
#include "game/ui/framework/ui_manager.h"

namespace Ui {

void UITemplateAnchoringComponent::Describe(Type<UITemplateAnchoringComponent>& type) {
    type.Field("setAnchorsConfig", &UITemplateAnchoringComponent::setAnchorsConfig);
    type.Field("targetsConfig", &UITemplateAnchoringComponent::targetsConfig);
    type.Field("updateAnchors", &UITemplateAnchoringComponent::updateAnchors);
    type.Field("leftAnchor", &UITemplateAnchoringComponent::leftAnchor);
    type.Field("rightAnchor", &UITemplateAnchoringComponent::rightAnchor);
    type.Field("bottomAnchor", &UITemplateAnchoringComponent::bottomAnchor);
    type.Field("topAnchor", &UITemplateAnchoringComponent::topAnchor);
    type.Operation("SetupAnchors", &UITemplateAnchoringComponent::SetupAnchors);
    type.Operation("CopyAnchorSetupFromUIRect", &UITemplateAnchoringComponent::CopyAnchorSetupFromUIRect);
}

void UITemplateAnchoringComponent::OnCreate() {
    // The widget is looked up whatever the chosen moment, because SetupAnchors and
    // CopyAnchorSetupFromUIRect use it without a test.
    uiRectComponent = GetComponent<Widget>();
    if (setAnchorsConfig == AnchorsConfigOnEnum::AT_CREATION) SetupAnchors();
}

void UITemplateAnchoringComponent::OnEnable() {
    // Unlike the other two moments, this one can come again: the anchors are set anew each time
    // the component is enabled, with the target looked up afresh.
    if (setAnchorsConfig == AnchorsConfigOnEnum::AT_ACTIVATION) SetupAnchors();
}

void UITemplateAnchoringComponent::OnStart() {
    if (setAnchorsConfig == AnchorsConfigOnEnum::AT_FIRST_FRAME) SetupAnchors();
}

// ROOT needs a live UIManager and CAMERA needs a first UI camera, since neither is tested for. A
// target already stored in this component's own anchors is overwritten.
void UITemplateAnchoringComponent::SetupAnchors() {
    uiRectComponent->anchorUpdate = updateAnchors;
    const Ref<SceneObject> target = targetsConfig == TargetConfigEnum::ROOT
                                        ? Ref<SceneObject>(UIManager::instance->GetObject())
                                        : Ref<SceneObject>(UiRoot::FirstCamera()->GetObject());
    // The element's edges are this component's, aimed at the target, so the offsets here keep holding for it.
    for (auto [own, edge] :
         {std::pair{&leftAnchor, &uiRectComponent->leftAnchor}, std::pair{&rightAnchor, &uiRectComponent->rightAnchor},
          std::pair{&bottomAnchor, &uiRectComponent->bottomAnchor},
          std::pair{&topAnchor, &uiRectComponent->topAnchor}}) {
        own->target = target;
        *edge = *own;
    }
    // Laying out comes last, once all four edges are in place, so it does not work from a mix of
    // old and new anchors.
    uiRectComponent->UpdateAnchors();
}

// An edge the element leaves unset becomes one with no offset, at 0 for left and bottom and 1 for
// right and top. An element without anchors is thus taken over as one that fills its whole target.
void UITemplateAnchoringComponent::CopyAnchorSetupFromUIRect() {
    updateAnchors = uiRectComponent->anchorUpdate;
    for (auto [own, edge, relative] : {std::tuple{&leftAnchor, &uiRectComponent->leftAnchor, 0.0f},
                                       std::tuple{&rightAnchor, &uiRectComponent->rightAnchor, 1.0f},
                                       std::tuple{&bottomAnchor, &uiRectComponent->bottomAnchor, 0.0f},
                                       std::tuple{&topAnchor, &uiRectComponent->topAnchor, 1.0f}}) {
        *own = edge->value_or(EdgeAnchor{{}, relative, 0});
    }
}

void UIResetClippingPositionComponent::Describe(Type<UIResetClippingPositionComponent>& type) {
    type.Field("onAwake", &UIResetClippingPositionComponent::onAwake);
    type.Field("onStart", &UIResetClippingPositionComponent::onStart);
    type.Field("delay", &UIResetClippingPositionComponent::delay);
    type.Field("scrollView", &UIResetClippingPositionComponent::scrollView);
    type.Operation("InvokeDelayedResetPosition", &UIResetClippingPositionComponent::InvokeDelayedResetPosition);
}

void UIResetClippingPositionComponent::OnCreate() {
    if (onAwake) ResetPosition();
}

void UIResetClippingPositionComponent::OnStart() {
    if (onStart) ResetPosition();
}

// A delay of zero or less resets at once, within the calling step. With onAwake and onStart both
// set, this runs twice, and each run has its own delay.
void UIResetClippingPositionComponent::ResetPosition() {
    if (delay > 0) {
        CallAfter(delay, {this, &UIResetClippingPositionComponent::InvokeDelayedResetPosition});
    } else {
        InvokeDelayedResetPosition();
    }
}

void UIResetClippingPositionComponent::InvokeDelayedResetPosition() {
    GetComponent<ScrollView>()->ResetPosition();
}

}  // namespace Ui

void GridController::Describe(Type<GridController>& type) {
    // Required because recalculate reads its height without a test.
    type.Field("refSprite", &GridController::refSprite).Required();
    type.Field("columns", &GridController::columns);
    type.Field("margin", &GridController::margin);
    type.Field("slotReference", &GridController::slotReference);
    type.Field("initialWidthOfSlotReference", &GridController::initialWidthOfSlotReference);
    type.Operation("recalculate", &GridController::recalculate);
    type.Operation("setColumns", &GridController::setColumns);
    type.Operation("adjustWidht", &GridController::adjustWidht);
}

void GridController::OnCreate() {
    grid = GetComponent<Grid>();
    widget = GetComponent<Widget>();
}

void GridController::OnFrame() {
    if (Input::KeyPressed(Key::F)) recalculate();
}

// Call this again after setColumns, which only stores the number. With a reference 410 high, a
// margin of 4 and 4 columns, cellValue is 410 / 4 = 102 in whole numbers, less 8, so 94, and
// cellValueHeight is 402 / 4 = 100.5.
void GridController::recalculate() {
    const int referenceHeight = static_cast<int>(refSprite->Height());
    // A quarter of the reference, whatever the number of columns.
    cellValue = static_cast<float>(referenceHeight / 4) - 2 * margin;
    cellValueHeight = (refSprite->Height() - 2 * margin) / static_cast<float>(columns);
    // recalculate is open to outside callers, so it looks up what OnCreate may not have found yet.
    if (!grid) grid = GetComponent<Grid>();
    if (!widget) widget = GetComponent<Widget>();
    // A single column takes cellValueHeight as its width, which is then the full reference height
    // less both margins; otherwise the cells are square.
    grid->cellSize = {columns == 1 ? cellValueHeight : cellValue, cellValue};
    grid->Reposition();

    if (const Ref<Sprite> sprite = GetComponentInChildren<Sprite>()) {
        // Only whole lines count. A grid without a limit to its lines holds all its children in one.
        const int children = GetObject().ChildCount();
        const int lines = grid->maxPerLine > 0 ? children / grid->maxPerLine : (children > 0 ? 1 : 0);
        // Each line adds half the height of the sprite found here, which need not be refSprite.
        // With 7 children, 3 to a line and a sprite 75 high, 2 lines give 75 * 2 / 2 = 75.
        widget->SetHeight(static_cast<float>(static_cast<int>(sprite->Height()) * lines / 2));
    }
    // The parent has to carry a ScrollView. It is reset after the height is set, so that it starts
    // from the new size.
    GetObject().Parent()->GetComponent<ScrollView>()->ResetPosition();
    StartRoutine(Settle());
}

Routine GridController::Settle() {
    co_await Seconds(0.5f);
}
