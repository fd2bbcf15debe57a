#pragma once

#include <variant>

#include "engine/core.h"

/// An enumeration's value as a parameter set keeps it: the number and name of the value, and the name of its type.
struct AnalyticsEnumValue {
    template <class E>
        requires std::is_enum_v<E>
    static AnalyticsEnumValue Of(E value) {
        return {std::string(TypeName<E>()), static_cast<int>(value), std::string(EnumName(value))};
    }

    bool operator==(const AnalyticsEnumValue&) const = default;

    std::string typeName;
    int value = 0;
    std::string name;
};

using AnalyticsValue = std::variant<int, float, bool, std::string, AnalyticsEnumValue>;

/// What the game tells of one moment, its keys in the order they were put in. A set lives only for the call that
/// builds it: nothing is sent or stored.
using AnalyticsParameters = OrderedMap<std::string, AnalyticsValue>;
