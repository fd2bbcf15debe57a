#pragma once

#include "engine/core.h"

class Item;

/// What leaving a level now would throw away: what was gained since the last save.
struct ForfeitDataStruct {
    bool isEmpty = true;
    float xp = 0;  // 0 when not positive
    int mon = 0;
    OrderedMap<std::string, int> itemsDictionary;  // quantity by item id
    std::vector<Ref<Item>> items;                  // the hero's items behind those entries
};
