#pragma once

#include <string>

#include "engine/base/ordered_map.h"
#include "game/core/utils/convert_utils.h"

/// A record of named texts in the order they were added: a saved item, a map point, a catalogue row.
using StringDictionary = OrderedMap<std::string, std::string>;

namespace DictionaryUtils {

/// The text under `key` as a `T`; the zero of `T` when it is missing or empty. A float may have a decimal comma.
/// Throws on text that does not convert.
template <class T, class TKey, class Key>
T SafeCastSelectValue(const OrderedMap<TKey, std::string>& dict, const Key& key) {
    const std::string* text = dict.Find(key);
    return text ? ConvertUtils::StoredStringTo<T>(*text) : T{};
}

/// A map that shares nothing with `source`. Values are held by value, so copying them clones them.
template <class TKey, class TValue>
    requires(!std::is_pointer_v<TValue>)
OrderedMap<TKey, TValue> CloneDictionaryCloningValues(const OrderedMap<TKey, TValue>& source) {
    return source;
}

}  // namespace DictionaryUtils
