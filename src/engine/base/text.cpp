/*
 * Cuts, compares, parses and formats text. The cutting functions return views into the caller's
 * characters, which must outlive the pieces, while `ReplaceAll` and the formatters build new
 * strings. The number parsers share one template over `std::from_chars` and answer bad input with
 * an empty optional. `FormatFixed` takes its own scientific text apart again with `Split` and the
 * parsers, to round on decimal digits.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

// Tests the range itself because `std::tolower` follows the locale and is undefined for negative
// chars.
char LowerLetter(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus and so fails, instead of
    // passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Empty text and numbers out of range set `error`; leftovers such as the ".0" of "12.0" for an
    // int show in `stop`.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == text.npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Gives one piece more than there are separators: "a,,b" becomes "a", "" and "b", and empty
    // text one empty piece.
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitList(std::string_view text, char separator) {
    std::vector<std::string_view> pieces = Split(text, separator);
    std::ranges::transform(pieces, pieces.begin(), Trim);
    std::erase(pieces, std::string_view{});
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    // The text is trimmed before each round, so the last word is its prefix and its length is what
    // to cut off.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(WHITE_SPACE)));
    }
    return words;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would be found at 0 forever, so it leaves the text as it is. Replacements
    // are not searched again: "aaa" with "aa" turned into "a" gives "aa".
    for (std::size_t at = text.find(what); !what.empty() && at != text.npos; at = text.find(what)) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerLetter, LowerLetter);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(Trim(text), "true")) return true;
    if (EqualsIgnoringCase(Trim(text), "false")) return false;
    return std::nullopt;
}

std::string FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string FormatFixed(float value, int decimals) {
    if (!std::isfinite(value)) return FormatFloat(value);
    // Shifting the decimal exponent in the text keeps a half such as 2.675 exact. The seven digits of the smallest
    // float end at the 51st decimal: further decimals leave nothing to round, and would shift past a double's range.
    const int place = std::clamp(decimals, 0, 52);
    const std::string scientific = fmt::format("{:.6e}", value);
    const std::vector<std::string_view> parts = Split(scientific, 'e');
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the text is fmt's, and its value within range
    const double shifted = *ParseDouble(fmt::format("{}e{}", parts[0], *ParseInt(parts[1]) + place));
    // 2.675 with 2 decimals is "2.675000e+00", shifted to 267.5, rounded to 268 and divided to
    // 2.68. Halves go away from zero.
    const double rounded = std::round(shifted) / std::pow(10.0, place);
    // A small negative such as -0.001 rounds to -0, which would print as "-0.00".
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string FormatGrouped(std::int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // "12345" gets its comma at 2, then `at` is -1. For "-123" `at` starts at 1, the first digit,
    // so no comma follows the sign.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}
