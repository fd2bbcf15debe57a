/*
 * Presents a week of login rewards as a row of day cells and passes presses on to outside
 * listeners. The window hands each cell its item, check and banner by index, and a cell reports a
 * tap back with its own `dayId` through the window it found among its parents. Items are drawn by
 * a routine at the end of the frame, while checks, banners and sizes change at once. The code
 * holds no reward logic: the caller supplies the day numbers and reacts to the two events.
 */
#include "game/ui/windows/menus/ui_daily_rewards_window.h"

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/items/item.h"
#include "game/items/player_sheet_manager.h"
#include "game/ui/windows/item_icon.h"

namespace Ui {

namespace {

// An empty reference is skipped, so optional parts such as `containerDay` may be left unset in the
// layout.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const Ref<Sprite>& sprite, bool shown) {
    if (sprite) sprite->GetObject().SetActive(shown);
}

void Resize(const Ref<Sprite>& sprite, Vec2 size) {
    if (sprite) sprite->SetSize(size);
}

}  // namespace

// One day.

void UIDailyRewardsDay::Describe(Type<UIDailyRewardsDay>& type) {
    type.Field("dayId", &UIDailyRewardsDay::dayId);
    type.Field("labelDay", &UIDailyRewardsDay::labelDay).Required();
    type.Field("spriteItemIlustration", &UIDailyRewardsDay::spriteItemIlustration).Required();
    type.Field("labelItemQuantity", &UIDailyRewardsDay::labelItemQuantity).Required();
    type.Field("spriteCheck", &UIDailyRewardsDay::spriteCheck).Required();
    type.Field("containerTodayBanner", &UIDailyRewardsDay::containerTodayBanner).Required();
    type.Field("containerTomorrowBanner", &UIDailyRewardsDay::containerTomorrowBanner).Required();
    type.Field("containerDay", &UIDailyRewardsDay::containerDay);
    type.Field("spriteSlotBackground", &UIDailyRewardsDay::spriteSlotBackground).Required();
    type.Field("spriteFrame", &UIDailyRewardsDay::spriteFrame).Required();
    type.Field("todayBgSize", &UIDailyRewardsDay::todayBgSize);
    type.Field("todayFrameSize", &UIDailyRewardsDay::todayFrameSize);
    type.Field("todayItemSpriteSize", &UIDailyRewardsDay::todayItemSpriteSize);
    type.Operation("OnItemClick", &UIDailyRewardsDay::OnItemClick);
}

void UIDailyRewardsDay::OnCreate() {
    // `dayId` counts from zero and the label from one: 0 reads "1" and 6 reads "7".
    labelDay->text = std::to_string(dayId + 1);
    // The cell has to sit beneath the window in the hierarchy; with no window found, `OnItemClick`
    // does nothing.
    uiWindowReference = GetComponentInParents<UIDailyRewardsWindow>();
}

void UIDailyRewardsDay::SetupItemData(Ref<Item> item) {
    StartRoutine(Fill(item));
}

// The item comes by value, so the routine holds its own reference across the wait. Its data is
// read after the wait and thus reflects changes made earlier in the frame.
Routine UIDailyRewardsDay::Fill(Ref<Item> item) {
    co_await EndOfFrame();
    // A missing item and an item without data both end up as the empty slot.
    const ItemData* data = item ? item->itemData.Get() : nullptr;
    ItemIcon::Show(*spriteItemIlustration, data);
    if (data) {
        spriteFrame->spriteName = PlayerSheetManager::GetItemQualityFrameSpriteName(data->quality);
        labelItemQuantity->GetObject().SetActive(data->stackable);
        if (data->stackable) labelItemQuantity->text = std::to_string(data->quantity);
    } else {
        spriteFrame->spriteName = NO_ITEM_FRAME;
        labelItemQuantity->GetObject().SetActive(false);
    }
}

void UIDailyRewardsDay::SetCheck(bool value) const {
    SetShown(spriteCheck, value);
}

void UIDailyRewardsDay::SetToday(bool value) const {
    SetShown(containerTodayBanner, value);
    // Clearing the mark hides just the banner; the enlarged sizes and the hidden day number
    // remain.
    if (!value) return;
    Resize(spriteSlotBackground, todayBgSize);
    Resize(spriteFrame, todayFrameSize);
    Resize(spriteItemIlustration, todayItemSpriteSize);
    SetShown(containerDay, false);
}

void UIDailyRewardsDay::SetTomorrow(bool value) const {
    SetShown(containerTomorrowBanner, value);
}

void UIDailyRewardsDay::OnItemClick() const {
    if (uiWindowReference) uiWindowReference->OnItemClick(dayId);
}

// The window.

void UIDailyRewardsWindow::Describe(Type<UIDailyRewardsWindow>& type) {
    type.Base<UIBaseWindow>();
    type.Field("days", &UIDailyRewardsWindow::days).Required();
    type.Field("buttonCollect", &UIDailyRewardsWindow::buttonCollect).Required();
    type.Field("lastDayBg", &UIDailyRewardsWindow::lastDayBg);
    type.Field("lastDayShine", &UIDailyRewardsWindow::lastDayShine);
    type.Field("lastdayBgSize", &UIDailyRewardsWindow::lastdayBgSize);
    type.Operation("OnCollectButtonClick", &UIDailyRewardsWindow::OnCollectButtonClick);
}

void UIDailyRewardsWindow::Show() {
    // The button is shown on every opening, so a caller that wants it hidden calls
    // `HideCollectButton` after this.
    UIBaseWindow::Show();
    ShowCollectButton();
}

void UIDailyRewardsWindow::ShowCollectButton() const {
    SetShown(buttonCollect, true);
}

void UIDailyRewardsWindow::HideCollectButton() const {
    SetShown(buttonCollect, false);
}

void UIDailyRewardsWindow::SetupWeekItems(const std::vector<Ref<Item>>& items) const {
    // Days beyond the list are emptied: with 7 days and 5 items, days 5 and 6 get no item. Surplus
    // items are ignored.
    for (int i = 0; i < Count(days); ++i) days[i]->SetupItemData(i < Count(items) ? items[i] : nullptr);
}

void UIDailyRewardsWindow::SetDayChecks(int sequentialDaysCounter) const {
    // The counter is an index and is included: 2 checks days 0, 1 and 2.
    for (int i = 0; i < Count(days); ++i) days[i]->SetCheck(i <= sequentialDaysCounter);
}

void UIDailyRewardsWindow::CheckDay(int dayId, bool value) const {
    if (dayId >= 0 && dayId < Count(days)) days[dayId]->SetCheck(value);
}

void UIDailyRewardsWindow::SetupTodayCursor(int today) const {
    if (today == Count(days) - 1) Resize(lastDayBg, lastdayBgSize);
    // This adds a mark without taking it off another day.
    if (today >= 0 && today < Count(days)) days[today]->SetToday(true);
}

void UIDailyRewardsWindow::SetupTomorrowCursor(int tomorrow) const {
    if (tomorrow >= 0 && tomorrow < Count(days)) days[tomorrow]->SetTomorrow(true);
}

void UIDailyRewardsWindow::OnCollectButtonClick() const {
    if (InteractionEnabled()) OnOutsideCollectButtonClicked();
}

}  // namespace Ui
