#pragma once

#include "game/characters/ki_powers/ki_power_id.h"
#include "game/items/inventory_initializer.h"
#include "game/items/item_data.h"

class Backpack;
class EquipmentManager;
class Item;
class PersistenceStateData;
class PlayerComponent;
class Trader;

/// The rules behind the hero's sheet: what may move where in his inventory, his ready Ki powers, and the copy of what
/// he carries into the save and back.
///
/// TODO(hub): opening and closing the sheet, its item moves, the item, Ki-power and skill descriptions, ready items
/// and Ki buttons, and the points spent on Ki powers and skills.
class PlayerSheetManager : public Component, public Singleton<PlayerSheetManager> {
public:
    static constexpr int EQUIPED_KIPOWERS_QUANTITY = 4;
    // The kinds of slot that the sheet reports a gesture between.
    static constexpr char READYKIPOWER_TOKEN = 'R';
    static constexpr char KIPOWER_TOKEN = 'K';
    static constexpr char BACKPACK_TOKEN = 'B';
    static constexpr char EQUIPMENT_TOKEN = 'E';
    static constexpr char DROP_TOKEN = 'D';
    static constexpr char QUEST_ITEM_TOKEN = 'Q';
    static constexpr float BASE_BUYER_TAG = 0.25f;  // the resale value that the sheet shows
    // A durability bar below and above its item's break point.
    static constexpr Color DURABILITY_BELOW_BREAK_POINT_COLOR{0.85f, 0, 0, 1};
    static constexpr Color DURABILITY_ABOVE_BREAK_POINT_COLOR{0.34f, 0.52f, 0.9f, 1};

    using KiPowerSlots = std::array<KiPowers::KiPowerId, EQUIPED_KIPOWERS_QUANTITY>;

    static std::string GetItemQualityFrameSpriteName(ItemData::QualityEnum quality);

    Ref<EquipmentManager> PlayerEquipment();
    Ref<Backpack> PlayerBackpack();

    void WillSaveStateData(PersistenceStateData& data);
    /// A record without the backpack or the equipment leaves the hero's items as they are.
    void StateDataLoaded(const PersistenceStateData& data);

    /// The HUD's ready-item button: only equipment slots ('E') are served.
    void UseReadyItem(char tokenFrom, int slot);
    /// The HUD's Ki button: the power in that ready slot, when the player owns it.
    void PlayerInvokeKiPower(int slot);

    void OnItemWeakend(Ref<Item> item);
    void OnItemBroken(Ref<Item> item);

    Event<> OnPlayerSheetUiClosed;
    Event<> OnReadyItemUsed;

    KiPowerSlots equipedKiPowerIds{};  // None for an empty one
    // As last loaded.
    InventoryInitializer::SavedItems backpackPersistenceData;
    InventoryInitializer::SavedItems equipmentPersistenceData;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void WatchWear(const std::vector<Ref<Item>>& slots);

    Ref<PlayerComponent> playerComponent;
    Ref<Trader> playerTrader;
    Ref<InventoryInitializer> playerInventoryInitializer;
    Ref<EquipmentManager> playerEquipment;
    Ref<Backpack> playerBackpack;
};
