#include "game/services/rewards/timed_reward_manager.h"

#include <cstdlib>

#include "engine/platform/clock.h"
#include "engine/platform/services/online_services.h"
#include "engine/platform/settings.h"
#include "engine/scene/random.h"
#include "engine/ui/label.h"
#include "game/items/inventory_fixture.h"
#include "game/items/player_storage_data_manager.h"
#include "game/persistence/persistence_state_data.h"
#include "game/services/rewards/reminder_texts.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/menus/ui_timed_reward_window.h"
#include "support/hud_shots.h"
#include "support/loopback_time_server.h"

namespace {

constexpr std::string_view REWARDS = R"(
    <Object template="managers/player_storage"/>
    <Object name="UI" template="ui/registry">
      <UIManager itemAtlas="items">
        <listOfWindowsAsTemplates>
          <Window id="UITimedRewardWindow" theWindowObject="@ui/windows/timed_reward"/>
        </listOfWindowsAsTemplates>
      </UIManager>
    </Object>
    <Object name="Rewards" template="managers/timed_rewards"/>)";

}  // namespace

class TimedRewardManagerTest : public InventoryTest {
protected:
    void Start(DateTime utc) {
        server.Tell(utc);
        AppSettings::Override("timeServers", server.Address() + "," + server.Address());
        Load(REWARDS);
        rewards = TimedRewardManager::instance;
    }
    Ref<Ui::UITimedRewardWindow> OpenWindow() {
        rewards->ShowTimedRewardWindow();
        world.RunFrames(2);
        return Ui::UIManager::instance->ShowWindow<Ui::UITimedRewardWindow>(Ui::UIEnumIdentifier::UITimedRewardWindow);
    }
    static bool Shown(const Ref<SceneObject>& object) { return object->IsActiveInHierarchy(); }

    LoopbackTimeServer server{DateTime(2025, 6, 1, 20)};
    Ref<TimedRewardManager> rewards;
};

