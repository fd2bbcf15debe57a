/*
 * Slides one master strip between the buying, selling and repair lists and fades the whole panel.
 * initialize must run first: besides the spring and the grids, it finds the description panels and
 * the tween that the scrolling and fading methods use without a check. The scroll methods turn a
 * position on the strip into an x for SpringTo. Both visibility methods go through switchVisible,
 * which puts the lists back to their starts before the tween plays.
 */
#include "game/ui/windows/shop/shop_abstract_controller.h"

#include "engine/platform/screen.h"
#include "engine/ui/panel_spring.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tweens.h"
#include "engine/ui/widget.h"
#include "game/input_camera/input/input_manager.h"
#include "game/ui/framework/layout_components.h"

void ShopAbstractController::Describe(Type<ShopAbstractController>& type) {
    type.Field("buyItemDescriptionComponent", &ShopAbstractController::buyItemDescriptionComponent);
    type.Field("sellItemDescriptionComponent", &ShopAbstractController::sellItemDescriptionComponent);
    type.Field("buySlotTemplate", &ShopAbstractController::buySlotTemplate);
    type.Field("buySlotRepairTemplate", &ShopAbstractController::buySlotRepairTemplate);
    // All four views are required because resetScrollViewsPositions and initialize use them
    // without a check.
    type.Field("masterScrollView", &ShopAbstractController::masterScrollView).Required();
    type.Field("buyScrollView", &ShopAbstractController::buyScrollView).Required();
    type.Field("sellScrollView", &ShopAbstractController::sellScrollView).Required();
    type.Field("repairScrollView", &ShopAbstractController::repairScrollView).Required();
    type.Field("buyScrollTarget", &ShopAbstractController::buyScrollTarget);
    type.Field("sellScrollTarget", &ShopAbstractController::sellScrollTarget);
    type.Field("repairScrollTarget", &ShopAbstractController::repairScrollTarget);
    type.Field("isHide", &ShopAbstractController::isHide);
    type.Field("springStrenght", &ShopAbstractController::springStrenght);
    type.Operation("initialize", &ShopAbstractController::initialize);
    type.Operation("scrollToBuy", &ShopAbstractController::scrollToBuy);
    type.Operation("scrollToSell", &ShopAbstractController::scrollToSell);
    type.Operation("scrollToRepair", &ShopAbstractController::scrollToRepair);
    type.Operation("switchVisible", &ShopAbstractController::switchVisible);
    type.Operation("switchCurrentVisible", &ShopAbstractController::switchCurrentVisible);
}

void ShopAbstractController::initialize() {
    resetScrollViewsPositions();
    const SceneObject& master = masterScrollView->GetObject();
    springPanel = master.GetComponent<PanelSpring>();
    // An object that is not found gives an empty Ref, which also replaces anything set in the
    // field beforehand. scrollToBuy and scrollToSell need their panel to have been found.
    const auto marker = [&](std::string_view name) {
        const Ref<SceneObject> found = master.FindDescendant(name);
        return found ? found->GetComponent<ShopItemDescriptionComponent>() : Ref<ShopItemDescriptionComponent>();
    };
    buyItemDescriptionComponent = marker(BUY_DESCRIPTION_NAME);
    sellItemDescriptionComponent = marker(SELL_DESCRIPTION_NAME);
    tween = GetComponent<AlphaTween>();
    buyGrid = buyScrollView->GetComponentInChildren<GridController>();
    sellGrid = sellScrollView->GetComponentInChildren<GridController>();
    repairGrid = repairScrollView->GetComponentInChildren<GridController>();
}

void ShopAbstractController::resetScrollViewsPositions() const {
    for (const Ref<ScrollView>& view : {masterScrollView, buyScrollView, sellScrollView, repairScrollView}) {
        view->ResetPosition();
    }
}

void ShopAbstractController::SpringTo(float x) {
    springPanel = PanelSpring::Begin(masterScrollView->GetObject(), Vec3(x, 0, 0), springStrenght);
}

void ShopAbstractController::scrollToBuy() {
    // With the panel at local x 500 and a screen 1280 wide, the strip's target is -500 - 640 =
    // -1140. The width is halved in whole pixels, so 1281 also gives 640.
    SpringTo(-buyItemDescriptionComponent->GetTransform().LocalPosition().x - static_cast<float>(Screen::Width() / 2));
}

void ShopAbstractController::scrollToSell() {
    SpringTo(-sellItemDescriptionComponent->GetTransform().LocalPosition().x - static_cast<float>(Screen::Width() / 2));
}

void ShopAbstractController::scrollToRepair() {
    // Repair has no description panel to aim at, so the right edge of the strip's content is the
    // guide: an edge at 3000 on a screen 1280 wide gives -(3000 - 640) = -2360. Without content a
    // default Rect is used.
    const float rightEdge = ContentRect(masterScrollView->GetObject()).value_or(Rect{}).max.x;
    SpringTo(-(rightEdge - static_cast<float>(Screen::Width() / 2)));
}

void ShopAbstractController::switchVisible(bool stateVisible) {
    resetScrollViewsPositions();
    tween->SetEnabled(true);
    tween->Play(stateVisible);
    // The stick is only turned off here, and only if it is showing; fading out does not bring it
    // back. Without an input manager the step is skipped.
    if (const Ref<InputManager> input = InputManager::instance) {
        if (input->VirtualJoysticksVisibility() && stateVisible) input->TurnVirtualJoysticksVisible(false, false);
    }
    isHide = stateVisible;
}

void ShopAbstractController::switchCurrentVisible() {
    // switchVisible leaves isHide equal to its argument, so the flip after it sets the opposite
    // direction for the next call: starting from false, successive calls play false, true, false.
    switchVisible(isHide);
    isHide = !isHide;
}
