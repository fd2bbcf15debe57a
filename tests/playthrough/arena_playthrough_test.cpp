#include "engine/platform/files.h"
#include "game/characters/player_component.h"
#include "playthrough/arena_fight.h"

namespace {

/// The arena, reached from the main menu: its waves, the tally, and the way back.
class ArenaPlaythrough : public ArenaFight {
protected:
    /// From the menu of a new game into the yard, and on until the first wave's men are there. Answers the save as it
    /// stood before.
    std::string EnterTheFirstWave() {
        // Another seed plays the same waves with the foes' other choices: KAVRELON_FIGHT_SEED=13.
        const char* seed = std::getenv("KAVRELON_FIGHT_SEED");
        Launch(fmt::format("--scene Menu --seed {}", seed ? seed : "7"));
        WaitForText("New Game");
        const std::string before = Files::ReadBytes(SavePath());
        EXPECT_FALSE(before.empty());
        IntoTheArena();
        return before;
    }
    std::string SavePath() const { return saveFolder.Path() + "/StateData.xml"; }
};

TEST_F(ArenaPlaythrough, TheWavesComeUntilTheHeroFallsAndTheTallyLeavesTheSaveAsItWas) {
    const std::string before = EnterTheFirstWave();

    // He stands his ground: the gang cuts him down, and the tally comes.
    WaitUntil("he falls", [] { return Sheet().IsDead(); }, 300s);
    WaitForText("Restart", 3s);
    Screenshot("tally");
    EXPECT_TRUE(Shows("Waves completed"));

    TapText("Restart");
    WaitUntil("the arena starts again", [] { return Arena().playerScore == 0 && Shows("Fight"); });
    TapText("Fight");
    WaitForText("Wave", 6s);

    WaitUntil("he falls", [] { return Sheet().IsDead(); }, 300s);
    TapText("Menu");
    WaitForScene("Menu");
    WaitForText("New Game");
    EXPECT_EQ(Files::ReadBytes(SavePath()), before);
}

TEST_F(ArenaPlaythrough, HeBeatsTheFirstWaveTheSecondIsAnnouncedAndTheTallyCountsIt) {
    const std::string before = EnterTheFirstWave();
    FightTheWave();
    ASSERT_FALSE(Sheet().IsDead()) << "the first wave cut him down";
    Screenshot("the first wave beaten");

    // The next wave's notice, with its number.
    WaitUntil(
        "the second wave is announced", [] { return Shows("Wave") && Window().currentWaveLabel->text == "2"; },
        Duration(Arena().timeBetweenWaves + 3));
    EXPECT_TRUE(Shows("2"));
    Screenshot("the second wave");

    // He lets the second wave cut him down: the tally holds the wave he beat, its two foes and their score.
    WaitUntil("he falls", [] { return Sheet().IsDead(); }, 300s);
    WaitForText("Restart", 3s);
    Screenshot("tally");
    const int score = 2 * ArenaModeController::SCORE_PER_KILL;
    EXPECT_EQ(Arena().playerScore, score);
    EXPECT_EQ(Window().wavesCompletedLabel->text, "1");
    EXPECT_EQ(Window().enemiesKilledLabel->text, "2");
    EXPECT_EQ(Window().scoreLabel->text, std::to_string(score));
    EXPECT_TRUE(Shows(std::to_string(score)));

    TapText("Menu");
    WaitForScene("Menu");
    WaitForText("New Game");
    EXPECT_EQ(Files::ReadBytes(SavePath()), before);
}

}  // namespace
