/*
 * Runs the defeat window in the castle scene from the hero's death to each way out of it: the
 * charm continue, the advertisement, the restart and the world map. A test kills the hero, waits
 * until the window shows and then calls the window's click handlers directly, so no pointer input
 * is simulated. Results are read from three places: the window's widgets, the live hero with his
 * equipment, and the save file on its own. Praying at the shrine has to come before the fall
 * wherever a continue is expected, because without it both continues stay off.
 */
#include "game/core/level_end/defeated_manager.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/core/level_end/forfeit_manager.h"
#include "game/core/utils/dictionary_utils.h"
#include "game/items/equipment_manager.h"
#include "game/items/item.h"
#include "game/items/item_data.h"
#include "game/level_objects/smart_objects/check_point.h"
#include "game/level_objects/smart_objects/check_points_manager.h"
#include "game/persistence/persistence_manager.h"
#include "game/services/ads/admob_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_notify_window.h"
#include "game/ui/windows/ui_defeated_window.h"
#include "game/ui/windows/ui_victory_window.h"
#include "support/world_test.h"

namespace {

/// The hero falls in the castle, which brings him back only by the defeat window. A new game gives him two charms.
class DefeatedManagerTest : public WorldTest {
protected:
    void SetUp() override { Enter(); }

    // Two frames pass after the scene load before a test reads the hero, the managers or the
    // shrine.
    void Enter() {
        world.LoadScene("Level_A_ZudCastle");
        world.RunFrames(2);
    }

    static PlayerController& Hero() { return *PlayerController::instance; }
    // The search includes inactive objects, so the window is found while hidden too. Finding it
    // therefore doesn't mean that it shows, and Shown also asks whether its object is active.
    static Ref<Ui::UIDefeatedWindow> Window() { return Scenes::Find<Ui::UIDefeatedWindow>(Search::IncludeInactive); }
    static bool Shown() { return Window() && Window()->GetObject().IsActive(); }
    static bool Enabled(const Ref<Button>& button) { return button->IsEnabled(); }

    /// As a fall kills him.
    void Fall() {
        PlayerComponent& player = *PlayerComponent::instance;
        // One point more than he has left, so the blow uses up his health whatever it was before,
        // also after an earlier revival.
        player.DealDamage(player.health + 1, {}, false);
        Hero().Die();
        // The killer is empty and the last flag is set, as for a death by falling. This call
        // follows Die, and the wait for the window comes after it.
        GameManager::instance->NotifyKill({}, PlayerController::instance, false, true);
        // Two seconds of game time, which the slow motion of his death stretches.
        ASSERT_TRUE(world.RunUntil(Shown, 4s));
    }

    static void PrayAtTheShrine() { Scenes::Find<SmartObjects::CheckPoint>()->ActiveCheckPoint(); }

    // Gives 0 both when the hero carries no charm at all and when an item with no quantity left is
    // still there, so callers can't tell the two apart.
    static int Charms() {
        const Ref<Item> charm = Hero().GetComponent<EquipmentManager>()->TryGetItemById(DefeatedManager::ITEM_CHARM_ID);
        return charm ? charm->itemData->quantity : 0;
    }

