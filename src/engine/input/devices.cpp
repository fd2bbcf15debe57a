/*
 * Turns queued SDL events into the state of keys, pads, mouse and touches for one frame. Enqueue
 * only stores; Advance first ages the old state, then applies events from the front until one has
 * to wait. That event and all behind it stay queued, whatever device they come from. Pads are
 * merged only when State or Value is asked, so each keeps its own state.
 */
#include "engine/input/devices.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace {

constexpr float DEAD_ZONE = 0.2f;  // of a stick's or trigger's travel

// From A to Space the keys are in the library's order; these are the rest.
constexpr std::array LATER_SCANCODES{SDL_SCANCODE_DELETE, SDL_SCANCODE_LEFT,   SDL_SCANCODE_RIGHT,  SDL_SCANCODE_UP,
                                     SDL_SCANCODE_DOWN,   SDL_SCANCODE_LCTRL,  SDL_SCANCODE_LSHIFT, SDL_SCANCODE_LALT,
                                     SDL_SCANCODE_RCTRL,  SDL_SCANCODE_RSHIFT, SDL_SCANCODE_RALT};
constexpr int FIRST_LATER_KEY = static_cast<int>(Key::Space) + 1;
// ScancodeOf finds the keys up to Space by adding to SDL's code for A, so a key inserted among
// them must fail here. Only the end of the run is compared; the order within it has to be kept by
// hand.
static_assert(SDL_SCANCODE_A + static_cast<int>(Key::Space) == SDL_SCANCODE_SPACE);
static_assert(FIRST_LATER_KEY + LATER_SCANCODES.size() == KEY_COUNT);
// Apply uses SDL's button and axis numbers directly as array indices, so both enums must keep
// SDL's order.
static_assert(static_cast<int>(PadButton::Right) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(PadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

/// False when the switch already changed in this frame and would change back.
bool Flip(Switch& state, bool down) {
    // A difference between down and wasDown means that this frame's change is already taken. For a
    // key that was up, a queued press sets down, and the release behind it is refused; in the next
    // frame wasDown is true and the release goes through. A repeated press changes nothing and
    // counts as applied.
    if (state.down != down && state.down != state.wasDown) return false;
    state.down = down;
    return true;
}

float AxisValue(const SDL_ControllerAxisEvent& event) {
    const bool pointsDown = event.axis == SDL_CONTROLLER_AXIS_LEFTY || event.axis == SDL_CONTROLLER_AXIS_RIGHTY;
    // SDL's range is lopsided: -32768 / 32767 falls just below -1, hence the limit.
    const float value = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
    return pointsDown ? -value : value;
}

}  // namespace

// Space has index 40, so Delete, at 41, takes the first entry of the later table and Left, at 42,
// the second.
int ScancodeOf(Key key) {
    const int index = static_cast<int>(key);
    return index < FIRST_LATER_KEY ? SDL_SCANCODE_A + index : LATER_SCANCODES[index - FIRST_LATER_KEY];
}

// Both are defined here because the header only declares SDL_Event, and the queue's vector needs
// the complete type.
Devices::Devices() = default;
Devices::~Devices() = default;

void Devices::Enqueue(const SDL_Event& event) {
    queue.push_back(event);
}

void Devices::Advance(float deltaTime, Vec2 screenSize, float pixelDensity) {
    // This must come before any event is applied, or this frame's changes would be taken for the
    // last frame's.
    ForgetLastFrame(deltaTime);
    auto next = queue.begin();
    while (next != queue.end() && Apply(*next, screenSize, pixelDensity)) ++next;
    // An event that was refused stays at the front and is applied again from its beginning, so
    // whatever Apply does before refusing must bear repeating.
    queue.erase(queue.begin(), next);
}

Switch Devices::State(PadButton button) const {
    Switch state;
    // Both halves are merged, so a button pressed on one pad does not count as Pressed while
    // another pad has held it since the last frame.
    for (const Pad& pad : pads) state |= pad.buttons[static_cast<size_t>(button)];
    return state;
}

float Devices::Value(PadAxis axis) const {
    const auto index = static_cast<size_t>(axis);
    const bool isStick = axis < PadAxis::LeftTrigger;
    float farthest = 0.0f;
    // Flipping the lowest bit of the index pairs 0 with 1 and 2 with 3, the two axes of each
    // stick.
    for (const Pad& pad : pads) {
        // A stick's dead zone is round: one per axis would bend its direction toward the axes.
        const float travel = std::hypot(pad.axes[index], isStick ? pad.axes[index ^ 1] : 0.0f);
        // This also keeps a centred stick from dividing by zero below.
        if (travel <= DEAD_ZONE) continue;
        // The direction is kept and the length rescaled to start at 0 at the dead zone's edge. A
        // stick at (0.36, 0.48) has travel 0.6, which becomes 0.4 / 0.8 = 0.5, so X gives 0.6 *
        // 0.5 = 0.3. The limit is for corners, where travel exceeds 1.
        const float value = pad.axes[index] / travel * std::min((travel - DEAD_ZONE) / (1.0f - DEAD_ZONE), 1.0f);
        if (std::abs(value) > std::abs(farthest)) farthest = value;
    }
    return farthest;
}

void Devices::ForgetLastFrame(float deltaTime) {
    for (Switch& key : keys) key.wasDown = key.down;
    std::erase_if(pads, [](const Pad& pad) { return pad.unplugged; });
    for (Pad& pad : pads) {
        for (Switch& button : pad.buttons) button.wasDown = button.down;
    }
    // Ended touches must go before the loop below, which would turn them back into held ones.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Held;
        touch.deltaPosition = {};
        // Touches are added after this step, so a touch has duration 0 throughout its first frame.
        touch.duration += deltaTime;
    }
    mouseButton.wasDown = mouseButton.down;
    wheelNotches = 0.0f;
    typedText.clear();
}

