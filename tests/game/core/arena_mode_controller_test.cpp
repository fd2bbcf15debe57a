#include "game/core/arena_mode_controller.h"

#include "engine/ui/label.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/level_objects/spawners/spawner_component.h"
#include "game/ui/windows/ui_arena_menu_window.h"
#include "support/world_test.h"

namespace {

using WaveType = ArenaModeController::WaveType;

/// The arena's rules over bare fighters: three gang fights of two, one and two bandits, and one duel. A wave is
/// beaten by killing its bandits, as the hits of a fight would.
class ArenaModeTest : public WorldTest {
protected:
    ArenaModeTest() {
        world.AddFile("templates/bandit.xml", R"(<Object name="Bandit"><SpawnableEntity/>
                                                   <EnemyComponent totalHealth="10" health="10"/></Object>)");
    }

    /// `arena` holds further attributes of the controller. Without `withWindow` the scene lists no arena window.
    void Open(std::string_view arena = {}, bool withWindow = true) {
        world.LoadObjects(fmt::format(
            R"(
            <Object name="UI" template="ui/registry">
              <UIManager><listOfWindowsAsTemplates>{}</listOfWindowsAsTemplates></UIManager>
            </Object>
            <Object name="Hero" tag="Player"><PlayerComponent totalHealth="100" health="100"/></Object>
            <Object name="Gang0"><SpawnerComponent objectsToSpawn="@bandit, @bandit"/></Object>
            <Object name="Gang1"><SpawnerComponent objectsToSpawn="@bandit"/></Object>
            <Object name="Gang2"><SpawnerComponent objectsToSpawn="@bandit, @bandit"/></Object>
            <Object name="Duel0"><SpawnerComponent objectsToSpawn="@bandit"/></Object>
            <Object name="Arena">
              <ArenaModeController gangFightWaves="/Gang0, /Gang1, /Gang2" duelWaves="/Duel0" {}/>
            </Object>)",
            withWindow ? R"(<Window id="UIArenaMenuWindow" theWindowObject="@ui/windows/arena_menu"/>)" : "", arena));
        world.RunFrames(1);
        arena_ = Scenes::Find<ArenaModeController>();
    }

    /// Made when it is first opened.
    static Ref<Ui::UIArenaMenuWindow> Window() { return Scenes::Find<Ui::UIArenaMenuWindow>(Search::IncludeInactive); }

    /// Waits out the pause before the next wave, and checks that it takes the whole pause.
    void WaitForNextWave() {
        const Ref<SpawnerComponent> before = arena_->currentSpawner;
        world.RunFor(4.9s);
        ASSERT_EQ(arena_->currentSpawner, before);
        world.RunFor(0.2s);
        ASSERT_NE(arena_->currentSpawner, before);
    }

    /// Kills every bandit of the running wave once all of them are there.
    void BeatWave(int kills = 99) {
        world.RunFor(0.5s);
        SpawnerComponent& spawner = *arena_->currentSpawner;
        for (const Ref<SceneObject>& made : std::vector(spawner.GetSpawnedObjects())) {
            if (kills-- <= 0) break;
            Kill(*made->GetComponent<EnemyComponent>());
            spawner.NotifyThatObjectIsDone(made);
        }
    }

    static void Kill(CharacterComponent& victim) { victim.DealDamage(victim.health + 1, {}, false); }

    static bool NoticeShows(int wave) {
        return Window()->waveNotifyContainer->IsActive() && Window()->currentWaveLabel->text == std::to_string(wave);
    }

    static std::vector<std::string> Tally() {
        if (!Window()->finishMenuContainer->IsActive()) return {};
        return {Window()->wavesCompletedLabel->text, Window()->enemiesKilledLabel->text, Window()->scoreLabel->text};
    }

    Ref<ArenaModeController> arena_;
};

TEST_F(ArenaModeTest, BothSetsFollowTheStartButtonWithPausesNoticesAndAScoreThatGrowsWithTheWave) {
    Open(R"(wavesToExecute="BOTH")");
    ASSERT_TRUE(Window()->GetObject().IsActive());
    EXPECT_TRUE(Window()->startMenuContainer->IsActive());
    // Restart is not bound yet, and a press while interaction is off is lost.
    Window()->ButtonRestartOnClick();
    Window()->DisableInteraction();
    Window()->ButtonStartOnClick();
    world.RunFor(6s);
    EXPECT_EQ(arena_->currentWaveIndex, -1);
    EXPECT_TRUE(Window()->startMenuContainer->IsActive());
    Window()->EnableInteraction();
    Window()->ButtonStartOnClick();
    EXPECT_FALSE(Window()->startMenuContainer->IsActive());

    WaitForNextWave();
    EXPECT_TRUE(NoticeShows(1));
    // The notice keeps to real time, whatever the fight's pace.
    Time::SetScale(0.5f);
    world.RunFor(2.3s);
    EXPECT_TRUE(NoticeShows(1));
    world.RunFor(0.3s);
    EXPECT_FALSE(Window()->waveNotifyContainer->IsActive());
    Time::SetScale(1);
    EXPECT_EQ(static_cast<int>(Scenes::FindAll<EnemyComponent>().size()), 2);
    EXPECT_TRUE(Scenes::FindAll<EnemyComponent>()[0]->isAlwaysAwareOfPlayer);

    BeatWave();
    WaitForNextWave();
    EXPECT_TRUE(NoticeShows(2));
    BeatWave();
    WaitForNextWave();
    EXPECT_TRUE(NoticeShows(3));
    BeatWave();
    EXPECT_EQ(arena_->playerScore, 2 * 100 + 200 + 2 * 300);
    EXPECT_EQ(arena_->enemiesKilled, 5);

    // The duel follows after the same pause, counted from 1 again.
    WaitForNextWave();
    EXPECT_EQ(arena_->currentWaveTypeSet, WaveType::DUEL);
    EXPECT_TRUE(NoticeShows(1));
    BeatWave();
    EXPECT_EQ(log.CountOf("[ArenaModeController] All Waves finished!"), 1);
    EXPECT_TRUE(log.Has("Wave: 0 - Enemies Beaten: 6 - Score: 1100"));
    world.RunFor(1.4s);
    EXPECT_TRUE(Tally().empty());
    world.RunFor(0.2s);
    // All four waves are completed, though the duel's index is 0.
    EXPECT_EQ(Tally(), (std::vector<std::string>{"4", "6", "1100"}));

    Window()->ButtonRestartOnClick();
    world.RunFrames(2);
    EXPECT_NE(Scenes::Find<ArenaModeController>(), arena_);
    EXPECT_EQ(Scenes::Find<ArenaModeController>()->playerScore, 0);
}

