// The end of a level: what leaving would throw away, the exit and its questions, and the victory window.

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tweens.h"
#include "game/core/level_end/forfeit_manager.h"
#include "game/core/level_end/portal_to_next_scene_component.h"
#include "game/core/level_end/victory_manager.h"
#include "game/core/statistics_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/core/world_map/map_point_progress.h"
#include "game/items/inventory_fixture.h"
#include "game/items/item_data.h"
#include "game/persistence/persistence_manager.h"
#include "game/ui/framework/ui_notify_window.h"
#include "game/ui/windows/ui_victory_window.h"

namespace {

using STATE = GameState::STATE;
using Star = VictoryManager::ReachedStarState;
using Trigger = StatisticTriggerType;

/// The road at a challenge rating of 0, with the managers of a level's end and the windows they open.
constexpr std::string_view LEVEL_END = R"(
    <Object name="End">
      <StatisticsManager>
        <basisStatisticsInspector>
          <Level gameState="Level_001" gameLevel="1" xpBonus="500" firstStarText="Beat them all"
                 secondStarText="Find the lanterns" thirdStarText="Take no wound">
            <enemyStatistic count="12" xpUnit="40"/>
            <collectStatistic name="Lanterns lit" count="2" xpUnit="5"/>
            <levelCompletedStatistic count="1" xpUnit="3000"/>
            <flawlessStatistic count="1" xpUnit="50"/>
            <strikeCounterStatistic count="10" xpUnit="20"/>
          </Level>
        </basisStatisticsInspector>
      </StatisticsManager>
      <ForfeitManager/>
      <VictoryManager/>
    </Object>
    <Object name="UI" template="ui/registry">
      <UIManager>
        <listOfWindowsAsTemplates>
          <Window id="UINotifyWindow" theWindowObject="@ui/windows/notify"/>
          <Window id="UIVictoryWindow" theWindowObject="@ui/windows/victory"/>
        </listOfWindowsAsTemplates>
      </UIManager>
    </Object>
    <Object name="Services"><NotifyManager/></Object>)";

// Adds the end of a level to the inventory fixture: an exit, the managers that judge the run, and
// the two windows they open. The hero walks by being moved, and what was saved is read back from
// the file.
class LevelEndTest : public InventoryTest {
protected:
    /// The road as it starts, from the save, with an exit 8 ahead of the hero.
    void Enter(std::string_view exitFlags = {}, std::string_view extra = {}) {
        // The flags are written into the exit's portal component as attributes, so each test
        // decides whether the exit completes, asks, saves or leaves.
        Load(fmt::format(R"({}{}<Object name="Exit" template="places/level_exit" position="3 0 9">
                                 <PortalToNextSceneComponent {}/></Object>)",
                         LEVEL_END, extra, exitFlags));
        GameState& game = Service<GameState>();
        game.state = game.currentState = STATE::Level_001;
        // The level's state is set first, so that the save is loaded for this level.
        PersistenceManager::instance->LoadStateData();
        world.RunFrames();
    }
    /// Without the new game's kit.
    void EmptyHanded() const {
        backpack->DestroyAllPackedItems();
        equipment->DestroyAllEquipedItems();
    }

    void StepInto() { MoveHero({3, 0, 9}); }
    // Eight short of the exit at z 9, so a later StepInto counts as walking in again.
    void StepBack() { MoveHero({3, 0, 1}); }
    void MoveHero(Vec3 to) {
        hero->GetTransform().SetPosition(to);
        // A few frames let the exit notice that the hero has arrived or left.
        world.RunFrames(3);
    }

    static PersistenceStateData Stored() { return PersistenceManager::instance->SilentlyLoadStateData(); }
    // The number of holders that keep the game paused. A window adds one while it is open and has
    // to give it back when it closes.
    static int Holds() { return TimeScaleManager::instance->PauseSubcribesCount(); }
    static ForfeitManager::ForfeitDataStruct Forfeit() { return ForfeitManager::instance->GenerateForfeitData(); }
    static Ui::UIVictoryWindow& Window() { return ComponentAt<Ui::UIVictoryWindow>("UI/Victory"); }
    static bool ForfeitShown() { return ObjectAt("UI/Notify/Forfeit").IsActive(); }
    /// The rows' names, in order.
    static std::vector<std::string> Lines() {
        std::vector<std::string> names;
        // The window has more rows than a level may need, so inactive ones are passed over.
        for (const Ref<Ui::UIVictoryLine>& line : Window().line) {
            if (line->GetObject().IsActive()) names.push_back(line->nameLabel->text);
        }
        return names;
    }
};

