#pragma once

#include "engine/core.h"

class Backpack;
class EquipmentManager;
class PersistenceStateData;

/// What the castle's storage chest holds: a backpack and an equipment manager on its own object, whose backpack slots
/// are the chest's. It keeps the chest a few slots larger than what it holds, and saves and restores it.
class PlayerStorageDataManager : public Component, public Singleton<PlayerStorageDataManager> {
public:
    static constexpr int FREE_SLOTS = 3;  // the room that the chest always keeps

    static void Describe(Type<PlayerStorageDataManager>& type);

    /// After something was stored or carried away. It never shrinks the chest so far that an occupied slot would be
    /// cut off.
    void RefreshInfinitude();

    void OnWillSaveStateData(PersistenceStateData& data);
    /// Each item goes back to its saved slot. A malformed entry is logged and skipped, and the rest is loaded.
    void OnStateDataLoaded(const PersistenceStateData& data);

    Ref<EquipmentManager> Equipment() const { return equipment; }
    Ref<::Backpack> Backpack() const { return backpack; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<EquipmentManager> equipment;
    Ref<::Backpack> backpack;
};
