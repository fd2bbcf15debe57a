/*
 * Cuts the names of an enumeration's values out of the compiler's spelling of them, then looks
 * them up either way.
 */
#include "engine/base/enum_names.h"

#include <algorithm>

#include "engine/base/text.h"

EnumTable::EnumTable(std::string_view typeName, std::string_view signature, int first) : typeName(typeName) {
    // The text ends "= <Owner::Kind::First, (Owner::Kind)1, ...>]": a value without a name is written as a cast.
    signature.remove_prefix(signature.find(" = ") + 4);
    signature.remove_suffix(2);
    int value = first;
    for (const std::string_view spelling : SplitList(signature)) {
        // "Owner::Kind::First" leaves "First", while the cast "(Owner::Kind)1" leaves "Kind)1",
        // whose bracket marks it as nameless.
        const std::string_view name = spelling.substr(spelling.rfind(':') + 1);
        if (!Contains(name, ")")) entries.push_back({value, name});
        // Nameless values count too, or later names would shift.
        ++value;
    }
}

std::string_view EnumTable::NameOf(int value) const {
    // Entries were added by rising value, which this binary search needs.
    const auto entry = std::ranges::lower_bound(entries, value, {}, &Entry::value);
    return entry != entries.end() && entry->value == value ? entry->name : "";
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    return entry != entries.end() ? std::optional(entry->value) : std::nullopt;
}
