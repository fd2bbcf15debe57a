#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

/// A small map that keeps the order of insertion, for whatever is saved or walked. Lookup is a linear search, and
/// adding or removing an entry moves the others.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : entries(entries) {}

    /// Null when the key is absent.
    template <class K>
    const Value* Find(const K& key) const {
        for (const value_type& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    template <class K>
    Value* Find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }
    template <class K>
    bool Contains(const K& key) const {
        return Find(key) != nullptr;
    }

    /// Throws when the key is absent.
    template <class K>
    const Value& At(const K& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("the key is not in the map");
    }
    template <class K>
    Value& At(const K& key) {
        return const_cast<Value&>(std::as_const(*this).At(key));
    }

    /// Appends a default value when the key is absent.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries.emplace_back(key, Value{}).second;
    }

    /// Leaves a key that is already there as it is, and then answers false.
    bool TryAdd(Key key, Value value) {
        if (Contains(key)) return false;
        entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    template <class K>
    bool Remove(const K& key) {
        const auto entry = std::find_if(begin(), end(), [&](const value_type& each) { return each.first == key; });
        if (entry == end()) return false;
        entries.erase(entry);
        return true;
    }

    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries;
};