// What leaving would throw away.

TEST_F(LevelEndTest, ForfeitCountsTheExperienceAndMonGainedSinceTheSaveButNoLoss) {
    Enter();
    hero->SetMon(100);
    PersistenceManager::instance->SaveStateData();
    EXPECT_TRUE(Forfeit().isEmpty);

    // The forfeit reports the 0.9 points but still counts as empty, so a player isn't asked about
    // a loss that would be shown as nothing.
    hero->GainXp(0.9f);  // less than a point
    ForfeitManager::ForfeitDataStruct forfeit = Forfeit();
    EXPECT_TRUE(forfeit.isEmpty);
    EXPECT_NEAR(forfeit.xp, 0.9f, 1e-4f);

    hero->GainXp(149.6f);
    // He has 80 of the saved 100 mon now. The difference is negative and is reported as 0, since
    // leaving would cost him nothing there.
    hero->SubtractMon(20);
    forfeit = Forfeit();
    EXPECT_FALSE(forfeit.isEmpty);
    // 0.9 + 149.6 since the save, so the earlier part of a point is not lost.
    EXPECT_NEAR(forfeit.xp, 150.5f, 1e-3f);
    EXPECT_EQ(forfeit.mon, 0);

    // 80 + 35 = 115, which is 15 above the saved 100. The gain is measured against the save and
    // not summed over single pickups.
    hero->AddMon(35);
    EXPECT_EQ(Forfeit().mon, 15);
}

TEST_F(LevelEndTest, ForfeitListsEachGainedItemOnceAndNeverOneSoldSinceTheSave) {
    Enter();
    EmptyHanded();
    const Ref<Item> arrows = Wear("M_Arrows", 3);
    // The two asserts fix how each item is counted: arrows by the quantity within one item, swords
    // by the number of items.
    ASSERT_TRUE(arrows->itemData->stackable);
    arrows->itemData->quantity = 10;
    const Ref<Item> sword = Pack("W_Katana");
    ASSERT_FALSE(sword->itemData->stackable || sword->itemData->useQuantity);
    const Ref<Item> bow = Pack("W_Yumi");
    PersistenceManager::instance->SaveStateData();

    // 12 against the saved 10 makes a gain of 2.
    arrows->itemData->quantity = 12;
    Pack("W_Katana");
    DestroyNow(backpack->Unpack(bow)->GetObject());  // sold
    const ForfeitManager::ForfeitDataStruct forfeit = Forfeit();
    EXPECT_FALSE(forfeit.isEmpty);
    // One sword more than saved and two arrows more. The bow was in the save but is gone, so it is
    // neither a gain nor listed as a loss.
    EXPECT_EQ(forfeit.itemsDictionary, (OrderedMap<std::string, int>{{"W_Katana", 1}, {"M_Arrows", 2}}));
    // One item stands for each gained id, here the first sword, although the backpack holds two.
    EXPECT_EQ(forfeit.items, (std::vector<Ref<Item>>{sword, arrows}));
}

// The exit.

TEST_F(LevelEndTest, AnExitCompletesTheLevelOnceThoughTheHeroWalksInAgainDuringItsFade) {
    Enter(R"(completeLevel="true" goToScene="true" sceneName="Garden")");
    int saves = 0;
    // The handler is added after Enter, so only saves made from here on are counted.
    PersistenceManager::instance->OnWillSaveStateData.Add([&](PersistenceStateData&) { ++saves; });
    StepInto();
    const float xp = hero->GetXp();
    EXPECT_GE(xp, 3000);  // the completion's experience
    // The save must already hold the completion's experience, so it is written after the award.
    EXPECT_FLOAT_EQ(Stored().totalExperience, xp);
    EXPECT_EQ(saves, 1);

    // He leaves and enters again while the exit's fade still runs. A second award would change his
    // experience, and a second save the count.
    StepBack();
    StepInto();
    EXPECT_FLOAT_EQ(hero->GetXp(), xp);
    EXPECT_EQ(saves, 1);

    world.RunFor(1.2s);
    // The exit fades before it leaves, so the scene changes between this check and the one half a
    // second later.
    EXPECT_NE(Scenes::CurrentName(), "Garden");
    world.RunFor(0.5s);
    EXPECT_EQ(Scenes::CurrentName(), "Garden");
}

