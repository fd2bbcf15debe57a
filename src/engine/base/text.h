#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text and number forms. None of them depends on the locale.

std::string_view Trim(std::string_view text);
/// Every piece between separators as it stands, empty ones too.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The trimmed pieces between separators, without the empty ones.
std::vector<std::string_view> SplitList(std::string_view text, char separator = ',');
/// The runs of characters between white space.
std::vector<std::string_view> Words(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
/// Letters outside ASCII keep their case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

/// The parsers allow white space around the number and a sign before it, and nothing else: "12.0" is no integer.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// Seven significant digits: "0.1", "1.234568E+07", "Infinity", "NaN"; -0 is "0".
std::string FormatFloat(float value);
/// With commas between thousands: "12,345".
std::string FormatGrouped(std::int64_t value);

/// Turns a name into a number that is cheap to compare (FNV-1a). Never stored.
constexpr int HashName(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
}
