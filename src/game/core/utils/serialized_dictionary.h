#pragma once

#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/lists.h"
#include "engine/base/log.h"

template <class T>
class Type;

/// A map kept as two parallel lists, which content fills one by one.
template <class TKey, class TValue>
class SerializedDictionary {
public:
    static void Describe(Type<SerializedDictionary>& type) {
        type.Field("keys", &SerializedDictionary::keys);
        type.Field("values", &SerializedDictionary::values);
    }

    void Add(TKey key, TValue value) {
        if (Contains(keys, key)) {
            Log::Error("The dictionary already contains an entry with the specified key");
            return;
        }
        keys.push_back(std::move(key));
        values.push_back(std::move(value));
    }

    void Remove(const TKey& key) {
        const int index = IndexOf(keys, key);
        if (index < 0) {
            Log::Error(NO_VALUE);
            return;
        }
        keys.erase(keys.begin() + index);
        if (index < Count(values)) values.erase(values.begin() + index);
    }

    /// Lists of unequal length cannot be trusted, so they are emptied.
    bool TryGetValue(const TKey& key, TValue& value) {
        if (keys.size() != values.size()) Clear();
        const int index = IndexOf(keys, key);
        value = index < 0 ? TValue{} : values[index];
        return index >= 0;
    }

    /// Throws std::invalid_argument for a key that is not held.
    TValue GetValue(const TKey& key) const {
        const int index = IndexOf(keys, key);
        if (index < 0) throw std::invalid_argument(NO_VALUE);
        return values.at(index);
    }

    /// Does nothing for a key that is not held.
    void ChangeValue(const TKey& key, TValue value) {
        if (const int index = IndexOf(keys, key); index >= 0) values.at(index) = std::move(value);
    }

    /// Changes the key's value, or adds the key.
    void SetValue(const TKey& key, TValue value) {
        if (Contains(keys, key)) {
            ChangeValue(key, std::move(value));
        } else {
            Add(key, std::move(value));
        }
    }

    /// The (key, value) pairs in order of insertion, read as the walk reaches them.
    auto GetEnumerator() const {
        return keys | std::views::transform([this](const TKey& key) { return std::pair(key, GetValue(key)); });
    }

    void Clear() {
        keys.clear();
        values.clear();
    }

    /// `map[key]` reads with GetValue and assigns with SetValue.
    struct Entry {
        operator TValue() const { return map.GetValue(key); }
        Entry& operator=(TValue value) {
            map.SetValue(key, std::move(value));
            return *this;
        }

        SerializedDictionary& map;
        TKey key;
    };
    Entry operator[](TKey key) { return {*this, std::move(key)}; }
    TValue operator[](const TKey& key) const { return GetValue(key); }

private:
    static constexpr char NO_VALUE[] = "No value was found for the given key";

    std::vector<TKey> keys;
    std::vector<TValue> values;
};
