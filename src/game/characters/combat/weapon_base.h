#pragma once

#include "game/items/item.h"

class Character;
class WeaponGraphicController;

/// Makes the item on its object a weapon: it takes its place among the owner's three, shows or hides, and wears out.
class WeaponBase : public Component {
public:
    static void Describe(Type<WeaponBase>& type);

    const WeaponData& GetWeaponData() const { return *item->weaponData; }
    float CriticalFactor() const { return GetWeaponData().critical; }

    void SetWielder(Ref<Character> character);
    Ref<CharacterComponent> GetWielder() const { return wielder; }
    Ref<AbstractCharacterController> GetWielderController() const { return wielderController; }

    void ShowGraphicObject() const;
    void HideGraphicObject() const;
    Ref<WeaponGraphicController> GetGraphicController() const;

    void DealDurabilityDamage(int damage) { item->DealDurabilityDamage(static_cast<float>(damage)); }
    bool IsBroken() const { return item->IsBroken(); }

    virtual bool CanHit(Ref<Transform> /*target*/) const { return false; }

    std::vector<Ref<WeaponGraphicController>> graphicObjects;  // the catalogue picks one
    Ref<Item> item;

protected:
    WeaponBase() = default;

    /// Replaces whatever handlers the item had for being made, packed, equipped and unequipped.
    void OnCreate() override;
    virtual void ItemOnInstantiated() { HideGraphicObject(); }
    virtual void ItemOnPack() { HideGraphicObject(); }
    virtual void ItemOnEquip();
    virtual void ItemOnUnequip();

    Ref<CharacterComponent> wielder;
    Ref<AbstractCharacterController> wielderController;

private:
    void SetInOwnersSlot(Ref<WeaponBase> weapon) const;
};
