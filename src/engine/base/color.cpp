/*
 * Turns hex text into colours and blends two colours channel by channel, opacity included.
 */
#include "engine/base/color.h"

#include <charconv>
#include <cstdint>

std::optional<Color> Color::FromHex(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    const char* end = digits.data() + digits.size();
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, so "12345g" ends early and is
    // refused.
    if (std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
    // "ff8000" becomes ff8000ff, opaque.
    if (digits.size() == 6) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
