/*
 * Runs the supply chest and the daily task on a clock made of the last network time plus the frame
 * time summed since. A successful check of the time servers resets that clock, draws a new task
 * when the old one is overdue and refreshes the open window. The claim handlers check again first,
 * compare the checked time with the stored moments, and change their fields before the items are
 * granted, because granting saves the game. Loaded data replaces those fields, and a task is drawn
 * when the record fits none. Engine callbacks act only in the copy that holds `instance`.
 */
#include "game/services/rewards/timed_reward_manager.h"

#include "engine/scene/random.h"
#include "game/core/game_state.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/persistence/persistence_manager.h"
#include "game/persistence/persistence_state_data.h"
#include "game/services/granted_items.h"
#include "game/services/rewards/ntp_client.h"
#include "game/services/rewards/push_notification_manager.h"
#include "game/services/rewards/reminder_texts.h"
#include "game/ui/framework/hud/hud_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/menus/ui_timed_reward_window.h"

namespace {

/// Sends one of the timed rewards' reminders.
void Remind(int id, TimeSpan delay, std::span<const std::string_view> texts, bool logDrawn = true) {
    // The set must hold at least one text, since SendRandomNotification reads the text at the
    // index it draws.
    PushNotificationManager::SendRandomNotification(id, delay, TimedRewardManager::NOTIFICATION_TITLE, texts, logDrawn);
}

/// The statistics that advance a task of some kind, and whether they count only in the task's own level.
std::optional<std::pair<TaskTypeEnum, bool>> TaskStepOf(StatisticTriggerType trigger) {
    using T = StatisticTriggerType;
    // With false a step counts in whatever level it happens; with true TriggerCompletedTaskSteps
    // also demands the targetGameState of the current difficulty. Stealth has no case here because
    // TriggerStealthTaskStep counts it.
    switch (trigger) {
        case T::Enemy: return std::pair{TaskTypeEnum::Enemy, false};
        case T::Rescue: return std::pair{TaskTypeEnum::Rescue, false};
        case T::Collect: return std::pair{TaskTypeEnum::Collect, false};
        case T::Destroy: return std::pair{TaskTypeEnum::Destroy, false};
        case T::Flawless: return std::pair{TaskTypeEnum::Flawless, true};
        case T::Ranged: return std::pair{TaskTypeEnum::Ranged, true};
        case T::Melee: return std::pair{TaskTypeEnum::Melee, true};
        case T::Blade: return std::pair{TaskTypeEnum::Blade, true};
        case T::Blunt: return std::pair{TaskTypeEnum::Blunt, true};
        case T::Pole: return std::pair{TaskTypeEnum::Pole, true};
        default: return std::nullopt;
    }
}

}  // namespace

// Exposes the supply wait, the reset hour and the pool of tasks as data. The task's own wait is
// not among them: it is the constant dailyTaskWaitHours.
void TimedRewardManager::Describe(Type<TimedRewardManager>& type) {
    type.Field("supplyWaitHours", &TimedRewardManager::supplyWaitHours);
    type.Field("supplyPresetID", &TimedRewardManager::supplyPresetID);
    type.Field("dailyTaskResetHour", &TimedRewardManager::dailyTaskResetHour);
    type.Field("tasks", &TimedRewardManager::tasks);
    type.Operation("ShowTimedRewardWindow", &TimedRewardManager::ShowTimedRewardWindow);
    type.Operation("CloseTimedRewardWindow", &TimedRewardManager::CloseTimedRewardWindow);
}

void TimedRewardManager::OnCreate() {
    // A second copy leaves before it registers, so one manager alone answers loads and saves.
    if (!ClaimInstance()) return;
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->OnStateDataLoaded.Add(this, &TimedRewardManager::OnStateDataLoaded);
        persistence->OnWillSaveStateData.Add(this, &TimedRewardManager::OnWillSaveStateData);
    }
    // Both waits are worked out once, here; changing supplyWaitHours later does not move
    // supplyWaitTime.
    supplyWaitTime = TimeSpan::FromHours(supplyWaitHours);
    taskWaitTime = TimeSpan::FromHours(dailyTaskWaitHours);
}

