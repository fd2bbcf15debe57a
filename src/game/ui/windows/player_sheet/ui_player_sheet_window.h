#pragma once

#include <span>

#include "game/characters/ki_powers/ki_power_id.h"
#include "game/items/skill_id.h"
#include "game/ui/framework/ui_base_window.h"

class Backpack;
class EquipmentManager;
class Grid;
class Label;
class ProgressBar;
class ScrollView;
class Sprite;
class UIPlayerSheetButton;
struct SkillData;

namespace Ui {

class UIPlayerSheetItemAndKiPower;
class UIPlayerSheetSkill;

/// The hero's sheet: his figures and money, the backpack, the equipment with the ready items, the quest items, the Ki
/// powers with the four ready slots, the skills and a drop box, on one strip of pages. It is a passive view: its
/// designer's move tables decide which drops reach the controller, and the controller decides what they do.
class UIPlayerSheetWindow : public UIBaseWindow {
public:
    /// The kind of a slot view. The controller hears the first letter of its name, so `Deprecated` and `D` both send
    /// 'D'.
    enum class PlayerSheetSlotTypeEnum { R, K, B, E, Deprecated, D, Q };

    static constexpr float TIME_TO_CLOSE = 0.6f;  // real seconds that it stays visible after it is closed
    static constexpr int MIGHT_DIVISOR = 5;
    static constexpr int DEXTERITY_DIVISOR = 10;
    static constexpr int VITALITY_DIVISOR = 20;
    static constexpr int SPIRIT_DIVISOR = 20;
    static constexpr int ATTACK_DIVISOR = 5;
    static constexpr int DEFENSE_DIVISOR = 5;
    static constexpr int DEFENSE_ADDITION = 25;
    static constexpr int PARRY_DIVISOR = 1;
    static constexpr int PARRY_SUBSTRACT = 1;
    static constexpr int PARRY_MULTIPLIER_1 = 100;
    static constexpr int PARRY_MULTIPLIER_2 = -1;
    static constexpr int ARMOR_BASE = 1;
    static constexpr int ARMOR_MULTIPLIER = 100;

    static char Letter(PlayerSheetSlotTypeEnum type);

    static void Describe(Type<UIPlayerSheetWindow>& type);

    void Initialize() override;
    /// Cancels a close that is still pending.
    void Show() override;
    /// Ends any drag, and hides the window `TIME_TO_CLOSE` later.
    void Close() override;

    // For the controller.
    void UpdatePlayerSheetItems(const Backpack& backpack, const EquipmentManager& equipment);
    void SetInventoryCapacity(const Backpack& backpack);
    void UpdateItemSlots(const Backpack& backpack);
    void UpdateEquipmentAndReadySlots(const EquipmentManager& equipment);
    void UpdatePlayerMoney(int money);
    /// The experience bar shows the band between the current level and the next.
    void SetPlayerStats(int level, float currentHealth, float normalHealth, float currentKi, float normalKi,
                        int baseAttack, int baseDefense, float defensePower, float attackPower, float weaponDamage,
                        float toughness, float totalXp, int currentLevelXp, int nextLevelXp);
    KiPowers::KiPowerId GetKiPowerIDBySlot(int index) const;
    // These fill the Ki-power list, the ready slots, the skills and the two unspent-points labels.
    void UpdateKiPowers(const OrderedMap<KiPowers::KiPowerId, Ref<SceneObject>>& kiPowers,
                        const OrderedMap<KiPowers::KiPowerId, int>& playerKiPowersLevel);
    void UpdateReadyKiPowers(const OrderedMap<KiPowers::KiPowerId, Ref<SceneObject>>& kiPowers,
                             std::span<const KiPowers::KiPowerId> readyKipowers);
    void UpdateSkills(const OrderedMap<SkillId, SkillData>& skills);
    void UpdateKiPowersUnassignedPoints(int points);
    void UpdateSkillUnassignedPoints(int points);

    // For the slot views and the tab bar.
    /// The drop filter: the source kind's move table must hold the target's kind.
    void KiPowerOurItemMove(PlayerSheetSlotTypeEnum type, int slot, PlayerSheetSlotTypeEnum surfaceType,
                            int surfaceSlot);
    void onTapKiPower(PlayerSheetSlotTypeEnum type, int slot);
    void onTapItem(PlayerSheetSlotTypeEnum type, int slot);
    void onTapSkill(SkillId id);
    void IsOnClosedPosition();
    void SetStartPosition();
    /// The view being dragged, or none once it is put down. The drop box shows meanwhile when that view's move table
    /// allows a drop on it.
    void SetDraggedSlot(Ref<UIPlayerSheetItemAndKiPower> slot);

    // The designer's.
    void OnCloseButtonClick();
    void OnMainScrollViewDragStart() { isMovingMainScrollView = true; }
    void OnMainScrollViewDragFinish() { isMovingMainScrollView = false; }
    void OnInventoryScrollViewDragStart() { isMovingInventoryScrollView = true; }
    void OnInventoryScrollViewDragFinish() { isMovingInventoryScrollView = false; }
    void OnKiPowersScrollViewDragStart() { isMovingKiPowersScrollView = true; }
    void OnKiPowersScrollViewDragFinish() { isMovingKiPowersScrollView = false; }
    void OnQuestScrollViewDragStart() { isMovingQuestScrollView = true; }
    void OnQuestScrollViewDragFinish() { isMovingQuestScrollView = false; }

