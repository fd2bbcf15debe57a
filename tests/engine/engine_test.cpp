/*
 * Drives the real-time loop through SDL's own event queue, with the window on an offscreen driver.
 * Send pushes an event and runs one frame, so its effect can be checked directly afterwards.
 * Focus, pause, quitting, the frame-rate limit and a virtual game pad are observed through the
 * interfaces that game code uses.
 */
#include "engine/engine.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "support/world_test.h"

namespace {

class Listener : public Component {
public:
    std::string heard;

private:
    void OnApplicationFocus(bool focused) override { heard += focused ? "focus " : "blur "; }
    void OnApplicationPause(bool paused) override { heard += paused ? "pause " : "resume "; }
};

/// The real-time loop, on a window that needs no display.
class EngineWindowTest : public WorldTest {
protected:
    EngineWindowTest() {
        // SDL picks its video driver when video starts, so this must come before the window opens.
        // The override priority also beats an environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_setenv("ALSOFT_DRIVERS", "null", true);  // leaves the machine's speakers alone
        world.OpenWindow("Test", 400, 300, false);
        world.RunNextFrame();
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        world.RunNextFrame();
    }
    void Send(SDL_WindowEventID what) { Send(SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = Uint8(what)}}); }
};

TEST_F(EngineWindowTest, PassesOnFocusPauseAndQuitAndStandsStillWhileMinimised) {
    EXPECT_EQ(Screen::Size(), Vec2(400, 300));
    const Ref<Listener> listener = Make<Listener>();
    Send(SDL_WINDOWEVENT_FOCUS_LOST);
    const int frame = Time::FrameCount();
    Send(SDL_WINDOWEVENT_MINIMIZED);
    world.RunNextFrame();
    // Neither the frame that took the event nor the one after it counts while minimised.
    EXPECT_EQ(Time::FrameCount(), frame);
    Send(SDL_WINDOWEVENT_RESTORED);
    Send(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(listener->heard, "blur pause resume focus ");

    EXPECT_FALSE(Application::WantsToQuit());
    Send(SDL_Event{.type = SDL_QUIT});
    EXPECT_TRUE(Application::WantsToQuit());
}

TEST_F(EngineWindowTest, NeverRunsFasterThanTheTargetRate) {
    Screen::SetTargetFrameRate(20);
    world.RunNextFrame();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 5; ++frame) world.RunNextFrame();
    // At 20 frames a second, five frames last 250 ms; the bound leaves one frame of 50 ms as
    // slack.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
}

TEST_F(EngineWindowTest, APadCanComeAndGoWhileTheGameRuns) {
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    world.RunNextFrame();
    // Finds just joysticks that are already open, so a null here means that the frame before did
    // not open the new pad.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_TRUE(pad) << "the window did not open it";

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
    // SDL's stick up is the lowest value, which the Vertical axis turns round to +1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    world.RunNextFrame();
    EXPECT_TRUE(Input::ButtonPressed("Xbox_Controller_RB"));
    EXPECT_EQ(Input::Axis("Vertical"), 1);

    // Unplugged with the button down and the stick up; both must fall back by themselves.
    SDL_JoystickDetachVirtual(device);
    world.RunNextFrame();
    EXPECT_TRUE(Input::ButtonReleased("Xbox_Controller_RB"));
    EXPECT_EQ(Input::Axis("Vertical"), 0);
}

}  // namespace
