// The slower side of a combatant: skills, Ki powers, money and level.

#include "game/characters/character_component.h"
#include "game/characters/combat/combat_animation_controller.h"
#include "game/characters/combat/weapon_base.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/ki_powers/ki_power_base.h"
#include "game/characters/ki_powers/ki_powers_manager.h"
#include "game/characters/progression_manager.h"
#include "game/items/skills_manager.h"
#include "game/ui/framework/notify_manager.h"

namespace {

// A melee reach of 2 allows such an attack from closer than 3.3.
constexpr float DRAW_ATTACK_RANGE_FACTOR = 1.65f;  // of the melee reach, for an attack straight from the sheath
constexpr float DEFAULT_DODGE_KI_COST = 5;         // percent of total Ki, without combat rules in the scene

/// What the catalogue gives for a skill at a learnt level.
float SkillValue(SkillId skill, int level) {
    if (!SkillsManager::instance) {
        Log::Error("[CharacterComponent] There is no SkillsManager to give the values of {}.", EnumName(skill));
        return 0;
    }
    const SkillData* data = SkillsManager::instance->skills.Find(skill);
    // Only the upper end is checked, so callers must pass a level of at least 1.
    if (!data || level > static_cast<int>(data->levelCustomValue.size())) {
        Log::Error("[CharacterComponent] The skill catalogue has no value for {} at level {}.", EnumName(skill), level);
        return 0;
    }
    // Levels count from 1 and the list from 0: level 1 reads the first entry.
    return data->levelCustomValue[level - 1];
}

}  // namespace

// Skills.

int CharacterComponent::* CharacterComponent::LevelFieldOf(SkillId skill) {
    // The one table that ties a skill to its field, shared by GetSkillLevel and SetSkillLevel. A
    // new skill needs a case here, or it reads as level 0 and setting it is ignored.
    switch (skill) {
        case SkillId::DeflectArrows: return &CharacterComponent::deflectArrows;
        case SkillId::QuickDraw: return &CharacterComponent::quickDraw;
        case SkillId::Swimming: return &CharacterComponent::swimming;
        case SkillId::Lightfooted: return &CharacterComponent::lightfooted;
        case SkillId::NimbleLegs: return &CharacterComponent::nimbleLegs;
        case SkillId::None: break;
    }
    return nullptr;
}

int CharacterComponent::GetSkillLevel(SkillId skill) const {
    const auto field = LevelFieldOf(skill);
    return field ? this->*field : 0;
}

void CharacterComponent::SetSkillLevel(SkillId skill, int skillLevel) {
    const auto field = LevelFieldOf(skill);
    if (!field) return;
    this->*field = skillLevel;
    ApplySkills();
}

void CharacterComponent::ApplySkills() {
    // Everything here is derived from the level fields, so it must run again whenever one changes.
    // The grants add up: deflectArrows at 2 gives both projectile abilities, at 1 only the block.
    canBlockProjectile = deflectArrows >= 1;
    canAvoidDefenselessProjectile = deflectArrows >= 2;
    canAvoidDefenselessMelee = quickDraw >= 2;
    // The test for level 1 also keeps SkillValue from being asked about level 0, for which it has
    // no entry.
    howMuchTimeCanSwim = swimming >= 1 ? SkillValue(SkillId::Swimming, swimming) : 0;
    // Unlearning it keeps the speed it gave.
    if (lightfooted >= 1 && characterController) {
        characterController->SetNormalMoveSpeed(SkillValue(SkillId::Lightfooted, lightfooted));
    }
}

bool CharacterComponent::CanAttackOnDrawWeapon() const {
    // The lock target is tested before the distance is measured, as the measurement reads its
    // position. The weapon in hand must also be of the TwoHandedSwift class.
    return quickDraw > 0 && HasCurrentMeleeWeapon() && lockTarget &&
           Distance(GetTransform().Position(), lockTarget->GetTransform().Position()) <
               GetMeleeAttackRange() * DRAW_ATTACK_RANGE_FACTOR &&
           GetCurrentMeleeWeaponClassEnum() == WeaponData::ClassEnum::TwoHandedSwift;
}

float CharacterComponent::DodgeKiCost() const {
    const float percent =
        CombatAnimationController::instance ? CombatAnimationController::instance->dodgeKiCost : DEFAULT_DODGE_KI_COST;
    // With 200 total Ki, 5 percent and a factor of 1, a dodge costs 10. It is based on the total,
    // so it does not shrink as Ki is spent.
    return dodgeKiCostFactor * (totalKi * (percent / 100));
}

// Ki powers.

void CharacterComponent::InvokeKiPower(KiPowers::KiPowerId id) {
    const int* powerLevel = myKiPowersDictionary.Find(id);
    // A power this character does not own is passed over silently; one it owns but the scene does
    // not know is logged as an error.
    if (!powerLevel) return;
    if (!KiPowers::KiPowersManager::instance ||
        !KiPowers::KiPowersManager::instance->KiPowersDictionary().Contains(id)) {
        Log::Error("[CharacterComponent] No KiPowersManager of the scene knows {}.", EnumName(id));
        return;
    }
    const float cost =
        totalKi * static_cast<float>(KiPowers::KiPowersManager::instance->GetKiCost(id, *powerLevel)) / 100;
    // The Ki must exceed the cost, not just equal it: at 80 total and 25 percent the cost is 20,
    // and a character with exactly 20 is refused.
    if (ki > cost) {
        SubtractKi(cost);
        // The level is passed by value, so the routine does not depend on the dictionary entry
        // after it has been suspended.
        StartRoutine(InvokeKiPowerRoutine(id, *powerLevel));
    } else if (isPlayer) {
        if (NotifyManager::instance)
            NotifyManager::instance->ShowSimplePushNotification("Not enough Ki!",
                                                                SimpleNotificationStartPosition::Left);
    }
}

Routine CharacterComponent::InvokeKiPowerRoutine(KiPowers::KiPowerId id, int powerLevel) {
    characterController->StartKiPowerInvokation();
    // Stays zero if no power could be made, so the routine still runs on to StopKiPowerInvokation
    // and the controller is not left invoking.
    float invokationTime = 0;
    if (KiPowers::KiPowersManager::instance) {
        const Ref<SceneObject> copy =
            KiPowers::KiPowersManager::instance->InstantiateKiPower(id, powerLevel, GetObject());
        if (const Ref<KiPowers::KiPowerBase> power = copy ? copy->GetComponent<KiPowers::KiPowerBase>() : nullptr) {
            power->Execute();
            invokationTime = power->GetInvokationTime();
        }
    }
    // The power has already been executed by now; the wait only holds the character in its
    // invocation for the time the power asks.
    co_await Seconds(invokationTime);
    characterController->StopKiPowerInvokation();
}

// Money and level.

void CharacterComponent::AddMon(int quantity) {
    mon += quantity;
}

void CharacterComponent::SubtractMon(int quantity) {
    mon -= quantity;
}

void CharacterComponent::InitializeLevel(int newLevel) {
    // Set before the call below, which is handed only the character and so has to find the new
    // level in it.
    level = newLevel;
    if (ProgressionManager::instance) ProgressionManager::instance->SetupCharacterByLevel(this);
}
