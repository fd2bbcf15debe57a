/*
 * Fills an item's records from text dictionaries and writes the changing parts back for the save.
 * A catalogue row comes first and sets the fixed values; instance data may follow and overrule the
 * few that differ between copies of one item. What goes out here is the quantity, the durability
 * and the id that finds the row again. Durability passes through one setter, which also derives
 * the weakened and broken flags.
 */
#include "game/items/item_records.h"

#include "game/items/item_data.h"
#include "game/items/weapon_data.h"

void ItemData::SetupMatrixData(const StringDictionary& row) {
    Read(row, "Id", id);
    Read(row, "PrefabId", templateId);
    Read(row, "SlotType", slotType);
    Read(row, "BundleName", bundleName);
    Read(row, "HasAttrition", hasAttrition);
    Read(row, "HasDependence", hasDependence);
    Read(row, "HasEffect", hasEffect);
    Read(row, "HasWeapon", hasWeapon);
    Read(row, "HasExtraSlots", hasExtraSlots);
    Read(row, "HasKeyLogicActivation", hasKeyLogicActivation);
    Read(row, "Name", name);
    Read(row, "Type", type);
    Read(row, "Subtype", subtype);
    Read(row, "Description", description);
    Read(row, "SpriteIconName", spriteIconName);
    Read(row, "Quality", quality);
    Read(row, "Theme", theme);
    Read(row, "Equippable", equippable);
    Read(row, "Unique", unique);
    Read(row, "Stackable", stackable);
    Read(row, "UseQuantity", useQuantity);
    Read(row, "Quantity", quantity);
    Read(row, "Negotiable", negotiable);
    Read(row, "Price", price);
    Read(row, "UseButtonShow", useButtonShow);
    Read(row, "UseButtonLabel", useButtonLabel);
    Read(row, "CanBeUsedInCombat", canBeUsedInCombat);
    Read(row, "PlayAnimationWhenUsing", playAnimationWhenUsing);
}

void ItemData::SetupInstanceData(const StringDictionary& instanceData) {
    Read(instanceData, "Quantity", quantity);
}

// The other columns are left out, because `InstantiateItem` looks the row up by this id and reads
// them from the catalogue again.
void ItemData::GeneratePersistenceData(StringDictionary& data) const {
    data["Id"] = id;
    data["Quantity"] = ConvertUtils::ToText(quantity);
}

void AttritionData::SetupMatrixData(const StringDictionary& row) {
    Read(row, "BreakPoint", breakPoint);
    Read(row, "Durability", durability);
    // Has to follow the break point and the durability, since the setter needs both to judge
    // whether the item is weakened.
    SetCurrentDurability(DictionaryUtils::SafeCastSelectValue<float>(row, "CurrentDurability"));
    // The column has the last word, even against the durability just set.
    Read(row, "IsBroken", isBroken);
}

// The value is a fraction in spite of its name: 0.25 of a durability of 80 gives 20. The catalogue
// row must have been read before, as it brings the full durability. Without the key, the state
// from the row stands.
void AttritionData::SetupInstanceData(const StringDictionary& instanceData) {
    if (!instanceData.Contains("PercentOfDurability")) return;
    const float percent = DictionaryUtils::SafeCastSelectValue<float>(instanceData, "PercentOfDurability");
    SetCurrentDurability(percent * durability);
}

void AttritionData::GeneratePersistenceData(StringDictionary& data) const {
    data["PercentOfDurability"] = ConvertUtils::ToText(currentDurability / durability);
}

// Zero or less is stored as 0 and breaks the item; there is no upper limit. With a break point of
// 0.25 and a durability of 40, a value of 10 gives 10 / 40 = 0.25, so the item is weakened but
// whole, while -3 is stored as 0 and leaves it weakened and broken.
void AttritionData::SetCurrentDurability(float value) {
    currentDurability = value;
    isWeakened = IsWeakAt(value);
    if (value <= 0) {
        currentDurability = 0;
        isBroken = true;
    } else {
        isBroken = false;
    }
}

// The arguments stay text, because the factories in `ItemEffects` take them as strings.
void EffectData::SetupMatrixData(const StringDictionary& row) {
    Read(row, "EffectId", effectId);
    Read(row, "Arg0", arg0);
    Read(row, "Arg1", arg1);
    Read(row, "Arg2", arg2);
    Read(row, "EffectDescription", effectDescription);
    Read(row, "Duration", duration);
}

void DependenceData::SetupMatrixData(const StringDictionary& row) {
    Read(row, "DependenceItemId", dependenceItemId);
}

void ExtraSlotsData::SetupMatrixData(const StringDictionary& row) {
    Read(row, "ExtraSlots", extraSlots);
}

void KeyLogicActivationData::SetupMatrixData(const StringDictionary& row) {
    Read(row, "Key", key);
    Read(row, "ActivationRadius", activationRadius);
    Read(row, "Effectiveness", effectiveness);
}

void WeaponData::SetupMatrixData(const StringDictionary& row) {
    Read(row, "GraphicObjectId", graphicObjectId);
    Read(row, "WeaponCategory", weaponCategory);
    Read(row, "WeaponSubCategory", weaponSubCategory);
    Read(row, "WeaponSpecimen", weaponSpecimen);
    Read(row, "WeaponClass", weaponClass);
    Read(row, "Range", range);
    Read(row, "Arc", arc);
    Read(row, "Damage", damage);
    Read(row, "Rate", rate);
    Read(row, "Speed", speed);
    Read(row, "Defense", defense);
    Read(row, "Critical", critical);
    Read(row, "ProjectileId", projectileId);
}
