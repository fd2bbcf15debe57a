#pragma once

#include "game/items/item_data.h"
#include "game/items/item_records.h"
#include "game/items/weapon_data.h"

class AbstractCharacterController;
class Backpack;
class CharacterComponent;
class EquipmentManager;
class KeyToActivateLogic;

/// Ties an item's records to its owner and its place, and holds the rules of use. `ItemsManager` makes items.
///
/// Its routines run on its own object, so an item that is used or has an effect must stay active while it is carried.
class Item : public Component {
public:
    static void Describe(Type<Item>& type);

    // The factory's steps.
    void InitializeOtherDataReferences();
    void SetupMatrixData(const StringDictionary& row);
    void SetupInstanceData(const StringDictionary& instanceData);
    void Instantiated() { OnInstantiated(); }

    /// The form in which every inventory of the save holds an item.
    StringDictionary GeneratePersistenceData() const;

    // A container calls these once it has put the item in a slot, or is about to take it out.
    void Pack(Ref<SceneObject> newOwner);
    void QuestPack(Ref<SceneObject> newOwner);
    void Equip();
    void Unequip();
    /// The character, the controller and the place flags stay until it is packed again.
    void DetachFromOwner();

    bool IsInsideBackpack() const { return isInsideBackpack; }
    bool IsInsideBackpackQuest() const { return isInsideBackpackQuest; }
    bool IsInsideEquipment() const { return isInsideEquipment; }

    /// Raises `OnUse` even when the rules refuse. False when they refused.
    bool Use();
    bool GeneralUse();

    bool IsBroken() const { return attritionData && attritionData->isBroken; }
    /// Wear in combat. It breaks the item at 0, and by a growing chance below the break point.
    void DealDurabilityDamage(float damage);
    void DropBrokenItem();

    void DeactivateItemObject() { GetObject().SetActive(false); }
    void PlaceItem();
    void DoEffectOnEquip();
    void UndoEffectOnUnequip();

    Event<> OnInstantiated;
    Event<> OnPack;
    Event<> OnEquip;
    Event<> OnUse;
    Event<> OnUnequip;
    Event<Ref<Item>> OnBroken;
    Event<Ref<Item>> OnWeakened;

    // What packing, equipping and using do, as its template says.
    bool deactivateOnPack = false;
    bool deactivateOnUnequip = false;
    bool doEffectOnEquip = false;
    bool generaUse = false;
    bool placeOnPack = false;
    bool placeOnUnequip = false;
    bool undoEffectOnUnequip = false;
    bool useOnPack = false;

    Ref<SceneObject> owner;
    Ref<CharacterComponent> ownerCharacterComponent;
    Ref<AbstractCharacterController> ownerController;
    Ref<Backpack> ownerBackpack;
    Ref<EquipmentManager> ownerEquipment;
    std::optional<int> slotIndex;
    Ref<KeyToActivateLogic> targetKeyToActivateLogic;  // the lock that the last use found

    // All but the first may be empty.
    Ref<ItemData> itemData;
    Ref<AttritionData> attritionData;
    Ref<DependenceData> dependenceData;
    Ref<EffectData> effectData;
    Ref<WeaponData> weaponData;
    Ref<ExtraSlotsData> extraSlotsData;
    Ref<KeyLogicActivationData> keyLogicActivationData;
    std::vector<Ref<AbstractItemData>> datas;

private:
    void OnCreate() override { itemData = GetComponent<ItemData>(); }

    void LinkTo(Ref<SceneObject> newOwner);
    bool FindLock();
    Routine RoutineGeneralUse();
    RoutineHandle StartUseEffect();
    /// Announces the weakening that it brings, then applies it.
    void LoseDurability(float amount);
    /// The wear of a use.
    void Wear(float amount);
    void Break();

    bool isInsideBackpack = false;
    bool isInsideBackpackQuest = false;
    bool isInsideEquipment = false;
};
