#pragma once

#include "game/characters/character_profile.h"
#include "game/characters/combat/attack_result.h"
#include "game/characters/healthable.h"
#include "game/items/weapon_data.h"

class AbstractCharacterController;
class Item;
class LongRangeWeapon;
class WeaponBase;

/// What every fighter has apart from the exchange of blows: stats, senses, three weapon slots and a body to hang them
/// on.
class Character : public Healthable {
public:
    static void Describe(Type<Character>& type);

    /// The character's own name, not its object's.
    const std::string& GetName() const { return name; }
    CharacterProfile getProfile() const { return profile; }
    void setProfile(CharacterProfile value) { profile = value; }
    float GetDefencePower() const { return defencePower; }
    void SetDefencePower(float value) { defencePower = value; }
    float GetAttackRange() const { return attackRange; }
    void SetAttackRange(float value) { attackRange = value; }
    float GetFarDistanceView() const { return farDistanceView; }
    float getHeight() const { return GetTransform().LocalScale().y; }
    void respawn() { health = totalHealth / 5; }

    /// The first sound melee weapon in slot order. The third slot is the fallback, and serves even when broken.
    Ref<WeaponBase> GetMeleeWeaponAvailable(Ref<WeaponBase> except) const;
    bool HasMeleeWeaponAvailable() const { return static_cast<bool>(GetMeleeWeaponAvailable({})); }
    bool HasAllMeleeWeaponsAvailable() const;
    bool OnlyTerciaryWeaponAvailable() const;
    void SetAvailableMeleeWeapon();
    /// Switches between the first two slots, and to the third only when neither of them is usable.
    void AlternateAvailableMeleeWeapon();

    Ref<WeaponBase> GetCurrentMeleeWeapon() const { return currentMeleeWeapon; }
    void SetCurrentMeleeWeapon(Ref<WeaponBase> weapon);
    bool HasCurrentMeleeWeapon() const { return static_cast<bool>(currentMeleeWeapon); }
    bool IsCurrentMeleeWeaponWielded() const;
    WeaponData::ClassEnum GetCurrentMeleeWeaponClassEnum() const;
    float GetMeleeAttackRange() const;
    float GetCurrentMeleeWeaponDamage(AttackResult attackResult) const;
    virtual void OnCurrentMeleeWeaponBroken(Ref<Item> item);

    /// One that is sound and has ammunition.
    Ref<LongRangeWeapon> GetLongRangeWeaponAvailable() const;
    Ref<LongRangeWeapon> GetLongRangeWeapon() const;
    /// Shows this weapon alone and puts it in the hand that holds its kind.
    void Wield(Ref<WeaponBase> weapon);

    Event<Ref<WeaponBase>> OnNewMeleeWeaponSet;  // also with none

    std::string name;
    std::string dialogueSpriteName;
    std::string buttonSpriteName;
    CharacterProfile profile = CharacterProfile::None;

    float attackPower = 60;
    float attackPowerModifier = 1;
    int baseAttack = 50;     // added to the attack roll
    int baseDefence = 25;    // added to the defence roll
    float defencePower = 4;  // divides parried and blocked damage
    float toughness = 1;     // divides all damage
    float attackRange = 1;   // added to the weapon's
    float extraAttackAngleRange = 0;
    int attackerCriticalRangeSubtract = 0;
    float attackerCriticalFactorMultiplier = 1;
    float attackerOpportunityFactorMultiplier5 = 4;  // against the defenceless

    float farDistanceView = 15;
    float farAngleOfView = 180;  // degrees, the whole cone
    float closeDistanceView = 2;
    float closeAngleOfView = 360;
    // These three dull the senses of whoever looks at this character.
    float stealthCloseRangeModifier = 1;
    float stealthFarRangeModifier = 1;
    int stealthCloseDetectAngleSubtract = 0;

    Ref<SceneObject> leftHand;
    Ref<SceneObject> rightHand;
    Ref<SceneObject> waist;           // where arrows strike and blocks spark
    Ref<SceneObject> effectFXHolder;  // where pick-ups play their effect
    Ref<AbstractCharacterController> characterController;

    Ref<WeaponBase> primaryWeapon;
    Ref<WeaponBase> secondaryWeapon;
    Ref<WeaponBase> terciaryWeapon;

protected:
    void InitializeOnAwake() override;

private:
    Ref<WeaponBase> currentMeleeWeapon;  // in hand, or drawn next
};
