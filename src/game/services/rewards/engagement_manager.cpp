/*
 * Runs the daily login calendar and shows the new-version notice. The saved date, day and item
 * token come in through StateDataLoaded and go back out through WillSaveStateData;
 * StateDataLoadFinish must follow the former, as the offer is decided from those fields.
 * OfferToday continues or redraws the week and opens the window, but only a click on collect
 * advances the date and day, after which GrantToday hands out the item. An offer left uncollected
 * therefore does not count as a collected day. The engagement callbacks reach the same OfferToday
 * with a preset named in an answer.
 */
#include "game/services/rewards/engagement_manager.h"

#include "engine/base/text.h"
#include "engine/platform/clock.h"
#include "game/core/utils/enum_utils.h"
#include "game/core/version_controller.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/persistence/cached_persistence_controller.h"
#include "game/persistence/persistence_manager.h"
#include "game/persistence/persistence_state_data.h"
#include "game/services/granted_items.h"
#include "game/services/rewards/push_notification_manager.h"
#include "game/services/rewards/reminder_texts.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/menus/ui_daily_rewards_window.h"
#include "game/ui/windows/menus/ui_service_windows.h"
#include "game/ui/windows/player_sheet/ui_item_description_window.h"

namespace {

constexpr int GATE_LEVEL_ID = 3;
constexpr float CHECK_DELAY_SECONDS = 0.5f;  // scaled
// Counted from the check mark, so the window closes 1.7 scaled seconds after the click on collect.
constexpr float CLOSE_DELAY_SECONDS = 1.2f;  // scaled

/// The dictionary of an answer's "parameters", when it holds one with at least one value.
const EngagementManager::EngagementResponse* ParametersOf(const EngagementManager::EngagementResponse& response) {
    const auto found = response.find("parameters");
    if (found == response.end()) return nullptr;
    // The pointer form of any_cast gives null on another type instead of throwing, so a malformed
    // answer is treated like one without parameters. The result points into `response` and is
    // valid only as long as that lives.
    const auto* parameters = std::any_cast<EngagementManager::EngagementResponse>(&found->second);
    return parameters && !parameters->empty() ? parameters : nullptr;
}

/// A text value of the parameters; empty when it is absent or no text.
std::string TextOf(const EngagementManager::EngagementResponse& parameters, const std::string& key) {
    const auto found = parameters.find(key);
    if (found == parameters.end()) return {};
    // The stored type must be exactly std::string; a number or a character pointer reads as empty
    // text.
    const auto* text = std::any_cast<std::string>(&found->second);
    return text ? *text : std::string();
}

}  // namespace

void EngagementManager::Describe(Type<EngagementManager>& type) {
    type.Operation("DailyRewardsWindowOnCollectClicked", &EngagementManager::DailyRewardsWindowOnCollectClicked);
    type.Operation("ItemDescriptionCloseButtonClicked", &EngagementManager::ItemDescriptionCloseButtonClicked);
    type.Operation("NewVersionAvailableWindowOnOkClicked", &EngagementManager::NewVersionAvailableWindowOnOkClicked);
}

void EngagementManager::OnCreate() {
    // A second copy stops here and binds nothing; otherwise two managers would write their own
    // calendar into the same save.
    if (!ClaimInstance(Log::Level::Error)) return;
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->OnStateDataLoaded.Add(this, &EngagementManager::StateDataLoaded);
        persistence->OnWillSaveStateData.Add(this, &EngagementManager::WillSaveStateData);
        persistence->OnStateDataLoadFinish.Add(this, &EngagementManager::StateDataLoadFinish);
    }
}

void EngagementManager::OnDestroy() {
    // A copy that never claimed the instance must not clear it for the one that did.
    if (instance != this) return;
    instance = nullptr;
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->OnStateDataLoaded.Remove(this, &EngagementManager::StateDataLoaded);
        persistence->OnWillSaveStateData.Remove(this, &EngagementManager::WillSaveStateData);
        persistence->OnStateDataLoadFinish.Remove(this, &EngagementManager::StateDataLoadFinish);
    }
}

void EngagementManager::StateDataLoaded(const PersistenceStateData& data) {
    dailyRewardPreviousDateTime = data.dailyRewardPreviousDateTime;
    dailyRewardPreviousDay = data.dailyRewardPreviousDay;
    // A save without a token gives an empty one, which DailyLoginReward takes as a reason to draw
    // a new week.
    dailyRewardItemsToken = data.dailyRewardItemsToken.value_or("");
}

void EngagementManager::WillSaveStateData(PersistenceStateData& data) const {
    data.dailyRewardPreviousDateTime = dailyRewardPreviousDateTime;
    data.dailyRewardPreviousDay = dailyRewardPreviousDay;
    data.dailyRewardItemsToken = dailyRewardItemsToken;
}

void EngagementManager::StateDataLoadFinish() {
    // Runs after the load so that the date, day and token compared in OfferToday are the saved
    // ones.
    if (currentLevelID == GATE_LEVEL_ID) DailyLoginReward();
}

