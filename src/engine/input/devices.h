#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/controls.h"
#include "engine/input/touch.h"

union SDL_Event;

/// Anything that is up or down, in this frame and in the last.
struct Switch {
    bool down = false;
    bool wasDown = false;

    bool Pressed() const { return down && !wasDown; }
    bool Released() const { return !down && wasDown; }
    /// Makes this stand for either of two switches.
    Switch& operator|=(Switch other) {
        down |= other.down;
        wasDown |= other.wasDown;
        return *this;
    }
};

/// The state of the keyboard, pads, mouse and touch screen, built from the window's events a frame at a time.
class Devices {
public:
    Devices();
    ~Devices();

    void Enqueue(const SDL_Event& event);
    /// Starts a frame by applying the queued events. Nothing goes both down and up in one frame: from an event that
    /// would do so, the queue waits for the next, so the shortest press is still seen and the order is kept.
    void Advance(float deltaTime, Vec2 screenSize, float pixelDensity);

    Switch State(Key key) const { return keys[static_cast<size_t>(key)]; }
    /// Of all pads together.
    Switch State(PadButton button) const;
    /// Of the pad that is pushed farthest, with the dead zone taken out.
    float Value(PadAxis axis) const;

    std::vector<Touch> touches;  // oldest first
    Switch mouseButton;
    Vec2 mousePosition{};       // pixels from the bottom left
    float wheelNotches = 0.0f;  // in this frame
    std::string typedText;      // in this frame
    Vec3 acceleration{};        // g

private:
    struct Pad {
        int id = 0;
        bool unplugged = false;  // kept for one more frame so that its buttons are seen to go up
        std::array<Switch, PAD_BUTTON_COUNT> buttons{};
        std::array<float, PAD_AXIS_COUNT> axes{};
    };
    /// The device and finger that a touch comes from.
    struct Source {
        std::int64_t device = 0;
        std::int64_t finger = 0;
        bool operator==(const Source&) const = default;
    };

    void ForgetLastFrame(float deltaTime);
    /// These return false when the event has to wait for the next frame.
    bool Apply(const SDL_Event& event, Vec2 screenSize, float pixelDensity);
    bool BeginTouch(Source source, Vec2 position);
    bool EndTouch(Source source, Vec2 position);
    bool MoveTouch(Source source, Vec2 position);

    Touch* FindTouch(Source source);
    Pad& PadWithId(int id);

    std::vector<SDL_Event> queue;
    std::array<Switch, KEY_COUNT> keys{};
    std::vector<Pad> pads;
    std::vector<Source> sources;  // by finger index
};

/// The window library's code for a key.
int ScancodeOf(Key key);
