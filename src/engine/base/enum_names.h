#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/type_name.h"

/// The values that are searched for names. An enumeration that reaches further specialises this beside its definition.
template <class E>
inline constexpr std::pair<int, int> ENUM_RANGE{-1, 127};

/// The named values of one enumeration, by rising value.
class EnumTable {
public:
    struct Entry {
        int value;
        std::string_view name;
    };

    /// `signature` is the compiler's text for a function whose template arguments are the values from `first` on.
    EnumTable(std::string_view typeName, std::string_view signature, int first);

    std::string_view TypeName() const { return typeName; }
    std::span<const Entry> Entries() const { return entries; }
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::string_view typeName;
    std::vector<Entry> entries;
};

namespace Detail {

template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* SpellRange(std::integer_sequence<int, Offsets...>) {
    return SpellValues<static_cast<E>(ENUM_RANGE<E>.first + Offsets)...>();
}

}  // namespace Detail

/// The names come from the compiler, so the definition of an enumeration is its only list.
template <class E>
    requires std::is_enum_v<E>
const EnumTable& EnumTableOf() {
    using Offsets = std::make_integer_sequence<int, ENUM_RANGE<E>.second - ENUM_RANGE<E>.first + 1>;
    static const EnumTable table(TypeName<E>(), Detail::SpellRange<E>(Offsets{}), ENUM_RANGE<E>.first);
    return table;
}

/// Empty for a value that has no name.
template <class E>
std::string_view EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTableOf<E>().ValueOf(name);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf<E>().Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}