TEST_F(ArenaModeTest, DuelsAloneEndWithTheirOwnWordAndTheMenuButtonLeadsToTheMenu) {
    Open(R"(wavesToExecute="DUEL" timeBetweenWaves="1")");
    Window()->ButtonStartOnClick();
    world.RunFor(1.1s);
    BeatWave();
    EXPECT_EQ(log.CountOf("[ArenaModeController] All Duels finished!"), 1);
    world.RunFor(1.6s);
    EXPECT_EQ(Tally(), (std::vector<std::string>{"1", "1", "100"}));

    Window()->ButtonMenuOnClick();
    EXPECT_FALSE(Window()->finishMenuContainer->IsActive());
    EXPECT_FALSE(Window()->GetObject().IsActive());
    world.RunFrames(2);
    EXPECT_EQ(Scenes::CurrentName(), "Menu");
}

TEST_F(ArenaModeTest, TheHerosFallShowsTheWavesHeCompletedAndNoWaveFollows) {
    struct Case {
        const char* name;
        int killsInWave2;  // below 0: he falls in the pause before it
        std::vector<std::string> tally;
    };
    for (const Case& fall : std::vector<Case>{{"in wave 2", 0, {"1", "2", "200"}},
                                              {"once wave 2 is beaten", 1, {"2", "3", "400"}},
                                              {"in the pause", -1, {"1", "2", "200"}}}) {
        Open();
        Window()->ButtonStartOnClick();
        WaitForNextWave();
        BeatWave();
        if (fall.killsInWave2 >= 0) {
            WaitForNextWave();
            BeatWave(fall.killsInWave2);
        } else {
            world.RunFor(2s);
        }
        Kill(*PlayerComponent::instance);
        world.RunFor(1.6s);
        EXPECT_EQ(Tally(), fall.tally) << fall.name;
        const int wave = arena_->currentWaveIndex;
        world.RunFor(10s);
        EXPECT_EQ(arena_->currentWaveIndex, wave) << fall.name;
        EXPECT_FALSE(Window()->waveNotifyContainer->IsActive()) << fall.name;
    }
}

TEST_F(ArenaModeTest, WithoutTheStartMenuTheWindowOpensForTheNoticeAndWithoutAWindowTheArenaStillRuns) {
    // The start menu off: the first notice opens the window, without its start panel.
    Open(R"(startWithUIMenu="false" wavesToExecute="DUEL")");
    EXPECT_FALSE(Window());
    WaitForNextWave();
    EXPECT_TRUE(Window()->GetObject().IsActive());
    EXPECT_FALSE(Window()->startMenuContainer->IsActive());
    EXPECT_TRUE(NoticeShows(1));
    BeatWave();
    world.RunFor(1.6s);
    EXPECT_EQ(Tally(), (std::vector<std::string>{"1", "1", "100"}));

    // No window at all: the waves start by themselves and end without a notice or a tally.
    Open(R"(wavesToExecute="DUEL")", false);
    EXPECT_EQ(
        log.TakeErrors("[ArenaModeController] UI Menu could not be instantiated. Starting Arena Mode immediately."), 1);
    WaitForNextWave();
    BeatWave();
    world.RunFor(2s);
    EXPECT_EQ(arena_->enemiesKilled, 1);
    EXPECT_EQ(log.CountOf("[ArenaModeController] All Duels finished!"), 2);
    EXPECT_FALSE(arena_->uiArenaMenuWindow);
}

TEST_F(ArenaModeTest, AWaveOutOfRangeAndASceneWithoutWavesAreLoggedAndTheEmptyArenaEnds) {
    Open(R"(startWithUIMenu="false")");
    arena_->StartWave(3);
    EXPECT_EQ(log.TakeErrors("[ArenaModeController] Wave Index given is out of bounds of list of waves: 3"), 1);
    EXPECT_FALSE(arena_->currentSpawner);

    arena_->gangFightWaves.clear();
    arena_->duelWaves.clear();
    arena_->StartArena(WaveType::BOTH);
    EXPECT_EQ(log.TakeErrors("[ArenaModeController] No Waves is set!"), 1);
    world.RunFor(5.2s);
    EXPECT_EQ(log.CountOf("[ArenaModeController] All Waves finished!"), 1);
    world.RunFor(1.6s);
    EXPECT_EQ(Tally(), (std::vector<std::string>{"0", "0", "0"}));
}

}  // namespace
