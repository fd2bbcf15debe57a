#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/utils/enum_utils.h"

/// Typed values from and to text, without regard to the locale. Text that does not convert throws
/// std::invalid_argument, and a number too large std::out_of_range; nothing is ever substituted.
namespace ConvertUtils {

int ToInt(std::string_view text);
float ToFloat(std::string_view text);
/// As ToFloat, but "," may stand for the decimal point.
float ToFloatWithAnySeparator(std::string_view text);
bool ToBool(std::string_view text);

/// An empty text, or a `T` that has no text form, gives the zero of `T`.
template <class T>
T StringTo(std::string_view theString) {
    if (theString.empty()) return T{};
    if constexpr (std::is_enum_v<T>) {
        return EnumUtils::ParseEnum<T>(theString);
    } else if constexpr (std::same_as<T, std::string> || std::same_as<T, std::optional<std::string>>) {
        return std::string(theString);
    } else if constexpr (std::same_as<T, int>) {
        return ToInt(theString);
    } else if constexpr (std::same_as<T, float>) {
        return ToFloat(theString);
    } else if constexpr (std::same_as<T, bool>) {
        return ToBool(theString);
    } else {
        return T{};
    }
}

/// StringTo for text out of a file, which a device with a decimal comma may have written.
template <class T>
T StoredStringTo(std::string_view text) {
    if constexpr (std::same_as<T, float>) {
        return text.empty() ? 0 : ToFloatWithAnySeparator(text);
    } else {
        return StringTo<T>(text);
    }
}

// The forms in which values are stored: "12", "0.3333333", "True", a value's name.
std::string ToText(int value);
std::string ToText(float value);
std::string ToText(std::same_as<bool> auto value) {
    return value ? "True" : "False";
}
template <class T>
    requires std::is_enum_v<T>
std::string ToText(T value) {
    return EnumUtils::ParseToString(value);
}
inline std::string ToText(const std::string& value) {
    return value;
}
inline std::string ToText(const std::optional<std::string>& value) {
    return value.value_or("");
}

}  // namespace ConvertUtils