    bool IsMovingMainScrollView() const { return isMovingMainScrollView; }
    bool IsMovingInventoryScrollView() const { return isMovingInventoryScrollView; }
    bool IsMovingKiPowersScrollView() const { return isMovingKiPowersScrollView; }
    bool IsMovingQuestScrollView() const { return isMovingQuestScrollView; }

    // Assigned by the controller, each replacing the last; one that is not set is not raised.
    Callback<void()> OnClosedPosition;
    Callback<void()> OnCloseButtonClicked;
    Callback<void(char, int, char, int)> OnKiPowerMove;  // type, slot, surface type, surface slot
    Callback<void(char, int, char, int)> OnItemMove;
    Callback<void(char, int)> OnTapKiPower;
    Callback<void(char, int)> OnTapItem;
    Callback<void(SkillId)> OnTapSkill;

    Ref<SceneObject> closeButton;
    Ref<UIPlayerSheetItemAndKiPower> dropItemsBox;
    Ref<UIPlayerSheetButton> containerButtons;  // the tab bar
    Ref<Label> monLabel;
    Ref<ScrollView> mainScrollView;
    Ref<ScrollView> inventoryScrollView;
    Ref<ScrollView> kipowersScrollView;
    Ref<ScrollView> questScrollView;
    Ref<Label> levelLabel;
    Ref<Label> healthLabel;
    Ref<Label> kiLabel;
    Ref<Label> mightLabel;
    Ref<Label> dexterityLabel;
    Ref<Label> vitalityLabel;
    Ref<Label> spiritLabel;
    Ref<Label> attackLabel;
    Ref<Label> defenseLabel;
    Ref<Label> parryLabel;
    Ref<Label> damageLabel;
    Ref<Label> armorLabel;
    Ref<Label> totalXpLabel;
    Ref<Label> nextLevelXpLabel;
    Ref<ProgressBar> nextLevelProgressBar;
    Ref<Label> backpackCapacityLabel;
    std::vector<Ref<UIPlayerSheetItemAndKiPower>> itemEquipSlot;  // by equipment slot; an entry may be empty
    std::vector<Ref<UIPlayerSheetItemAndKiPower>> itemSlot;       // by backpack slot, as many as the largest backpack
    std::vector<Ref<SceneObject>> itemSlotBackground;
    std::vector<Ref<UIPlayerSheetItemAndKiPower>> questItemSlot;  // ten at least
    std::vector<Ref<UIPlayerSheetItemAndKiPower>> kiPowerSlot;    // each carries its power's id
    std::vector<Ref<UIPlayerSheetItemAndKiPower>> kiPowerReadySlot;
    std::vector<Ref<UIPlayerSheetSkill>> skillSlot;
    Ref<Label> kiPowersUnassignedPoitsLabel;
    Ref<Label> skillsUnassignedPoitsLabel;
    // The designers' own handles on the layout, which the window leaves alone.
    Ref<Grid> itemSlotGrid;
    std::vector<Ref<UIPlayerSheetItemAndKiPower>> itemReadySlot;  // the former ready-item cells
    Ref<Label> questBackpackCapacityLabel;
    Ref<Grid> questItemSlotGrid;
    std::vector<Ref<SceneObject>> questItemSlotBackground;
    Ref<Grid> kiPowerGrid;
    std::vector<Ref<Sprite>> kiPowerSlotSprite;
    std::vector<Ref<Sprite>> kiPowerReadySlotSprite;
    Ref<Grid> skillGrid;
    // The drop targets allowed for each kind of source.
    std::vector<PlayerSheetSlotTypeEnum> kiPowerMovePossibilities;
    std::vector<PlayerSheetSlotTypeEnum> kiPowerReadyMovePossibilities;
    std::vector<PlayerSheetSlotTypeEnum> itemSlotMovePossibilities;
    std::vector<PlayerSheetSlotTypeEnum> itemEquipSlotMovePossibilities;
    std::vector<PlayerSheetSlotTypeEnum> itemReadyMovePossibilities;

private:
    void OnStart() override;
    void OnFrame() override;

    /// The drop targets allowed for a source of that kind; none for the drop box and the quest bag.
    const std::vector<PlayerSheetSlotTypeEnum>* MovePossibilities(PlayerSheetSlotTypeEnum source) const;
    bool CanMove(PlayerSheetSlotTypeEnum source, PlayerSheetSlotTypeEnum target) const;

    bool delayToClose = false;
    float delayCounter = TIME_TO_CLOSE;  // real seconds
    bool isMovingMainScrollView = false;
    bool isMovingInventoryScrollView = false;
    bool isMovingKiPowersScrollView = false;
    bool isMovingQuestScrollView = false;
    Ref<UIPlayerSheetItemAndKiPower> draggedSlot;
};

}  // namespace Ui
