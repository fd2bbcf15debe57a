#pragma once

#include "game/items/abstract_item_data.h"

/// How an item fights.
class WeaponData : public AbstractItemData {
public:
    enum class CategoryEnum { None, Blade, Blunt, Pole, Ranged, Flexible };
    enum class ClassEnum {
        Unarmed,
        OneHandedSwift,
        TwoHandedSwift,
        OneHandedBulky,
        TwoHandedBulky,
        Spear,
        Polearm,
        Staff,
        Bastard,
        Throw,
        LongBow,
        ShortBow,
        Chained,
        Rifle,
        Pistol,
        Grenade,
        Hurl
    };

    void SetupMatrixData(const StringDictionary& row) override;

    int graphicObjectId = 0;  // which of its template's graphics it shows
    CategoryEnum weaponCategory = CategoryEnum::None;
    std::string weaponSubCategory;
    std::string weaponSpecimen;
    ClassEnum weaponClass = ClassEnum::Unarmed;
    float range = 0;  // added to the wielder's reach, or how far a shot carries
    float arc = 0;
    float damage = 0;  // multiplies the wielder's attack power
    float rate = 0;
    float speed = 0;     // multiplies the speed of the swing, or of the shot
    float defense = 0;   // multiplies the wielder's defence power
    float critical = 0;  // multiplies the damage of a critical hit
    std::string projectileId;
};
