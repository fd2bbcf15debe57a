/*
 * Declares the record that describes an item: its identity, its kind, the other records that go
 * with it, and the rules for handling it. The values come from a catalogue row through
 * SetupMatrixData, then from the item's own instance data, and GeneratePersistenceData writes for
 * the save. The enum names are data as well, for the catalogue spells them and the icon paths are
 * built from them.
 */
#pragma once

#include "game/items/abstract_item_data.h"

/// The record that every item has: what it is called, what kind it is, and how it may be handled.
class ItemData : public AbstractItemData {
public:
    // The catalogue holds these names, in this spelling.
    enum class TemplateIdEnum {
        None,
        Weapon_Melee_1hSlash,
        Weapon_Melee_2hSlash,
        Weapon_Melee_1hCrush,
        Weapon_Melee_2hCrush,
        Weapon_Melee_Spear,
        Weapon_Melee_Polearm,
        Weapon_Throw,
        Weapon_Chained,
        Weapon_Ranged,
        Item_DoUndo,
        Item_Normal,
        Item_UsedOnPack,
        Item_ExtraSlots,
        Item_Armor
    };
    enum class SlotTypeEnum {
        None,
        Weapon,
        Helm,
        Armor,
        Miscellaneous,
        Ready,
        Backpack,
        Shoulder,
        Face,
        Neck,
        Body,
        Waist,
        Feet,
        Finger,
        Fan
    };
    // The name is also a folder of icons: type Weapon with the icon blade is looked up as
    // Items/Weapon/blade. Renaming a value therefore touches both the catalogue and the assets.
    enum class TypeEnum {
        None,
        Weapon,
        Armor,
        Helm,
        Consumable,
        Special,
        Usable,
        Fitting,
        Munition,
        Pack,
        Quest,
        Treasure,
        Attire,
        Craft,
        Micellaneous,
        // A value apart from Fitting, with its own name and icon folder.
        Fittings
    };
    // Second folder for the icon, tried by the content check when the one named after the type
    // does not hold it.
    enum class SubtypeEnum {
        None,
        Melee,
        Ranged,
        Throw,
        Armor,
        Helm,
        Attire,
        Arrow,
        Bullet,
        Oil,
        Incense,
        Mon,
        Ration,
        Food,
        Drink,
        Aid,
        Charm,
        Mirror,
        Tool,
        Lantern,
        Burner,
        Adventure,
        Slot,
        Potion,
        Gem,
        Jewel,
        Upgrade,
        Pauldron,
        Ingot,
        Ore,
        Scroll,
        Herb,
        Artwork,
        Coin,
        Key
    };
    enum class QualityEnum {
        None,
        Low,
        Regular,
        Superior,
        Masterful,
        Magnificent,
        Demonic,
        Mythical,
        Imperial,
        Celestial
    };
    enum class ThemeEnum {
        None,
        Wave,
        Forest,
        Wind,
        Mountain,
        Fire,
        Horse,
        Hawk,
        Dragonfly,
        Kamikase,
        Ichimonji,
        Moon,
        Rain,
        Sting,
        Phoenix,
        Dragon,
        Tengu,
        Oni,
        Zanmoro
    };

    void SetupMatrixData(const StringDictionary& row) override;
    /// Without an entry for it the quantity becomes 0.
    void SetupInstanceData(const StringDictionary& instanceData) override;
    void GeneratePersistenceData(StringDictionary& data) const override;

    // Must be unique in the catalogue, as other rows name it to depend on this item.
    std::string id;
    // The content check reports a row that leaves this at None.
    TemplateIdEnum templateId = TemplateIdEnum::None;
    SlotTypeEnum slotType = SlotTypeEnum::None;
    std::string bundleName;  // the random pool it belongs to

    // The other records that it has.
    bool hasAttrition = false;
    // Each flag decides whether the content check reads the columns of that record, so mistakes in
    // them go unreported while the flag is off.
    bool hasDependence = false;
    bool hasEffect = false;
    bool hasWeapon = false;
    bool hasExtraSlots = false;
    bool hasKeyLogicActivation = false;

    std::string name;
    TypeEnum type = TypeEnum::None;
    SubtypeEnum subtype = SubtypeEnum::None;
    std::string description;
    // The bare name, without the folder, which comes from the type or subtype.
    std::string spriteIconName;
    QualityEnum quality = QualityEnum::None;
    ThemeEnum theme = ThemeEnum::None;

    bool equippable = false;
    bool unique = false;
    bool stackable = false;
    bool useQuantity = false;  // each use spends one unit
    // A catalogue row must give at least 1.
    int quantity = 0;
    bool negotiable = false;
    int price = 0;  // mon
    bool useButtonShow = false;
    std::string useButtonLabel;
    bool canBeUsedInCombat = false;
    bool playAnimationWhenUsing = false;
};
