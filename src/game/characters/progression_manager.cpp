/*
 * Decides when the player may rise a level and adds the worth of levels to a character's figures.
 * One routine applies seven gains, each with an amount and a frequency, and takes the function
 * that counts how often a gain is due. Setting up a character counts all levels up to his own,
 * while an upgrade counts the newest level alone. Both add to the present figures, so a character
 * is set up once and then upgraded level by level.
 */
#include "game/characters/progression_manager.h"

#include "game/characters/player_component.h"

void ProgressionManager::Describe(Type<ProgressionManager>& type) {
    type.Field("xpBaseValue", &ProgressionManager::xpBaseValue);
    type.Field("baseAttackAdd", &ProgressionManager::baseAttackAdd);
    type.Field("frequencyOfBaseAttackAdd", &ProgressionManager::frequencyOfBaseAttackAdd);
    type.Field("baseDefenceAdd", &ProgressionManager::baseDefenceAdd);
    type.Field("frequencyOfBaseDefenseAdd", &ProgressionManager::frequencyOfBaseDefenseAdd);
    type.Field("attackPowerAdd", &ProgressionManager::attackPowerAdd);
    type.Field("frequencyOfAttackPowerAdd", &ProgressionManager::frequencyOfAttackPowerAdd);
    type.Field("powerPointGain", &ProgressionManager::powerPointGain);
    type.Field("frequencyOfPowerPointGain", &ProgressionManager::frequencyOfPowerPointGain);
    type.Field("skillPointGain", &ProgressionManager::skillPointGain);
    type.Field("frequencyOfSkillPointGain", &ProgressionManager::frequencyOfSkillPointGain);
    type.Field("maxHealthAdd", &ProgressionManager::maxHealthAdd);
    type.Field("frequencyOfHealthUpgrade", &ProgressionManager::frequencyOfHealthUpgrade);
    type.Field("maxKiAdd", &ProgressionManager::maxKiAdd);
    type.Field("frequencyOfKiUpgrade", &ProgressionManager::frequencyOfKiUpgrade);
}

// Counts the gains due from level 1 up to this level: at level 5 that is 5, 2 or 4 in the order of
// the cases. It must equal the sum of `GetUpgradeMod` over the same levels, or a character set up
// at a level would differ from one who climbed there.
int ProgressionManager::GetMod(FrequencyEnum frequency, int level) {
    switch (frequency) {
        case FrequencyEnum::PerLevel: return level;
        case FrequencyEnum::PerEvenLevel: return level / 2;
        case FrequencyEnum::PerLevelGreaterThan1: return level < 2 ? 0 : level - 1;
    }
    return 0;
}

int ProgressionManager::GetUpgradeMod(FrequencyEnum frequency, int level) {
    switch (frequency) {
        case FrequencyEnum::PerLevel: return 1;
        // The lower bound keeps level 0 out, which the remainder alone would accept as even.
        case FrequencyEnum::PerEvenLevel: return level >= 1 && level % 2 == 0 ? 1 : 0;
        case FrequencyEnum::PerLevelGreaterThan1: return level > 1 ? 1 : 0;
    }
    return 0;
}

int ProgressionManager::CalculateXpRequiredForLevel(int level) const {
    // A running total, not a step, as experience is not spent on levelling: with a base of 100,
    // level 3 needs 300 in all.
    return level <= 0 ? 0 : level * xpBaseValue;
}

bool ProgressionManager::PlayerCanUpgrade(Ref<PlayerComponent> player) const {
    return player->xp >= static_cast<float>(CalculateXpRequiredForLevel(player->level + 1));
}

void ProgressionManager::UpgradePlayer(Ref<PlayerComponent> player) const {
    if (!PlayerCanUpgrade(player)) return;
    // The level rises first because `AddGains` reads it: a climb from 3 to 4 must count as 4 to
    // earn the even-level gains.
    player->UpLevel();
    AddGains(*player, &GetUpgradeMod);
}

void ProgressionManager::SetupCharacterByLevel(Ref<CharacterComponent> character) const {
    AddGains(*character, &GetMod);
}

void ProgressionManager::AddGains(CharacterComponent& character, int (*countLevels)(FrequencyEnum, int)) const {
    const int level = character.level;
    character.baseAttack += countLevels(frequencyOfBaseAttackAdd, level) * baseAttackAdd;
    character.baseDefence += countLevels(frequencyOfBaseDefenseAdd, level) * baseDefenceAdd;
    character.attackPower += attackPowerAdd * static_cast<float>(countLevels(frequencyOfAttackPowerAdd, level));
    character.powerPoints += countLevels(frequencyOfPowerPointGain, level) * powerPointGain;
    character.skillPoints += countLevels(frequencyOfSkillPointGain, level) * skillPointGain;
    // Only the maximum grows here, for health as for Ki; the current values are not refilled.
    character.totalHealth += static_cast<float>(countLevels(frequencyOfHealthUpgrade, level) * maxHealthAdd);
    character.totalKi += static_cast<float>(countLevels(frequencyOfKiUpgrade, level) * maxKiAdd);
}
