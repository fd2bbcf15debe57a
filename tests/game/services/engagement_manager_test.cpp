/*
 * Puts the daily reward and the new-version notice through their windows and a save, mostly in a
 * small scene without a level. Start writes a save with a chosen last collection, loads it and
 * fetches the manager, so it must run before a test touches the rewards pointer. A test then calls
 * one of the manager's entry points, lets frames pass until the window is up, and compares its
 * cells with the manager's fields and with the save read back. The picture tests follow the same
 * steps but store images, and one test checks the save inside a level.
 */
#include "game/services/rewards/engagement_manager.h"

#include "engine/platform/clock.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/items/backpack.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "game/persistence/cached_persistence_controller.h"
#include "game/persistence/persistence_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/windows/menus/ui_daily_rewards_window.h"
#include "game/ui/windows/menus/ui_service_windows.h"
#include "game/ui/windows/player_sheet/ui_item_description_window.h"
#include "support/hud_shots.h"
#include "support/world_test.h"

using namespace std::chrono_literals;

namespace {

/// Outside a level, as on the map: the cached save, the item catalogue and the two windows of the daily reward.
constexpr std::string_view SCENE = R"(
    <Object name="Managers"><TimeScaleManager/>
      <Object name="Version"><VersionController bundleVersion="1.4.5" bundleIdentifier="com.kavrelon.game"/></Object>
      <Object template="managers/persistence"/>
      <Object template="managers/items"/>
      <Object template="managers/cached_save"/>
      <Object name="UI" template="ui/registry">
        <UIManager itemAtlas="items">
          <listOfWindowsAsTemplates>
            <Window id="UIDailyRewardsWindow" theWindowObject="@ui/windows/daily_rewards"/>
            <Window id="UIItemDescriptionWindow" theWindowObject="@ui/windows/item_description"/>
            <Window id="UINewVersionAvailableWindow" theWindowObject="@ui/windows/new_version"/>
          </listOfWindowsAsTemplates>
        </UIManager>
      </Object>
      <Object name="Rewards"><EngagementManager/><PushNotificationManager/></Object>
    </Object>)";

// The local date the tests treat as today while the clock has no offset; a save's last collection
// is counted in whole days back from it.
const DateTime TODAY(2025, 3, 1);
// One item id for each cell, cell 0 first, so index 3 is T_Koban, which the collecting test looks
// for in the saved backpack.
constexpr std::string_view WEEK = "C_Onigiri,C_Bandage,C_Sake,T_Koban,J_Jade_Ring,R_Iron_Ingot,T_Ink_Painting";

}  // namespace

class EngagementManagerTest : public WorldTest {
protected:
    /// A save whose last collection was `daysAgo` local days before today, on that cell of that week.
    void Start(int daysAgo, int previousDay, std::string_view token = WEEK) {
        // Some tests call this several times, so each call loads the scene's objects again and
        // repeats the whole path from the save to the manager.
        world.LoadObjects(SCENE);
        world.RunFrames();
        // The record already stored is the starting point and only the three daily fields change,
        // so the rest of the save keeps the values it was read with.
        PersistenceStateData record = PersistenceManager::instance->SilentlyLoadStateData();
        // One day ago gives 28 February 2025; a negative count gives a date to come, so -1 is 2
        // March.
        record.dailyRewardPreviousDateTime = TODAY - TimeSpan::FromDays(daysAgo);
        // A zero-based cell index: 2 means the third cell was the last one taken, and -1 that none
        // has been.
        record.dailyRewardPreviousDay = previousDay;
        record.dailyRewardItemsToken = std::string(token);
        // The week travels through the save and an ordinary load, so the manager receives it as it
        // would in play and not by the test setting its fields.
        PersistenceManager::instance->SilentlySaveStateData(std::move(record));
        PersistenceManager::instance->LoadStateData();
        world.RunFrames();
        // Fetched last, so that after a repeated Start the tests hold the manager of the objects
        // just loaded and not an earlier one.
        rewards = EngagementManager::instance;
    }

