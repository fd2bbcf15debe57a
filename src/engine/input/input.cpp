/*
 * Answers questions about the current frame by fetching the input services at each call, with no
 * state of its own. Keys, mouse and touches are read straight from the devices, while named
 * buttons and axes go through the bindings, which are given those same devices.
 */
#include "engine/input/input.h"

#include "engine/input/input_bindings.h"
#include "engine/input/input_system.h"

namespace {

const Devices& CurrentDevices() {
    return Service<InputSystem>().devices;
}

Switch Button(std::string_view name) {
    return Service<InputBindings>().Button(name, CurrentDevices());
}

}  // namespace

bool Input::KeyHeld(Key key) {
    return CurrentDevices().State(key).down;
}

bool Input::KeyPressed(Key key) {
    return CurrentDevices().State(key).Pressed();
}

bool Input::KeyReleased(Key key) {
    return CurrentDevices().State(key).Released();
}

bool Input::ButtonHeld(std::string_view name) {
    return Button(name).down;
}

bool Input::ButtonPressed(std::string_view name) {
    return Button(name).Pressed();
}

bool Input::ButtonReleased(std::string_view name) {
    return Button(name).Released();
}

float Input::Axis(std::string_view name) {
    return Service<InputBindings>().Axis(name, CurrentDevices());
}

bool Input::MousePressed() {
    return CurrentDevices().mouseButton.Pressed();
}

Vec2 Input::MousePosition() {
    return CurrentDevices().mousePosition;
}

// This is a view of the live list, so it must not be kept beyond the frame.
std::span<const Touch> Input::Touches() {
    return CurrentDevices().touches;
}

GestureEvents& Input::Gestures() {
    return Service<InputSystem>().recognizer.events;
}

// Not to be called from within a claim: BeginFrame is then walking this list, and growing it can
// invalidate its iterators.
void Input::AddClaimant(TouchClaimant& claimant) {
    Service<InputSystem>().claimants.push_back(&claimant);
}

void Input::RemoveClaimant(TouchClaimant& claimant) {
    std::erase(Service<InputSystem>().claimants, &claimant);
}

std::string_view Input::TypedText() {
    return CurrentDevices().typedText;
}

Vec3 Input::Acceleration() {
    return CurrentDevices().acceleration;
}
