/*
 * Manages a fighter's three weapon slots: it picks a weapon for a purpose, keeps track of the
 * current melee weapon and puts a weapon in a hand. The Get and Has queries only read the slots,
 * while SetCurrentMeleeWeapon alone changes the current weapon and moves the break listener with
 * it. When that weapon breaks, the listener asks the controller to switch. Being current and being
 * in hand are separate states: Wield shows and attaches a weapon without making it current.
 */
#include "game/characters/character.h"

#include "game/characters/combat/long_range_weapon.h"
#include "game/characters/combat/melee_weapon.h"
#include "game/characters/controllers/abstract_character_controller.h"

namespace {

// Melee is judged by exclusion: whatever is not a LongRangeWeapon passes if it is unbroken, and an
// empty slot fails.
bool IsSoundMelee(const Ref<WeaponBase>& weapon) {
    return weapon && !weapon.As<LongRangeWeapon>() && !weapon->IsBroken();
}

bool IsMissingOrBroken(const Ref<WeaponBase>& weapon) {
    return !weapon || weapon->IsBroken();
}

Ref<LongRangeWeapon> UsableLongRange(const Ref<WeaponBase>& weapon) {
    const Ref<LongRangeWeapon> longRange = weapon.As<LongRangeWeapon>();
    return longRange && !longRange->IsBroken() && longRange->HasAmmunition() ? longRange : Ref<LongRangeWeapon>();
}

}  // namespace

void Character::Describe(Type<Character>& type) {
    type.Base<Healthable>();
    type.Field("name", &Character::name);
    type.Field("dialogueSpriteName", &Character::dialogueSpriteName);
    type.Field("buttonSpriteName", &Character::buttonSpriteName);
    type.Field("profile", &Character::profile);
    type.Field("attackPower", &Character::attackPower);
    type.Field("baseAttack", &Character::baseAttack);
    type.Field("baseDefence", &Character::baseDefence);
    type.Field("defencePower", &Character::defencePower);
    type.Field("toughness", &Character::toughness);
    type.Field("attackRange", &Character::attackRange);
    type.Field("extraAttackAngleRange", &Character::extraAttackAngleRange);
    type.Field("attackerCriticalRangeSubtract", &Character::attackerCriticalRangeSubtract);
    type.Field("attackerCriticalFactorMultiplier", &Character::attackerCriticalFactorMultiplier);
    type.Field("attackerOpportunityFactorMultiplier5", &Character::attackerOpportunityFactorMultiplier5);
    type.Field("farDistanceView", &Character::farDistanceView);
    type.Field("farAngleOfView", &Character::farAngleOfView);
    type.Field("closeDistanceView", &Character::closeDistanceView);
    type.Field("closeAngleOfView", &Character::closeAngleOfView);
    type.Field("stealthCloseRangeModifier", &Character::stealthCloseRangeModifier);
    type.Field("stealthFarRangeModifier", &Character::stealthFarRangeModifier);
    type.Field("stealthCloseDetectAngleSubtract", &Character::stealthCloseDetectAngleSubtract);
    type.Field("leftHand", &Character::leftHand);
    type.Field("rightHand", &Character::rightHand);
    type.Field("waist", &Character::waist);
    type.Field("effectFXHolder", &Character::effectFXHolder);
}

void Character::InitializeOnAwake() {
    Healthable::InitializeOnAwake();
    characterController = GetComponent<AbstractCharacterController>();
    if (!characterController) Log::Warning("[Character] No AbstractCharacterController component found on {}", name);
}

Ref<WeaponBase> Character::GetMeleeWeaponAvailable(Ref<WeaponBase> except) const {
    // An empty `except` rules out nothing, because an empty slot fails the next test anyway.
    if (primaryWeapon != except && IsSoundMelee(primaryWeapon)) return primaryWeapon;
    if (secondaryWeapon != except && IsSoundMelee(secondaryWeapon)) return secondaryWeapon;
    // The third slot is the fallback, broken or not.
    if (terciaryWeapon && terciaryWeapon != except && !terciaryWeapon.As<LongRangeWeapon>()) return terciaryWeapon;
    return {};
}

bool Character::HasAllMeleeWeaponsAvailable() const {
    // Narrower than IsSoundMelee, since the weapon must really be a MeleeWeapon.
    const auto soundMelee = [](const Ref<WeaponBase>& weapon) {
        return weapon && weapon.As<MeleeWeapon>() && !weapon->IsBroken();
    };
    return soundMelee(primaryWeapon) && soundMelee(secondaryWeapon);
}

bool Character::OnlyTerciaryWeaponAvailable() const {
    // The third slot is not looked at, so true does not promise a weapon there. An unbroken long
    // range weapon in either of the first two slots gives false, even without ammunition.
    return IsMissingOrBroken(primaryWeapon) && IsMissingOrBroken(secondaryWeapon);
}