    // Gives the window only while it is visible, and null both when it does not exist and when it
    // exists but is hidden, so a plain truth test means "open".
    static Ref<Ui::UIDailyRewardsWindow> Window() {
        // The search takes in inactive objects; the visibility test on the next statement then
        // decides.
        const Ref<Ui::UIDailyRewardsWindow> window =
            ObjectAt("Managers/UI").GetComponentInChildren<Ui::UIDailyRewardsWindow>(Search::IncludeInactive);
        return window && window->GetObject().IsActiveInHierarchy() ? window : nullptr;
    }
    static bool Shown(const Ref<SceneObject>& object) { return object->IsActiveInHierarchy(); }
    static bool Checked(const Ui::UIDailyRewardsDay& day) { return day.spriteCheck->GetObject().IsActiveInHierarchy(); }
    // Counts occupied slots, not quantities: an empty slot holds a null reference, and an item
    // merged into an existing stack would leave the count as it was.
    static int CachedItems() {
        const Ref<Backpack> backpack = CachedPersistenceController::instance->playerEmulatedBackpack;
        int count = 0;
        for (const Ref<Item>& item : backpack->slots) count += item ? 1 : 0;
        return count;
    }

    // Null until Start has run.
    Ref<EngagementManager> rewards;
};

TEST_F(EngagementManagerTest, LoadingASaveNeverOpensTheWeekSinceTheGateStaysClosed) {
    // A reward is due here, as cell 2 was taken yesterday, yet loading only fills the manager's
    // fields.
    Start(1, 2);
    EXPECT_FALSE(Window());
    EXPECT_EQ(rewards->dailyRewardPreviousDay, 2);
    EXPECT_EQ(rewards->dailyRewardItemsToken, WEEK);
}

TEST_F(EngagementManagerTest, TheDayChosenFollowsTheLastCollection) {
    struct Case {
        const char* what;
        int daysAgo;
        int previousDay;
        std::string_view token;
        // Whether the run of days is broken or used up, so that the week starts over at cell 0.
        bool newWeek;
    };
    // The week goes on only if the last collection was exactly yesterday and a cell is left. After
    // cell 6 the next would be 7, past the end, and a last collection on 2 March lies in the
    // future, so both start a new week.
    for (const Case& c : {
             Case{"yesterday on cell 2", 1, 2, WEEK, false},
             Case{"yesterday on cell 5", 1, 5, WEEK, false},
             Case{"two days ago", 2, 2, WEEK, true},
             Case{"yesterday on the week's last cell", 1, 6, WEEK, true},
             Case{"a fresh save", 1, -1, "", true},
             Case{"tomorrow, by a clock set back", -1, 3, WEEK, true},
         }) {
        SCOPED_TRACE(c.what);
        Start(c.daysAgo, c.previousDay, c.token);
        rewards->DailyLoginReward();
        world.RunFrames(2);
        const Ref<Ui::UIDailyRewardsWindow> window = Window();
        ASSERT_TRUE(window);
        // With cell 2 taken yesterday this is 3: cells 0 to 2 are checked, 3 carries the today
        // banner and 4 the tomorrow banner.
        const int today = c.newWeek ? 0 : c.previousDay + 1;
        // Opening the window does not count as collecting, so the stored cell stays one behind
        // today's, which is -1 in a new week.
        EXPECT_EQ(rewards->dailyRewardPreviousDay, today - 1);
        // A week that goes on must keep its items exactly; of a new week's items only the number
        // is fixed.
        EXPECT_EQ(Count(Split(rewards->dailyRewardItemsToken, ',')), EngagementManager::WEEK_DAYS);
        if (!c.newWeek) EXPECT_EQ(rewards->dailyRewardItemsToken, WEEK);
        for (int i = 0; i < EngagementManager::WEEK_DAYS; ++i) {
            const Ui::UIDailyRewardsDay& day = *window->days[i];
            EXPECT_EQ(Checked(day), i < today) << i;
            EXPECT_EQ(Shown(day.containerTodayBanner), i == today) << i;
            // When today is cell 6 no index matches, so the last day shows no tomorrow banner at
            // all.
            EXPECT_EQ(Shown(day.containerTomorrowBanner), i == today + 1) << i;
            // Today's banner takes the place of the day number, which every other cell shows.
            EXPECT_EQ(Shown(day.containerDay), i != today) << i;
            EXPECT_EQ(day.labelDay->text, std::to_string(i + 1));
            EXPECT_EQ(day.spriteItemIlustration->spriteName, rewards->dailyRewardItems[i]->itemData->spriteIconName);
        }
        // Today's cell grows, and the week's last day also its plaque.
        EXPECT_EQ(window->days[today]->spriteSlotBackground->Size(), window->days[today]->todayBgSize);
        // Comparing two truth values checks both directions: the plaque has its large size on cell
        // 6 and must not have it on an earlier day. Only the case with cell 5 taken yesterday gets
        // there.
        EXPECT_EQ(window->lastDayBg->Size() == window->lastdayBgSize, today == 6);
    }
}