TEST_F(LevelEndTest, YesToTheExitsQuestionDropsTheGainsReloadedFromTheSaveAndThenLeaves) {
    Enter(R"(showForfeitPopUp="true" saveGame="true" goToScene="true" sceneName="Garden")");
    hero->GainXp(1000);
    // The save holds 1000 points, and the 500 gained after it are what the question is about.
    PersistenceManager::instance->SaveStateData();
    hero->GainXp(500);
    StepInto();
    ASSERT_TRUE(ForfeitShown());
    // The question pauses the game while it is open.
    EXPECT_EQ(Holds(), 1);

    ComponentAt<Ui::UINotifyWindow>("UI/Notify").ForfeitYesClick();
    EXPECT_FLOAT_EQ(hero->GetXp(), 1000);
    // The exit also saves. Because the gains are dropped first, that save still holds 1000; in the
    // other order it would hold the 1500.
    EXPECT_FLOAT_EQ(Stored().totalExperience, 1000);
    EXPECT_FALSE(ForfeitShown());
    EXPECT_EQ(Holds(), 0);
    world.RunFor(1.7s);
    EXPECT_EQ(Scenes::CurrentName(), "Garden");
}

TEST_F(LevelEndTest, NoToTheExitsQuestionPutsTheHeroBackInsideWithoutASave) {
    Enter(R"(showForfeitPopUp="true" saveGame="true" goToScene="true" sceneName="Garden")");
    PersistenceManager::instance->SaveStateData();
    hero->GainXp(500);
    StepInto();
    ComponentAt<Ui::UINotifyWindow>("UI/Notify").ForfeitNoClick();
    EXPECT_FALSE(ForfeitShown());
    EXPECT_EQ(Holds(), 0);
    // He is put at z 5, four short of the exit. If he stayed at z 9 he would still be standing in
    // it.
    EXPECT_TRUE(IsNear(hero->GetTransform().Position(), {3, 0, 5}, 0.1f));
    // He keeps what he gained, while the file still has the 0 from before. A No neither reloads
    // nor saves.
    EXPECT_FLOAT_EQ(hero->GetXp(), 500);
    EXPECT_FLOAT_EQ(Stored().totalExperience, 0);
    // Longer than the exit's fade, so a departure that had been started would have happened by
    // now.
    world.RunFor(2s);
    EXPECT_NE(Scenes::CurrentName(), "Garden");

    // With nothing to lose it does not ask.
    PersistenceManager::instance->SaveStateData();
    // After the save above there is no gain left, so walking in again leaves without a question.
    StepBack();
    StepInto();
    EXPECT_FALSE(ForfeitShown());
    world.RunFor(1.7s);
    EXPECT_EQ(Scenes::CurrentName(), "Garden");
}

// The victory window.

