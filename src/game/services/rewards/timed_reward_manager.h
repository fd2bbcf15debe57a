#pragma once

#include "engine/base/date_time.h"
#include "engine/core.h"
#include "game/core/game_state_statistics.h"
#include "game/items/preset_data.h"
#include "game/services/rewards/timed_reward_types.h"

class Item;
class PersistenceStateData;

namespace Ui {
class UITimedRewardWindow;
}  // namespace Ui

/// Two rewards on network time, in UTC: the supply chest, which fills again some hours after it was opened, and the
/// daily task, drawn once a day, whose steps are counted in the levels and whose chest can then be claimed once. It
/// controls the timed-reward window (34) and the HUD's mark on its button, and lives in the scenes with a HUD.
class TimedRewardManager : public Component, public Singleton<TimedRewardManager> {
public:
    using TimedRewardState = ::TimedRewardState;
    using TaskData = ::TaskData;
    using TaskDifficultyData = ::TaskDifficultyData;
    using TaskTypeEnum = ::TaskTypeEnum;

    static constexpr int dailyTaskWaitHours = 24;
    static constexpr std::string_view NOTIFICATION_TITLE = "Kavrelon";
    /// After a failed query, the frame's own check waits this long before it asks again.
    static constexpr float FAILED_CHECK_RETRY_SECONDS = 60;  // unscaled

    static void Describe(Type<TimedRewardManager>& type);

    void ShowTimedRewardWindow();
    void CloseTimedRewardWindow();
    /// Asks the primary time server, then the second; the window shows its server message when both fail.
    void CheckTimeServerConnection();
    void UpdateRewards();
    bool IsDailyTaskCompleted() const;
    void GetNewRandomTask();
    void ResetDailyTask();

    /// Called by the level statistics for every statistic they grant; counts a step of a task of its kind.
    void TriggerCompletedTaskSteps(StatisticTriggerType type);
    /// Called by the combat feedback for every stealth kill it shows.
    void TriggerStealthTaskStep();

    /// The last network time obtained, in UTC; the minimum before the first.
    DateTime LastTimeChecked() const { return lastTimeChecked; }
    DateTime LastTimeTaskReset() const { return lastTimeTaskReset; }
    int CurrentTaskIndex() const { return currentTaskIndex; }

    // Read by the pause window's controller.
    const TaskData& CurrentTask() const { return currentTask; }
    int CurrentTaskDifficulty() const { return currentTaskDifficulty; }
    int CompletedTaskSteps() const { return completedTaskSteps; }
    void SetCurrentTask(TaskData task) { currentTask = std::move(task); }
    void SetCurrentTaskDifficulty(int difficulty) { currentTaskDifficulty = difficulty; }
    void SetCompletedTaskSteps(int steps) { completedTaskSteps = steps; }

    void OnWillSaveStateData(PersistenceStateData& data) const;
    void OnStateDataLoaded(const PersistenceStateData& data);

    int supplyWaitHours = 3;
    SupplyPresetIdEnum supplyPresetID = SupplyPresetIdEnum::None;
    int dailyTaskResetHour = 18;  // of the UTC day
    std::vector<TaskData> tasks;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // The window's callbacks.
    void OnCollectSupplyButtonClick();
    void OnCollectTaskButtonClick();
    void OnCloseButtonClick();
    void OnClaimButtonClick();
    void OnConfirmServerConnectionMessage();

    /// Adds the four button handlers, once however often the window is opened, or takes them out.
    void BindWindowButtons(bool bind);
    /// The clock: the last network time and the unscaled time since.
    DateTime Now() const;
    /// Packs the items of the ids into the backpack, else the chest, saves, and gives a second set for the cards.
    std::vector<Ref<Item>> GrantItems(const std::vector<std::string>& ids);

    Ref<Ui::UITimedRewardWindow> uiTimedRewardWindow;
    bool isShowingTimedRewardWindow = false;
    DateTime lastTimeChecked;  // UTC
    float lastCheckDeltaTime = 0;
    bool isConnected = false;
    bool placedItemsOnStorage = false;
    DateTime lastTimeSupplyOpened;
    TimeSpan supplyWaitTime;
    DateTime lastTimeTaskReset;
    TimeSpan taskWaitTime;
    int currentTaskIndex = -1;
    TaskData currentTask;
    int currentTaskDifficulty = 0;
    int completedTaskSteps = 0;
    bool alreadyClaimDailyTask = false;
    float secondsUntilOverdueCheck = 0;  // unscaled; set by a failed check, for the frame's check of an overdue task
};
