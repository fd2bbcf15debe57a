/*
 * Draws gestures, keys and window events from one seeded stream and plays them into the test world
 * until enough game time has passed. All draws advance the same stream, so adding, removing or
 * reordering one changes what a seed does from there on. Run notes the screen's size before its
 * first act, and Settle brings that size and the focus back.
 */
#include "support/input_noise.h"

#include <array>

#include <SDL_events.h>

#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "support/world_test.h"

namespace {

/// What the game answers to: walking, locking on, cutting, guarding, dodging and leaving combat.
constexpr std::array CONTROL_KEYS{Key::W,     Key::A, Key::S, Key::D, Key::Up,      Key::Down, Key::Left,
                                  Key::Right, Key::Q, Key::E, Key::C, Key::LeftAlt, Key::Space};

constexpr float WIDEST = 21.0f / 9;
constexpr float NARROWEST = 4.0f / 3;

// Filling the window member sets the event's type too, since the members of the SDL_Event union
// all begin with it.
SDL_Event WindowEvent(SDL_WindowEventID what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
}

}  // namespace

// Time is frames times the fixed step, not the machine's clock. The limit is checked only between
// acts, so the last one may run past it, and the result is the time really played.
InputNoise::Duration InputNoise::Run(Duration duration) {
    // Kept from the first run only; a later run may start on a size that the noise itself has set.
    if (!firstSize) firstSize = Screen::Size();
    const int firstFrame = Time::FrameCount();
    const auto elapsed = [&] { return Duration((Time::FrameCount() - firstFrame) * TestWorld::FRAME); };
    while (elapsed() < duration && !Application::WantsToQuit()) Act();
    return elapsed();
}

// One draw from 0 to 99 picks the act, and each bound is the sum of the chances so far: 55 is past
// 53 and below 57, so it drags, which has 4 chances in 100.
void InputNoise::Act() {
    // The float parameters make calls with whole numbers, such as seconds(0, 0.3f), draw fractions
    // as well.
    const auto seconds = [&](float low, float high) { return Duration(random.Range(low, high)); };
    const int choice = random.Range(0, 100);
    if (choice < 20) {
        input.Tap(AnyPlace());
    } else if (choice < 25) {
        input.DoubleTap(AnyPlace());
    } else if (choice < 33) {
        input.Hold(AnyPlace(), seconds(0.2f, 2));
    } else if (choice < 53) {
        // One of the eight ways, a little off as a finger is.
        const float angle = glm::radians(45.0f * random.Range(0, 8) + random.Range(-10.0f, 10.0f));
        input.Swipe(AnyPlace(), random.Range(80.0f, 400.0f) * Vec2(std::cos(angle), std::sin(angle)));
    } else if (choice < 57) {
        input.Drag(AnyPlace(), AnyPlace(), seconds(0.1f, 1), seconds(0, 0.5f));
    } else if (choice < 59) {
        input.Pinch(AnyPlace(), random.Range(50.0f, 400.0f), random.Range(50.0f, 400.0f));
    } else if (choice < 72) {
        input.Press(CONTROL_KEYS[random.Range(0, static_cast<int>(CONTROL_KEYS.size()))]);
    } else if (choice < 80) {
        input.Hold(CONTROL_KEYS[random.Range(0, static_cast<int>(CONTROL_KEYS.size()))], seconds(0.2f, 1.5f));
    } else if (choice < 86) {
        input.Press(Key::Escape);
    } else if (choice < 88) {
        GoAway(false);
    } else if (choice < 89) {
        GoAway(true);
    } else if (choice < 91) {
        Resize();
    } else {
        world.RunFor(seconds(0.1f, 2));
    }
    world.RunFor(seconds(0, 0.3f));
}

void InputNoise::Settle() {
    if (firstSize) {
        world.Get<ScreenState>().width = static_cast<int>(firstSize->x);
        world.Get<ScreenState>().height = static_cast<int>(firstSize->y);
    }
    world.Receive(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    world.RunFrames();
}

// Scaled by the size of the moment, so places keep to the screen after a resize.
Vec2 InputNoise::AnyPlace() {
    return Vec2(random.Value(), random.Value()) * Screen::Size();
}

// The upper bound of a whole-number draw is left out, so heights end at 1080; widths run from 640
// (480 at 4:3) to 2520 (1080 at 21:9).
void InputNoise::Resize() {
    const int height = random.Range(480, 1081);
    const float aspect = random.Range(NARROWEST, WIDEST);
    world.Get<ScreenState>().width = RoundToInt(height * aspect);
    world.Get<ScreenState>().height = height;
    world.RunFrames();
}

// The events nest: focus goes before the window is minimised and returns after it is restored,
// with up to a second of game time in between.
void InputNoise::GoAway(bool toTheBackground) {
    world.Receive(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    if (toTheBackground) world.Receive(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    world.RunFor(Duration(random.Range(0.0f, 1.0f)));
    if (toTheBackground) world.Receive(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    world.Receive(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    world.RunFrames();
}
