#include "engine/audio/audio.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/controllers/player_controller.h"
#include "game/persistence/persistence_manager.h"
#include "playthrough/playthrough.h"

namespace {

/// A level's pause window, by the keys and taps a player would use, and what it keeps over a relaunch.
class PausePlaythrough : public Playthrough {
protected:
    void Enter(bool relaunch = false) {
        if (relaunch) {
            Relaunch("--scene Level_002");
        } else {
            Launch("--scene Level_002");
        }
        WaitForScene("Level_002");
        Wait(1.5s);
    }
};

TEST_F(PausePlaythrough, EscapePausesUntilResumedAndTheVolumeOnceSavedAndTheStickOutlastARelaunch) {
    Enter();
    input->Press(Key::Escape);
    WaitForText("Paused", 1s);
    Wait(2s);
    EXPECT_TRUE(Shows("Paused"));
    EXPECT_EQ(Time::Scale(), 0);
    Screenshot("paused");

    // The middle of the track is half the volume.
    input->Tap(PlaceOf("Volume/Slider"));
    Wait(0.2s);
    EXPECT_TRUE(Shows("50"));
    EXPECT_FLOAT_EQ(Audio::Volume(), 0.5f);
    TapText("Resume");
    WaitUntil("the game runs again", [] { return Time::Scale() == 1; }, 1s);
    EXPECT_FALSE(Shows("Paused"));

    // The saddle's gate ends the level and saves. The pass is long: he comes up to it past its guards.
    PlayerController::instance->navMeshAgent->Warp({0, 0, 104});
    Wait(4s);  // the camera catches up
    Tap(Vec3{0, 0, 112});
    WaitForText("Victory", 20s);
    EXPECT_FLOAT_EQ(PersistenceManager::instance->SilentlyLoadStateData().currentMasterVolumeValue, 0.5f);

    Audio::SetVolume(1);
    Enter(true);
    EXPECT_FLOAT_EQ(Audio::Volume(), 0.5f);
    Tap("TopRight/Pause");
    WaitForText("Enable Virtual Stick", 1s);
    EXPECT_TRUE(Shows("50"));
    TapText("Enable Virtual Stick");
    WaitForText("Disable Virtual Stick", 1s);
    Screenshot("stick");
    // Nothing gained since the save: the main menu, without a question.
    TapText("Main Menu");
    WaitForScene("Menu");

    Enter(true);
    EXPECT_TRUE(PlayerController::instance->JoystickMode());
    input->Press(Key::Escape);
    WaitForText("Disable Virtual Stick", 1s);
}

}  // namespace