void EngagementManager::DailyLoginReward() {
    OfferToday(DailyRewardPresetIdEnum::DailyReward_rank_0_ashigaru, true);
}

// Works from the last collected cell, not from today's. With cell 2 collected yesterday, the week
// goes on: today is cell 3, tomorrow cell 4, and the checks are set from 2. With cell 6 collected
// yesterday the week is finished: the day returns to -1, a new list is drawn, and today is cell 0.
void EngagementManager::OfferToday(DailyRewardPresetIdEnum preset, bool newWeekWithoutToken) {
    // Whole local calendar days; a clock set back gives a negative count, which starts a new week as a gap does.
    const int days = (WallClock::Today() - dailyRewardPreviousDateTime).Days();
    // Zero days means that today's item has been collected, as the date is only moved on by a
    // collection.
    if (days == 0) return;
    if (days != 1 || dailyRewardPreviousDay == WEEK_DAYS - 1 ||
        (newWeekWithoutToken && dailyRewardItemsToken.empty())) {
        dailyRewardPreviousDay = -1;
        std::vector<std::string> ids = ItemsManager::instance->RandomGenerateItemsList(preset);
        // Only a longer list is cut. A shorter one stays short, and GrantToday's range check
        // covers the days without an item.
        if (Count(ids) > WEEK_DAYS) ids.resize(WEEK_DAYS);
        // Kept as one text so that the same seven items come back after a reload; the ids are
        // split at "," again below and so must not contain one.
        dailyRewardItemsToken = fmt::format("{}", fmt::join(ids, ","));
    }
    // The offer can be made more than once in the manager's life, and cell indexes must match this
    // week's items alone.
    dailyRewardItems.clear();
    for (std::string_view id : Split(dailyRewardItemsToken, ',')) {
        dailyRewardItems.push_back(ItemsManager::instance->InstantiateItem(id));
    }

    const Ref<Ui::UIManager> ui = Ui::UIManager::instance;
    uiDailyRewardsWindow =
        ui ? ui->ShowWindow<Ui::UIDailyRewardsWindow>(Ui::UIEnumIdentifier::UIDailyRewardsWindow) : nullptr;
    if (!uiDailyRewardsWindow) {
        Log::Error("[EngagementManager] The scene has no daily-rewards window to open.");
        return;
    }
    uiDailyRewardsWindow->SetupWeekItems(dailyRewardItems);
    uiDailyRewardsWindow->SetupTodayCursor(dailyRewardPreviousDay + 1);
    uiDailyRewardsWindow->SetupTomorrowCursor(dailyRewardPreviousDay + 2);
    uiDailyRewardsWindow->SetDayChecks(dailyRewardPreviousDay);
    uiDailyRewardsWindow->OnOutsideCollectButtonClicked.Add(this,
                                                            &EngagementManager::DailyRewardsWindowOnCollectClicked);
    uiDailyRewardsWindow->OnOutsideDayItemClicked.Add(this, &EngagementManager::DailyRewardsWindowOnDayItemClicked);
}

void EngagementManager::DailyRewardsWindowOnCollectClicked() {
    if (!uiDailyRewardsWindow) return;
    // The button is hidden and the handler unbound before the routine starts, so that a second
    // click cannot advance the day twice and grant two items.
    uiDailyRewardsWindow->HideCollectButton();
    uiDailyRewardsWindow->OnOutsideCollectButtonClicked.Remove(this,
                                                               &EngagementManager::DailyRewardsWindowOnCollectClicked);
    StartRoutine(RoutineDailyRewardsWindowCollect());
}

Routine EngagementManager::RoutineDailyRewardsWindowCollect() {
    // Date and day move on before GrantToday, which picks the item by the new index and starts a
    // save that should find them advanced. On the first day of a week the index goes from -1 to 0.
    dailyRewardPreviousDateTime = WallClock::Today();
    ++dailyRewardPreviousDay;
    // The 24 hours run from the click, while the next offer depends on the calendar date: after a
    // collection at 20:00 the next item is already open at midnight.
    PushNotificationManager::SendRandomNotification(LocalNotificationId::DAILY_REWARD, TimeSpan::FromHours(24),
                                                    NOTIFICATION_TITLE, ReminderTexts::DAILY_REWARD);
    // Granted before the waits, so the item does not depend on the window staying open for them.
    GrantToday();
    co_await Seconds(CHECK_DELAY_SECONDS);
    // Tested again after the wait, since the window may have gone in the meantime.
    if (uiDailyRewardsWindow) uiDailyRewardsWindow->CheckDay(dailyRewardPreviousDay, true);
    co_await Seconds(CLOSE_DELAY_SECONDS);
    if (const Ref<Ui::UIManager> ui = Ui::UIManager::instance)
        ui->CloseWindow(Ui::UIEnumIdentifier::UIDailyRewardsWindow);
}