TEST_F(EngagementManagerTest, DaysAreThoseOfTheDevicesCalendar) {
    // At noon UTC on the first of March it is already the second, thirteen hours east.
    WallClock::SetUtcOffset(TimeSpan::FromHours(13));
    // Noon plus thirteen hours is 01:00 on 2 March, so a collection dated 1 March was yesterday's
    // and cell 3 is due.
    Start(0, 2);
    rewards->DailyLoginReward();
    world.RunFrames(2);
    ASSERT_TRUE(Window());
    EXPECT_TRUE(Shown(Window()->days[3]->containerTodayBanner));
    Window()->OnCollectButtonClick();
    world.RunFrames();
    // What is saved is the local date at midnight, not the UTC date, which is still 1 March.
    EXPECT_EQ(PersistenceManager::instance->SilentlyLoadStateData().dailyRewardPreviousDateTime, DateTime(2025, 3, 2));

    // And thirteen hours west it is still the last of February, the day of the last collection.
    WallClock::SetUtcOffset(TimeSpan::FromHours(-13));
    // Noon minus thirteen hours is 23:00 on 28 February, the same date Start writes for one day
    // ago, so today counts as collected.
    Start(1, 2);
    rewards->DailyLoginReward();
    world.RunFrames(2);
    EXPECT_FALSE(Window());
}

TEST_F(EngagementManagerTest, NothingOpensWhenTodayHasBeenCollected) {
    // Cells 4 to 6 are still to come, so it is the date alone that keeps the window shut.
    Start(0, 3);
    rewards->DailyLoginReward();
    world.RunFrames();
    EXPECT_FALSE(Window());
}

TEST_F(EngagementManagerTest, CollectGrantsTheCursorsItemOnceSavesTheDayAndClosesTheWindow) {
    Start(1, 2);
    rewards->DailyLoginReward();
    world.RunFrames(2);
    const Ref<Ui::UIDailyRewardsWindow> window = Window();
    // Counted with the window already open, so the difference later comes from collecting and not
    // from opening.
    const int before = CachedItems();

    window->OnCollectButtonClick();
    // The button hides within the click itself, before a frame has passed.
    EXPECT_FALSE(Shown(window->buttonCollect));
    window->OnCollectButtonClick();  // the handler has gone: a second press raises nothing
    world.RunFrames();
    EXPECT_EQ(CachedItems(), before + 1);
    const PersistenceStateData saved = PersistenceManager::instance->SilentlyLoadStateData();
    // The cell moves on from 2 to 3 and the date becomes today, while the list of items stays, as
    // the week is not over.
    EXPECT_EQ(saved.dailyRewardPreviousDay, 3);
    EXPECT_EQ(saved.dailyRewardPreviousDateTime, TODAY);
    EXPECT_EQ(saved.dailyRewardItemsToken, WEEK);
    // Empty slots of the saved backpack hold nothing, so each slot is tested before its id is
    // read.
    const auto packed = std::ranges::find_if(saved.backpackPersistenceData,
                                             [](const auto& slot) { return slot && slot->At("Id") == "T_Koban"; });
    EXPECT_NE(packed, saved.backpackPersistenceData.end());

    // The check mark comes with a delay: it is absent one frame after the click and present 0.6
    // seconds later. The window stays up to show it and has closed after 1.2 seconds more.
    EXPECT_FALSE(Checked(*window->days[3]));
    world.RunFor(0.6s);
    EXPECT_TRUE(Checked(*window->days[3]));
    world.RunFor(1.2s);
    EXPECT_FALSE(Window());

    // The same day again offers nothing.
    rewards->DailyLoginReward();
    world.RunFrames();
    EXPECT_FALSE(Window());
    EXPECT_EQ(CachedItems(), before + 1);
}

