#include "engine/platform/clock.h"
#include "game/characters/controllers/player_controller.h"
#include "game/items/backpack.h"
#include "game/items/player_storage_data_manager.h"
#include "game/services/rewards/timed_reward_manager.h"
#include "game/ui/windows/menus/ui_timed_reward_window.h"
#include "playthrough/road_fight.h"
#include "support/loopback_time_server.h"

namespace {

/// A seed whose first day draws the task of unseen kills, at its easier difficulty.
constexpr std::string_view STEALTH_TASK_SEED = "3";
constexpr std::string_view PURSE_NOTICE = "You earned 50 coins!";

/// The timed rewards in the testers' yard, whose HUD offers them, on network time from a server on this machine.
class RewardsPlaythrough : public RoadFight {
protected:
    void Enter(std::string_view options) {
        Launch(fmt::format("--scene Sandbox_Level_1 {}", options));
        WaitForScene("Sandbox_Level_1");
        Wait(1s);
    }
    std::string ServersOn(const LoopbackTimeServer& at) const {
        return fmt::format("--set timeServers={0},{0}", at.Address());
    }
    static Ref<Ui::UITimedRewardWindow> Window() { return Scenes::Find<Ui::UITimedRewardWindow>(); }
    static int Packed() {
        return PlayerController::instance->GetComponent<Backpack>()->GetQuantityOfItemsPacked() +
               PlayerStorageDataManager::instance->Backpack()->GetQuantityOfItemsPacked();
    }

    /// Taps the chest open, turns every card over and claims what it held. The purse among the rewards, counted in
    /// as it was packed, tells what it held only then: its notice waits beneath the chest.
    void OpenTheChestAndClaim() {
        WaitUntil("the chest comes up", [] { return Window()->containerOpenChest->IsActiveInHierarchy(); }, 2s);
        Wait(0.5s);
        EXPECT_TRUE(Shows(PURSE_NOTICE));
        Screenshot("chest");
        Tap("OpenChest/Chest");
        WaitUntil("the cards lie face down", [] { return Window()->ShowingCards(); }, 5s);
        for (const Ref<Ui::UITimedRewardItem>& card : Window()->rewardItems) {
            if (card->GetObject().IsActiveInHierarchy()) Tap(fmt::format("Cards/{}", card->GetObject().name));
        }
        Screenshot("cards");
        WaitForText("Claim", 3s);
        TapText("Claim");
        // What the pack could not take went to the storage chest, which is told first.
        for (int message = 0; message < 2 && world->RunUntil([] { return Shows("OK"); }, 0.5s); ++message) {
            Screenshot("told");
            TapText("OK");
        }
        WaitUntil("the chest goes", [] { return !Window()->containerOpenChest->IsActiveInHierarchy(); }, 2s);
        EXPECT_FALSE(Shows(PURSE_NOTICE));
    }

    LoopbackTimeServer server{DateTime(2025, 6, 1, 20)};
};

TEST_F(RewardsPlaythrough, TheSupplyChestOpensWhenItsTimeHasComeAndNotBefore) {
    Enter(ServersOn(server));
    Tap("TopRight/TimedReward");
    WaitForText("Supply chest");
    EXPECT_EQ(TimedRewardManager::instance->LastTimeChecked(), DateTime(2025, 6, 1, 20));
    // A new game's chest has waited long enough already.
    const int before = Packed();
    TapText("Collect");
    OpenTheChestAndClaim();
    EXPECT_GT(Packed(), before);

    // Now it waits three hours, counted down on the server's time.
    WaitForText("Filled again in");
    Screenshot("waiting");
    EXPECT_TRUE(Shows("02:59:5"));
    TapText("Close");
    server.Tell(DateTime(2025, 6, 1, 23, 0, 5));
    Tap("TopRight/TimedReward");
    WaitForText("Your supplies have come.");
    const int second = Packed();
    TapText("Collect");
    OpenTheChestAndClaim();
    EXPECT_GT(Packed(), second);
    TapText("Close");
}

TEST_F(RewardsPlaythrough, ANonsenseServerOrNoNetworkGivesTheServerMessageAndTheGameGoesOn) {
    LoopbackTimeServer nonsense([](std::string_view) { return std::string(48, '\0'); });
    Enter(ServersOn(nonsense));
    Tap("TopRight/TimedReward");
    WaitForText("The time server did not answer. Try again later.");
    Screenshot("server message");
    TapText("OK");
    WaitUntil("the window closes", [] { return !Window(); }, 2s);

    // With no network at all, a headless run that names no servers: the road is walked and its patrol fought.
    Relaunch("--scene Level_001 --seed 7");
    WaitForScene("Level_001");
    Wait(1s);
    ClearThePatrol();
    Screenshot("patrol cleared");
}

TEST_F(RewardsPlaythrough, FightingAdvancesTheDailyTaskAndItsChestIsClaimed) {
    // This seed's day draws the task of unseen kills, which counts wherever the hero fights: here at the yard's
    // bandit, who stands up again at his post after each fall and never looks round.
    Enter(ServersOn(server) + " --seed " + std::string(STEALTH_TASK_SEED));
    const TimedRewardManager& rewards = *TimedRewardManager::instance;
    ASSERT_EQ(rewards.CurrentTask().type, TaskTypeEnum::Stealth);
    const int steps = rewards.CurrentTask().difficultyDatas[rewards.CurrentTaskDifficulty()].totalSteps;
    Tap("TopRight/TimedReward");
    WaitForText("Finish the task to open the chest.");
    EXPECT_TRUE(Shows(fmt::format("0/{}", steps)));
    TapText("Close");
    WaitUntil("the window closes", [] { return !Window(); }, 2s);

    for (int kill = 1; kill <= steps; ++kill) {
        WaitUntil("the bandit stands at his post", [] { return !Enemies().empty(); }, 10s);
        const Ref<EnemyComponent> bandit = Nearest();
        // Round to his back, and up on him unseen.
        const auto atHisBack = [&] {
            return AtTheBackOf(bandit) && Distance(bandit->GetTransform().Position(), HeroAt()) < 4;
        };
        for (int step = 0; step < 10 && !atHisBack(); ++step) {
            if (const std::optional<Vec3> place = GroundBehind(bandit, 2.5f)) TapToWalk(*place);
            (void)world->RunUntil(atHisBack, 2s);
        }
        CutDownFromBehind(bandit);
        WaitUntil("the kill is counted", [&] { return rewards.CompletedTaskSteps() == kill; }, 2s);
        WaitUntil("he leaves his stance", [] { return !Sheet().HasLockTarget(); }, 3s);
    }

    // The task done, its chest waits in the window, and gives its rewards once.
    Tap("TopRight/TimedReward");
    WaitForText("Open");
    Screenshot("task done");
    EXPECT_TRUE(Shows(fmt::format("{0}/{0}", steps)));
    const int before = Packed();
    Tap("Task/Ready/Claim");
    OpenTheChestAndClaim();
    EXPECT_GT(Packed(), before);
    WaitForText("Claimed. A new task comes in");
    EXPECT_FALSE(Shows("Open"));
    TapText("Close");
}

}  // namespace
