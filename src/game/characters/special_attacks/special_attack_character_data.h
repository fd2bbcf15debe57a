#pragma once

#include "engine/core.h"
#include "game/characters/special_attacks/special_attack_type.h"
#include "game/items/weapon_data.h"

namespace SpecialAttack {

/// When one character may use one move. Its controller keeps these by type; its enemy controller queues one.
struct SpecialAttackCharacterData {
    static void Describe(Type<SpecialAttackCharacterData>& type);

    SpecialAttackType specialAttackType = SpecialAttackType::NONE;
    int currentLevel = 1;
    float chance = 0.5f;  // of passing each test
    float minDistance = 0;
    float maxDistance = 10;
    float minSqrDistance = 0;  // the squares are taken when the controller is created
    float maxSqrDistance = 100;
    bool targetNeedToBeStunned = false;  // read as the stun of the controller that asks
    float minHealth = 0;                 // the band of health over total health
    float maxHealth = 1;
    float cooldownTime = 0;                                                     // seconds
    WeaponData::ClassEnum onlyWithWeaponType = WeaponData::ClassEnum::Unarmed;  // any weapon
    float lastTimeUsed = -UNLIMITED;
};

}  // namespace SpecialAttack
