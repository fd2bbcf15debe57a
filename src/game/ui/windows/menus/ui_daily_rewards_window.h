#pragma once

#include "game/ui/framework/ui_base_window.h"

class Item;
class Label;
class Sprite;

namespace Ui {

class UIDailyRewardsWindow;

/// One day of the login calendar: its number, its reward, the check of a day collected, and the banners of today and
/// tomorrow. Today's cell is drawn larger and without its number.
class UIDailyRewardsDay : public Component {
public:
    static constexpr std::string_view NO_ITEM_FRAME = "GUI_Frame_Default";

    static void Describe(Type<UIDailyRewardsDay>& type);

    /// At the end of the frame: the item's icon in the frame of its quality, with its quantity when it stacks; without
    /// an item, the empty slot.
    void SetupItemData(Ref<Item> item);
    void SetCheck(bool value) const;
    /// Today's cell is enlarged for good; taking the mark off leaves the sizes as they are.
    void SetToday(bool value) const;
    void SetTomorrow(bool value) const;
    /// Bound to a tap on the cell's item.
    void OnItemClick() const;

    int dayId = 0;  // 0 to 6
    Ref<Label> labelDay;
    Ref<Sprite> spriteItemIlustration;
    Ref<Label> labelItemQuantity;
    Ref<Sprite> spriteCheck;
    Ref<SceneObject> containerTodayBanner;
    Ref<SceneObject> containerTomorrowBanner;
    Ref<SceneObject> containerDay;
    Ref<Sprite> spriteSlotBackground;
    Ref<Sprite> spriteFrame;
    Vec2 todayBgSize;
    Vec2 todayFrameSize;
    Vec2 todayItemSpriteSize;
    Ref<UIDailyRewardsWindow> uiWindowReference;

private:
    void OnCreate() override;
    Routine Fill(Ref<Item> item);
};

/// The week of the daily login reward: seven days, each with its item, checks on the days collected, banners on
/// today and tomorrow, and a Collect button for today's. A passive view: the daily-reward manager fills it and
/// answers its button and its items.
class UIDailyRewardsWindow : public UIBaseWindow {
public:
    static void Describe(Type<UIDailyRewardsWindow>& type);

    /// Also shows the Collect button.
    void Show() override;

    void ShowCollectButton() const;
    void HideCollectButton() const;
    /// Day i gets items[i]; there are at least as many items as days.
    void SetupWeekItems(const std::vector<Ref<Item>>& items) const;
    /// Checks the days 0 to the counter and clears the others; -1 clears all.
    void SetDayChecks(int sequentialDaysCounter) const;
    void CheckDay(int dayId, bool value) const;
    /// `today` lies in 0 to 6; on the last day its background takes its larger size.
    void SetupTodayCursor(int today) const;
    /// Past the last day the week ends, and no day is marked.
    void SetupTomorrowCursor(int tomorrow) const;

    /// Raises the collect event while the window takes presses.
    void OnCollectButtonClick() const;
    void OnItemClick(int dayIndex) const { OnOutsideDayItemClicked(dayIndex); }

    std::vector<Ref<UIDailyRewardsDay>> days;
    Ref<SceneObject> buttonCollect;
    Ref<Sprite> lastDayBg;
    Ref<Sprite> lastDayShine;  // drawn as it is
    Vec2 lastdayBgSize;

    Event<> OnOutsideCollectButtonClicked;
    Event<int> OnOutsideDayItemClicked;
};

}  // namespace Ui
