/*
 * Wraps the engine's parsers, turning their empty result on failure into an exception that quotes
 * the text. For integers it tells a malformed text from one that is too large, and both float
 * readers share one filter for values that are not finite.
 */
#include "game/core/utils/convert_utils.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/text.h"

namespace {

[[noreturn]] void ThrowBadFormat(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("'{}' is not {}.", text, expected));
}

// A sign alone does not count, since at least one digit must follow it.
bool IsSignedDigits(std::string_view text) {
    if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

/// Of the words for numbers that are not finite, only those that ToText writes are read.
std::optional<float> TryFloat(std::string_view text) {
    const std::optional<float> value = ParseFloat(text);
    // Infinity and NaN pass only if the trimmed text is exactly what FormatFloat writes for them.
    return value && (std::isfinite(*value) || Trim(text) == FormatFloat(*value)) ? value : std::nullopt;
}

}  // namespace

int ConvertUtils::ToInt(std::string_view text) {
    if (const std::optional<int> value = ParseInt(text)) return *value;
    // "3000000000" does not parse yet is all digits, so it is out of range, while "12a" is
    // malformed.
    if (IsSignedDigits(Trim(text))) throw std::out_of_range(fmt::format("'{}' does not fit in 32 bits.", text));
    ThrowBadFormat(text, "an integer");
}

float ConvertUtils::ToFloat(std::string_view text) {
    if (const std::optional<float> value = TryFloat(text)) return *value;
    ThrowBadFormat(text, "a number");
}

float ConvertUtils::ToFloatWithAnySeparator(std::string_view text) {
    // A text with both separators ends up with two points, and fails as it should.
    if (const std::optional<float> value = TryFloat(ReplaceAll(text, ",", "."))) return *value;
    ThrowBadFormat(text, "a number");
}

bool ConvertUtils::ToBool(std::string_view text) {
    if (const std::optional<bool> value = ParseBool(text)) return *value;
    ThrowBadFormat(text, "True or False");
}

std::string ConvertUtils::ToText(int value) {
    return std::to_string(value);
}

std::string ConvertUtils::ToText(float value) {
    return FormatFloat(value);
}
