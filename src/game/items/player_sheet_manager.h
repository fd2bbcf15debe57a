#pragma once

#include "game/characters/ki_powers/ki_power_id.h"
#include "game/items/inventory_initializer.h"
#include "game/items/item_data.h"
#include "game/items/skill_id.h"

class Backpack;
class EquipmentManager;
class Item;
class PersistenceStateData;
class PlayerComponent;
class Trader;
struct SkillData;

namespace KiPowers {
class KiPowerBase;
}  // namespace KiPowers

namespace Ui {
class UIItemDescriptionWindow;
class UIKiPowersDescriptionWindow;
class UIPlayerSheetWindow;
class UISkillsDescriptionWindow;
}  // namespace Ui

/// The rules behind the hero's sheet: what may move where in his inventory, what the description windows offer, the
/// points he spends on Ki powers and skills, his ready Ki powers, and the copy of what he carries into the save and
/// back. The sheet's windows only show slots and report gestures, by the kind of slot (a token) and its index.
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

    /// No dependence list means none is needed. In any-of mode a list that no entry satisfies passes only when its
    /// last entry is None.
    static bool HasKiPowerDependence(const KiPowers::KiPowerBase& kiPowerToUpgrade,
                                     const OrderedMap<KiPowers::KiPowerId, int>& playerKiPowers);

    Ref<EquipmentManager> PlayerEquipment();
    Ref<Backpack> PlayerBackpack();

    // The HUD's bust button.
    /// Pauses the game and hides the HUD's buttons while it is open.
    void ShowPlayerSheet();
    void ClosePlayerSheet();
    bool IsPlayerSheetOpen() const { return isPlayerSheetOpen; }

    // The sheet window's events.
    void OnItemMove(char type, int slot, char surfaceType, int surfaceSlot);
    /// Only the pairs B-B, E-E, B-E, E-B, E-D and B-D do anything.
    void DoInventoryItemOperation(char tokenFrom, int slotFrom, char tokenTo, int slotTo);
    /// Opens the item's description, priced at what it would sell for.
    void OnTapItem(char type, int slot);
    void OnCloseButtonClicked();
    void OnClosedPosition();
    void OnBackButtonClickAtPlayerSheet();
    /// Only K-R and R-R do anything; a ready slot is never emptied by a move.
    void OnKiPowerMove(char type, int slot, char surfaceType, int surfaceSlot);
    void OnKiPowerTap(char type, int slot);
    void OnTapSkill(SkillId id);

    // The item description's.
    void OnItemDescriptionEquipButtonClick();
    /// "Consumed!" only when the use was not refused, and never for mon.
    void OnItemDescriptionUseButtonClick();
    void OnItemDescriptionDropButtonClick();
    void OnItemDescriptionCloseButtonClick();
    void OnBackButtonClickAtDescription();
    // The Ki-power description's.
    void OnKiPowerAssignPointsClick();
    void OnKiPowerSelectButtonClick();
    void OnKiPowerDescriptionCloseButtonClick();
    // The skill description's.
    void OnSkillAssignPointsClick();
    void OnSkillDescriptionCloseButtonClick();

    /// From a backpack slot to an equipment slot; what was there goes back to the backpack.
    void EquipItem(int slotFrom, int slotTo);
    /// From an equipment slot to a backpack slot; a backpack item there that the slot can hold takes its place.
    void UnequipItem(int slotFrom, int slotTo);
    /// The sheet's money and statistics.
    void UpdatePlayerStats();

    bool KiPowerIsEquiped(KiPowers::KiPowerId id) const;
    bool HasEmptyReadyKiPowerSlot() const;
    /// Only a power the player owns; whatever was in the slot leaves the ready slots.
    void DoInventoryKiPowerEquip(KiPowers::KiPowerId id, int slotTo);
    void DoInventoryKiPowerSwap(int slotFrom, int slotTo);
    /// Up to level 5, for the power points of the next level.
    void PlayerUpgradeKiPower(KiPowers::KiPowerId id);
    /// At level 1, for its price, once its dependences are owned.
    void PlayerObtainKiPower(KiPowers::KiPowerId id);
    int GetPlayerSkillLevel(SkillId id) const;
    /// Only an unlocked skill below its top level, for the skill points of the next level.
    void PlayerUpgradeSkill(SkillId id);
    void PlayerIncrementSkill(SkillId id);

    void WillSaveStateData(PersistenceStateData& data);
    /// A record without the backpack or the equipment leaves the hero's items as they are. The quest bag is emptied
    /// before the saved quest items go in. A malformed entry is logged and skipped, and the rest is loaded.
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

    // While they are shown.
    Ref<Ui::UIPlayerSheetWindow> uiPlayerSheetWindow;
    Ref<Ui::UIItemDescriptionWindow> uiItemDescriptionWindow;
    Ref<Ui::UIKiPowersDescriptionWindow> uiKiPowersDescriptionWindow;
    Ref<Ui::UISkillsDescriptionWindow> uiSkillsDescriptionWindow;
    Ref<Item> currentItem;  // the one described, until the next tap

private:
    static constexpr int KIPOWER_TOP_LEVEL = 5;

    static void ShowCenterNotification(std::string_view text);
    /// The template of the scene's registry, none when it has no such power.
    static Ref<KiPowers::KiPowerBase> KiPowerTemplate(KiPowers::KiPowerId id);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void WatchWear(const std::vector<Ref<Item>>& slots);
    void LoadKiPowers(const std::vector<StringDictionary>& saved);
    void CloseItemDescriptionWindow();
    /// The window's items, after every move.
    void RefreshSheetItems();
    void RefreshSheetKiPowers();
    void RefreshSheetReadyKiPowers();
    void RefreshSheetSkills();
    /// What the player gets for it, as the description shows it.
    float SellingPrice(const Item& item, int quantity) const;
    /// The description of a power, for the slot of that kind; none for an empty or unknown one.
    Ref<KiPowers::KiPowerBase> KiPowerOfSlot(char type, int slot) const;
    void ShowKiPowerDescription(Ref<KiPowers::KiPowerBase> kiPower, bool withSelectButton);
    void ShowSkillDescription(const SkillData& skill);
    int PlayerKiPowerLevel(KiPowers::KiPowerId id) const;

    bool isPlayerSheetOpen = false;
    char currentKiPowerDescriptionType = KIPOWER_TOKEN;  // 'R' or 'K'
    int currentKiPowerDescriptionSlot = 0;
    SkillId currentSkillDescriptionId = SkillId::None;

    Ref<PlayerComponent> playerComponent;
    Ref<Trader> playerTrader;
    Ref<InventoryInitializer> playerInventoryInitializer;
    Ref<EquipmentManager> playerEquipment;
    Ref<Backpack> playerBackpack;
};
