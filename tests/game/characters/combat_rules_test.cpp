/*
 * Tests how a blow between two fighters is judged and how much damage it does. The judging tests
 * set flags, facing or a rigged margin on the fighters and ask for the result. Stealth, an open
 * defender or an exposed back settles it in some; in the others the margin of the roll does. The
 * damage tests skip that step and pass in a chosen result, to see what it makes of a blow of 20.
 */
#include "game/characters/duel.h"

namespace {

// Declaring RigMargin here hides the base version, so tests with another pair of fighters call
// DuelTest::RigMargin by its full name.
class CombatRulesTest : public DuelTest {
protected:
    /// The hero strikes the bandit with that margin.
    void RigMargin(int margin) { DuelTest::RigMargin(*hero, *bandit, margin); }
};

TEST_F(CombatRulesTest, TheMarginOfTheRollDecidesBetweenCriticalPlainBlockParryAndPerfectParry) {
    struct Case {
        int margin;
        int criticalRangeSubtract;
        AttackResult expected;
    };
    // The bands are: 100 and up critical, 0 to 99 plain, -1 to -25 a block, -26 to -75 a parry,
    // and lower a perfect parry. The subtract moves the critical edge down: with 20 it starts at
    // 100 - 20 = 80.
    for (const Case& each : std::vector<Case>{{100, 0, AttackResult::CRITICAL},
                                              {99, 0, AttackResult::NORMAL},
                                              {80, 20, AttackResult::CRITICAL},
                                              {79, 20, AttackResult::NORMAL},
                                              {0, 0, AttackResult::NORMAL},
                                              {-1, 0, AttackResult::BLOCK},
                                              {-25, 0, AttackResult::BLOCK},
                                              {-26, 0, AttackResult::PARRY},
                                              {-75, 0, AttackResult::PARRY},
                                              {-76, 0, AttackResult::PERFECT_PARRY}}) {
        RigMargin(each.margin);
        hero->attackerCriticalRangeSubtract = each.criticalRangeSubtract;
        EXPECT_EQ(rules->DefineAttackResult(hero, bandit, false), each.expected) << "margin " << each.margin;
    }
}

TEST_F(CombatRulesTest, OnlyAnEnemyThatMayDefendParriesOrBlocksByTheRoll) {
    const Ref<EnemyComponent> sentry = ComponentAt<EnemyComponent>("Sentry");
    // Rules out a defenceless blow, so that the roll is what decides. At -50 the bandit would
    // parry, but the sentry takes a plain hit.
    sentry->canAvoidDefenselessMelee = true;
    RigMargin(-50);
    EXPECT_EQ(rules->DefineAttackResult(hero, sentry, false), AttackResult::NORMAL);

    // The hero defends only by his own hand, or in defensive mode, where every plain outcome is a block.
    hero->canAvoidDefenselessMelee = true;
    DuelTest::RigMargin(*bandit, *hero, -50);
    EXPECT_EQ(rules->DefineAttackResult(bandit, hero, false), AttackResult::NORMAL);
    hero->defensiveModeOn = true;
    // The same -50 that was a plain hit is now a block and not a parry, while 150 below still gets
    // through as a critical.
    DuelTest::RigMargin(*bandit, *hero, -50);
    EXPECT_EQ(rules->DefineAttackResult(bandit, hero, false), AttackResult::BLOCK);
    DuelTest::RigMargin(*bandit, *hero, 150);
    EXPECT_EQ(rules->DefineAttackResult(bandit, hero, false), AttackResult::CRITICAL);
}

TEST_F(CombatRulesTest, AParriedDefenderRollsWorseForAWhile) {
    RigMargin(-20);
    EXPECT_EQ(rules->DefineAttackResult(hero, bandit, false), AttackResult::BLOCK);
    // The effect adds 25 to the margin against the bandit, lifting a block at -20 to a plain hit
    // at 5; 3.1 s later it has worn off.
    bandit->StartParryNegativeEffect();
    RigMargin(-20);
    EXPECT_EQ(rules->DefineAttackResult(hero, bandit, false), AttackResult::NORMAL) << "the margin is -20 + 25";
    world.RunFor(3.1s);
    RigMargin(-20);
    EXPECT_EQ(rules->DefineAttackResult(hero, bandit, false), AttackResult::BLOCK);
}

TEST_F(CombatRulesTest, TheUnguardedAreStealthKilledWhenUnawareAndOpenOtherwise) {
    bandit->canAvoidDefenselessMelee = false;
    EXPECT_EQ(rules->DefineAttackResult(hero, bandit, false), AttackResult::STEALTH_KILL);
    // Being in reaction time or aware of the player turns a stealth kill into an ordinary
    // defenceless blow. Either flag alone is enough, so the first is cleared before the second is
    // tried.
    bandit->onReactionTime = true;
    EXPECT_EQ(rules->DefineAttackResult(hero, bandit, false), AttackResult::DEFENCELESS);
    bandit->onReactionTime = false;
    bandit->isAlwaysAwareOfPlayer = true;
    EXPECT_EQ(rules->DefineAttackResult(hero, bandit, false), AttackResult::DEFENCELESS);

    // A blade in hand wards off the defenceless blow but not an arrow; defensive mode wards off both.
    bandit->SetCurrentMeleeWeapon(MakeSword(1, 1, WeaponData::ClassEnum::OneHandedSwift));
    EXPECT_FALSE(CombatService::IsDefenceless(bandit, false));
    EXPECT_TRUE(CombatService::IsDefenceless(bandit, true));
    bandit->canAvoidDefenselessProjectile = true;
    EXPECT_FALSE(CombatService::IsDefenceless(bandit, true));
    bandit->canAvoidDefenselessProjectile = false;
    bandit->defensiveModeOn = true;
    EXPECT_FALSE(CombatService::IsDefenceless(bandit, true));

    EXPECT_FALSE(CombatService::IsStealthKill(hero));
    // A plain CharacterComponent is no EnemyComponent: the answer is still false, with an error
    // that names the object.
    const Ref<CharacterComponent> stranger = SceneObject::Create("Stranger")->AddComponent<CharacterComponent>();
    EXPECT_FALSE(CombatService::IsStealthKill(stranger));
    EXPECT_EQ(log.TakeErrors("[CombatService] Cannot cast Stranger as EnemyComponent!"), 1);
}

TEST_F(CombatRulesTest, ABlowIsFromTheRearWhenTheAttackerFacesTheBackOfAnUnguardedTarget) {
    struct Case {
        float banditYaw;  // degrees; the hero faces +z, the bandit stands 4 m ahead of him
        bool rear;
    };
    // The yaw is the angle between the two facings, as the hero is turned back to 0 on each pass.
    // Up to and including 60 degrees counts as the back.
    for (const Case& each : std::vector<Case>{{0, true}, {60, true}, {61, false}, {180, false}}) {
        bandit->GetTransform().SetRotation(Euler(0, each.banditYaw, 0));
        hero->GetTransform().SetRotation(Euler(0, 0, 0));
        EXPECT_EQ(CombatService::IsRearAttack(hero, bandit), each.rear) << each.banditYaw;
    }
    bandit->GetTransform().SetRotation(Euler(0, 0, 0));
    EXPECT_EQ(rules->DefineAttackResult(hero, bandit, false), AttackResult::REAR);
    bandit->GetTransform().SetPosition({0, 0, -4});  // behind the hero, though facing the same way
    EXPECT_FALSE(CombatService::IsRearAttack(hero, bandit));
    bandit->GetTransform().SetPosition({0, 0, 4});
    // A defender in defensive mode has no open back, even with the position and facing that gave
    // REAR above.
    bandit->defensiveModeOn = true;
    EXPECT_FALSE(CombatService::IsRearAttack(hero, bandit));
}

TEST_F(CombatRulesTest, EachResultTurnsTheWeaponDamageIntoItsOwn) {
    bandit->defencePower = 4;
    bandit->SetCurrentMeleeWeapon(MakeSword(1, 2.5f, WeaponData::ClassEnum::OneHandedSwift));
    bandit->health = 70;
    bandit->ki = 100;
    hero->attackerOpportunityFactorMultiplier5 = 4;
    hero->attackerCriticalFactorMultiplier = 1.5f;
    struct Case {
        AttackResult result;
        float damage;
    };
    // From 20: REAR gives 20 * 5, DEFENCELESS 20 * 4, CRITICAL 20 * 1.5, and STEALTH_KILL the
    // bandit's health plus one, 70 + 1, enough to kill. A parry or block leaves 2, which equals 20
    // / (4 * 2.5), the defence power times the sword's second number.
    for (const Case& each : std::vector<Case>{{AttackResult::NONE, 20},
                                              {AttackResult::NORMAL, 20},
                                              {AttackResult::REAR, 100},
                                              {AttackResult::PARRY, 2},
                                              {AttackResult::PERFECT_PARRY, 2},
                                              {AttackResult::BLOCK, 2},
                                              {AttackResult::DEFENCELESS, 80},
                                              {AttackResult::CRITICAL, 30},
                                              {AttackResult::STEALTH_KILL, 71}}) {
        EXPECT_FLOAT_EQ(rules->CalculateFinalDamageAppliedAttackResult(hero, bandit, each.result, 20), each.damage)
            << static_cast<int>(each.result);
    }
    // Ki exactly equal to the 2 that gets through still holds the block; the limit lies just below
    // it.
    bandit->ki = 2;
    EXPECT_FLOAT_EQ(rules->CalculateFinalDamageAppliedAttackResult(hero, bandit, AttackResult::BLOCK, 20), 2);
    bandit->ki = 1.9f;
    EXPECT_FLOAT_EQ(rules->CalculateFinalDamageAppliedAttackResult(hero, bandit, AttackResult::BLOCK, 20), 20)
        << "more than its Ki can hold, so the blow comes through whole";
    EXPECT_FLOAT_EQ(CombatService::ModifyDamageByToughness(20, bandit, AttackResult::CRITICAL), 20);
    // Toughness divides the damage: 20 / 4 = 5.
    bandit->toughness = 4;
    EXPECT_FLOAT_EQ(CombatService::ModifyDamageByToughness(20, bandit, AttackResult::CRITICAL), 5);
}

TEST_F(CombatRulesTest, ADefenderWithoutABladeTakesAParriedOrBlockedBlowWhole) {
    ASSERT_FALSE(bandit->HasCurrentMeleeWeapon());
    for (const AttackResult result : {AttackResult::PARRY, AttackResult::PERFECT_PARRY, AttackResult::BLOCK}) {
        EXPECT_FLOAT_EQ(rules->CalculateFinalDamageAppliedAttackResult(hero, bandit, result, 20), 20);
    }
}

TEST_F(CombatRulesTest, StrikeDownModeFinishesAWeakenedDefender) {
    hero->isOnStrikeDownMode = true;
    hero->strikeDownModeKiThreshold = 30;
    bandit->health = 30;
    EXPECT_FLOAT_EQ(rules->DamageOfBlow(*hero, *bandit, AttackResult::NORMAL, 20), 20);
    // The threshold is compared with health, and strictly: at 30 the blow does its plain 20, and
    // just below that the damage becomes UNLIMITED.
    bandit->health = 29.5f;
    EXPECT_EQ(rules->DamageOfBlow(*hero, *bandit, AttackResult::NORMAL, 20), UNLIMITED);
}

TEST_F(CombatRulesTest, ASecondServiceOnlyWarns) {
    Make<CombatService>("More");
    EXPECT_TRUE(log.Has("[CombatService] CombatService has multiple instances and it should have only one."));
    EXPECT_EQ(CombatService::instance, rules);
}

}  // namespace