void TimedRewardManager::OnDestroy() {
    // A copy that never claimed the instance has no handlers to remove and must not clear the
    // other's claim.
    if (instance != this) return;
    instance = nullptr;
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->OnStateDataLoaded.Remove(this, &TimedRewardManager::OnStateDataLoaded);
        persistence->OnWillSaveStateData.Remove(this, &TimedRewardManager::OnWillSaveStateData);
    }
}

void TimedRewardManager::OnStart() {
    if (instance != this) return;
    CheckTimeServerConnection();
}

// Asks again both when focus is gained and when it is lost, so that a fresh network time replaces
// the summed frame time. The call can hold the thread while the servers are asked.
void TimedRewardManager::OnApplicationFocus(bool /*focused*/) {
    if (instance == this) CheckTimeServerConnection();
}

void TimedRewardManager::OnApplicationPause(bool /*paused*/) {
    if (instance == this) CheckTimeServerConnection();
}

DateTime TimedRewardManager::Now() const {
    // A failed check changes neither term, so the clock runs on from the last success. Before the
    // first success it counts from the minimum date, and a real stored date then gives a negative
    // difference, so nothing falls due.
    return lastTimeChecked + TimeSpan::FromSeconds(lastCheckDeltaTime);
}

void TimedRewardManager::OnFrame() {
    if (instance != this) return;
    const float delta = Time::UnscaledDelta();
    lastCheckDeltaTime += delta;
    // Starts at 0, so the first overdue task is checked at once. A failed check sets it to 60 and
    // it counts down here; it may run below zero, as the test asks only whether it has run out.
    secondsUntilOverdueCheck -= delta;
    // While the servers cannot be reached, asking on every frame would hold every frame for two time-outs.
    if (Now() - lastTimeTaskReset > taskWaitTime && secondsUntilOverdueCheck <= 0) CheckTimeServerConnection();
    if (const Ref<HudManager> hud = HudManager::instance) {
        const bool supplyReady = Now() - lastTimeSupplyOpened > supplyWaitTime;
        // The mark covers both rewards: a full supply chest, or a finished task whose chest is
        // still unclaimed.
        hud->SetTimedRewardWarnnigActive(supplyReady || (!alreadyClaimDailyTask && IsDailyTaskCompleted()));
    }
    if (isShowingTimedRewardWindow) UpdateRewards();
}

// Tries the servers in order and stops at the first answer. Time of the clock, reset of an overdue
// task and refresh of the window follow only on success; on failure the last network time stays in
// use.
void TimedRewardManager::CheckTimeServerConnection() {
    isConnected = false;
    for (const std::string& server : {NtpClient::PrimaryServer(), NtpClient::DefaultServer()}) {
        try {
            lastTimeChecked = NtpClient::GetNetworkUtcTime(server);
            // Must go back to zero together with the new time, or the seconds before the check
            // would be counted twice by Now().
            lastCheckDeltaTime = 0;
            isConnected = true;
            break;
        } catch (const std::exception& error) {
            Log::Warning("[TimedRewardManager] The time server {} gave no time: {}", server, error.what());
        }
    }
    if (!isConnected) {
        // Whichever check failed, the frame's own waits before it asks again.
        secondsUntilOverdueCheck = FAILED_CHECK_RETRY_SECONDS;
        if (isShowingTimedRewardWindow && uiTimedRewardWindow) {
            uiTimedRewardWindow->ShowServerConnectionMessage();
            // Removed before it is added, so repeated failures while the message is open leave one
            // handler, not several.
            uiTimedRewardWindow->OnConfirmServerConnectionMessage.Remove(
                this, &TimedRewardManager::OnConfirmServerConnectionMessage);
            uiTimedRewardWindow->OnConfirmServerConnectionMessage.Add(
                this, &TimedRewardManager::OnConfirmServerConnectionMessage);
        }
        return;
    }
    // Comes before the refresh, so the window shows the newly drawn task and not the overdue one.
    if (lastTimeChecked - lastTimeTaskReset > taskWaitTime) ResetDailyTask();
    if (isShowingTimedRewardWindow) UpdateRewards();
}

