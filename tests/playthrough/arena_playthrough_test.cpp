#include "engine/platform/files.h"
#include "game/characters/player_component.h"
#include "game/core/arena_mode_controller.h"
#include "game/level_objects/spawners/spawner_component.h"
#include "game/ui/windows/ui_arena_menu_window.h"
#include "playthrough/road_fight.h"

namespace {

/// The arena, reached from the main menu: its waves, the tally, and the way back.
class ArenaPlaythrough : public RoadFight {
protected:
    static ArenaModeController& Arena() { return *Scenes::Find<ArenaModeController>(); }
    static Ui::UIArenaMenuWindow& Window() { return *Scenes::Find<Ui::UIArenaMenuWindow>(); }

    /// From the menu of a new game into the yard, and on until the first wave's men are there. Answers the save as it
    /// stood before.
    std::string EnterTheFirstWave() {
        // Another seed plays the same waves with the foes' other choices: KAVRELON_FIGHT_SEED=13.
        const char* seed = std::getenv("KAVRELON_FIGHT_SEED");
        Launch(fmt::format("--scene Menu --seed {}", seed ? seed : "7"));
        WaitForText("New Game");
        const std::string before = Files::ReadBytes(SavePath());
        EXPECT_FALSE(before.empty());

        TapText("Arena");
        WaitForScene("Zud_Dojo");
        WaitForText("Fight");
        Screenshot("start");
        TapText("Fight");
        WaitForText("Wave", 6s);
        Screenshot("wave");
        WaitUntil("the first wave's men are in the yard",
                  [] { return Arena().currentSpawner->GetSpawnedObjects().size() == 2; });
        return before;
    }
    std::string SavePath() const { return saveFolder.Path() + "/StateData.xml"; }

    /// The hero turns on the wave and fights it as a player would: he parries, guards or springs aside from what
    /// comes, cuts whoever reels from a parry, and cuts at the nearest when none comes at him. Until the wave is
    /// beaten, or he falls.
    void FightTheWave() {
        const std::vector<Ref<EnemyComponent>> wave = Enemies();
        std::optional<Vec2> guard;
        double lastTurn = -UNLIMITED;
        const auto standing = [&] {
            return std::ranges::any_of(wave, [](const auto& enemy) { return !Fallen(enemy); });
        };
        for (int tick = 0; tick < 3000 && !Sheet().IsDead() && standing(); ++tick) {
            GuardFor(guard, 0.1s);
            if (Defend(wave, guard)) continue;
            if (!Sheet().HasLockTarget() && Time::Now() - lastTurn > 1) {
                input->Press(Key::Q);
                lastTurn = Time::Now();
                continue;
            }
            if (std::ranges::any_of(wave,
                                    [](const auto& enemy) { return !Fallen(enemy) && Body(enemy).IsStunned(); })) {
                Strike(wave);
                continue;
            }
            const Ref<EnemyComponent> foe = Nearest();
            const bool coming = std::ranges::any_of(wave, [](const auto& enemy) {
                return !Fallen(enemy) && (enemy->IsSetToAnAttackState() || Body(enemy).IsAttacking());
            });
            if (foe && !coming && Distance(foe->GetTransform().Position(), HeroAt()) < 2.2f) {
                if (!Sheet().HasLockTargetOf(foe)) {
                    TapOn(foe);
                } else {
                    Exchange(foe, By::Keys);
                }
            }
        }
        if (guard) input->FingerUp(0, *guard);
    }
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