bool Devices::Apply(const SDL_Event& event, Vec2 screenSize, float pixelDensity) {
    constexpr Source MOUSE{.device = SDL_MOUSE_TOUCHID};
    const auto fromPoints = [&](int x, int y) {
        // SDL counts from the top in points. With a density of 2 and a screen 800 pixels high, y =
        // 100 becomes 800 - 200 = 600.
        return Vec2(static_cast<float>(x) * pixelDensity, screenSize.y - static_cast<float>(y) * pixelDensity);
    };
    const auto finger = [&] { return Source{event.tfinger.touchId, event.tfinger.fingerId}; };
    // SDL gives finger places as fractions of the window, from the top, so they need the screen
    // size and no pixel density.
    const auto fingerPosition = [&] { return Vec2(event.tfinger.x, 1.0f - event.tfinger.y) * screenSize; };

    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            for (int key = 0; key < KEY_COUNT; ++key) {
                if (ScancodeOf(static_cast<Key>(key)) != event.key.keysym.scancode) continue;
                return Flip(keys[key], event.type == SDL_KEYDOWN);
            }
            // A key outside the enum counts as applied; returning false would block the queue for
            // good.
            return true;
        case SDL_TEXTINPUT: typedText += event.text.text; return true;

        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return event.cbutton.button >= PAD_BUTTON_COUNT ||
                   Flip(PadWithId(event.cbutton.which).buttons[event.cbutton.button],
                        event.type == SDL_CONTROLLERBUTTONDOWN);
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis >= PAD_AXIS_COUNT) return true;
            PadWithId(event.caxis.which).axes[event.caxis.axis] = AxisValue(event.caxis);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            Pad& pad = PadWithId(event.cdevice.which);
            for (Switch& button : pad.buttons) button.down = false;
            pad.axes = {};
            pad.unplugged = true;
            return true;
        }

        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return true;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Flip comes before the position, so a click that has to wait does not move the
            // pointer a frame early.
            if (!Flip(mouseButton, down)) return false;
            mousePosition = fromPoints(event.button.x, event.button.y);
            return down ? BeginTouch(MOUSE, mousePosition) : EndTouch(MOUSE, mousePosition);
        }
        case SDL_MOUSEMOTION:
            mousePosition = fromPoints(event.motion.x, event.motion.y);
            return MoveTouch(MOUSE, mousePosition);
        case SDL_MOUSEWHEEL: wheelNotches += event.wheel.preciseY; return true;

        case SDL_FINGERDOWN: return BeginTouch(finger(), fingerPosition());
        case SDL_FINGERMOTION: return MoveTouch(finger(), fingerPosition());
        case SDL_FINGERUP: return EndTouch(finger(), fingerPosition());

        case SDL_SENSORUPDATE: {
            // The sensor reports the push that holds the device up, with z toward the player.
            const float* push = event.sensor.data;
            // The pull is opposite to the push. Z keeps its sign because the result's z points
            // away from the player: a device lying on its back gives (0, 0, 1).
            acceleration = Vec3(-push[0], -push[1], push[2]) / SDL_STANDARD_GRAVITY;
            return true;
        }
        default: return true;
    }
}

bool Devices::BeginTouch(Source source, Vec2 position) {
    // A second start of a live touch is dropped. If the same source's touch ended in this frame,
    // the new one waits until the old one has been removed.
    if (const Touch* touch = FindTouch(source)) return touch->phase != TouchPhase::Ended;

    int finger = 0;
    while (std::ranges::any_of(touches, [&](const Touch& touch) { return touch.finger == finger; })) ++finger;
    // Entries of lifted fingers stay behind, harmlessly: FindTouch reads only those that a current
    // touch points to, and a new touch overwrites its own.
    if (std::ssize(sources) <= finger) sources.resize(finger + 1);
    sources[finger] = source;
    touches.push_back({.finger = finger, .position = position, .startPosition = position});
    return true;
}

bool Devices::MoveTouch(Source source, Vec2 position) {
    Touch* touch = FindTouch(source);
    // Moves without a touch, such as those of a mouse with its button up, are done with and must
    // not hold up the queue.
    if (!touch || touch->phase == TouchPhase::Ended) return true;
    // What a touch hits is judged where it came down, so it stays there for its first frame.
    if (touch->phase == TouchPhase::Began) return false;
    // Several moves in one frame add up, so the delta spans the whole frame.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    return true;
}

bool Devices::EndTouch(Source source, Vec2 position) {
    // Going through MoveTouch brings in the final position and makes a release wait while the
    // touch is in its first frame.
    if (!MoveTouch(source, position)) return false;
    if (Touch* touch = FindTouch(source)) touch->phase = TouchPhase::Ended;
    return true;
}

Touch* Devices::FindTouch(Source source) {
    const auto found = std::ranges::find(touches, source, [&](const Touch& touch) { return sources[touch.finger]; });
    return found == touches.end() ? nullptr : &*found;
}

// A pad comes into being with its first event. The reference holds only until pads next grows or
// shrinks.
Devices::Pad& Devices::PadWithId(int id) {
    const auto found = std::ranges::find(pads, id, &Pad::id);
    return found != pads.end() ? *found : pads.emplace_back(Pad{.id = id});
}
