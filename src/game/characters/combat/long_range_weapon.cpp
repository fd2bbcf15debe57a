/*
 * Carries a shot from the hand to the flight. Preparation puts a fresh projectile in the wielder's
 * right hand, aiming turns it a little at each call, and the shot hands it over and forgets it;
 * unpreparation destroys one that was not shot. The reference longRangeProjectile is the state
 * they share: while it is set no second projectile is made, and while it is empty there is nothing
 * to aim. Shoot settles ammunition, quantity and wear around the launch.
 */
#include "game/characters/combat/long_range_weapon.h"

#include "game/characters/character_component.h"
#include "game/characters/combat/long_range_projectile.h"
#include "game/characters/combat/projectiles_manager.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/items/backpack.h"
#include "game/items/equipment_manager.h"
#include "game/ui/framework/hud/hud_manager.h"

void LongRangeWeapon::OnPreparation() {
    if (longRangeProjectile) return;
    const Ref<ProjectilesManager> manager = ProjectilesManager::instance;
    const Ref<SceneObject> projectile =
        manager ? manager->InstantiateProjectile(GetWeaponData().projectileId) : Ref<SceneObject>();
    if (!projectile) {
        Log::Error("[LongRangeWeapon] Projectile could not be instantiated!");
        return;
    }
    longRangeProjectile = projectile->GetComponent<LongRangeProjectile>();
    if (!longRangeProjectile) {
        Log::Error("[LongRangeWeapon] The projectile {} has no LongRangeProjectile.", projectile->name);
        return;
    }
    // The copy already exists here, so a missing hand has to destroy it and clear the reference.
    // Otherwise the next preparation would return early with a projectile that is in nobody's
    // hand.
    if (!wielder || !wielder->rightHand) {
        Log::Error("[LongRangeWeapon] No RightHand assigned on {}", wielder ? wielder->GetName() : GetName());
        DestroyNow(projectile);
        longRangeProjectile = {};
        return;
    }
    projectile->SetParent(wielder->rightHand);
    projectile->GetTransform().SetLocalPosition({});
    projectile->GetTransform().SetRotation(LookRotation(GetTransform().Forward()));
}

void LongRangeWeapon::UpdateAiming(Vec3 aimingForward) {
    if (!longRangeProjectile) return;
    Transform& held = longRangeProjectile->GetTransform();
    // The step is capped by the frame's length, so the turn is equally fast at any frame rate: a
    // frame of 0.02 s allows 5.
    held.SetRotation(RotateTowards(held.Rotation(), LookRotation(aimingForward), Time::Delta() * 250.0f));
}

void LongRangeWeapon::OnUnpreparation() {
    if (longRangeProjectile) Destroy(longRangeProjectile->GetObject());
    longRangeProjectile = {};
}

// A weapon without dependenceData needs no ammunition. Otherwise each call searches again and
// overwrites dependenceItem, so Shoot calls this just before using the item.
bool LongRangeWeapon::HasAmmunition() {
    if (!item->dependenceData) return true;
    dependenceItem = item->ownerEquipment ? item->ownerEquipment->TryGetItemById(item->dependenceData->dependenceItemId)
                                          : Ref<Item>();
    return static_cast<bool>(dependenceItem);
}

void LongRangeWeapon::Shoot(Vec3 initialPosition, Vec3 direction) {
    const ItemData& data = *item->itemData;
    if ((data.useQuantity && data.quantity <= 0) || item->IsBroken()) return;
    if (item->dependenceData) {
        if (!HasAmmunition()) return;
        dependenceItem->Use();
        // The hero's arrows stand in his ready slots, whose count would otherwise show the quiver as it was.
        if (wielder && wielder->isPlayer && HudManager::instance) HudManager::instance->UpdateReadItems();
    }
    if (data.useQuantity) --item->itemData->quantity;
    Launch(initialPosition, direction);
    DealDurabilityDamage(1);
    // The reference data sees the decrement above: a stack of 1 is now 0 and runs out, a stack of
    // 5 is 4 and stays. It comes last because RunOut destroys the weapon's object.
    if (data.useQuantity && data.quantity == 0) RunOut();
}

void LongRangeWeapon::Launch(Vec3 initialPosition, Vec3 direction) {
    if (!longRangeProjectile) {
        Log::Error("[LongRangeWeapon] The projectile held by {} has no LongRangeProjectile.", GetName());
        return;
    }
    const WeaponData& weapon = GetWeaponData();
    longRangeProjectile->GetObject().SetParent({});
    // An attackSpeed of 1.5 with a weapon speed of 2 gives 1.5 * 2 * 7 = 21 units per second.
    const float speed = wielderController->attackSpeed * weapon.speed * PROJECTILE_BASE_SPEED;
    const float damage = wielder->attackPower * wielder->attackPowerModifier * weapon.damage;
    longRangeProjectile->LaunchMe(wielder, initialPosition, direction, weapon.range, speed, damage);
    // From here the projectile looks after itself. Keeping the reference would let OnUnpreparation
    // destroy it in flight.
    longRangeProjectile = {};
}

void LongRangeWeapon::RunOut() {
    if (item->ownerController) item->ownerController->TryToAlternateBetweenMeleeWeapons();
    if (item->IsInsideEquipment() && item->ownerEquipment) {
        item->ownerEquipment->Unequip(item);
    } else if (item->IsInsideBackpack() && item->ownerBackpack) {
        item->ownerBackpack->Unpack(item);
    }
    Log::Info("[LongRangeWeapon]Weapon destroyed, it is over.");
    Destroy(GetObject());
}
