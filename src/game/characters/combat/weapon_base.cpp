/*
 * Binds a weapon to the item on the same object. Creation routes four of the item's events to
 * virtual handlers, which is where the derived weapons change the behaviour. Equipping and
 * unequipping both go through SetInOwnersSlot, one to enter the weapon and the other to empty the
 * place.
 */
#include "game/characters/combat/weapon_base.h"

#include "game/characters/character_component.h"
#include "game/characters/combat/weapon_graphic_controller.h"
#include "game/characters/controllers/abstract_character_controller.h"

void WeaponBase::Describe(Type<WeaponBase>& type) {
    type.Field("graphicObjects", &WeaponBase::graphicObjects);
}

void WeaponBase::OnCreate() {
    // The item is used at once, so the object must carry an Item. A derived class that overrides
    // OnCreate has to call this one, or item stays empty.
    item = GetComponent<Item>();
    item->OnInstantiated.Set(this, &WeaponBase::ItemOnInstantiated);
    item->OnPack.Set(this, &WeaponBase::ItemOnPack);
    item->OnEquip.Set(this, &WeaponBase::ItemOnEquip);
    item->OnUnequip.Set(this, &WeaponBase::ItemOnUnequip);
}

Ref<WeaponGraphicController> WeaponBase::GetGraphicController() const {
    if (!item->weaponData) return {};
    const int index = item->weaponData->graphicObjectId;
    // With three graphics the ids 0 to 2 pick one, while -1 or 3 gives an empty reference, which
    // showing and hiding pass over.
    return index >= 0 && index < Count(graphicObjects) ? graphicObjects[index] : Ref<WeaponGraphicController>();
}

void WeaponBase::ShowGraphicObject() const {
    if (const Ref<WeaponGraphicController> graphic = GetGraphicController()) graphic->GetObject().SetActive(true);
}

void WeaponBase::HideGraphicObject() const {
    if (const Ref<WeaponGraphicController> graphic = GetGraphicController()) graphic->GetObject().SetActive(false);
}

// An empty weapon clears the place. The slot is read from the item, so slotIndex must still be set
// when the unequip handler runs, or the owner would keep the weapon.
void WeaponBase::SetInOwnersSlot(Ref<WeaponBase> weapon) const {
    const std::optional<int> slot = item->slotIndex;
    if (!item->owner || !slot) return;
    const Ref<Character> character = item->owner->GetComponent<Character>();
    if (!character) return;
    switch (*slot) {
        case 0: character->primaryWeapon = weapon; break;
        case 1: character->secondaryWeapon = weapon; break;
        case 2: character->terciaryWeapon = weapon; break;
        default: break;
    }
}

void WeaponBase::ItemOnEquip() {
    SetInOwnersSlot(this);
}

void WeaponBase::ItemOnUnequip() {
    if (item->owner) {
        GetObject().SetParent(item->owner);
        GetTransform().SetLocalPosition({});
    }
    HideGraphicObject();
    SetInOwnersSlot({});
}

void WeaponBase::SetWielder(Ref<Character> character) {
    const Ref<CharacterComponent> component =
        character ? character.As<CharacterComponent>() : Ref<CharacterComponent>();
    // A refused character leaves the former wielder in place.
    if (!component) {
        Log::Error("[Weapon] Character given should be inherited as CharacterComponent.");
        return;
    }
    wielder = component;
    if (const Ref<AbstractCharacterController> controller = component->GetComponent<AbstractCharacterController>()) {
        wielderController = controller;
    } else {
        Log::Error("[Weapon] Character given should have AbstractCharacterController component.");
    }
}
