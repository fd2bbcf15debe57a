#pragma once

#include <any>

#include "engine/base/date_time.h"
#include "engine/core.h"
#include "game/items/preset_data.h"

class Item;
class PersistenceStateData;

namespace Ui {
class UIDailyRewardsWindow;
class UIItemDescriptionWindow;
class UINewVersionAvailableWindow;
}  // namespace Ui

/// The seven-day login calendar: an item for each calendar day of the device, the days of a week in a row; a missed
/// day or a finished week starts a new week with a new draw. Its items go through the cached save. It also holds the
/// two handlers of an engagement service's answers, which no answer reaches in this build.
class EngagementManager : public Component, public Singleton<EngagementManager> {
public:
    /// An engagement service's answer: "parameters" holds a dictionary of texts to values.
    using EngagementResponse = std::unordered_map<std::string, std::any>;

    static constexpr int WEEK_DAYS = 7;
    static constexpr std::string_view NOTIFICATION_TITLE = "Daily Reward";

    static void Describe(Type<EngagementManager>& type);

    void StateDataLoaded(const PersistenceStateData& data);
    void WillSaveStateData(PersistenceStateData& data) const;
    /// The offer's gate, which stays closed in play: it opens only at a level id that nothing sets.
    void StateDataLoadFinish();

    /// Decides the day and opens the daily-rewards window (23), unless today has been collected.
    void DailyLoginReward();
    void DailyRewardsWindowOnCollectClicked();
    Routine RoutineDailyRewardsWindowCollect();
    void DailyRewardsWindowOnDayItemClicked(int itemDayIndex);
    void ItemDescriptionCloseButtonClicked();

    /// Sends nothing and never calls back.
    Routine RoutineRequestEngagement(std::string decisionPoint, EngagementResponse engageParams,
                                     Callback<void(const EngagementResponse&)> callback);
    void DailyLoginEngagementCallback(const EngagementResponse& response);
    /// Opens the new-version window (25) for an answer that names this app with another version.
    void CheckNewVersionEngagementCallback(const EngagementResponse& response);
    void NewVersionAvailableWindowOnOkClicked();

    DateTime dailyRewardPreviousDateTime;  // local date of the last collection
    int dailyRewardPreviousDay = -1;       // the week's cell collected last; -1 as a week starts
    std::string dailyRewardItemsToken;     // the week's seven item ids, joined by ","
    std::vector<Ref<Item>> dailyRewardItems;

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// The day's choice: a new week when the last collection was not yesterday or ended a week, drawn from the
    /// preset, and also when there is no week's token if `newWeekWithoutToken`; then the window.
    void OfferToday(DailyRewardPresetIdEnum preset, bool newWeekWithoutToken);
    /// Today's item, into the cached save's backpack or else the chest, and the save written.
    void GrantToday() const;

    int currentLevelID = 0;  // the gate's; nothing assigns it
    Ref<Ui::UIDailyRewardsWindow> uiDailyRewardsWindow;
    Ref<Ui::UINewVersionAvailableWindow> uiNewVersionAvailableWindow;
    Ref<Ui::UIItemDescriptionWindow> uiItemDescriptionWindow;
};
