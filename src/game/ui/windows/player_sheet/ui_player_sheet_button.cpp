/*
 * Turns tab taps and finished drags into one chosen place of the page strip. A tap goes through
 * OnButtomClicked to SetCurrentButton at once, while UpdateScrollViewPosition lights the nearest
 * page's tab straight away and leaves the centring to a countdown in OnFrame. Init has to run
 * before a tab can light, because SetActiveButton walks the lists it builds. SetStartPosition
 * parks the strip and drops a pending snap; enabling the component lets the strip scroll again.
 */
#include "game/ui/windows/player_sheet/ui_player_sheet_button.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tweens.h"
#include "engine/ui/widget.h"
#include "game/ui/framework/ui_center_scroll.h"
#include "game/ui/windows/player_sheet/ui_player_sheet_window.h"

void UIPlayerSheetButton::Describe(Type<UIPlayerSheetButton>& type) {
    type.Field("window", &UIPlayerSheetButton::window).Required();
    type.Field("startPostion", &UIPlayerSheetButton::startPostion).Required();
    type.Field("dragDelay", &UIPlayerSheetButton::dragDelay);
    type.Field("referencePoint", &UIPlayerSheetButton::referencePoint).Required();
    type.Field("scrollView", &UIPlayerSheetButton::scrollView).Required();
    type.Field("scrollViewCenterScroll", &UIPlayerSheetButton::scrollViewCenterScroll).Required();
    type.Field("position", &UIPlayerSheetButton::position);
    type.Field("button", &UIPlayerSheetButton::button);
    type.Field("updateAnchor", &UIPlayerSheetButton::updateAnchor);
    type.Field("tweenHeight", &UIPlayerSheetButton::tweenHeight);
    type.Operation("OnButtomClicked", &UIPlayerSheetButton::OnButtomClicked);
    type.Operation("UpdateScrollViewPosition", &UIPlayerSheetButton::UpdateScrollViewPosition);
    type.Operation("EnableUpdateAnchors", &UIPlayerSheetButton::EnableUpdateAnchors);
    type.Operation("DisableUpdateAnchors", &UIPlayerSheetButton::DisableUpdateAnchors);
}

// Looks up each tab's parts once and keeps them in three lists parallel to `button`. A missing tab
// or part still takes its place as null, so one index serves all three. Clearing first lets this
// run again without doubling the entries.
void UIPlayerSheetButton::Init() {
    uiRectComponent.clear();
    tweenHeightArray.clear();
    buttonArray.clear();
    for (const Ref<SceneObject>& tab : button) {
        uiRectComponent.push_back(tab ? tab->GetComponent<Widget>() : nullptr);
        tweenHeightArray.push_back(tab ? tab->GetComponent<HeightTween>() : nullptr);
        buttonArray.push_back(tab ? tab->GetComponent<Button>() : nullptr);
    }
    delayCounter = dragDelay;
}

void UIPlayerSheetButton::OnEnable() {
    if (scrollView) scrollView->SetEnabled(true);
}

void UIPlayerSheetButton::OnFrame() {
    if (updateAnchor) {
        // The tabs grow and shrink as they are chosen, and those beside them follow.
        for (const Ref<Widget>& rect : uiRectComponent) {
            if (rect) rect->UpdateAnchors();
        }
    }
    if (!delay) return;
    // The snap comes on the frame after the counter runs out: from 0.3 with frames of 0.2 seconds
    // it falls to 0.1, then to -0.1, and the third frame snaps.
    if (delayCounter > 0) {
        delayCounter -= Time::UnscaledDelta();
        return;
    }
    delay = false;
    // Measured again, since the strip may have moved during the wait.
    SetCurrentButton(MostCloserPoint());
    delayCounter = dragDelay;
}

int UIPlayerSheetButton::MostCloserPoint() const {
    int closest = 0;
    // Infinity lets the first bound place win at whatever distance; with none bound the result is
    // 0. Distances of 120, 40 and 40 give 1.
    float closestDistance = std::numeric_limits<float>::infinity();
    const float reference = referencePoint->Position().x;
    for (int i = 0; i < Count(position); ++i) {
        if (!position[i]) continue;
        const float distance = std::abs(position[i]->Position().x - reference);
        if (distance < closestDistance) {
            closestDistance = distance;
            closest = i;
        }
    }
    return closest;
}

void UIPlayerSheetButton::CenterOn(int index) const {
    if (index >= 0 && index < Count(position) && position[index]) scrollViewCenterScroll->CenterOn(position[index]);
}

void UIPlayerSheetButton::SetCurrentButton(int currentButtonIndex) {
    if (currentButtonIndex == CLOSE_POSITION_INDEX) {
        window->IsOnClosedPosition();
        return;
    }
    CenterOn(currentButtonIndex);
    // READY_POSITION_INDEX is centred but lights nothing, as SetActiveButton turns it away.
    if (currentButtonIndex != UNMARKED_POSITION_INDEX) SetActiveButton(currentButtonIndex);
}

void UIPlayerSheetButton::SetActiveButton(int currentButton) {
    if (currentButton == CLOSE_POSITION_INDEX || currentButton == READY_POSITION_INDEX) return;
    updateAnchor = true;
    for (int i = 0; i < Count(tweenHeightArray); ++i) {
        const bool isChosen = i == currentButton;
        if (const Ref<Button>& tab = buttonArray[i]) tab->SetEnabled(!isChosen);
        if (const Ref<HeightTween>& tween = tweenHeightArray[i]) tween->Play(isChosen);
    }
}

void UIPlayerSheetButton::UpdateScrollViewPosition() {
    const int nearest = MostCloserPoint();
    SetActiveButton(nearest);
    if (nearest == READY_POSITION_INDEX) {
        window->IsOnClosedPosition();
        return;
    }
    delay = true;
    delayCounter = dragDelay;
}

void UIPlayerSheetButton::OnButtomClicked(Ref<SceneObject> tab) {
    // An unknown tab counts as the first. The index found is then used as a place of the strip, so
    // `button` and `position` must keep the same order.
    int index = 0;
    for (int i = 0; i < Count(button); ++i) {
        if (button[i] == tab) index = i;
    }
    SetCurrentButton(index);
}

void UIPlayerSheetButton::SetStartPosition() {
    scrollView->SetEnabled(false);
    scrollViewCenterScroll->CenterOn(startPostion);
    // A snap still counting down would pull the strip off its resting place.
    delay = false;
}
