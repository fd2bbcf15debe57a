/*
 * Turns text into an enumeration's number by trying an integer first, then comma-separated names
 * looked up in the enumeration's table.
 */
#include "game/core/utils/enum_utils.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/text.h"

namespace {

int ValueOfName(const EnumTable& table, std::string_view name) {
    // The exact spelling goes first, since two names may differ in case alone.
    if (const std::optional<int> exact = table.ValueOf(name)) return *exact;
    // Without an exact match, the first entry that differs only in case wins.
    for (const EnumTable::Entry& entry : table.Entries()) {
        if (EqualsIgnoringCase(entry.name, name)) return entry.value;
    }
    throw std::invalid_argument(fmt::format("'{}' is no value of {}.", name, table.TypeName()));
}

}  // namespace

int EnumUtils::ParseValue(const EnumTable& table, std::string_view text) {
    if (const std::optional<int> number = ParseInt(text)) return *number;
    int value = 0;
    // Names worth 1 and 4 joined by a comma give 5; a single name gives its own value.
    for (const std::string_view name : Split(text, ',')) value |= ValueOfName(table, Trim(name));
    return value;
}
