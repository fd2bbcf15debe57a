/*
 * Checks that character growth comes out the same whether a level is applied in one go or climbed
 * step by step, and that experience lifts a character by at most one level per gain. Both tests
 * start from one manager and two players with identical starting values, loaded from markup, so
 * any difference in the final stats comes from the route taken.
 */
#include "game/characters/player_component.h"
#include "game/characters/progression_manager.h"
#include "support/world_test.h"

namespace {

class LevellingTest : public WorldTest {
protected:
    LevellingTest() {
        // The rules mix three frequencies, so by level 5 a per-level gain has counted five times,
        // an even-level one twice (2 and 4) and a greater-than-1 one four times.
        world.LoadObjects(R"(
            <Object name="Progression"><ProgressionManager
                baseAttackAdd="2" frequencyOfBaseAttackAdd="PerLevel"
                baseDefenceAdd="3" frequencyOfBaseDefenseAdd="PerEvenLevel"
                attackPowerAdd="1.5" frequencyOfAttackPowerAdd="PerLevelGreaterThan1"
                powerPointGain="1" frequencyOfPowerPointGain="PerEvenLevel"
                skillPointGain="2" frequencyOfSkillPointGain="PerLevel"
                maxHealthAdd="10" frequencyOfHealthUpgrade="PerLevel"
                maxKiAdd="5" frequencyOfKiUpgrade="PerLevelGreaterThan1"/></Object>
            <Object name="Hero"><PlayerComponent totalHealth="100" health="80" totalKi="50" ki="50"/></Object>
            <Object name="Stepper"><PlayerComponent totalHealth="100" health="80" totalKi="50" ki="50"/></Object>)");
        progression = ProgressionManager::instance;
    }

    // Current health and Ki are left out; only what levelling raises is compared. The order must
    // match the literal array in the test.
    static std::array<float, 7> Stats(const CharacterComponent& character) {
        return {static_cast<float>(character.baseAttack),
                static_cast<float>(character.baseDefence),
                character.attackPower,
                static_cast<float>(character.powerPoints),
                static_cast<float>(character.skillPoints),
                character.totalHealth,
                character.totalKi};
    }

    Ref<ProgressionManager> progression;
};

TEST_F(LevellingTest, ASetUpLevelEqualsTheSameLevelReachedStepByStep) {
    auto& setUp = ComponentAt<PlayerComponent>("Hero");
    setUp.level = 5;
    progression->SetupCharacterByLevel(setUp);
    // Attack gains 5 * 2, defence 2 * 3, attack power 4 * 1.5; maximum health goes from 100 to 100
    // + 5 * 10 and maximum Ki from 50 to 50 + 4 * 5.
    EXPECT_EQ(Stats(setUp), (std::array<float, 7>{50 + 10, 25 + 6, 60 + 6, 2, 10, 150, 70}));
    EXPECT_FLOAT_EQ(setUp.GetHealth(), 80);  // the pools themselves are untouched

    auto& stepper = ComponentAt<PlayerComponent>("Stepper");
    for (int level = 1; level <= 5; ++level) {
        // Experience is set directly to the exact threshold, which already suffices, so the
        // upgrade has to be called by hand.
        stepper.xp = static_cast<float>(progression->CalculateXpRequiredForLevel(level));
        progression->UpgradePlayer(stepper);
        EXPECT_EQ(stepper.level, level);
    }
    // Floats are compared exactly, which works because the gains are whole numbers or halves; a
    // gain such as 0.1 could round differently when added repeatedly.
    EXPECT_EQ(Stats(stepper), Stats(setUp));
}

TEST_F(LevellingTest, ExperienceRaisesOneLevelAtATime) {
    auto& hero = ComponentAt<PlayerComponent>("Hero");
    std::vector<int> levels;
    hero.OnPlayerLevelUp.Add(&hero, [&](int level) { levels.push_back(level); });
    // Half a point short of 10000, the first threshold; the next gain lands exactly on it.
    hero.GainXp(9999.5f);
    EXPECT_EQ(hero.level, 0);
    hero.GainXp(0.5f);
    EXPECT_EQ(hero.level, 1);
    EXPECT_FALSE(progression->PlayerCanUpgrade(hero));

    // One gain over two thresholds raises one level; the next gain of any size raises the other.
    hero.GainXp(25000);
    EXPECT_EQ(hero.level, 2);
    hero.GainXp(1);
    EXPECT_EQ(hero.level, 3);
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(hero.xp, 35001);  // levelling spends none of it
    // With no further threshold reached at 35001, a direct upgrade must change nothing.
    progression->UpgradePlayer(hero);
    EXPECT_EQ(hero.level, 3);
}

}  // namespace