TEST_F(TimedRewardManagerTest, TakesTheServersTimeInUtcAlsoInTheHourThatSummerTimeGivesBack) {
    // In Berlin 02:30 comes twice on 26 October 2025: at 00:30 and at 01:30 UTC. Neither may read as the other, as one
    // of them would if the time were read back from local time.
    const char* const oldZone = std::getenv("TZ");
    const std::string kept = oldZone ? oldZone : "";
    setenv("TZ", "Europe/Berlin", 1);
    WallClock::UseSystemClock();
    Start(DateTime(2025, 10, 26, 0, 30));
    EXPECT_EQ(rewards->LastTimeChecked(), DateTime(2025, 10, 26, 0, 30));
    server.Tell(DateTime(2025, 10, 26, 1, 30));
    rewards->CheckTimeServerConnection();
    EXPECT_EQ(rewards->LastTimeChecked(), DateTime(2025, 10, 26, 1, 30));
    if (oldZone)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(TimedRewardManagerTest, ADailyResetIsStampedAtTheResetHourOfTheDayItIsFound) {
    // A save without a task stamp resets at the first answer: found after the hour, it is stamped today 18:00.
    Start(DateTime(2025, 6, 1, 20));
    EXPECT_EQ(rewards->LastTimeTaskReset(), DateTime(2025, 6, 1, 18));
    EXPECT_GE(rewards->CurrentTaskIndex(), 0);

    // Found before the hour, the stamp lies later that day, and the next reset is due only a day after it.
    server.Tell(DateTime(2025, 6, 3, 10));
    PersistenceStateData stale;
    stale.currentTaskIndex = rewards->CurrentTaskIndex();
    rewards->OnStateDataLoaded(stale);
    world.RunFrames(2);
    EXPECT_EQ(rewards->LastTimeTaskReset(), DateTime(2025, 6, 3, 18));
    server.Tell(DateTime(2025, 6, 4, 17, 59));
    rewards->CheckTimeServerConnection();
    EXPECT_EQ(rewards->LastTimeTaskReset(), DateTime(2025, 6, 3, 18));
}

TEST_F(TimedRewardManagerTest, ANonsenseOrSilentServerShowsTheServerMessageWhoseConfirmationClosesTheWindow) {
    Start(DateTime(2025, 6, 1, 20));
    server.Tell(DateTime(1900, 1, 1));  // a reply with no time of sending
    log.lines.clear();
    const Ref<Ui::UITimedRewardWindow> window = OpenWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(Shown(window->containerServerConnection));
    EXPECT_TRUE(log.Has("gave no time"));
    // The clock runs on from the last good answer.
    EXPECT_EQ(rewards->LastTimeChecked(), DateTime(2025, 6, 1, 20));

    window->OnConfirmButtonClick();
    world.RunFrames(1);
    EXPECT_FALSE(Shown(window->containerServerConnection));
    EXPECT_FALSE(window->GetObject().IsActiveInHierarchy());
}

TEST_F(TimedRewardManagerTest, AnOverdueTaskAsksAgainOnlyAMinuteAfterAFailedCheck) {
    Start(DateTime(2025, 6, 1, 20));
    // Two days on, the task is overdue, and the server now says nothing a client can use.
    server.Tell(DateTime(1900, 1, 1));
    PersistenceStateData stale;
    stale.lastTimeTaskReset = DateTime(2025, 5, 30, 18);
    stale.currentTaskIndex = rewards->CurrentTaskIndex();
    rewards->OnStateDataLoaded(stale);
    const int before = server.requests;
    world.RunFor(10s);
    EXPECT_EQ(server.requests - before, 2) << "one check, of both servers";
    world.RunFor(51s);
    EXPECT_EQ(server.requests - before, 4);

    // A check of another cause that fails, as when the game comes back to the front, also holds the frame's off.
    world.RunFor(30s);
    rewards->CheckTimeServerConnection();
    EXPECT_EQ(server.requests - before, 6);
    world.RunFor(59s);
    EXPECT_EQ(server.requests - before, 6);
    world.RunFor(2s);
    EXPECT_EQ(server.requests - before, 8);

    // The first good answer after that resets the task.
    server.Tell(DateTime(2025, 6, 2, 9));
    world.RunFor(61s);
    EXPECT_EQ(rewards->LastTimeTaskReset(), DateTime(2025, 6, 2, 18));
}

TEST_F(TimedRewardManagerTest, AnOverdueTaskCountsDownToZeroAndNoFurtherWhileTheServerIsSilent) {
    Start(DateTime(2025, 6, 1, 20));
    server.Tell(DateTime(1900, 1, 1));
    PersistenceStateData stale;
    stale.lastTimeSupplyOpened = DateTime(2025, 6, 1, 19);
    stale.lastTimeTaskReset = DateTime(2025, 5, 30, 18);
    stale.currentTaskIndex = rewards->CurrentTaskIndex();
    stale.currentTaskDifficulty = rewards->CurrentTaskDifficulty();
    rewards->OnStateDataLoaded(stale);
    const Ref<Ui::UITimedRewardWindow> window = OpenWindow();
    world.RunFor(5s);
    EXPECT_EQ(window->currentDailyTaskResetTime->text, "00:00:00");
    EXPECT_EQ(window->newDailyTaskTime->text, "00:00:00");
    EXPECT_EQ(Ui::UITimedRewardWindow::FormatCountdown(TimeSpan::FromSeconds(-5)), "00:00:00");
}

TEST_F(TimedRewardManagerTest, OnlyTheDailyResetsReminderGoesOutWithoutLoggingItsWords) {
    const auto taskLines = [&] {
        int lines = 0;
        for (const std::string_view text : ReminderTexts::DAILY_TASK) lines += log.CountOf(text);
        return lines;
    };
    Start(DateTime(2025, 6, 1, 20));
    log.lines.clear();
    server.Tell(DateTime(2025, 6, 3, 20));
    rewards->CheckTimeServerConnection();
    ASSERT_EQ(rewards->LastTimeTaskReset(), DateTime(2025, 6, 3, 18));
    EXPECT_EQ(taskLines(), 0);

    // A save with no task drawn yet sends both reminders, each followed by its logged words.
    PersistenceStateData fresh;
    fresh.currentTaskIndex = -1;
    rewards->OnStateDataLoaded(fresh);
    EXPECT_EQ(taskLines(), 1);
    int supplyLines = 0;
    for (const std::string_view text : ReminderTexts::SUPPLY) supplyLines += log.CountOf(text);
    EXPECT_EQ(supplyLines, 1);
}

TEST_F(TimedRewardManagerTest, ASavedTaskOutsideThePoolIsReplacedByADrawnOne) {
    Start(DateTime(2025, 6, 1, 20));
    for (const auto& [index, difficulty] : {std::pair{99, 0}, std::pair{-5, 0}, std::pair{0, 7}, std::pair{0, -1}}) {
        PersistenceStateData saved;
        saved.lastTimeTaskReset = DateTime(2025, 6, 1, 18);
        saved.currentTaskIndex = index;
        saved.currentTaskDifficulty = difficulty;
        saved.completedTaskSteps = 3;
        rewards->OnStateDataLoaded(saved);
        EXPECT_GE(rewards->CurrentTaskIndex(), 0) << index;
        EXPECT_LT(rewards->CurrentTaskIndex(), Count(rewards->tasks)) << index;
        EXPECT_GE(rewards->CurrentTaskDifficulty(), 0);
        EXPECT_LT(rewards->CurrentTaskDifficulty(), Count(rewards->CurrentTask().difficultyDatas));
        EXPECT_EQ(rewards->CompletedTaskSteps(), 0);
        world.RunFrames(1);
    }

    // The reminders sent with the new task pick their words without drawing on the rules' randomness, which would
    // change how a seeded level plays: only the task and its difficulty are drawn.
    Random::Seed(5);
    RandomStream expected(5);
    const int task = expected.Range(0, Count(rewards->tasks));
    expected.Range(0, Count(rewards->tasks[task].difficultyDatas));
    PersistenceStateData none;
    none.currentTaskIndex = -1;
    rewards->OnStateDataLoaded(none);
    EXPECT_EQ(rewards->CurrentTaskIndex(), task);
    EXPECT_EQ(Random::Stream().NextBits(), expected.NextBits());
    // The reminders go no further than the game's own facade: the device is asked for none.
    EXPECT_TRUE(OnlineServices::Notifications().Scheduled().empty());
}

TEST_F(TimedRewardManagerTest, StepsCountForTheirKindAndLevelBoundKindsOnlyInTheTaskLevel) {
    Start(DateTime(2025, 6, 1, 20));
    TaskData blade{.type = TaskTypeEnum::Blade,
                   .description = "Cut {0}.",
                   .difficultyDatas = {{.difficulty = TaskDifficultyEnum::Easy,
                                        .totalSteps = 2,
                                        .targetGameState = GameState::STATE::Level_A_ZudCastle}}};
    TaskData enemies{.type = TaskTypeEnum::Enemy,
                     .description = "Defeat {0}.",
                     .difficultyDatas = {{.difficulty = TaskDifficultyEnum::Easy, .totalSteps = 2}}};
    TaskData mon{.type = TaskTypeEnum::Mon, .description = "", .difficultyDatas = {{.totalSteps = 0}}};
    rewards->tasks = {blade, enemies, mon};
    const auto load = [&](int index) {
        PersistenceStateData saved;
        saved.lastTimeTaskReset = DateTime(2025, 6, 1, 18);
        saved.currentTaskIndex = index;
        rewards->OnStateDataLoaded(saved);
    };

    load(0);
    Service<GameState>().state = GameState::STATE::Level_A_Intro;
    rewards->TriggerCompletedTaskSteps(StatisticTriggerType::Blade);
    EXPECT_EQ(rewards->CompletedTaskSteps(), 0);
    Service<GameState>().state = GameState::STATE::Level_A_ZudCastle;
    rewards->TriggerCompletedTaskSteps(StatisticTriggerType::Blade);
    rewards->TriggerCompletedTaskSteps(StatisticTriggerType::Enemy);
    EXPECT_EQ(rewards->CompletedTaskSteps(), 1);

    load(1);
    for (int i = 0; i < 3; ++i) rewards->TriggerCompletedTaskSteps(StatisticTriggerType::Enemy);
    rewards->TriggerStealthTaskStep();
    EXPECT_EQ(rewards->CompletedTaskSteps(), 3);
    EXPECT_TRUE(rewards->IsDailyTaskCompleted());

    load(2);  // a task of no kind that counts is done only when it needs no steps
    EXPECT_TRUE(rewards->IsDailyTaskCompleted());
}

TEST_F(TimedRewardManagerTest, TheWindowCountsEveryHourAndCapsTheProgress) {
    EXPECT_EQ(Ui::UITimedRewardWindow::FormatCountdown(TimeSpan::FromSeconds(2 * 3600 + 5 * 60 + 9)), "02:05:09");
    EXPECT_EQ(Ui::UITimedRewardWindow::FormatCountdown(TimeSpan::FromHours(30)), "30:00:00");
    Start(DateTime(2025, 6, 1, 20));
    const Ref<Ui::UITimedRewardWindow> window = OpenWindow();
    const TaskData task{.type = TaskTypeEnum::Enemy,
                        .description = "Defeat {0} enemies.",
                        .difficultyDatas = {{.difficulty = TaskDifficultyEnum::Hard, .totalSteps = 10}}};
    window->UpdateRewards(TimedRewardState::WaitTime, TimeSpan::FromHours(1), TimedRewardState::ReadyToBeCollected,
                          TimeSpan::FromHours(30), task, 0, 12);
    EXPECT_EQ(window->dailyTaskProgress->text, "10/10");
    EXPECT_EQ(window->currentDailyTaskResetTime->text, "30:00:00");
    EXPECT_EQ(window->currentDailyTaskDifficult->text, "Hard");
    EXPECT_EQ(window->dailyTaskDescription->text, "Defeat 10 enemies.");
    EXPECT_TRUE(Shown(window->containerRewardChestReadyToBeCollected));
    EXPECT_FALSE(Shown(window->containerRewardChestNotAvailable));
}

TEST_F(TimedRewardManagerTest, TheSupplyChestOpensOnlyOnceItsTimeHasComeAndPutsWhatDoesNotFitInTheChest) {
    Start(DateTime(2025, 6, 1, 20));
    PersistenceStateData saved;
    saved.lastTimeSupplyOpened = DateTime(2025, 6, 1, 17);  // exactly three hours ago: not yet
    saved.lastTimeTaskReset = DateTime(2025, 6, 1, 18);
    rewards->OnStateDataLoaded(saved);
    FillBackpack();
    // The chest's spare room was taken by what was stored without it being made again.
    const Ref<Backpack> chest = PlayerStorageDataManager::instance->Backpack();
    while (chest->TryGetEmptySlotIndex()) chest->Pack(Make("T_Ink_Painting"));
    const Ref<Ui::UITimedRewardWindow> window = OpenWindow();
    window->OnCollectSupplyButtonClicked();
    world.RunFrames(2);
    EXPECT_FALSE(Shown(window->containerOpenChest));

    server.Tell(DateTime(2025, 6, 1, 20, 0, 1));
    Random::Seed(11);
    const std::vector<std::string> supplies = ItemsManager::instance->RandomGenerateItemsList(rewards->supplyPresetID);
    Random::Seed(11);
    window->OnCollectSupplyButtonClicked();
    world.RunFrames(2);
    ASSERT_TRUE(Shown(window->containerOpenChest));
    EXPECT_EQ(window->CurrentChestType(), Ui::UITimedRewardWindow::ChestType::Supply);
    for (const std::string& id : supplies) {
        if (Make(id)->useOnPack) continue;  // the purse, counted in as it is packed
        EXPECT_TRUE(
            std::ranges::any_of(chest->slots, [&](const Ref<Item>& item) { return item && item->itemData->id == id; }))
            << id << " is lost";
    }

    // Tap the chest open, turn every card, and claim: the storage message says where the rewards went. The designer's
    // refill of the card pool leaves each card counted once.
    window->UpdateItems();
    window->OnRewardChestTap();
    world.RunFor(2.1s);
    ASSERT_TRUE(window->ShowingCards());
    int dealt = 0;
    for (const Ref<Ui::UITimedRewardItem>& card : window->rewardItems) {
        if (card->GetObject().IsActiveInHierarchy()) {
            ++dealt;
            card->OnTap();
            card->OnTap();  // a turned card does not count twice
        }
    }
    EXPECT_EQ(dealt, Count(supplies));
    EXPECT_EQ(window->RevealedCards(), dealt);
    EXPECT_FALSE(Shown(window->containerClaimItems));
    world.RunFor(1.1s);
    EXPECT_TRUE(Shown(window->containerClaimItems));
    window->OnClaimButtonClicked();
    EXPECT_TRUE(Shown(window->containerFullStorage));
    window->OnStorageConfirmButtonClick();
    EXPECT_FALSE(Shown(window->containerOpenChest));
    EXPECT_FALSE(Shown(window->containerFullStorage));
}

TEST_F(TimedRewardManagerTest, OpeningTheWindowAgainAnswersEachPressOnce) {
    Start(DateTime(2025, 6, 1, 20));
    PersistenceStateData saved;
    saved.lastTimeSupplyOpened = DateTime(2025, 6, 1, 19);
    saved.lastTimeTaskReset = DateTime(2025, 6, 1, 18);
    rewards->OnStateDataLoaded(saved);
    OpenWindow();
    rewards->ShowTimedRewardWindow();  // once more while it is open
    rewards->CloseTimedRewardWindow();
    const Ref<Ui::UITimedRewardWindow> window = OpenWindow();

    // The supply is not ready, so a press only asks the time, once for each handler it reaches.
    const int before = server.requests;
    window->OnCollectSupplyButtonClicked();
    EXPECT_EQ(server.requests - before, 1);
    window->OnCloseButtonClicked();
    world.RunFrames(1);
    EXPECT_FALSE(window->GetObject().IsActiveInHierarchy());
}

/// The window for a person to look at: waiting on both sides, then ready on both, then a chest opened with a full row
/// of cards turned over, and the time server's message.
class TimedRewardPictures : public TimedRewardManagerTest {
protected:
    void Take(std::string_view name, int width, int height) {
        if (!HudShots::Wanted()) GTEST_SKIP() << "KAVRELON_HUD_SHOTS names no folder";
        HudShots shots(world, fmt::format("TimedReward-{}", name), width, height);
        Start(DateTime(2025, 6, 1, 20));
        PersistenceStateData saved;
        saved.lastTimeSupplyOpened = DateTime(2025, 6, 1, 19, 12, 30);
        saved.lastTimeTaskReset = DateTime(2025, 6, 1, 18);
        rewards->OnStateDataLoaded(saved);
        const Ref<Ui::UITimedRewardWindow> window = OpenWindow();
        world.RunFor(1s);  // the screen's fade from black
        shots.Shoot("empty");

        // The chest filled again, and the task done.
        saved.lastTimeSupplyOpened = DateTime(2025, 6, 1, 16);
        saved.currentTaskIndex = rewards->CurrentTaskIndex();
        saved.currentTaskDifficulty = rewards->CurrentTaskDifficulty();
        saved.completedTaskSteps = 99;
        rewards->OnStateDataLoaded(saved);
        world.RunFrames(2);
        shots.Shoot("ready");

        window->ShowOpenChestPopUp();
        std::vector<Ref<Item>> items;
        for (const char* id : {"W_Katana_sup", "A_Do", "C_Sake", "J_Jade_Ring", "T_Koban", "O_Tengu_Mask"}) {
            items.push_back(Make(id));
        }
        window->UpdateOpenedRewardItems(items);
        world.RunFrames(2);
        window->OnRewardChestTap();
        world.RunFor(2.1s);
        for (const Ref<Ui::UITimedRewardItem>& card : window->rewardItems) card->OnTap();
        world.RunFor(1.5s);
        shots.Shoot("full");

        window->CloseOpenChestPopUp();
        window->ShowServerConnectionMessage();
        world.RunFrames();
        shots.Shoot("server");
    }
};

TEST_F(TimedRewardPictures, Narrow) {
    Take("4x3", 1024, 768);
}

TEST_F(TimedRewardPictures, Widest) {
    Take("21x9", 2560, 1080);
}
