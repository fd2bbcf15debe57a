/*
 * Holds a colour as four plain floats, with named constants, parsing and blending; nothing here
 * clamps a channel.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

/// Red, green, blue and opacity, each from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color WHITE;
    static const Color BLACK;
    static const Color CLEAR;

    /// Reads "rrggbb" or "rrggbbaa".
    static std::optional<Color> FromHex(std::string_view digits);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    // Opacity is multiplied too, so WHITE leaves the other colour unchanged.
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

// Color is still incomplete inside its own body, so the constants can only become constexpr out
// here.
inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

Color Lerp(const Color& from, const Color& to, float t);
