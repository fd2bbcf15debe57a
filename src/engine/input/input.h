#pragma once

#include <span>
#include <string_view>

#include "engine/input/controls.h"
#include "engine/input/gesture.h"
#include "engine/input/touch.h"

/// What the player does in this frame. "Pressed" and "released" hold for one frame, and never for the same one.
namespace Input {

bool KeyHeld(Key key);
bool KeyPressed(Key key);
bool KeyReleased(Key key);

/// Buttons and axes are named in content/input.xml; asking for another name throws.
bool ButtonHeld(std::string_view name);
bool ButtonPressed(std::string_view name);
bool ButtonReleased(std::string_view name);
/// From -1 to 1, and exactly 0 at rest.
float Axis(std::string_view name);

/// The left mouse button went down, on a widget or not.
bool MousePressed();
/// Pixels from the bottom left.
Vec2 MousePosition();

/// Every touch, claimed or not, oldest first.
std::span<const Touch> Touches();
GestureEvents& Gestures();
/// The claimant added last is asked first. It must be removed before it is destroyed.
void AddClaimant(TouchClaimant& claimant);
void RemoveClaimant(TouchClaimant& claimant);

/// UTF-8 text typed in this frame.
std::string_view TypedText();
/// The pull on the device in g: (0, -1, 0) when it is held upright, zero without a sensor.
Vec3 Acceleration();

}  // namespace Input