TEST_F(EngagementManagerTest, ADaysRewardIsDescribedAndItsCloseButtonClosesTheDescription) {
    Start(1, 0);
    rewards->DailyLoginReward();
    world.RunFrames(2);
    // Cell 1 is due here, so this shows that the reward of a day still to come can be described.
    Window()->days[4]->OnItemClick();
    world.RunFrames(2);
    const Ref<Ui::UIItemDescriptionWindow> description =
        ObjectAt("Managers/UI").GetComponentInChildren<Ui::UIItemDescriptionWindow>(Search::IncludeInactive);
    ASSERT_TRUE(description && description->GetObject().IsActiveInHierarchy());
    EXPECT_EQ(description->itemName->text, rewards->dailyRewardItems[4]->itemData->name);
    description->OnCloseButtonClick();
    world.RunFrames();
    EXPECT_FALSE(description->GetObject().IsActiveInHierarchy());
    // Closing the description leaves the reward window beneath it open.
    EXPECT_TRUE(Window());
}

TEST_F(EngagementManagerTest, AnEngagementAnswerOpensTheWeekOnlyWhenItNamesAPreset) {
    using Response = EngagementManager::EngagementResponse;
    Start(1, 2);
    // These answers fail at different depths: no parameters at all, parameters that are text where
    // a nested map is expected, a map without the preset, and a preset name that is not known.
    for (const Response& ignored : {
             Response{},
             Response{{"parameters", std::string("DailyReward_rank_0_ashigaru")}},
             Response{{"parameters", Response{}}},
             Response{{"parameters", Response{{"dailyRewardItemsPreset", std::string()}}}},
             Response{{"parameters", Response{{"dailyRewardItemsPreset", std::string("No_Such_Preset")}}}},
         }) {
        rewards->DailyLoginEngagementCallback(ignored);
        world.RunFrames();
        EXPECT_FALSE(Window());
    }
    // The same week as with DailyLoginReward opens, going on from the save: cell 2 was taken
    // yesterday, so 3 is today's.
    rewards->DailyLoginEngagementCallback(
        Response{{"parameters", Response{{"dailyRewardItemsPreset", std::string("DailyReward_rank_0_ashigaru")}}}});
    world.RunFrames(2);
    ASSERT_TRUE(Window());
    EXPECT_TRUE(Shown(Window()->days[3]->containerTodayBanner));
}

