#include "engine/platform/files.h"
#include "game/characters/player_component.h"
#include "game/core/arena_mode_controller.h"
#include "game/level_objects/spawners/spawner_component.h"
#include "playthrough/playthrough.h"

namespace {

/// The arena, reached from the main menu: its waves, the tally, and the way back.
class ArenaPlaythrough : public Playthrough {
protected:
    static ArenaModeController& Arena() { return *Scenes::Find<ArenaModeController>(); }
    static PlayerComponent& Sheet() { return *PlayerComponent::instance; }
};

TEST_F(ArenaPlaythrough, TheWavesComeUntilTheHeroFallsAndTheTallyLeavesTheSaveAsItWas) {
    Launch("--scene Menu");
    WaitForText("New Game");
    const std::string save = saveFolder.Path() + "/StateData.xml";
    const std::string before = Files::ReadBytes(save);
    ASSERT_FALSE(before.empty());

    TapText("Arena");
    WaitForScene("Zud_Dojo");
    WaitForText("Fight");
    Screenshot("start");
    TapText("Fight");
    WaitForText("Wave", 6s);
    Screenshot("wave");
    WaitUntil("the first wave's men are in the yard",
              [] { return Arena().currentSpawner->GetSpawnedObjects().size() == 2; });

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
    EXPECT_EQ(Files::ReadBytes(save), before);
}

}  // namespace