TEST_F(LevelEndTest, TheVictoryWindowListsTheBaselinesChallengesWithTheirExperience) {
    Enter();
    const Ref<StatisticsManager> statistics = StatisticsManager::instance;
    statistics->newStatisticTryPlayerLevel = 1;  // one above the rating: half the experience
    // The counts are 5 of 12 enemies, 2 of 2 lanterns, the completion once and 3 strikes. The
    // flawless challenge is not triggered, to show how a missed one looks.
    for (int i = 0; i < 5; ++i) statistics->TriggerStatistic(Trigger::Enemy);
    for (int i = 0; i < 2; ++i) statistics->TriggerStatistic(Trigger::Collect);
    statistics->TriggerStatistic(Trigger::LevelCompleted);
    for (int i = 0; i < 3; ++i) statistics->TriggerStatistic(Trigger::StrikeCounter);
    // The fraction is cut off and not rounded, so the row shows 12.
    VictoryManager::instance->extraXpGained = 12.7f;
    VictoryManager::instance->ShowVictoryWindow(Star::Reached, Star::NotReached, Star::PreviouslyReached, true);
    EXPECT_EQ(Holds(), 1);

    std::vector<std::string> lines;
    for (const Ref<Ui::UIVictoryLine>& line : Window().line) {
        if (!line->GetObject().IsActive()) continue;
        // Each row becomes the name, then its fraction or its tick with the bar's value, then the
        // experience, so one comparison covers the text and which parts are visible.
        std::string text = line->nameLabel->text + "|";
        if (line->fraction->GetObject().IsActive()) text += line->fraction->text;
        if (line->checkMark->IsActive()) text += "ticked";
        if (line->checkbox->IsActive()) text += fmt::format("{}", line->checkboxProgressBar->Value());
        lines.push_back(text + "|" + line->partialXp->text);
    }
    // A collect row takes its name from the level's data, while the enemy row has a fixed one. The
    // thousands are separated by a comma.
    EXPECT_EQ(lines, (std::vector<std::string>{"Enemies beaten: |5/12|100", "Lanterns lit|2/2|5",
                                               "Complete Bonus: |ticked1|1,500", "Flawless: |0|0", "Extra: |12|12",
                                               "Strike Counter: |3|30", "One Time XP Bonus: |ticked1|500"}));
    // 200, 10, 3000 and 60, halved, and the bonus whole.
    EXPECT_EQ(Window().totalXpLabel->text, "2,135");
    // The adjustment is shown because the hero's level lowers what he earns.
    EXPECT_TRUE(Window().xpAjustmentContainer->IsActive());
    EXPECT_EQ(Window().xpAjustmentLabel->text, "50%");
    EXPECT_EQ(Window().starsLabel[0]->text, "Beat them all");
    // The small stars follow the same states: off for one not reached and on for one reached in an
    // earlier run.
    EXPECT_FALSE(Window().smallStars[1]->IsActive());
    EXPECT_TRUE(Window().smallStars[2]->IsActive());
}

TEST_F(LevelEndTest, NewStarsAppearOneAfterAnotherAndEarlierOnesAtOnce) {
    Enter();
    VictoryManager::instance->ShowVictoryWindow(Star::Reached, Star::NotReached, Star::Reached, false);
    Ui::UIVictoryWindow& window = Window();
    const auto shown = [&](int star) { return window.bigStars[star]->GetObject().IsActive(); };
    // The next star follows when four fifths of the first one's width tween have passed. The two
    // checks of the third star lie 0.05 seconds before and after that moment.
    const float wait = 0.8f * window.bigStarsWidthTween[0]->duration;
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(window.bigStarsFx[0]->IsActive());
    EXPECT_FALSE(shown(1) || shown(2));
    world.RunFor(TestWorld::Duration(wait - 0.05f));
    EXPECT_FALSE(shown(2));
    world.RunFor(0.1s);
    // The second star was not reached and takes no turn: the third one comes after a single wait
    // and not after two.
    EXPECT_TRUE(shown(2));
    EXPECT_FALSE(shown(1));
    EXPECT_FALSE(window.smallStars[1]->IsActive());

    // All three were reached before, so they must stand there without any time passing.
    window.SetStars(Star::PreviouslyReached, Star::PreviouslyReached, Star::PreviouslyReached, "", "", "");
    for (int star = 0; star < 3; ++star) {
        EXPECT_TRUE(shown(star));
        // The width is set to the end of the tween and the tween is switched off, since it would
        // otherwise grow the star again.
        EXPECT_FLOAT_EQ(window.bigStars[star]->Width(), window.bigStarsWidthTween[star]->to);
        EXPECT_FALSE(window.bigStarsWidthTween[star]->IsEnabled());
    }
}

TEST_F(LevelEndTest, ContinueLeavesOnceAndFreesTimeWhileReplayStartsDisabled) {
    Enter();
    VictoryManager::instance->ShowVictoryWindow(Star::NotReached, Star::NotReached, Star::NotReached, false);
    int continued = 0;
    VictoryManager::instance->OnContinueButtonClick.Add([&] { ++continued; });
    EXPECT_FALSE(Window().buttonReplay->IsEnabled());
    Window().ButtonContinueOnClick();
    // The second click falls on a window that is already closing, and must not announce the
    // continue or release the pause again.
    Window().ButtonContinueOnClick();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Holds(), 0);
    EXPECT_FALSE(ObjectAt("UI/Victory").IsActive());
}