TEST_F(EngagementManagerTest, AnAnswerOfANewerReleaseOfThisGameShowsItsVersionAndChangesUntilOk) {
    using Response = EngagementManager::EngagementResponse;
    const auto answer = [](std::string identifier, std::string version) {
        return Response{{"parameters", Response{{"bundleIndentifier", std::move(identifier)},
                                                {"bundleVersion", std::move(version)},
                                                {"newVersionChangeLog", std::string("Two new swords.")}}}};
    };
    // Like the fixture's Window, but for the version window: null unless it is visible.
    const auto window = [] {
        const Ref<Ui::UINewVersionAvailableWindow> found =
            ObjectAt("Managers/UI").GetComponentInChildren<Ui::UINewVersionAvailableWindow>(Search::IncludeInactive);
        return found && found->GetObject().IsActiveInHierarchy() ? found : nullptr;
    };
    Start(0, 2);
    // Both the version and the identifier have to fit: the first answer is this very version as
    // the scene sets it, the second is newer but belongs to another game.
    for (const Response& ignored : {answer("com.kavrelon.game", "1.4.5"), answer("com.other.game", "1.5.0")}) {
        rewards->CheckNewVersionEngagementCallback(ignored);
        world.RunFrames();
        EXPECT_FALSE(window());
    }
    rewards->CheckNewVersionEngagementCallback(answer("com.kavrelon.game", "1.5.0"));
    world.RunFrames();
    ASSERT_TRUE(window());
    // Looks the window up again at each call and uses it without a test, so it may be called only
    // while the window is open.
    const auto text = [&](std::string_view label) {
        return window()->GetObject().FindChild(label)->GetComponent<Label>()->text;
    };
    EXPECT_EQ(text("Frame/Version"), "1.5.0");
    EXPECT_EQ(text("Frame/ChangeLog"), "Two new swords.");
    window()->OnOkClicked();
    world.RunFrames();
    EXPECT_FALSE(window());
}

TEST(EngagementManagerInLevelTest, ALevelsSaveKeepsTheWeek) {
    // A level's save starts from a blank record: without the manager the week would be written as none.
    LoggedLines log;
    // Declared after the log, so it is torn down first, while the log still exists.
    TestWorld world;
    world.LoadScene("Sandbox_Level_1");
    world.RunFrames(2);
    PersistenceStateData record = PersistenceManager::instance->SilentlyLoadStateData();
    record.dailyRewardPreviousDateTime = TODAY;
    record.dailyRewardPreviousDay = 4;
    record.dailyRewardItemsToken = std::string(WEEK);
    PersistenceManager::instance->SilentlySaveStateData(std::move(record));
    // This hands the stored week to the manager in the level; the save that follows has to get it
    // back from there.
    PersistenceManager::instance->LoadStateData();
    world.RunFrames();
    PersistenceManager::instance->SaveStateData();
    const PersistenceStateData saved = PersistenceManager::instance->SilentlyLoadStateData();
    EXPECT_EQ(saved.dailyRewardPreviousDateTime, TODAY);
    EXPECT_EQ(saved.dailyRewardPreviousDay, 4);
    EXPECT_EQ(saved.dailyRewardItemsToken, WEEK);
}

/// The week for a person to look at: a new week on its first day, and the week's last day with six days taken.
class DailyRewardsPictures : public EngagementManagerTest {
protected:
    // Takes three pictures in a row: a week begun anew because the last collection is three days
    // old, the last day with cells 0 to 5 checked, and the description of an item over that.
    void Take(std::string_view name, int width, int height) {
        // The skip returns from this method only, so a test must have nothing after its call to
        // Take.
        if (!HudShots::Wanted()) GTEST_SKIP() << "KAVRELON_HUD_SHOTS names no folder";
        HudShots shots(world, fmt::format("DailyRewards-{}", name), width, height);
        Start(3, 2);
        rewards->DailyLoginReward();
        world.RunFor(1s);  // the screen's fade from black
        shots.Shoot("empty");
        Start(1, 5);
        rewards->DailyLoginReward();
        world.RunFor(1s);
        shots.Shoot("full");
        // Cell 2 has already been taken in this week, and its item is described all the same.
        Window()->days[2]->OnItemClick();
        world.RunFrames(3);
        shots.Shoot("description");
    }
};

TEST_F(DailyRewardsPictures, Narrow) {
    Take("4x3", 1024, 768);
}

TEST_F(DailyRewardsPictures, Widest) {
    Take("21x9", 2560, 1080);
}