void TimedRewardManager::UpdateRewards() {
    if (!uiTimedRewardWindow) return;
    const DateTime now = Now();
    const TimeSpan sinceSupply = now - lastTimeSupplyOpened;
    // Goes negative once the chest is full. Opened 2 hours ago with a wait of 3, it is 1 hour and
    // the state is WaitTime; opened 4 hours ago, it is minus 1 hour and the state is
    // ReadyToBeCollected.
    const TimeSpan supplyRemaining = supplyWaitTime - sinceSupply;
    const TimeSpan taskRemaining = taskWaitTime - (now - lastTimeTaskReset);
    const TimedRewardState supplyState =
        sinceSupply - supplyWaitTime >= TimeSpan{} ? TimedRewardState::ReadyToBeCollected : TimedRewardState::WaitTime;
    // The claim is tested first because a claimed task still counts as completed; in the other
    // order its chest would show as ready again.
    const TimedRewardState chestState = alreadyClaimDailyTask    ? TimedRewardState::WaitTime
                                        : IsDailyTaskCompleted() ? TimedRewardState::ReadyToBeCollected
                                                                 : TimedRewardState::NotAvaible;
    uiTimedRewardWindow->UpdateRewards(supplyState, supplyRemaining, chestState, taskRemaining, currentTask,
                                       currentTaskDifficulty, completedTaskSteps);
}

bool TimedRewardManager::IsDailyTaskCompleted() const {
    // Guards the index for every caller. A task without difficulties, as an empty pool gives, is
    // never completed.
    if (currentTaskDifficulty < 0 || currentTaskDifficulty >= Count(currentTask.difficultyDatas)) return false;
    return completedTaskSteps >= currentTask.difficultyDatas[currentTaskDifficulty].totalSteps;
}

void TimedRewardManager::GetNewRandomTask() {
    // An empty pool gives -1, the same mark that a record without a task carries, and an empty
    // TaskData.
    currentTaskIndex = tasks.empty() ? -1 : Random::Range(0, Count(tasks));
    currentTask = currentTaskIndex >= 0 ? tasks[currentTaskIndex] : TaskData{};
    currentTaskDifficulty = Random::Range(0, Count(currentTask.difficultyDatas));
    completedTaskSteps = 0;
}

void TimedRewardManager::ResetDailyTask() {
    // Anchors the reset to the fixed hour and not to the moment of the check, so the daily time
    // does not drift. With the hour at 18, a check at 20:00 stores 18:00 of that day, and the
    // reminder is due in 18:00 + 24 h - 20:00 = 22 hours.
    lastTimeTaskReset = lastTimeChecked.Date() + TimeSpan::FromHours(dailyTaskResetHour);
    alreadyClaimDailyTask = false;
    GetNewRandomTask();
    // The reminder of a reset goes out without the log lines of the other reminders.
    Remind(LocalNotificationId::DAILY_TASK, lastTimeTaskReset + taskWaitTime - lastTimeChecked,
           ReminderTexts::DAILY_TASK, false);
}

void TimedRewardManager::TriggerCompletedTaskSteps(StatisticTriggerType type) {
    const auto step = TaskStepOf(type);
    // Statistics that belong to no kind of task, or to another kind than today's, leave the count
    // alone.
    if (!step || step->first != currentTask.type) return;
    if (step->second) {
        if (currentTaskDifficulty < 0 || currentTaskDifficulty >= Count(currentTask.difficultyDatas)) return;
        if (Service<GameState>().state != currentTask.difficultyDatas[currentTaskDifficulty].targetGameState) return;
    }
    // The count may pass the total; IsDailyTaskCompleted compares with >= for that reason.
    ++completedTaskSteps;
}

void TimedRewardManager::TriggerStealthTaskStep() {
    if (currentTask.type == TaskTypeEnum::Stealth) ++completedTaskSteps;
}