void EngagementManager::GrantToday() const {
    // The day can lie outside the list when the draw gave fewer than seven items; nothing is
    // granted or saved here then.
    if (dailyRewardPreviousDay < 0 || dailyRewardPreviousDay >= Count(dailyRewardItems)) return;
    const Ref<Item> item = dailyRewardItems[dailyRewardPreviousDay];
    if (!item) return;
    if (const Ref<CachedPersistenceController> cached = CachedPersistenceController::instance) {
        GrantedItems::PackInCachedSave(item);
        cached->CachedSaveStateData();
        return;
    }
    // In a level the hero himself carries it, and the level's own save writes it.
    GrantedItems::PackInLevel(item);
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) persistence->SaveStateData();
}

// Shows the clicked cell's item without granting it; any day of the week can be looked at, not
// just today's.
void EngagementManager::DailyRewardsWindowOnDayItemClicked(int itemDayIndex) {
    if (itemDayIndex < 0 || itemDayIndex >= Count(dailyRewardItems)) return;
    const Ref<Ui::UIManager> ui = Ui::UIManager::instance;
    uiItemDescriptionWindow =
        ui ? ui->ShowWindow<Ui::UIItemDescriptionWindow>(Ui::UIEnumIdentifier::UIItemDescriptionWindow) : nullptr;
    if (!uiItemDescriptionWindow) return;
    uiItemDescriptionWindow->PopulateItemDescription(dailyRewardItems[itemDayIndex]);
    uiItemDescriptionWindow->OnItemDescriptionCloseButtonClick.Add(
        this, &EngagementManager::ItemDescriptionCloseButtonClicked);
}

void EngagementManager::ItemDescriptionCloseButtonClicked() {
    if (uiItemDescriptionWindow) {
        // Unbound at each close because each opening adds the handler again; left in place, they
        // would pile up.
        uiItemDescriptionWindow->OnItemDescriptionCloseButtonClick.Remove(
            this, &EngagementManager::ItemDescriptionCloseButtonClicked);
    }
    if (const Ref<Ui::UIManager> ui = Ui::UIManager::instance)
        ui->CloseWindow(Ui::UIEnumIdentifier::UIItemDescriptionWindow);
}

Routine EngagementManager::RoutineRequestEngagement(std::string /*decisionPoint*/, EngagementResponse /*engageParams*/,
                                                    Callback<void(const EngagementResponse&)> /*callback*/) {
    co_return;
}

void EngagementManager::DailyLoginEngagementCallback(const EngagementResponse& response) {
    const EngagementResponse* parameters = ParametersOf(response);
    if (!parameters) return;
    const std::string presetName = TextOf(*parameters, "dailyRewardItemsPreset");
    if (presetName.empty()) return;
    DailyRewardPresetIdEnum preset{};
    try {
        preset = EnumUtils::ParseEnum<DailyRewardPresetIdEnum>(presetName);
    } catch (const std::invalid_argument&) {
        // An unknown preset name ends the offer with a warning, before the calendar's state is
        // touched.
        Log::Warning("[EngagementManager] The daily reward's answer names no preset: {}", presetName);
        return;
    }
    OfferToday(preset, false);
}

void EngagementManager::CheckNewVersionEngagementCallback(const EngagementResponse& response) {
    const EngagementResponse* parameters = ParametersOf(response);
    const Ref<VersionController> version = VersionController::instance;
    if (!parameters || !version) return;
    const std::string bundleVersion = TextOf(*parameters, "bundleVersion");
    const std::string bundleIdentifier = TextOf(*parameters, "bundleIndentifier");
    const std::string changeLog = TextOf(*parameters, "newVersionChangeLog");
    // Versions are compared as text for difference, not for order: with 1.2.0 running, an answer
    // with 1.3.0 opens the window and one with 1.2.0 does not. An answer for another app is
    // dropped.
    if (bundleIdentifier != version->bundleIdentifier || bundleVersion == version->bundleVersion) return;
    const Ref<Ui::UIManager> ui = Ui::UIManager::instance;
    uiNewVersionAvailableWindow =
        ui ? ui->ShowWindow<Ui::UINewVersionAvailableWindow>(Ui::UIEnumIdentifier::UINewVersionAvailableWindow)
           : nullptr;
    if (!uiNewVersionAvailableWindow) return;
    uiNewVersionAvailableWindow->SetNewBundleVersion(bundleVersion);
    uiNewVersionAvailableWindow->SetNewVersionChangeLog(changeLog);
    // Assigned rather than added, so opening the window again replaces the handler instead of
    // doubling it.
    uiNewVersionAvailableWindow->OnOutsideOkClicked = {this, &EngagementManager::NewVersionAvailableWindowOnOkClicked};
}

void EngagementManager::NewVersionAvailableWindowOnOkClicked() {
    if (uiNewVersionAvailableWindow) uiNewVersionAvailableWindow->OnOutsideOkClicked = nullptr;
    if (const Ref<Ui::UIManager> ui = Ui::UIManager::instance)
        ui->CloseWindow(Ui::UIEnumIdentifier::UINewVersionAvailableWindow);
}
