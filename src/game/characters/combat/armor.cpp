#include "game/characters/combat/armor.h"

#include "game/characters/character_component.h"
#include "game/items/item_effects.h"

void Armor::OnCreate() {
    item = GetComponent<Item>();
    item->OnEquip.Add(this, &Armor::ItemOnEquip);
    item->OnUnequip.Add(this, &Armor::ItemOnUnequip);
}

void Armor::OnDestroy() {
    if (!item) return;
    item->OnEquip.Remove(this, &Armor::ItemOnEquip);
    item->OnUnequip.Remove(this, &Armor::ItemOnUnequip);
}

void Armor::ItemOnEquip() {
    if (item->ownerCharacterComponent) item->ownerCharacterComponent->SetArmor(this);
    if (IsBroken()) return;
    // Nothing starts on a hidden item, and then there is nothing to undo either.
    isEffectApplied =
        static_cast<bool>(ItemEffects::Start(ItemEffects::EffectsDoFunc(), item->effectData, item->owner, *this));
}

void Armor::ItemOnUnequip() {
    if (item->ownerCharacterComponent) item->ownerCharacterComponent->SetArmor({});
    // What was done on equip is undone, whether it broke or was mended since.
    if (!isEffectApplied) return;
    ItemEffects::Start(ItemEffects::EffectsUndoFunc(), item->effectData, item->owner, *this);
    isEffectApplied = false;
}
