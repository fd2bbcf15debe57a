#pragma once

#include <chrono>
#include <string_view>

#include "engine/base/math.h"
#include "engine/input/controls.h"

class TestWorld;

/// A player's hands. It sends the events that a window would. Places are in pixels from the bottom left.
class TestInput {
public:
    using Duration = std::chrono::duration<double>;

    explicit TestInput(TestWorld& world) : world(world) {}

    // Whole actions. Each runs frames until the world has seen all of it.

    void Press(Key key);
    void Press(PadButton button, int pad = 0);
    void Hold(Key key, Duration duration);
    void Tap(Vec2 position);
    void DoubleTap(Vec2 position);
    void Hold(Vec2 position, Duration duration);
    /// Quick enough to be an attack.
    void Swipe(Vec2 from, Vec2 by);
    /// Rests at the start for `pause`, which is how things are picked up, and then moves steadily.
    void Drag(Vec2 from, Vec2 to, Duration duration = std::chrono::milliseconds(400), Duration pause = {});
    /// Two fingers side by side, from one distance to another.
    void Pinch(Vec2 center, float fromDistance, float toDistance);
    void TurnWheel(Vec2 position, float notches);
    void Type(std::string_view text);

    // Single events, which the next frame sees.

    void Set(Key key, bool down);
    void Set(PadButton button, bool down, int pad = 0);
    /// Up and right are positive.
    void SetLeftStick(Vec2 tilt, int pad = 0);
    /// A pad comes: the event carries the device's index, which its later events do not use.
    void PlugPad(int deviceIndex = 0);
    void UnplugPad(int pad = 0);
    void MouseDown(Vec2 position);
    void MouseMove(Vec2 position);
    void MouseUp(Vec2 position);
    void FingerDown(int finger, Vec2 position);
    void FingerMove(int finger, Vec2 position);
    void FingerUp(int finger, Vec2 position);
    /// What `Input::Acceleration` is to say.
    void Tilt(Vec3 acceleration);

private:
    TestWorld& world;
};
