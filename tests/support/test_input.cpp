/*
 * Turns input given in pixels from the bottom left into SDL events and hands them to the world.
 * The methods for single events run no frames; the whole actions build on them and run frames
 * between the changes, so that a press and its release fall in different frames. Tap, DoubleTap
 * and Swipe all come down to Drag, which works with the mouse, while Pinch uses two fingers.
 */
#include "support/test_input.h"

#include <SDL_events.h>

#include "engine/input/devices.h"
#include "engine/platform/screen.h"
#include "support/world_test.h"

namespace {

constexpr int PINCH_FRAMES = 10;

// Flips y, since SDL measures from the top, and turns pixels into window points: at a height of
// 768 and a density of 2, y = 100 becomes (768 - 100) / 2 = 334.
glm::ivec2 ToWindowPoints(Vec2 position) {
    return glm::round(Vec2(position.x, Screen::Size().y - position.y) / Screen::PixelDensity());
}

SDL_Event MouseButtonEvent(Uint32 type, Vec2 position) {
    const glm::ivec2 point = ToWindowPoints(position);
    return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = point.x, .y = point.y}};
}

SDL_Event FingerEvent(Uint32 type, int finger, Vec2 position) {
    // SDL gives touches as fractions of the window, so the pixel density plays no part here.
    const Vec2 fraction = position / Screen::Size();
    return {.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = fraction.x, .y = 1 - fraction.y}};
}

SDL_Event AxisEvent(int pad, Uint8 axis, float value) {
    const auto raw = static_cast<Sint16>(value * SDL_JOYSTICK_AXIS_MAX);
    return {.caxis = {.type = SDL_CONTROLLERAXISMOTION, .which = pad, .axis = axis, .value = raw}};
}

}  // namespace

void TestInput::Press(Key key) {
    Hold(key, {});
}

void TestInput::Press(PadButton button, int pad) {
    Set(button, true, pad);
    world.RunFrames();
    Set(button, false, pad);
    world.RunFrames();
}

// Even a duration of zero leaves the key down for one frame, which is what Press relies on.
void TestInput::Hold(Key key, Duration duration) {
    Set(key, true);
    world.RunFrames();
    world.RunFor(duration);
    Set(key, false);
    world.RunFrames();
}

void TestInput::Tap(Vec2 position) {
    Hold(position, {});
}

void TestInput::DoubleTap(Vec2 position) {
    Tap(position);
    world.RunFor(50ms);
    Tap(position);
}

void TestInput::Hold(Vec2 position, Duration duration) {
    Drag(position, position, {}, duration);
}

void TestInput::Swipe(Vec2 from, Vec2 by) {
    Drag(from, from + by, 50ms);
}

void TestInput::Drag(Vec2 from, Vec2 to, Duration duration, Duration pause) {
    MouseDown(from);
    world.RunFrames();
    world.RunFor(pause);
    // At 60 frames a second, 50 ms make 3 moves, the last exactly at `to`. A duration of zero
    // makes no moves, so the division by `frames` is not reached.
    const int frames = RoundToInt(duration.count() / TestWorld::FRAME);
    for (int frame = 1; frame <= frames; ++frame) {
        MouseMove(glm::mix(from, to, static_cast<float>(frame) / frames));
        world.RunFrames();
    }
    MouseUp(to);
    world.RunFrames();
}

void TestInput::Pinch(Vec2 center, float fromDistance, float toDistance) {
    const auto both = [&](void (TestInput::*act)(int, Vec2), float distance) {
        (this->*act)(0, center - Vec2(distance / 2, 0));
        (this->*act)(1, center + Vec2(distance / 2, 0));
        // Both fingers change before the frame runs, so the world sees them together and the
        // centre stays put.
        world.RunFrames();
    };
    both(&TestInput::FingerDown, fromDistance);
    for (int frame = 1; frame <= PINCH_FRAMES; ++frame) {
        both(&TestInput::FingerMove, glm::mix(fromDistance, toDistance, static_cast<float>(frame) / PINCH_FRAMES));
    }
    both(&TestInput::FingerUp, toDistance);
}

void TestInput::TurnWheel(Vec2 position, float notches) {
    // The wheel event is sent without a position, so the mouse has to be at the place first.
    MouseMove(position);
    world.Receive({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches}});
    world.RunFrames(2);
}

void TestInput::Type(std::string_view text) {
    for (const char letter : text) world.Receive({.text = {.type = SDL_TEXTINPUT, .text = {letter}}});
    world.RunFrames();
}

void TestInput::Set(Key key, bool down) {
    const auto scancode = static_cast<SDL_Scancode>(ScancodeOf(key));
    world.Receive({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .keysym = {.scancode = scancode}}});
}

void TestInput::Set(PadButton button, bool down, int pad) {
    const Uint32 type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    world.Receive({.cbutton = {.type = type, .which = pad, .button = static_cast<Uint8>(button)}});
}

void TestInput::SetLeftStick(Vec2 tilt, int pad) {
    world.Receive(AxisEvent(pad, SDL_CONTROLLER_AXIS_LEFTX, tilt.x));
    // SDL's vertical stick axis grows downwards, so up has to be negated.
    world.Receive(AxisEvent(pad, SDL_CONTROLLER_AXIS_LEFTY, -tilt.y));
}

void TestInput::PlugPad(int deviceIndex) {
    world.Receive({.cdevice = {.type = SDL_CONTROLLERDEVICEADDED, .which = deviceIndex}});
}

void TestInput::UnplugPad(int pad) {
    world.Receive({.cdevice = {.type = SDL_CONTROLLERDEVICEREMOVED, .which = pad}});
}

void TestInput::MouseDown(Vec2 position) {
    world.Receive(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, position));
}

void TestInput::MouseMove(Vec2 position) {
    const glm::ivec2 point = ToWindowPoints(position);
    world.Receive({.motion = {.type = SDL_MOUSEMOTION, .x = point.x, .y = point.y}});
}

void TestInput::MouseUp(Vec2 position) {
    world.Receive(MouseButtonEvent(SDL_MOUSEBUTTONUP, position));
}

void TestInput::FingerDown(int finger, Vec2 position) {
    world.Receive(FingerEvent(SDL_FINGERDOWN, finger, position));
}

void TestInput::FingerMove(int finger, Vec2 position) {
    world.Receive(FingerEvent(SDL_FINGERMOTION, finger, position));
}

void TestInput::FingerUp(int finger, Vec2 position) {
    world.Receive(FingerEvent(SDL_FINGERUP, finger, position));
}

void TestInput::Tilt(Vec3 acceleration) {
    // From units of g to the metres per second squared that SDL uses: (0, -1, 0) is sent as about
    // 9.81 on y.
    const Vec3 pull = acceleration * SDL_STANDARD_GRAVITY;
    world.Receive({.sensor = {.type = SDL_SENSORUPDATE, .data = {-pull.x, -pull.y, pull.z}}});
}
