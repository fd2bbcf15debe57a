/*
 * Checks that the player's choice of the on-screen stick is kept in the preferences, shown on the
 * screen and given back after a tutorial. Each test loads a level with one InputManager and a
 * child object as its stick, drives the manager by its methods, and reads back its flags, the
 * stored "VirtualInput" and the stick's active state.
 */
#include "game/input_camera/input/input_manager.h"

#include "engine/platform/preferences.h"
#include "support/world_test.h"

namespace {

class InputManagerTest : public WorldTest {
protected:
    /// A level start with the stored choice.
    InputManager& Start() {
        // A second call stands for the next run of the game; references from an earlier call are
        // not used after it.
        world.LoadObjects(
            R"(<Object name="Input"><InputManager virtualInput="./Stick"/><Object name="Stick"/></Object>)");
        world.RunFrames(1);
        return ComponentAt<InputManager>("Input");
    }
    bool StickShown() { return ObjectAt("Input/Stick").IsActive(); }
};

TEST_F(InputManagerTest, TheChoiceOfTheStickOutlivesTheRun) {
    InputManager& first = Start();
    EXPECT_FALSE(first.VirtualJoystickActivationStatus());
    EXPECT_TRUE(first.TouchForMovementOn());
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Preferences::GetInt("VirtualInput", -1), 0);

    first.SwitchVirtualJoystick(true);
    EXPECT_EQ(Preferences::GetInt("VirtualInput"), 1);
    InputManager& next = Start();
    EXPECT_TRUE(next.VirtualJoystickActivationStatus());
    EXPECT_FALSE(next.TouchForMovementOn());
}

TEST_F(InputManagerTest, TheStickShowsOnlyWhenItIsChosen) {
    InputManager& input = Start();
    input.TurnVirtualJoysticksVisible(true, false);
    EXPECT_FALSE(StickShown());
    input.SwitchVirtualJoystick(true);
    input.TurnVirtualJoysticksVisible(false, true);
    EXPECT_FALSE(StickShown());
    // The auto-fix looks again half a second later, and the game lets him move.
    world.RunFor(0.6s);
    EXPECT_TRUE(StickShown());
    // The flag reads false even while the stick object is active, so neither may stand in for the
    // other.
    EXPECT_FALSE(input.VirtualJoysticksVisibility());
}

TEST_F(InputManagerTest, ATutorialLendsTheSticksPlaceOnlyOnce) {
    InputManager& input = Start();
    input.SwitchVirtualJoystick(true);
    input.OnTutorialEnter();
    EXPECT_FALSE(input.VirtualJoystickActivationStatus());
    // During the tutorial the stored choice is 0 as well; OnTutorialExit has to write the 1 back.
    EXPECT_EQ(Preferences::GetInt("VirtualInput"), 0);
    EXPECT_FALSE(StickShown());
    input.OnTutorialExit();
    EXPECT_TRUE(input.VirtualJoystickActivationStatus());
    EXPECT_EQ(Preferences::GetInt("VirtualInput"), 1);
    EXPECT_TRUE(StickShown());
    EXPECT_FALSE(input.wasEnabledBeforeTutorial);

    // The player turns the stick off; a later tutorial must not bring it back.
    input.SwitchVirtualJoystick(false);
    input.OnTutorialEnter();
    input.OnTutorialExit();
    EXPECT_FALSE(input.VirtualJoystickActivationStatus());
    EXPECT_EQ(Preferences::GetInt("VirtualInput"), 0);
}

}  // namespace