void Character::SetAvailableMeleeWeapon() {
    // When no slot offers a weapon, the current one stays as it is.
    if (const Ref<WeaponBase> weapon = GetMeleeWeaponAvailable({})) SetCurrentMeleeWeapon(weapon);
}

void Character::AlternateAvailableMeleeWeapon() {
    const Ref<WeaponBase> next = GetMeleeWeaponAvailable(currentMeleeWeapon);
    // Say the primary is in use and the secondary is broken. The search then offers the third
    // weapon, but the primary is still sound, so nothing changes. Once the primary breaks too, the
    // same call switches to the third.
    if (next && (next != terciaryWeapon || OnlyTerciaryWeaponAvailable())) SetCurrentMeleeWeapon(next);
}

void Character::SetCurrentMeleeWeapon(Ref<WeaponBase> weapon) {
    // The listener must leave the old item before the pointer is overwritten, or a weapon no
    // longer in use would still trigger a switch when it broke.
    if (currentMeleeWeapon && currentMeleeWeapon->item) {
        currentMeleeWeapon->item->OnBroken.Remove(this, &Character::OnCurrentMeleeWeaponBroken);
    }
    currentMeleeWeapon = weapon;
    if (weapon) {
        weapon->SetWielder(this);
        // A pointer to a virtual method calls the override, so the hero's own answer runs.
        weapon->item->OnBroken.Add(this, &Character::OnCurrentMeleeWeaponBroken);
    }
    OnNewMeleeWeaponSet(weapon);
}

void Character::OnCurrentMeleeWeaponBroken(Ref<Item> /*item*/) {
    characterController->TryToAlternateBetweenMeleeWeapons();
}

bool Character::IsCurrentMeleeWeaponWielded() const {
    if (!currentMeleeWeapon) return false;
    const Ref<SceneObject> parent = currentMeleeWeapon->GetObject().Parent();
    // Held means being a direct child of either hand object; a current weapon hung anywhere else
    // does not count.
    return parent && (parent == rightHand || parent == leftHand);
}

WeaponData::ClassEnum Character::GetCurrentMeleeWeaponClassEnum() const {
    return currentMeleeWeapon ? currentMeleeWeapon->GetWeaponData().weaponClass : WeaponData::ClassEnum::Unarmed;
}

float Character::GetMeleeAttackRange() const {
    return currentMeleeWeapon ? attackRange + currentMeleeWeapon->GetWeaponData().range : attackRange;
}

float Character::GetCurrentMeleeWeaponDamage(AttackResult attackResult) const {
    if (!currentMeleeWeapon) {
        Log::Error("[Character] currentWeapon is null! ({})", GetObject().Path());
        return 0;
    }
    // With the default attackPower of 60, a modifier of 1 and weapon damage of 1.5 the blow is
    // worth 90; a critical factor of 2 makes it 180.
    const float damage = attackPower * attackPowerModifier * currentMeleeWeapon->GetWeaponData().damage;
    return attackResult == AttackResult::CRITICAL ? damage * currentMeleeWeapon->CriticalFactor() : damage;
}

Ref<LongRangeWeapon> Character::GetLongRangeWeaponAvailable() const {
    if (const Ref<LongRangeWeapon> primary = UsableLongRange(primaryWeapon)) return primary;
    return UsableLongRange(secondaryWeapon);
}

Ref<LongRangeWeapon> Character::GetLongRangeWeapon() const {
    // Ignores breakage and ammunition, so the weapon returned may be unfit to shoot with.
    if (const Ref<LongRangeWeapon> primary = primaryWeapon.As<LongRangeWeapon>()) return primary;
    return secondaryWeapon.As<LongRangeWeapon>();
}

void Character::Wield(Ref<WeaponBase> weapon) {
    // All slots are hidden before the chosen weapon is shown, because it is normally in one of
    // them and would otherwise be hidden again.
    for (const Ref<WeaponBase>& slot : {primaryWeapon, secondaryWeapon, terciaryWeapon}) {
        if (slot) slot->HideGraphicObject();
    }
    weapon->ShowGraphicObject();
    const Ref<SceneObject> hand = weapon.As<LongRangeWeapon>() ? leftHand : rightHand;
    if (!hand) {
        // By now the weapon is already visible, but it keeps its former parent and pose.
        Log::Error("[Character] handToWield is null, so it can't put weapon in there! ({})", GetObject().Path());
        return;
    }
    weapon->GetObject().SetParent(hand);
    weapon->GetTransform().SetPose(hand->GetTransform().Position(), hand->GetTransform().Rotation());
}