void TimedRewardManager::ShowTimedRewardWindow() {
    const Ref<Ui::UIManager> ui = Ui::UIManager::instance;
    if (!ui) return;
    isShowingTimedRewardWindow = true;
    uiTimedRewardWindow = ui->ShowWindow<Ui::UITimedRewardWindow>(Ui::UIEnumIdentifier::UITimedRewardWindow);
    if (!uiTimedRewardWindow) {
        Log::Error("[TimedRewardManager] The scene has no timed-reward window to open.");
        isShowingTimedRewardWindow = false;
        return;
    }
    BindWindowButtons(true);
    // Comes last because the check refreshes the window, or shows its server message, only when
    // the flag and the reference are both set.
    CheckTimeServerConnection();
}

void TimedRewardManager::CloseTimedRewardWindow() {
    isShowingTimedRewardWindow = false;
    if (const Ref<Ui::UIManager> ui = Ui::UIManager::instance)
        ui->CloseWindow(Ui::UIEnumIdentifier::UITimedRewardWindow);
    // The reference outlives the closing, so the handlers can still be taken out here.
    if (uiTimedRewardWindow) BindWindowButtons(false);
}

void TimedRewardManager::BindWindowButtons(bool bind) {
    // The window must exist; both callers test the reference first.
    Ui::UITimedRewardWindow& window = *uiTimedRewardWindow;
    // Taken out first, so that opening the window while it is open does not answer each press twice.
    window.OnCollectSupplyButtonClick.Remove(this, &TimedRewardManager::OnCollectSupplyButtonClick);
    window.OnCollectChestButtonClick.Remove(this, &TimedRewardManager::OnCollectTaskButtonClick);
    window.OnCloseButtonClick.Remove(this, &TimedRewardManager::OnCloseButtonClick);
    window.OnClaimButtonClick.Remove(this, &TimedRewardManager::OnClaimButtonClick);
    if (!bind) return;
    window.OnCollectSupplyButtonClick.Add(this, &TimedRewardManager::OnCollectSupplyButtonClick);
    window.OnCollectChestButtonClick.Add(this, &TimedRewardManager::OnCollectTaskButtonClick);
    window.OnCloseButtonClick.Add(this, &TimedRewardManager::OnCloseButtonClick);
    window.OnClaimButtonClick.Add(this, &TimedRewardManager::OnClaimButtonClick);
}

// Needs a live ItemsManager. Ids that yield no item are skipped in both passes. The items shown
// are separate instances, so the cards do not hold the ones that were packed.
std::vector<Ref<Item>> TimedRewardManager::GrantItems(const std::vector<std::string>& ids) {
    const ItemsManager& items = *ItemsManager::instance;
    placedItemsOnStorage = false;
    for (const std::string& id : ids) {
        const Ref<Item> item = items.InstantiateItem(id);
        if (!item) continue;
        // One item outside the backpack is enough to set the flag, which makes OnClaimButtonClick
        // show the storage message.
        if (GrantedItems::PackInLevel(item) != GrantedItems::Place::Backpack) placedItemsOnStorage = true;
    }
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) persistence->SaveStateData();
    std::vector<Ref<Item>> shown;
    for (const std::string& id : ids) {
        if (const Ref<Item> item = items.InstantiateItem(id)) shown.push_back(item);
    }
    return shown;
}

void TimedRewardManager::OnCollectSupplyButtonClick() {
    CheckTimeServerConnection();
    if (!(lastTimeChecked - lastTimeSupplyOpened > supplyWaitTime)) return;
    // Set before GrantItems, which saves; otherwise the saved game would hold the items together
    // with a chest that is still full.
    lastTimeSupplyOpened = lastTimeChecked;
    const std::vector<Ref<Item>> shown = GrantItems(ItemsManager::instance->RandomGenerateItemsList(supplyPresetID));
    Remind(LocalNotificationId::SUPPLY_CHEST, supplyWaitTime, ReminderTexts::SUPPLY);
    if (!uiTimedRewardWindow) return;
    uiTimedRewardWindow->ShowOpenSupplyChestPopUp();
    uiTimedRewardWindow->UpdateOpenedRewardItems(shown);
}

