#include "game/characters/controllers/player_controller.h"
#include "playthrough/playthrough.h"

namespace {

/// The last gate before the dream, and what lies between it and the dream. The dream's own playthrough goes on from
/// there to the lord's waking.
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

TEST_F(StoryEndPlaythrough, TheFortsFallIsToldOnTheScrollBeforeTheDream) {
    Launch("--scene Level_003");
    WaitForScene("Level_003");
    Wait(1.5s);
    PassTheGate();

    WaitForScene("Cutscene_4_Nightmare", 20s);
    for (const char* words : {"black banners came down", "promised me a kingdom", "dark as a stone"}) {
        WaitForText(words);
        Wait(0.5s);
        Screenshot("slide");
        TapText("Next");
    }
    WaitForScene("Cutscene", 20s);
    WaitForText("Game Ready!", 30s);
    TapText("Skip");
    WaitForScene("Level_X1_Nightmare", 20s);
}

}  // namespace
