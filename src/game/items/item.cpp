/*
 * Keeps an item's owner links, place flags and wear in step while containers move it about.
 * InitializeOtherDataReferences has to run before the setup calls and before saving, since all
 * three loop over the records it gathers. Pack and QuestPack link the item to its owner, and the
 * effects of Equip and Unequip act on that link. Wear goes from DealDurabilityDamage through
 * LoseDurability, and a break is told through OnBroken.
 */
#include "game/items/item.h"

#include "game/characters/character_component.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/items/item_effects.h"

void Item::Describe(Type<Item>& type) {
    type.Field("deactivateOnPack", &Item::deactivateOnPack);
    type.Field("deactivateOnUnequip", &Item::deactivateOnUnequip);
    type.Field("doEffectOnEquip", &Item::doEffectOnEquip);
    type.Field("generaUse", &Item::generaUse);
    type.Field("placeOnPack", &Item::placeOnPack);
    type.Field("placeOnUnequip", &Item::placeOnUnequip);
    type.Field("undoEffectOnUnequip", &Item::undoEffectOnUnequip);
    type.Field("useOnPack", &Item::useOnPack);
}

// The list takes in every record under the common base, ItemData included, while a kind of record
// the item lacks leaves its own reference empty.
void Item::InitializeOtherDataReferences() {
    attritionData = GetComponent<AttritionData>();
    dependenceData = GetComponent<DependenceData>();
    effectData = GetComponent<EffectData>();
    weaponData = GetComponent<WeaponData>();
    extraSlotsData = GetComponent<ExtraSlotsData>();
    keyLogicActivationData = GetComponent<KeyLogicActivationData>();
    datas = GetObject().GetComponents<AbstractItemData>();
}

void Item::SetupMatrixData(const StringDictionary& row) {
    for (const Ref<AbstractItemData>& data : datas) data->SetupMatrixData(row);
}

void Item::SetupInstanceData(const StringDictionary& instanceData) {
    for (const Ref<AbstractItemData>& data : datas) data->SetupInstanceData(instanceData);
}

// The records write into one shared dictionary, so two of them must not use the same key for
// different values.
StringDictionary Item::GeneratePersistenceData() const {
    StringDictionary data;
    for (const Ref<AbstractItemData>& record : datas) record->GeneratePersistenceData(data);
    return data;
}

void Item::LinkTo(Ref<SceneObject> newOwner) {
    owner = newOwner;
    ownerCharacterComponent = newOwner->GetComponent<CharacterComponent>();
    ownerController = newOwner->GetComponent<AbstractCharacterController>();
    ownerBackpack = newOwner->GetComponent<Backpack>();
    ownerEquipment = newOwner->GetComponent<EquipmentManager>();
}

// Links and flags come first, so that Use and the listeners of OnPack already find the new owner
// and place.
void Item::Pack(Ref<SceneObject> newOwner) {
    LinkTo(newOwner);
    isInsideBackpack = true;
    isInsideBackpackQuest = false;
    isInsideEquipment = false;
    if (deactivateOnPack) DeactivateItemObject();
    if (placeOnPack) PlaceItem();
    if (useOnPack) Use();
    OnPack();
}

// Hides and places the item whatever its template flags say, and neither uses it nor raises
// OnPack.
void Item::QuestPack(Ref<SceneObject> newOwner) {
    LinkTo(newOwner);
    isInsideBackpack = false;
    isInsideBackpackQuest = true;
    isInsideEquipment = false;
    DeactivateItemObject();
    PlaceItem();
}

void Item::Equip() {
    isInsideEquipment = true;
    isInsideBackpack = false;
    isInsideBackpackQuest = false;
    if (doEffectOnEquip) DoEffectOnEquip();
    OnEquip();
}

void Item::Unequip() {
    isInsideEquipment = false;
    // The undo has to come before the hiding: ItemEffects::Start refuses a hidden runner, and the
    // bonus would stay on the owner.
    if (undoEffectOnUnequip) UndoEffectOnUnequip();
    if (deactivateOnUnequip) DeactivateItemObject();
    if (placeOnUnequip) PlaceItem();
    OnUnequip();
}

void Item::DetachFromOwner() {
    owner = {};
    ownerBackpack = {};
    ownerEquipment = {};
    slotIndex.reset();
}

// Does nothing for an item without an owner, as after DetachFromOwner.
void Item::PlaceItem() {
    if (!owner) return;
    GetObject().SetParent(owner);
    GetTransform().SetLocalPosition({});
}

void Item::DoEffectOnEquip() {
    ItemEffects::Start(ItemEffects::EffectsDoFunc(), effectData, owner, *this);
}

void Item::UndoEffectOnUnequip() {
    ItemEffects::Start(ItemEffects::EffectsUndoFunc(), effectData, owner, *this);
}

// Needs attritionData, which DealDurabilityDamage checks beforehand.
void Item::LoseDurability(float amount) {
    AttritionData& attrition = *attritionData;
    // Told before the wear is applied.
    if (OnWeakened && !attrition.isWeakened && attrition.IsWeakAt(attrition.GetCurrentDurability() - amount)) {
        OnWeakened(this);
    }
    attrition.SetCurrentDurability(attrition.GetCurrentDurability() - amount);
}

void Item::DealDurabilityDamage(float damage) {
    if (!attritionData) return;
    LoseDurability(damage);
    const AttritionData& attrition = *attritionData;
    if (attrition.GetCurrentDurability() <= 0) {
        attritionData->isBroken = true;
        OnBroken(this);
        return;  // no second break for what is broken already
    }
    if (!attrition.IsWeakAt(attrition.GetCurrentDurability())) return;
    // The chance rises from 0 at the break point to 1 at no durability. With durability 100, a
    // break point of 0.5 and 20 left, the share is 20 / 50 = 0.4 and the chance 0.6.
    const float share = attrition.GetCurrentDurability() / (attrition.breakPoint * attrition.durability);
    const float chance = 1.0f - share;
    if (Random::Value() <= chance) Break();
}

// Sets the durability directly instead of through LoseDurability, so a break by chance raises no
// OnWeakened.
void Item::Break() {
    attritionData->SetCurrentDurability(0);
    attritionData->isBroken = true;
    OnBroken(this);
}

// Acts on worn-out items that are linked to an equipment; for others it is harmless to call.
void Item::DropBrokenItem() {
    if (!itemData->hasAttrition || !attritionData || attritionData->GetCurrentDurability() > 0) return;
    if (ownerEquipment) ownerEquipment->Drop(this);
}
