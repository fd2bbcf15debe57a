#pragma once

#include "engine/core.h"
#include "game/persistence/persistence_state_data.h"

class Backpack;
class EquipmentManager;
class Item;

/// Where the hero is absent, in the menu and on the map, a copy of the last loaded save with a stand-in backpack and
/// equipment of his slot layout, and his mon. What is granted there goes into them, and saving writes them back. The
/// saved master volume is heard there from the load on, as in a level.
class CachedPersistenceController : public Component, public Singleton<CachedPersistenceController> {
public:
    static void Describe(Type<CachedPersistenceController>& type);

    void StateDataLoaded(const PersistenceStateData& data);
    /// A normal save of a copy of the record, with the stand-ins' items and the mon written into it.
    void CachedSaveStateData();
    int GetLevel() const { return level; }
    int GetMoney() const { return money; }
    /// No bound applies; a negative amount takes mon away.
    void AddMoney(int amount) { money += amount; }
    bool CanPack(Ref<Item> item) const;
    void Pack(Ref<Item> item);
    void StoreInPlayerStorage(Ref<Item> item);

    Ref<Backpack> playerEmulatedBackpack;
    Ref<EquipmentManager> playerEmulatedEquipment;
    PersistenceStateData cachedData;
    int level = 0;
    int money = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// Empties the stand-ins, so that a second load in one scene does not pile its items onto the first's.
    void EmptyEmulatedInventory() const;
};