TEST_F(LevelEndTest, ReplayReloadsTheLevelWhoseSavedMapAlreadyCountsTheCompletion) {
    // The exit completes, saves and then shows the window. The world map manager is there so that
    // the save has map points to hold.
    Enter(R"(completeLevel="true" showVictoryWindow="true" saveGame="true" goToWorldMap="true")",
          R"(<Object template="managers/world_map"/>)");
    int continued = 0;
    VictoryManager::instance->OnContinueButtonClick.Add([&] { ++continued; });
    StepInto();
    ASSERT_TRUE(ObjectAt("UI/Victory").IsActive());
    EXPECT_EQ(Lines().back(), "One Time XP Bonus: ");
    // Reads the replay mark of this level's point from the save file and not from the live map.
    // The word none tells a missing point from one with another value.
    const auto saved = [] {
        for (const StringDictionary& point : Stored().worldMapPoints) {
            if (point.At(MapPointProgress::GAME_STATE) == "Level_001") return point.At(MapPointProgress::REPLAY);
        }
        return std::string("none");
    };
    // The window is still open here, so the completion was saved before the player chose how to go
    // on.
    EXPECT_EQ(saved(), "1");
    // The bonus is for the first completion only, and the map already holds it.
    EXPECT_FALSE(StatisticsManager::instance->CheckOneTimeBonusXp());

    Window().buttonReplay->SetEnabled(true);  // it opens disabled, for designers to enable
    Window().ButtonReplayOnClick();
    EXPECT_FALSE(ObjectAt("UI/Victory").IsActive());
    // Replay has to release the pause, or the level would be loaded with time still held.
    EXPECT_EQ(Holds(), 0);
    world.RunFrames(2);
    // Replay doesn't count as a continue, so the way to the world map that the exit asks for is
    // not taken.
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(Scenes::CurrentName(), "LoadingScreen");
    // The loading screen is on its way back to the same level.
    EXPECT_EQ(Service<GameState>().state, STATE::Level_001);
}

// The older statistic row shows either a percentage with its bar or a state with its tick, never both.
TEST(VictoryLineTest, ARowShowsAPercentageOrAStateAndTicksOnlyAStateThatHolds) {
    // This test has no fixture and makes its own log and world. The log is declared first, so it
    // is destroyed last and outlives the world.
    LoggedLines log;
    TestWorld world;
    // Both halves of the row start inactive, and so does the tick, so whatever shows later was
    // switched on by a draw call.
    world.LoadObjects(R"(
        <Object name="UI" template="ui/theme/root">
          <Object name="Row">
            <VictoryLineController percentageLine="./Percentage" stateLine="./State" toggleSelection="./State/Tick"
                                   toggleTitle="./State/Title" percentageTitle="./Percentage/Title"
                                   percentageValues="./Percentage/Values" xpValue="./Percentage/Xp"
                                   bar="./Percentage/Bar"/>
            <Object name="Percentage" active="false">
              <Object name="Title"><Label/></Object><Object name="Values"><Label/></Object>
              <Object name="Xp"><Label/></Object><Object name="Bar"><Sprite atlas="theme" spriteName="white"/><ProgressBar foreground="."/></Object>
            </Object>
            <Object name="State" active="false">
              <Object name="Title"><Label/></Object><Object name="Tick" active="false"/>
            </Object>
          </Object>
        </Object>)");
    world.RunFrames();
    VictoryLineController& row = *Scenes::Find<VictoryLineController>();

    row.drawPercentage("Enemies beaten: ", 3, 4, 50, 120);
    EXPECT_TRUE(row.percentageLine->IsActive());
    EXPECT_FALSE(row.stateLine->IsActive());
    EXPECT_EQ(row.percentageTitle->text, "Enemies beaten: ");
    EXPECT_EQ(row.percentageValues->text, "3/4");
    EXPECT_EQ(row.xpValue->text, "120 xp");
    // The bar takes the passed 50 as a percentage, giving 0.5. It isn't worked out from 3/4, which
    // would be 0.75.
    EXPECT_FLOAT_EQ(row.bar->Value(), 0.5f);

    row.drawState("Flawless: ", false);
    // The half drawn before has to be hidden, since the same row is used again for a state.
    EXPECT_FALSE(row.percentageLine->IsActive());
    EXPECT_TRUE(row.stateLine->IsActive());
    EXPECT_EQ(row.toggleTitle->text, "Flawless: ");
    EXPECT_FALSE(row.toggleSelection->IsActive());
    // Drawn on the same row straight after a state that didn't hold, so the tick must follow each
    // call.
    row.drawState("Stealth: ", true);
    EXPECT_TRUE(row.toggleSelection->IsActive());
}

}  // namespace
