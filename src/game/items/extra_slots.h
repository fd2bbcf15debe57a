#pragma once

#include "engine/core.h"

class Item;

/// Widens the owner's backpack while its item is equipped.
class ExtraSlots : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;

    void AddSlots();
    void RemoveSlots();

    Ref<Item> item;
};
