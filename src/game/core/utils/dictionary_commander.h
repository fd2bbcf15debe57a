#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"

/// One named value of an object; an empty `value` is a missing one.
struct PropertyValue {
    std::string name;
    std::any value;
};

/// An object that lists its public properties with their current values.
class PropertySource {
public:
    virtual ~PropertySource() = default;
    virtual std::vector<PropertyValue> GetProperties() const = 0;
};

/// Builds a map out of an object's properties.
class DictionaryCommander {
public:
    static DictionaryCommander& Instance() {
        static DictionaryCommander instance;
        return instance;
    }

    /// Name to value for every property that now holds a `T`.
    template <class T>
    OrderedMap<std::string, T> ToDictionary(const PropertySource* source) const {
        if (!source) ThrowExceptionWhenSourceArgumentIsNull();
        OrderedMap<std::string, T> dictionary;
        for (const PropertyValue& property : source->GetProperties()) AddPropertyToDictionary(property, dictionary);
        return dictionary;
    }

    template <class T>
    void AddPropertyToDictionary(const PropertyValue& property, OrderedMap<std::string, T>& dictionary) const {
        if (IsOfType<T>(property.value) && !dictionary.TryAdd(property.name, std::any_cast<T>(property.value))) {
            throw std::invalid_argument("The property '" + property.name + "' is already in the dictionary.");
        }
    }

    template <class T>
    bool IsOfType(const std::any& value) const {
        return value.type() == typeid(T);
    }

    [[noreturn]] void ThrowExceptionWhenSourceArgumentIsNull() const {
        throw std::invalid_argument("source: Unable to convert object to a dictionary. The source object is null.");
    }
};
