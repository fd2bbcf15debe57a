#pragma once

#include "engine/core.h"

class Backpack;
class CharacterComponent;
class EquipmentManager;
class Item;

/// Whoever buys, sells or has things repaired: its price multipliers, and the desk of what it offers.
class Trader : public Component {
public:
    static void Describe(Type<Trader>& type);

    // TODO(hub): the desk is rebuilt on demand for the shop windows.
    float buyTag = 1;
    float sellTag = 1;
    float repairTag = 1;
    std::vector<Ref<Item>> negotiableDesk;

    Ref<EquipmentManager> equipment;
    Ref<Backpack> backpack;
    Ref<CharacterComponent> characterComponent;

private:
    void OnCreate() override;
};
