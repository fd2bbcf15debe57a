/*
 * Checks the arithmetic of levelling: how many gains a frequency has granted by a given level, and
 * how much experience a level needs. GetMod gives the sum up to a level and GetUpgradeMod the
 * single step into it, so the two must agree. The last test also covers which manager stays the
 * shared instance.
 */
#include "game/characters/progression_manager.h"

#include "support/world_test.h"

namespace {

using Frequency = ProgressionManager::FrequencyEnum;

using ProgressionManagerTest = WorldTest;

TEST_F(ProgressionManagerTest, ASetUpLevelHoldsTheGainsOfEveryStepUpToIt) {
    struct Case {
        Frequency frequency;
        int level;
        int counted;
    };
    // Up to 5 the even levels are 2 and 4, hence 2. Up to 4 the levels above 1 are 2, 3 and 4,
    // hence 3.
    for (const Case& each : {Case{Frequency::PerLevel, 5, 5}, Case{Frequency::PerEvenLevel, 5, 2},
                             Case{Frequency::PerEvenLevel, 1, 0}, Case{Frequency::PerLevelGreaterThan1, 1, 0},
                             Case{Frequency::PerLevelGreaterThan1, 4, 3}, Case{Frequency::PerLevel, 0, 0}}) {
        EXPECT_EQ(ProgressionManager::GetMod(each.frequency, each.level), each.counted)
            << EnumName(each.frequency) << " " << each.level;
    }
    for (const Frequency frequency : {Frequency::PerLevel, Frequency::PerEvenLevel, Frequency::PerLevelGreaterThan1}) {
        int steps = 0;
        for (int level = 1; level <= 12; ++level) {
            steps += ProgressionManager::GetUpgradeMod(frequency, level);
            EXPECT_EQ(ProgressionManager::GetMod(frequency, level), steps) << EnumName(frequency) << " " << level;
        }
    }
    EXPECT_EQ(ProgressionManager::GetUpgradeMod(Frequency::PerEvenLevel, 2), 1);
    // Zero is even by arithmetic, but no step leads into it, so it grants nothing.
    EXPECT_EQ(ProgressionManager::GetUpgradeMod(Frequency::PerEvenLevel, 0), 0);
    // A value outside the named frequencies yields 0 from both functions.
    EXPECT_EQ(ProgressionManager::GetUpgradeMod(static_cast<Frequency>(7), 4), 0);
    EXPECT_EQ(ProgressionManager::GetMod(static_cast<Frequency>(7), 4), 0);
}

TEST_F(ProgressionManagerTest, EachLevelNeedsItsStepsOfExperienceInTotal) {
    const Ref<ProgressionManager> manager = Make<ProgressionManager>();
    EXPECT_EQ(manager->CalculateXpRequiredForLevel(-2), 0);
    EXPECT_EQ(manager->CalculateXpRequiredForLevel(0), 0);
    EXPECT_EQ(manager->CalculateXpRequiredForLevel(1), 10000);
    EXPECT_EQ(manager->CalculateXpRequiredForLevel(2), 20000);

    EXPECT_EQ(ProgressionManager::instance, manager);
    // The second manager only logs; the first one keeps the instance.
    Make<ProgressionManager>();
    EXPECT_TRUE(log.Has("[ProgressionManager] ProgressionManager has multiple instances"));
    EXPECT_EQ(ProgressionManager::instance, manager);
}

}  // namespace
