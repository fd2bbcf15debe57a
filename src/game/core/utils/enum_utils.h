#pragma once

#include <string>
#include <string_view>

#include "engine/base/enum_names.h"

/// Enumeration values from and to their names, which is how saves and catalogues hold them.
namespace EnumUtils {

/// ParseEnum for any enumeration's table.
int ParseValue(const EnumTable& table, std::string_view text);

/// Reads a name in any letter case, a number (named or not), or names joined by commas as their bitwise or.
/// Throws std::invalid_argument on anything else.
template <class T>
T ParseEnum(std::string_view value) {
    return static_cast<T>(ParseValue(EnumTableOf<T>(), value));
}

/// Only an exact name counts; any other text gives the default.
template <class T>
T ParseEnum(std::string_view value, T defaultValueIfNotDefined) {
    return ::ParseEnum<T>(value).value_or(defaultValueIfNotDefined);
}

/// Empty for a number that has no name.
template <class T>
std::string ParseToString(T value) {
    return std::string(EnumName(value));
}

}  // namespace EnumUtils
