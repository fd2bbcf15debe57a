/*
 * Puts a hero among added fighters and checks what he reports about targeting, experience, money,
 * weapon figures, locking on and death. Listeners are registered before the actions, so the
 * collected vectors and counters show which steps were announced, how often and with what values.
 * Where a result depends on the passing of time, the world is run for frames or seconds before the
 * check. Logged errors belong to the expected behaviour as well and are taken from the log by
 * exact count.
 */
#include "game/characters/player_component.h"

#include "game/characters/fighters.h"
#include "game/core/time_scale_manager.h"

namespace {

// The empty subclass gives these tests a suite name of their own, while the hero, the world and
// the log come from the fixture it extends.
class PlayerComponentTest : public FightersTest {};

TEST_F(PlayerComponentTest, TheCameraHearsWhenASecondEnemyComesAndWhenOneIsLeft) {
    std::vector<bool> heard;
    int targetings = 0;
    hero->OnBeingTargetedByMultipleEnemies.Add(hero, [&heard](bool multiple) { heard.push_back(multiple); });
    hero->OnPlayerGotTargeted.Add(hero, [&targetings] { ++targetings; });
    std::vector<Ref<EnemyComponent>> enemies;
    for (const char* name : {"A", "B", "C"}) enemies.push_back(AddEnemy(name, {0, 0, 3}));

    for (const Ref<EnemyComponent>& enemy : enemies) enemy->SetLockTarget(hero);
    // The count goes 1, 2, 3 and true is told only on reaching 2, so the third foe adds nothing.
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    EXPECT_EQ(hero->GetNumberOfEnemiesTargetingMe(), 3);
    enemies[1]->GotTargeted({}, false);  // an enemy's own untargeting passes the hero by
    hero->GotTargeted(enemies[1], true);
    EXPECT_EQ(heard, (std::vector<bool>{true})) << "three is not two";
    for (const Ref<EnemyComponent>& enemy : enemies) enemy->SetLockTarget({});
    // On the way down the count goes 2, 1, 0: nothing is told at 2, false is told at 1, and the
    // last release is silent.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(hero->IsBeingTargeted());
    // Seven is three locks, the repeated targeting by the second enemy and three releases. The
    // call made on the enemy itself is not among them.
    EXPECT_EQ(targetings, 7);
}

TEST_F(PlayerComponentTest, TheSameEnemyTwiceAmongTwoIsToldAgain) {
    std::vector<bool> heard;
    hero->OnBeingTargetedByMultipleEnemies.Add(hero, [&heard](bool multiple) { heard.push_back(multiple); });
    const Ref<EnemyComponent> a = AddEnemy("A", {0, 0, 3});
    const Ref<EnemyComponent> b = AddEnemy("B", {0, 0, 4});
    hero->GotTargeted(a, true);
    hero->GotTargeted(b, true);
    // B is already counted, so the number stays at two. The event depends on the count after the
    // call, not on a change in it, so true goes out again.
    hero->GotTargeted(b, true);
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    EXPECT_TRUE(hero->IsBeingTargetedByMultiple());
}

TEST_F(PlayerComponentTest, ATargetingThatIsNoEnemysIsRefusedButStillTold) {
    int targetings = 0;
    hero->OnPlayerGotTargeted.Add(hero, [&targetings] { ++targetings; });
    const Ref<CharacterComponent> guide = AddFighter<CharacterComponent>("Guide", Tags::NPC, {0, 0, 2});
    guide->SetLockTarget(hero);
    hero->GotTargeted({}, true);
    // The guide is no EnemyComponent and the second targeter is null: both are logged and left out
    // of the count, yet the plain event fires for each.
    EXPECT_EQ(log.TakeErrors("can't cast it to EnemyComponent!"), 2);
    EXPECT_EQ(hero->GetNumberOfEnemiesTargetingMe(), 0);
    EXPECT_EQ(targetings, 2);

    // Letting go of nobody is no fault: a hero who falls to a hazard with no foe locked on dies without an error.
    guide->SetLockTarget({});
    EXPECT_EQ(log.TakeErrors("can't cast it to EnemyComponent!"), 1);
    hero->DealDamage(hero->health + 1, {}, false);
    EXPECT_TRUE(hero->IsDead());
    EXPECT_EQ(targetings, 4);
}

TEST_F(PlayerComponentTest, ExperienceIsMultipliedAndItsFirstLoadAloneCounts) {
    std::vector<std::pair<float, float>> heard;
    hero->OnPlayerXpChange.Add(hero, [&heard](float amount, float gained) { heard.emplace_back(amount, gained); });
    hero->InitializeXp(500);
    // A second load is dropped, neither replacing the first (800) nor adding to it (1300).
    hero->InitializeXp(800);
    EXPECT_EQ(hero->GetXp(), 500);
    hero->xpGainMultiplier = 1.5f;
    hero->GainXp(100);
    // 500 + 100 * 1.5 = 650. The listener gets the raw amount beside the multiplied gain, and
    // heard nothing of the two loads.
    EXPECT_EQ(hero->GetXp(), 650);
    EXPECT_EQ(heard, (std::vector<std::pair<float, float>>{{100, 150}}));

    std::vector<int> levels;
    hero->OnPlayerLevelUp.Add(hero, [&levels](int level) { levels.push_back(level); });
    hero->UpLevel();
    hero->UpLevel();
    EXPECT_EQ(levels, (std::vector<int>{1, 2}));
}

TEST_F(PlayerComponentTest, MoneyChangesAreToldAsPositiveQuantitiesButALoadIsNot) {
    std::vector<int> heard;
    hero->OnPlayerMonChange.Add(hero, [&heard](int quantity) { heard.push_back(quantity); });
    // The listener is already registered here, yet it hears only of the 20 and the 30, the latter
    // without a minus sign.
    hero->SetMon(100);
    hero->AddMon(20);
    hero->SubtractMon(30);
    EXPECT_EQ(hero->GetMon(), 90);
    EXPECT_EQ(heard, (std::vector<int>{20, 30}));
}

TEST_F(PlayerComponentTest, TheSheetsFiguresComeFromTheFirstWeaponAndAreZeroWithoutOne) {
    EXPECT_EQ(hero->CurrentWeaponDamage(), 0);
    EXPECT_EQ(hero->AttackPowerWithPrimaryWeapon(), 0);
    EXPECT_EQ(hero->DefensePowerWithPrimaryWeapon(), 0);

    // With no other weapon set, the figures fall through to this slot. The sword's 2 is its
    // damage, and its 3 gives a defense of 12, which is 4 for each point.
    hero->terciaryWeapon = AddSword(2, 3, WeaponData::ClassEnum::OneHandedSwift);
    EXPECT_EQ(hero->CurrentWeaponDamage(), 2);
    EXPECT_EQ(hero->AttackPowerWithPrimaryWeapon(), 120);
    EXPECT_EQ(hero->DefensePowerWithPrimaryWeapon(), 12);
    // This slot goes before the terciary one, so its sword takes over: damage 5, defense 1 * 4 =
    // 4.
    hero->secondaryWeapon = AddSword(5, 1, WeaponData::ClassEnum::OneHandedSwift);
    EXPECT_EQ(hero->CurrentWeaponDamage(), 5);
    EXPECT_EQ(hero->DefensePowerWithPrimaryWeapon(), 4);
}

TEST_F(PlayerComponentTest, AnOutOfRangeTargetGivesWayToANearerFoeAtOnce) {
    world.RunFrames(1);
    const Ref<EnemyComponent> far = AddEnemy("Far", {0, 0, 13});
    hero->SetLockTarget(far);
    world.RunFrames(1);
    EXPECT_EQ(hero->LockTarget(), far) << "nobody nearer: he keeps it while he does not walk away";

    // About 11.1 from the origin against 13 for the other, so this foe is nearer, and a single
    // frame is enough for the switch.
    const Ref<EnemyComponent> near = AddEnemy("Near", {0, 1.5f, 11});
    world.RunFrames(1);
    EXPECT_EQ(hero->LockTarget(), near);
    EXPECT_TRUE(hero->InCombatMode());
}

TEST_F(PlayerComponentTest, TheMiddleOfHisFoesIsHisOwnPlaceWhenThereAreNone) {
    const Ref<PlayerComponent> fresh = AddFighter<PlayerComponent>("Second", Tags::Player, {1, 0, 1});
    EXPECT_EQ(log.CountOf("PlayerComponent has multiple instances"), 1);
    EXPECT_EQ(PlayerComponent::instance, hero);
    EXPECT_TRUE(IsNear(fresh->GetMiddlePointOfAllEnemiesTargetingMe(), {1, 0, 1}));
    // Asked before its first frame, the new component has no list yet: it logs the error and falls
    // back on its own position.
    EXPECT_EQ(log.TakeErrors("enemiesTargetingMe is null."), 1);

    world.RunFrames(1);
    EXPECT_TRUE(IsNear(hero->GetMiddlePointOfAllEnemiesTargetingMe(), {}));
    AddEnemy("A", {2, 0, 0})->SetLockTarget(hero);
    AddEnemy("B", {0, 0, 4})->SetLockTarget(hero);
    // The mean of (2, 0, 0) and (0, 0, 4) is (1, 0, 2). The hero's own place at the origin is not
    // averaged in.
    EXPECT_TRUE(IsNear(hero->GetMiddlePointOfAllEnemiesTargetingMe(), {1, 0, 2}));
}

TEST_F(PlayerComponentTest, HisHealthLostInThisCombatDecidesASlowMotionKill) {
    world.RunFrames(1);
    const Ref<EnemyComponent> foe = AddEnemy("Foe", {0, 0, 2});
    hero->SetLockTarget(foe);
    hero->health = 75;
    EXPECT_FALSE(hero->HasLostConsiderableHealthForSlowMotionKill());
    hero->health = 74;
    EXPECT_TRUE(hero->HasLostConsiderableHealthForSlowMotionKill());
    EXPECT_FALSE(hero->HasPlayedSlowMotionKillRecently());
    hero->OnSlowMotionKillPlay();
    // 9.9 s and then 0.2 s more step across the ten seconds for which such a kill counts as
    // recent.
    world.RunFor(9.9s);
    EXPECT_TRUE(hero->HasPlayedSlowMotionKillRecently());
    world.RunFor(0.2s);
    EXPECT_FALSE(hero->HasPlayedSlowMotionKillRecently());
}

TEST_F(PlayerComponentTest, HisDeathSlowsTimeAndFreesHisFoe) {
    Make<TimeScaleManager>();
    const Ref<EnemyComponent> foe = AddEnemy("Foe", {0, 0, 2});
    foe->SetLockTarget(hero);
    hero->SetLockTarget(foe);
    // The death has to drop the hero's own lock, and with it the foe's state of being targeted.
    Kill(*hero);
    EXPECT_FALSE(hero->HasLockTarget());
    EXPECT_FALSE(foe->IsBeingTargeted());
    world.RunFor(1s);
    EXPECT_LT(Time::Scale(), 1);
    world.RunFor(2s);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PlayerComponentTest, OnlyEnemiesAreHisFoes) {
    const Ref<EnemyComponent> enemy = AddEnemy("Enemy", {0, 0, 2});
    const Ref<CharacterComponent> guide = AddFighter<CharacterComponent>("Guide", Tags::NPC, {0, 0, 2});
    // The explicit mark changes nothing for the guide, while the enemy counts as hostile without
    // one.
    hero->SetHostile(guide, true);
    EXPECT_TRUE(hero->IsCharacterHostile(enemy));
    EXPECT_FALSE(hero->IsCharacterHostile(guide));
    EXPECT_FALSE(hero->IsCharacterHostile({}));
}

TEST_F(PlayerComponentTest, QuickDrawLocksAnUnarmedHeroOntoWhoeverHitsHim) {
    const Ref<EnemyComponent> foe = AddEnemy("Foe", {0, 0, 2});
    hero->DealDamage(1, foe->GetObject(), false);
    EXPECT_FALSE(hero->HasLockTarget());
    EXPECT_EQ(hero->lastAttackerThatCausedDamage, Ref<SceneObject>(foe->GetObject()));

    hero->SetSkillLevel(SkillId::QuickDraw, 2);
    // A blow from nobody gives him no one to lock onto, even with the skill and after a foe was
    // recorded for the earlier blow.
    hero->DealDamage(1, {}, false);
    EXPECT_FALSE(hero->HasLockTarget());
    hero->DealDamage(1, foe->GetObject(), false);
    EXPECT_EQ(hero->LockTarget(), foe);
}

}  // namespace