void TimedRewardManager::OnCollectTaskButtonClick() {
    CheckTimeServerConnection();
    // The check above may just have reset an overdue task and set its steps to zero, so a task
    // finished yesterday is not paid out today.
    if (!(lastTimeChecked - lastTimeTaskReset < taskWaitTime) || !IsDailyTaskCompleted()) return;
    alreadyClaimDailyTask = true;
    // The index was range-checked by IsDailyTaskCompleted.
    const TaskDifficultyEnum difficulty = currentTask.difficultyDatas[currentTaskDifficulty].difficulty;
    const std::vector<Ref<Item>> shown = GrantItems(ItemsManager::instance->RandomGenerateItemsList(difficulty));
    if (!uiTimedRewardWindow) return;
    uiTimedRewardWindow->ShowOpenChestPopUp();
    uiTimedRewardWindow->UpdateOpenedRewardItems(shown);
}

void TimedRewardManager::OnCloseButtonClick() {
    CloseTimedRewardWindow();
}

void TimedRewardManager::OnClaimButtonClick() {
    if (!uiTimedRewardWindow) return;
    // The pop-up stays open behind the storage message, as this path returns before closing it.
    if (placedItemsOnStorage) {
        uiTimedRewardWindow->ShowStorageMessage();
        return;
    }
    uiTimedRewardWindow->CloseClaimMessage();
    uiTimedRewardWindow->CloseOpenChestPopUp();
}

void TimedRewardManager::OnConfirmServerConnectionMessage() {
    if (uiTimedRewardWindow) {
        uiTimedRewardWindow->CloseServerConnectionMessage();
        // BindWindowButtons does not handle this event, so its handler is taken out here; the next
        // failed check adds it again.
        uiTimedRewardWindow->OnConfirmServerConnectionMessage.Remove(
            this, &TimedRewardManager::OnConfirmServerConnectionMessage);
    }
    CloseTimedRewardWindow();
}

void TimedRewardManager::OnWillSaveStateData(PersistenceStateData& data) const {
    data.lastTimeSupplyOpened = lastTimeSupplyOpened;
    data.lastTimeTaskReset = lastTimeTaskReset;
    data.currentTaskIndex = currentTaskIndex;
    data.currentTaskDifficulty = currentTaskDifficulty;
    data.completedTaskSteps = completedTaskSteps;
    data.alreadyClaimDailyTask = alreadyClaimDailyTask;
}

// The pool must be filled before this runs, because the saved index is checked against it.
void TimedRewardManager::OnStateDataLoaded(const PersistenceStateData& data) {
    lastTimeSupplyOpened = data.lastTimeSupplyOpened;
    lastTimeTaskReset = data.lastTimeTaskReset;
    alreadyClaimDailyTask = data.alreadyClaimDailyTask;
    // A record whose task is not in the pool, or whose difficulty is not the task's, is taken as none drawn yet.
    const int index = data.currentTaskIndex;
    const bool known = index >= 0 && index < Count(tasks) && data.currentTaskDifficulty >= 0 &&
                       data.currentTaskDifficulty < Count(tasks[index].difficultyDatas);
    // An index of -1 means that no task was saved, which is normal and draws one without a
    // warning. With 7 tasks in the pool, a saved index of 9 is logged and replaced.
    if (index != -1 && !known) {
        Log::Warning(
            "[TimedRewardManager] The saved daily task {} of difficulty {} is not in the pool; a new one is drawn.",
            index, data.currentTaskDifficulty);
    }
    if (!known) {
        Remind(LocalNotificationId::SUPPLY_CHEST, supplyWaitTime, ReminderTexts::SUPPLY);
        Remind(LocalNotificationId::DAILY_TASK, taskWaitTime, ReminderTexts::DAILY_TASK);
        GetNewRandomTask();
        return;
    }
    currentTaskIndex = index;
    currentTaskDifficulty = data.currentTaskDifficulty;
    completedTaskSteps = data.completedTaskSteps;
    // A copy, not a reference into the pool, so it has to be set whenever the index changes.
    currentTask = tasks[index];
}
