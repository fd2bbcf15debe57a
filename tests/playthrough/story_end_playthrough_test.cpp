#include "game/characters/controllers/player_controller.h"
#include "playthrough/playthrough.h"

namespace {

/// The last gate of the story, and what lies between it and the castle. Shiso Fort's is played by its own
/// playthrough.
class StoryEndPlaythrough : public Playthrough {
protected:
    static Vec3 HeroAt() { return PlayerController::instance->GetTransform().Position(); }

    /// Walks him from his entry to the gate of an open-ground level, and through its victory window.
    void PassTheGate() {
        for (const Vec3 point : {Vec3{0, 0, -4}, Vec3{0, 0, 10}}) {
            Tap(point);
            WaitUntil("he walks on", [&] { return Distance(HeroAt(), point) < 1.5f; }, 20s);
        }
        Tap(Vec3{0, 0, 25});
        WaitForText("Victory", 20s);
        Wait(2s);
        TapText("Continue");
        // Three stars the first time ask for a rating.
        Wait(0.5s);
        if (Shows("Rate it")) TapText("Later");
    }
};

TEST_F(StoryEndPlaythrough, AfterTheDreamTheLordWakesAndTalksWithRenzoThenTheCastleGoesOn) {
    Launch("--scene Level_X1_Nightmare");
    WaitForScene("Level_X1_Nightmare");
    Wait(1.5s);
    PassTheGate();

    WaitForScene("Cutscene", 20s);
    WaitForText("Game Ready!", 30s);
    TapText("Skip");
    WaitForScene("Cutscene_2_Awakening", 20s);
    for (const char* words :
         {"I dreamed of a long night", "The lantern burns again", "in your own hands", "between the light and the wind",
          "stand a while longer", "found my sword again", "Oume has the map"}) {
        WaitForText(words);
        Wait(0.5s);
        Screenshot("talk");
        Tap("Tap");
    }
    WaitForScene("Level_A_ZudCastle", 20s);
}

}  // namespace