    /// The charm's quantity in the save file, or 0 without one there.
    static int StoredCharms() {
        const PersistenceStateData stored = PersistenceManager::instance->SilentlyLoadStateData();
        // The charm may lie in the backpack or be equipped, so both lists are searched. The first
        // match decides, and quantities are not added up over several slots.
        for (const SavedSlots* slots : {&stored.backpackPersistenceData, &stored.equipmentPersistenceData}) {
            for (const std::optional<StringDictionary>& entry : *slots) {
                // A slot may be empty in the save, so the entry is tested before its id is read.
                if (entry && DictionaryUtils::SafeCastSelectValue<std::string>(*entry, PersistenceStateData::ITEM_ID) ==
                                 DefeatedManager::ITEM_CHARM_ID) {
                    return DictionaryUtils::SafeCastSelectValue<int>(*entry, PersistenceStateData::ITEM_QUANTITY);
                }
            }
        }
        return 0;
    }
};

TEST_F(DefeatedManagerTest, BeforeAnyShrineBothContinuesAreOffAndRestartBeginsTheLevelAgain) {
    PlayerComponent::instance->AddMon(100);  // a gain that is not saved
    PlayerComponent& player = *PlayerComponent::instance;
    // The steps of Fall are written out here because the test needs the time between the kill
    // notice and the window, which Fall doesn't report.
    player.DealDamage(player.health + 1, {}, false);
    Hero().Die();
    GameManager::instance->NotifyKill({}, PlayerController::instance, false, true);
    const float start = Time::Now();
    ASSERT_TRUE(world.RunUntil(Shown, 4s));
    // Time::Now is read on both sides of the wait, so this measures the delay on the game's clock,
    // while the 4s above is only the limit for waiting.
    EXPECT_NEAR(Time::Now() - start, 2, 0.05f);
    Ui::UIDefeatedWindow& window = *Window();
    EXPECT_EQ(window.labelCharm->text, "2");
    EXPECT_FALSE(Enabled(window.buttonContinue));
    EXPECT_FALSE(Enabled(window.buttonAdContinue));
    EXPECT_TRUE(Enabled(window.buttonRestart));
    // Calling the handler goes past the disabled button. The window must stay open all the same,
    // so the handler itself has to refuse.
    window.ButtonContinueOnClick();
    EXPECT_TRUE(Shown());

    // Nothing to ask, since no continue was possible.
    window.ButtonRestartOnClick();
    world.RunFrames();
    EXPECT_EQ(Scenes::CurrentName(), "LoadingScreen");
}

TEST_F(DefeatedManagerTest, ACharmBringsHimBackAtTheShrineAndIsSpentInTheSaveAtOnce) {
    PrayAtTheShrine();
    // The value is what remains after each continue: the window shows 2 and then 1 before the
    // click, and 1 and then 0 charms are left after it.
    for (const int left : {1, 0}) {
        Fall();
        Ui::UIDefeatedWindow& window = *Window();
        EXPECT_EQ(window.labelCharm->text, std::to_string(left + 1));
        ASSERT_TRUE(Enabled(window.buttonContinue));
        EXPECT_TRUE(Enabled(window.buttonAdContinue));
        window.ButtonContinueOnClick();
        EXPECT_FALSE(Shown());
        EXPECT_EQ(Charms(), left);
        // No frame runs between the click and this read, so the charm has to leave the save file
        // within the click itself.
        EXPECT_EQ(StoredCharms(), left);
        // The revival takes time. He is checked after 1.6 seconds, when he must be out of his
        // dying state and near the shrine's revive point.
        world.RunFor(1.6s);
        EXPECT_FALSE(Hero().IsDying());
        EXPECT_LT(Distance(Hero().GetTransform().Position(),
                           Scenes::Find<SmartObjects::CheckPoint>()->GetReviveTransformReference()->Position()),
                  2.1f);
        // More time passes before the next round kills him again.
        world.RunFor(5s);
    }
    // Without a charm the continue is off, though the shrine is there.
    Fall();
    EXPECT_EQ(Window()->labelCharm->text, "0");
    EXPECT_FALSE(Enabled(Window()->buttonContinue));
    // The map is always a way out.
    Window()->DisableInteraction();
    Window()->ButtonWorldMapOnClick();
    world.RunFrames();
    EXPECT_EQ(Scenes::CurrentName(), "WorldMap");
}

TEST_F(DefeatedManagerTest, TheStandInKneelsAtEveryFallAndStandsForTheVictoryAfterOneWhoseTimeRanOut) {
    PrayAtTheShrine();
    for (int fall = 0; fall < 2; ++fall) {
        Fall();
        Ui::UIDefeatedWindow& window = *Window();
        world.RunFrames(2);
        ASSERT_TRUE(window.fakeCharacterAnimator);
        EXPECT_EQ(window.fakeCharacterAnimator->CurrentStatePath(), "Base Layer.Defeat") << "fall " << fall;
        // Nobody chooses, and the countdown lets him fall; a charm brings him back all the same.
        world.RunFor(std::chrono::seconds(window.counterTarget + 1));
        EXPECT_EQ(window.fakeCharacterAnimator->CurrentStatePath(), "Base Layer.Defeated");
        window.ButtonContinueOnClick();
        world.RunFor(6s);
    }
    const Ref<Ui::UIVictoryWindow> victory =
        Ui::UIManager::instance->ShowWindow<Ui::UIVictoryWindow>(Ui::UIEnumIdentifier::UIVictoryWindow);
    ASSERT_TRUE(victory);
    world.RunFrames(2);
    ASSERT_TRUE(victory->fakeCharacterAnimator);
    // The victory window has its own animator reference, which must reach the victory state after
    // two defeats in the same scene.
    EXPECT_EQ(victory->fakeCharacterAnimator->CurrentStatePath(), "Base Layer.Victory");
}

TEST_F(DefeatedManagerTest, RestartAsksFirstWhenAContinueWasPossibleAndGainsWouldBeLost) {
    PrayAtTheShrine();
    PlayerComponent& player = *PlayerComponent::instance;
    // Taken after the prayer and before the gains, so it is the value that giving up must restore.
    const float savedXp = player.xp;
    player.AddMon(100);
    player.xp += 1500;
    Fall();
    Window()->ButtonRestartOnClick();
    Ui::UINotifyWindow& notify = *Scenes::Find<Ui::UINotifyWindow>();
    ASSERT_TRUE(notify.forfeitPopUpContainer->IsActive());
    notify.ForfeitNoClick();
    EXPECT_FALSE(notify.forfeitPopUpContainer->IsActive());
    EXPECT_TRUE(Shown());
    // A frame passes so that a scene change wrongly asked for by the No would show up in the next
    // check.
    world.RunFrames();
    EXPECT_EQ(Scenes::CurrentName(), "Level_A_ZudCastle");

    Window()->ButtonRestartOnClick();
    notify.ForfeitYesClick();
    // Read before another frame runs, while the old scene and its player still exist. The Yes must
    // have dropped the 1500 points by then.
    EXPECT_EQ(player.xp, savedXp);
    world.RunFrames();
    EXPECT_EQ(Scenes::CurrentName(), "LoadingScreen");
}

TEST_F(DefeatedManagerTest, TheCountdownEndsAtZeroAndTheAdvertisementFailsWithoutAnAdManager) {
    PrayAtTheShrine();
    Fall();
    Ui::UIDefeatedWindow& window = *Window();
    window.counterTarget = 10;
    // Showing the window again starts the count from the new target of 10, which keeps the test
    // short.
    window.Show();
    world.RunFrames();
    EXPECT_EQ(window.labelCounter->text, "10");
    world.RunFor(9s);
    EXPECT_EQ(window.labelCounter->text, "1");
    // The label read 1 after nine seconds, so 0 is due within about one more.
    ASSERT_TRUE(world.RunUntil([&] { return window.labelCounter->text == "0"; }, 1.1s));
    EXPECT_FALSE(log.Has("time is over"));
    world.RunFrames(2);
    EXPECT_EQ(log.CountOf(Ui::UIDefeatedWindow::TIME_OVER_LOG), 1);
    // Running out of time closes nothing: the player can still choose.
    EXPECT_TRUE(Shown());

    // With no ad to show, the charm continue comes back and the ad's does not.
    DestroyNow(Ref<Component>(AdmobManager::instance));
    window.ButtonAdContinueOnClick();
    EXPECT_EQ(log.CountOf("No ADMOB Instance found."), 1);
    EXPECT_TRUE(Enabled(window.buttonContinue));
    EXPECT_FALSE(Enabled(window.buttonAdContinue));
    EXPECT_FALSE(window.buttonAdLoading->GetObject().IsActive());
    // The loading indicator re-enables the continue whatever disabled it.
    window.DisableButtonContinue();
    window.EnableAdLoading();
    EXPECT_TRUE(window.buttonAdLoading->GetObject().IsActive());
    window.DisableAdLoading();
    EXPECT_TRUE(Enabled(window.buttonContinue));

    // A watched advertisement brings him back for nothing, and saves nothing.
    DefeatedManager::instance->ContinueAfterADSucess();
    EXPECT_FALSE(Shown());
    world.RunFor(1.6s);
    EXPECT_FALSE(Hero().IsDying());
    // Both charms of the new game are still there, unlike after the charm continue, which takes
    // one.
    EXPECT_EQ(Charms(), 2);
    EXPECT_EQ(StoredCharms(), 2);
}

}  // namespace
