/*
 * Runs the notification areas, each shown and hidden through its own container, and passes button
 * presses and the end of a toast on as events for others to handle. The texts are written when an
 * area is shown; the close methods only hide it. The forfeit pop-up does more: showing it fills
 * item slots and works out the last page, and the arrows then move between page anchors.
 * Initialize must run first, because it records the view's starting x and finds the arrows' touch
 * boxes, which PickPage and RefreshArrows rely on.
 */
#include "game/ui/framework/ui_notify_window.h"

#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_box.h"
#include "game/items/item.h"
#include "game/ui/framework/ui_center_scroll.h"
#include "game/ui/framework/ui_simple_push_notification.h"
#include "game/ui/framework/ui_switches.h"
#include "game/ui/windows/ui_forfeit_pop_up_slot.h"

namespace Ui {

void UINotifyWindow::Describe(Type<UINotifyWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("forfeitPopUpContainer", &UINotifyWindow::forfeitPopUpContainer);
    type.Field("forfeitScrollView", &UINotifyWindow::forfeitScrollView);
    type.Field("forfeitCenterScroll", &UINotifyWindow::forfeitCenterScroll);
    type.Field("forfeitScrollViewLeftArrow", &UINotifyWindow::forfeitScrollViewLeftArrow);
    type.Field("forfeitScrollViewRightArrow", &UINotifyWindow::forfeitScrollViewRightArrow);
    type.Field("forfeitScrollViewPositions", &UINotifyWindow::forfeitScrollViewPositions);
    type.Field("forfeitSlots", &UINotifyWindow::forfeitSlots);
    type.Field("forfeitSlotsGrid", &UINotifyWindow::forfeitSlotsGrid);
    type.Field("forfeitXp", &UINotifyWindow::forfeitXp);
    type.Field("forfeitMon", &UINotifyWindow::forfeitMon);
    type.Field("centerNotificationContainer", &UINotifyWindow::centerNotificationContainer);
    type.Field("centerNotificationLabel", &UINotifyWindow::centerNotificationLabel);
    type.Field("centerNotificationTitleBar", &UINotifyWindow::centerNotificationTitleBar);
    type.Field("centerNotificationTitleLabel", &UINotifyWindow::centerNotificationTitleLabel);
    type.Field("topNotificationContainer", &UINotifyWindow::topNotificationContainer);
    type.Field("topNotificationLabel", &UINotifyWindow::topNotificationLabel);
    type.Field("simplePushNotificationContainer", &UINotifyWindow::simplePushNotificationContainer);
    type.Field("uiSimplePushNotification", &UINotifyWindow::uiSimplePushNotification);
    type.Field("rateContainer", &UINotifyWindow::rateContainer);
    type.Field("customNotificationContainer", &UINotifyWindow::customNotificationContainer);
    type.Field("customNotificationLabel", &UINotifyWindow::customNotificationLabel);
    type.Field("customNotificationTitleBar", &UINotifyWindow::customNotificationTitleBar);
    type.Field("customNotificationTitleLabel", &UINotifyWindow::customNotificationTitleLabel);
    type.Field("customNotificationTexture", &UINotifyWindow::customNotificationTexture);
    type.Operation("ForfeitLeftArrowClick", &UINotifyWindow::ForfeitLeftArrowClick);
    type.Operation("ForfeitRightArrowClick", &UINotifyWindow::ForfeitRightArrowClick);
    type.Operation("ForfeitYesClick", &UINotifyWindow::ForfeitYesClick);
    type.Operation("ForfeitNoClick", &UINotifyWindow::ForfeitNoClick);
    type.Operation("CenterOkClick", &UINotifyWindow::CenterOkClick);
    type.Operation("CustomOkClick", &UINotifyWindow::CustomOkClick);
    type.Operation("RateYesClick", &UINotifyWindow::RateYesClick);
    type.Operation("RateNoClick", &UINotifyWindow::RateNoClick);
}

void UINotifyWindow::Initialize() {
    UIBaseWindow::Initialize();
    // Taken once, as the fixed point from which PickPage measures the distance to the anchors.
    if (forfeitScrollView) scrollViewStartPositionX = forfeitScrollView->GetTransform().Position().x;
    if (forfeitScrollViewLeftArrow) leftArrowCollider = forfeitScrollViewLeftArrow->GetComponent<TouchBox>();
    if (forfeitScrollViewRightArrow) rightArrowCollider = forfeitScrollViewRightArrow->GetComponent<TouchBox>();
}

namespace {

// An unused title is emptied as well as hidden, so no text of an earlier notification is left in
// the label.
void ShowTitle(const Ref<Sprite>& bar, const Ref<Label>& label, bool haveTitle, std::string_view titleText) {
    SetActive(bar, haveTitle);
    SetActive(label, haveTitle);
    if (label) label->text = haveTitle ? titleText : "";
}

}  // namespace

void UINotifyWindow::ShowSimplePushNotification(std::string_view text, SimpleNotificationStartPosition side) {
    SetActive(simplePushNotificationContainer, true);
    uiSimplePushNotification->ShowSimplePushNotification(text, side);
    uiSimplePushNotification->OnSimplePushEnd.Add(this, &UINotifyWindow::OnSimplePushEnd);
}

void UINotifyWindow::OnSimplePushEnd() {
    // The container is off and the handler removed before the event goes out, so a listener may
    // show the next toast at once: its container stays on and its handler is added afresh.
    SetActive(simplePushNotificationContainer, false);
    uiSimplePushNotification->OnSimplePushEnd.Remove(this, &UINotifyWindow::OnSimplePushEnd);
    OnSimplePushNotificationEnd();
}

void UINotifyWindow::ShowCenterNotification(std::string_view text, bool haveTitle, std::string_view titleText) const {
    SetActive(centerNotificationContainer, true);
    centerNotificationLabel->text = text;
    ShowTitle(centerNotificationTitleBar, centerNotificationTitleLabel, haveTitle, titleText);
}

void UINotifyWindow::CloseCenterNotification() const {
    SetActive(centerNotificationContainer, false);
}

void UINotifyWindow::ShowCustomNotification(std::string_view text, bool haveTitle, std::string_view titleText,
                                            Resource<Texture> picture) {
    SetActive(customNotificationContainer, true);
    customNotificationLabel->text = text;
    ShowTitle(customNotificationTitleBar, customNotificationTitleLabel, haveTitle, titleText);
    // The picture that the step brings takes the place of the layout's own; without one the layout's stays.
    customPicture = picture;
    if (customNotificationTexture && picture) customNotificationTexture->texture = picture;
}

void UINotifyWindow::CloseCustomNotification() const {
    SetActive(customNotificationContainer, false);
}

void UINotifyWindow::ShowTopNotification(std::string_view text) const {
    SetActive(topNotificationContainer, true);
    topNotificationLabel->text = text;
}

void UINotifyWindow::CloseTopNotification() const {
    SetActive(topNotificationContainer, false);
}

void UINotifyWindow::ShowForfeitPopUp(const ForfeitDataStruct& forfeitData, std::span<const int> prices) {
    SetActive(forfeitPopUpContainer, true);
    // Either label may be missing from the layout. The xp is cut to a whole number, so 12.9 reads
    // "12 xp".
    if (forfeitXp) forfeitXp->text = fmt::format("{} xp", FloorToInt(forfeitData.xp));
    if (forfeitMon) forfeitMon->text = std::to_string(forfeitData.mon);

    // An id listed twice fills one slot; the slots stay in the order of the list.
    std::vector<std::string_view> shown;
    int filled = 0;
    // An entry gets a slot only if it has item data, the dictionary holds its quantity, its id is
    // new and a slot is free. With ids A, B, A and enough slots, A and B take slots 0 and 1 and
    // the third entry is dropped.
    for (std::size_t k = 0; k < forfeitData.items.size(); ++k) {
        const Ref<Item>& item = forfeitData.items[k];
        if (!item || !item->itemData) continue;
        const std::string& id = item->itemData->id;
        const int* quantity = forfeitData.itemsDictionary.Find(id);
        if (!quantity) {
            Log::Error("ForfeitData itemsDictionary doesn't contain {}", id);
            continue;
        }
        if (std::ranges::find(shown, id) != shown.end()) continue;
        shown.push_back(id);
        // Goes on rather than stopping, so ids beyond the last slot are still checked against the
        // dictionary and logged when missing.
        if (filled >= static_cast<int>(forfeitSlots.size())) continue;
        const Ref<UIForfeitPopUpSlot>& slot = forfeitSlots[filled++];
        slot->GetObject().SetActive(true);
        // The price is looked up by k, the place in the item list, and not by the slot number,
        // because skipped entries make the two drift apart. An item past the end of `prices` gets
        // 0.
        slot->UpdateSlot(item, k < prices.size() ? prices[k] : 0, *quantity);
    }
    for (std::size_t i = filled; i < forfeitSlots.size(); ++i) forfeitSlots[i]->GetObject().SetActive(false);

    // The 0.25 is one over FORFEIT_POPUP_SLOTS_ON_SCREEN, so both must change together. Four
    // filled slots give 0 as the last page, five give ceil(1.25) - 1 = 1. Without the case for
    // zero the last page would be -1 and the right arrow would stay usable.
    lastScrollViewPosition = filled == 0 ? 0 : CeilToInt(filled * 0.25) - 1;
    currentScrollViewPositon = 0;
    RefreshArrows();
}

void UINotifyWindow::CloseForfeitPopUp() const {
    SetActive(forfeitPopUpContainer, false);
}

void UINotifyWindow::ShowRateNotification() const {
    SetActive(rateContainer, true);
}

void UINotifyWindow::CloseRateNotification() const {
    SetActive(rateContainer, false);
}

void UINotifyWindow::RefreshArrows() const {
    // Button and touch box are switched as a pair, and either may be missing.
    const auto refresh = [](const Ref<Button>& arrow, const Ref<TouchBox>& collider, bool usable) {
        if (arrow) arrow->SetEnabled(usable);
        if (collider) collider->SetEnabled(usable);
    };
    refresh(forfeitScrollViewLeftArrow, leftArrowCollider, currentScrollViewPositon != 0);
    refresh(forfeitScrollViewRightArrow, rightArrowCollider, currentScrollViewPositon != lastScrollViewPosition);
}

// Reads the anchors' positions at the time of the call, while the starting x stays as Initialize
// recorded it. With the start at 100 and anchors at 100, 500 and 900, the right side gives
// distances 0, 400 and 800 and picks page 1; the left side finds no anchor and returns 0.
int UINotifyWindow::PickPage(bool toTheLeft) const {
    int pick = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < static_cast<int>(forfeitScrollViewPositions.size()); ++i) {
        const float x = forfeitScrollViewPositions[i]->Position().x;
        const float distance = toTheLeft ? scrollViewStartPositionX - x : x - scrollViewStartPositionX;
        // Leftwards a page counts from a whole unit away; rightwards at any distance.
        const bool qualifies = toTheLeft ? FloorToInt(distance) >= 1 : distance > 0;
        if (qualifies && distance < static_cast<float>(bestDistance)) {
            pick = i;
            bestDistance = TruncateToInt(distance);
        }
    }
    return pick;
}

void UINotifyWindow::ForfeitLeftArrowClick() {
    if (currentScrollViewPositon == 0) return;
    const int page = PickPage(true);
    // With no anchors in the layout PickPage still returns 0, and the size check keeps that from
    // being used as an index.
    if (forfeitCenterScroll && page < static_cast<int>(forfeitScrollViewPositions.size()))
        forfeitCenterScroll->CenterOn(forfeitScrollViewPositions[page]);
    // The index of the anchor doubles as the page number, so forfeitScrollViewPositions must be
    // listed from the first page to the last.
    currentScrollViewPositon = page;
    RefreshArrows();
}

void UINotifyWindow::ForfeitRightArrowClick() {
    // At the last page PickPage could find nothing to the right and would return 0, sending the
    // view back to the first page.
    if (currentScrollViewPositon == lastScrollViewPosition) return;
    const int page = PickPage(false);
    if (forfeitCenterScroll && page < static_cast<int>(forfeitScrollViewPositions.size()))
        forfeitCenterScroll->CenterOn(forfeitScrollViewPositions[page]);
    currentScrollViewPositon = page;
    RefreshArrows();
}

}  // namespace Ui
