#pragma once

#include "engine/core.h"
#include "game/core/utils/dictionary_utils.h"

/// One of the records that describe an item, each a component of the item's object.
class AbstractItemData : public Component {
public:
    /// Takes what all items of one id share from their catalogue row. Throws on a value that does not convert.
    virtual void SetupMatrixData(const StringDictionary& row) = 0;
    /// Takes what is this one item's own from its saved entries.
    virtual void SetupInstanceData(const StringDictionary& /*instanceData*/) {}
    virtual void GeneratePersistenceData(StringDictionary& /*data*/) const {}

protected:
    template <class T>
    static void Read(const StringDictionary& source, std::string_view key, T& field) {
        field = DictionaryUtils::SafeCastSelectValue<T>(source, key);
    }
};
