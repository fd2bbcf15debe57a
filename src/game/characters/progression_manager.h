#pragma once

#include "engine/core.h"

class CharacterComponent;
class PlayerComponent;

/// How much experience each level needs, and what it adds to a character's stats.
class ProgressionManager : public Component, public Singleton<ProgressionManager> {
public:
    /// Which levels count for a stat.
    enum class FrequencyEnum { PerLevel, PerEvenLevel, PerLevelGreaterThan1 };

    static void Describe(Type<ProgressionManager>& type);

    /// How many of the levels up to this one count.
    static int GetMod(FrequencyEnum frequency, int level);
    /// 1 when this very level counts, else 0.
    static int GetUpgradeMod(FrequencyEnum frequency, int level);

    /// In total: levelling up never spends experience.
    int CalculateXpRequiredForLevel(int level) const;
    bool PlayerCanUpgrade(Ref<PlayerComponent> player) const;
    /// One level, if he has the experience for it.
    void UpgradePlayer(Ref<PlayerComponent> player) const;
    /// Adds the gains of all levels up to the character's own.
    void SetupCharacterByLevel(Ref<CharacterComponent> character) const;

    int xpBaseValue = 10000;

private:
    void OnCreate() override { ClaimInstance(); }

    void AddGains(CharacterComponent& character, int (*countLevels)(FrequencyEnum, int)) const;

    int baseAttackAdd = 0;
    FrequencyEnum frequencyOfBaseAttackAdd{};
    int baseDefenceAdd = 0;
    FrequencyEnum frequencyOfBaseDefenseAdd{};
    float attackPowerAdd = 0;
    FrequencyEnum frequencyOfAttackPowerAdd{};
    int powerPointGain = 0;
    FrequencyEnum frequencyOfPowerPointGain{};
    int skillPointGain = 0;
    FrequencyEnum frequencyOfSkillPointGain{};
    int maxHealthAdd = 0;
    FrequencyEnum frequencyOfHealthUpgrade{};
    int maxKiAdd = 0;
    FrequencyEnum frequencyOfKiUpgrade{};
};

/// Content may wire to it, to no effect: experience is gained through `PlayerComponent::GainXp` alone.
class ExperienceService : public Component {
public:
    static void Describe(Type<ExperienceService>& type) {
        type.Operation("AccumulateXP", &ExperienceService::AccumulateXP);
    }

    void AccumulateXP(float /*aumont*/) {}
};
