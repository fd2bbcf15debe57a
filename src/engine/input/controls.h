#pragma once

// clang-format off
/// A key by its place on a US keyboard, so that WASD is a cross on every layout.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space, Delete, Left, Right, Up, Down,
    LeftControl, LeftShift, LeftAlt, RightControl, RightShift, RightAlt,
};

/// A game pad's button by its place: A is the lower face button.
enum class PadButton {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder, Up, Down, Left, Right,
};
// clang-format on

/// Sticks run from -1 to 1 with up and right positive; triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

inline constexpr int KEY_COUNT = static_cast<int>(Key::RightAlt) + 1;
inline constexpr int PAD_BUTTON_COUNT = static_cast<int>(PadButton::Right) + 1;
inline constexpr int PAD_AXIS_COUNT = static_cast<int>(PadAxis::RightTrigger) + 1;
