/*
 * Pins down how a combatant picks and holds a lock, judges who is hostile, trades blows and
 * parries, and gains from skills, Ki and money. The fixture's hero stands against enemies that a
 * test adds at chosen positions, so distances are read from those coordinates. A blow runs from
 * the attacker's attack state, through the warning to its lock target and the parry readied there,
 * to DefineAttackResult on the defender, whose outcome is then asked for by attacker. Timed
 * effects are checked by running the world for a little less and a little more than their length.
 * Refusals and bad set-ups are checked by counting log messages.
 */
#include "game/characters/character_component.h"

#include "game/characters/fighters.h"
#include "game/core/game_state.h"
#include "game/core/time_scale_manager.h"
#include "game/items/skills_manager.h"

namespace {

// Events go unrecorded until a test calls Listen, so fighters can be set up first without leaving
// entries in the list.
class CharacterComponentTest : public FightersTest {
protected:
    /// Notes the hero's combat-mode and lock-target events in the order they come.
    void Listen() {
        hero->OnCombatModeChange.Add(hero, [this](bool on) { events.push_back(on ? "combat on" : "combat off"); });
        hero->OnLockTargetChange.Add(hero, [this](Ref<SceneObject> target) {
            // A released lock arrives as an empty reference, which has no name to read, so it is
            // written as "none".
            events.push_back("lock " + (target ? target->name : std::string("none")));
        });
    }

    std::vector<std::string> events;
};

TEST_F(CharacterComponentTest, SwitchingTheLockTellsBothTargetsAndKeepsCombatMode) {
    const Ref<EnemyComponent> a = AddEnemy("A", {0, 0, 3});
    const Ref<EnemyComponent> b = AddEnemy("B", {0, 0, 4});
    Listen();

    hero->SetLockTarget(a);
    // Locking the target already held must be silent: the list at the end has "lock A" once, not
    // twice.
    hero->SetLockTarget(a);
    EXPECT_TRUE(a->IsBeingTargeted());
    hero->SetLockTarget(b);
    EXPECT_FALSE(a->IsBeingTargeted());
    EXPECT_TRUE(b->IsBeingTargeted());
    EXPECT_TRUE(hero->InCombatMode());
    hero->SetLockTarget({});
    EXPECT_FALSE(b->IsBeingTargeted());
    EXPECT_FALSE(hero->InCombatMode());
    // The whole list is compared, so order and absence both count. Combat mode changes before the
    // lock is announced, both on taking the first lock and on dropping the last. Between A and B
    // there is a lone "lock B", with no "combat off" and "combat on" around it.
    EXPECT_EQ(events, (std::vector<std::string>{"combat on", "lock A", "lock B", "combat off", "lock none"}));
}

// The cases place the lock distance at 12, itself excluded, and the limit of the same plane above
// 1.8 and at no more than 2 units of height.
TEST_F(CharacterComponentTest, TheNearestFoeIsTheFirstOfTheNearestWithinTheLockDistance) {
    struct Case {
        const char* what;
        std::vector<Vec3> foes;
        int expected;  // index in foes, or -1 for none
    };
    const std::vector<Case> cases{
        {"a tie goes to the earlier", {{5, 0, 0}, {0, 0, 5}}, 0},   {"the nearer wins", {{0, 0, 6}, {3, 0, 0}}, 1},
        {"exactly the lock distance is too far", {{12, 0, 0}}, -1}, {"just inside it", {{11.99f, 0, 0}}, 0},
        {"two units higher is another plane", {{0, 2, 3}}, -1},     {"1.8 higher is the same plane", {{0, 1.8f, 3}}, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::vector<Ref<EnemyComponent>> foes;
        foes.reserve(each.foes.size());
        for (const Vec3& position : each.foes) foes.push_back(AddEnemy("Foe", position));
        const Ref<CharacterComponent> found = hero->FindNearestHostileCharacter(true);
        // The case of no foe is tested first, because an expected index of -1 must not reach the
        // vector.
        EXPECT_TRUE(each.expected < 0 ? !found : found == foes[each.expected]);
        // Foes are put out of play before the next case. Otherwise the one left at distance 3 by
        // "the nearer wins" would be found in the case after it, which expects none.
        for (const Ref<EnemyComponent>& foe : foes) foe->GetObject().SetActive(false);
    }
}

// Both disqualified enemies stand nearer, at 1 and 2, than the valid foe at 8, so a search that
// failed to skip either would return the wrong one. The friendly one is made so from its own side,
// and that is enough to hide it from the hero's search.
TEST_F(CharacterComponentTest, TheDeadAndTheFriendlyAreNeverFound) {
    const Ref<EnemyComponent> friendly = AddEnemy("Friendly", {0, 0, 1});
    friendly->SetHostile(hero, false);
    const Ref<EnemyComponent> dead = AddEnemy("Dead", {0, 0, 2});
    Kill(*dead);
    const Ref<EnemyComponent> foe = AddEnemy("Foe", {0, 0, 8});
    EXPECT_EQ(hero->FindNearestHostileCharacter(true), foe);

    foe->GetObject().SetActive(false);
    EXPECT_FALSE(hero->FindNearestHostileCharacter(false));
    EXPECT_FALSE(hero->SetNearestLockTarget());
}

// The enemy is 1.8 higher, which the search for the nearest foe still takes as the same plane.
// This count is stricter when its second argument is true, and ignores the height when it is
// false. With the enemy itself passed as the exception, nobody is left to count.
TEST_F(CharacterComponentTest, NearbyFoesAreCountedOnAFlatterPlaneAndBesideTheException) {
    const Ref<EnemyComponent> above = AddEnemy("Above", {0, 1.8f, 3});
    EXPECT_FALSE(hero->HasHostileCharacterWithinRadius(100, true, {}));
    EXPECT_TRUE(hero->HasHostileCharacterWithinRadius(100, false, {}));
    EXPECT_FALSE(hero->HasHostileCharacterWithinRadius(100, false, above));
}

TEST_F(CharacterComponentTest, DisablingEveryCombatantEmptiesTheRegistry) {
    const Ref<EnemyComponent> foe = AddEnemy("Foe", {0, 0, 3});
    // The registry is static and shared by all combatants, so the two entries are the hero and the
    // foe.
    EXPECT_EQ(CharacterComponent::allCharacterComponents().size(), 2u);
    foe->GetObject().SetActive(false);
    // The foe leaves by its whole object being deactivated, the hero by his component alone being
    // disabled; both ways must take the entry out. The search that follows runs on an empty
    // registry and must return an empty reference.
    hero->SetEnabled(false);
    EXPECT_TRUE(CharacterComponent::allCharacterComponents().empty());
    EXPECT_FALSE(foe->FindNearestHostileCharacter(false));
}

TEST_F(CharacterComponentTest, TheLastHostilityEntryHolds) {
    const Ref<EnemyComponent> foe = AddEnemy("Foe", {0, 0, 3});
    // The qualified name calls the base class's own version even where the hero's class overrides
    // it. With no hostility entry made for the foe, that version answers no.
    EXPECT_FALSE(hero->CharacterComponent::IsCharacterHostile(foe));
    foe->SetHostile(hero, false);
    foe->SetHostile(hero, true);
    EXPECT_TRUE(foe->IsCharacterHostile(hero));
}

// The attack exchange.

TEST_F(CharacterComponentTest, AParryIsReadiedOnlyInTheAttackersWindow) {
    const Ref<EnemyComponent> attacker = AddEnemy("Attacker", {0, 0, 2});
    // The second argument asks for a perfect parry. Outside the attacker's window the request is
    // logged and leaves nothing readied.
    hero->SetParryTo(attacker, true);
    EXPECT_EQ(log.CountOf("Attacker is not set to receive parry!"), 1);
    EXPECT_FALSE(hero->CanParry(attacker->GetObject()));

    attacker->ChangeAttackState(CharacterComponent::AttackState::CAN_RECEIVE_PARRY);
    hero->SetParryTo(attacker, false);
    EXPECT_TRUE(hero->CanParry(attacker->GetObject()));
    EXPECT_FALSE(hero->CanPerfectParry(attacker->GetObject()));

    attacker->ChangeAttackState(CharacterComponent::AttackState::CAN_RECEIVE_PERFECT_PARRY);
    hero->SetParryTo(attacker, true);
    EXPECT_TRUE(hero->CanPerfectParry(attacker->GetObject()));
    // An empty attacker withdraws the readied parry, although the attacker's window is still open.
    hero->SetParryTo({}, false);
    EXPECT_FALSE(hero->CanParry(attacker->GetObject()));
}

TEST_F(CharacterComponentTest, TheEndOfABlowReachesTheOneWarnedOfItAfterTheLockMoved) {
    const Ref<PlayerComponent> defender = hero;
    const Ref<EnemyComponent> attacker = AddEnemy("Attacker", {0, 0, 2});
    const Ref<CharacterComponent> other = AddFighter<CharacterComponent>("Other", Tags::NPC, {0, 0, 3});
    attacker->ChangeAttackState(CharacterComponent::AttackState::CAN_RECEIVE_PARRY);
    attacker->SetLockTarget(hero);
    attacker->InformEnemyOfImminentAttack(true);
    defender->SetParryTo(attacker, false);
    ASSERT_TRUE(defender->CanParry(attacker->GetObject()));

    // The lock moves between the warning and the end of the blow. If the end went to the current
    // lock target, it would reach Other, and the hero's readied parry would outlast the blow it
    // was meant for.
    attacker->SetLockTarget(other);
    attacker->InformEnemyOfImminentAttack(false);
    EXPECT_FALSE(defender->CanParry(attacker->GetObject()));

    // A warned defender that is gone is passed over.
    attacker->SetLockTarget(hero);
    attacker->InformEnemyOfImminentAttack(true);
    attacker->SetLockTarget(other);
    // The hero was warned and is destroyed before the end is sent. There is no expectation after
    // this: the call has to get through without touching him.
    DestroyNow(hero);
    attacker->InformEnemyOfImminentAttack(false);
}

TEST_F(CharacterComponentTest, AnEnemysMarkerComesWithAnnouncedAttacksAndTheStateFollows) {
    using enum CharacterComponent::AttackState;
    const Ref<EnemyComponent> attacker = AddEnemy("Attacker", {0, 0, 2});
    // The order matters at the end: CANNOT_RECEIVE_PARRY comes last and stays in force for the
    // checks below the loop, where it counts as an attack that no parry can answer.
    for (const auto state : {CAN_RECEIVE_PARRY, CAN_RECEIVE_PERFECT_PARRY, CONTINUE_ATTACK_WITH_COMBO, NOT_ATTACKING,
                             CANNOT_RECEIVE_PARRY}) {
        attacker->ChangeAttackState(state);
        EXPECT_EQ(attacker->GetAttackState(), state);
    }
    EXPECT_TRUE(attacker->IsSetToAnAttackState());
    EXPECT_FALSE(attacker->CanReceiveAnyParryFromAttack());
    Kill(*attacker);
    EXPECT_EQ(attacker->GetAttackState(), NOT_ATTACKING);
}

// A gap of 1 second continues the combo and one of 1.3 seconds breaks it. The hit at 3 starts
// again at 1 because the count had reached three; the hit at 4.3 is 1 because of the gap, where an
// unbroken combo would have given 2.
TEST_F(CharacterComponentTest, HitsWithinAComboIntervalCountOneTwoThree) {
    const std::vector<std::pair<float, int>> hits{{0, 1}, {1, 2}, {2, 3}, {3, 1}, {4.3f, 1}, {5.3f, 2}};
    float now = 0;
    for (const auto& [at, combo] : hits) {
        // The times in the table are absolute, so the world runs for the difference from the
        // previous hit.
        world.RunFor(TestWorld::Duration(at - now));
        now = at;
        hero->RegisterAttackHit();
        EXPECT_EQ(hero->comboHitsCounter, combo) << "at " << at;
    }
}

TEST_F(CharacterComponentTest, TheHerosStrikeCounterLapsesAfterFiveSecondsOrWhenHeIsHit) {
    const Ref<EnemyComponent> foe = AddEnemy("Foe", {0, 0, 2});
    for (int hit = 0; hit < 3; ++hit) {
        hero->RegisterAttackHit();
        foe->RegisterAttackHit();
        // Each hit restarts the five seconds: three hits 4.9 seconds apart still count 3 after
        // 14.7 seconds. The further 0.2 makes 5.1 since the last hit, and the counter drops to 0.
        world.RunFor(4.9s);
    }
    EXPECT_EQ(hero->GetStrikeCounterValue(), 3);
    EXPECT_EQ(foe->GetStrikeCounterValue(), 0) << "only the hero counts strikes";
    world.RunFor(0.2s);
    EXPECT_EQ(hero->GetStrikeCounterValue(), 0);

    // The counter has just lapsed, so a new hit is needed to give the clearing something to clear.
    hero->RegisterAttackHit();
    hero->ClearStrikeCounter();
    EXPECT_EQ(hero->GetStrikeCounterValue(), 0);
}

// The pre-computed result.

TEST_F(CharacterComponentTest, AnEnemysBlowIsWeighedWhenItLands) {
    const Ref<EnemyComponent> attacker = AddEnemy("Attacker", {0, 0, 2});
    hero->parryAllAttacksOnCinematic = true;
    // With parryAllAttacksOnCinematic set, the blow of 40 is answered by a parry and costs no
    // health.
    hero->DefineAttackResult(attacker, true, 40);
    EXPECT_EQ(hero->GetPreDefinedAttackedResult(attacker), AttackResult::PARRY);
    EXPECT_EQ(hero->GetPreDefinedDamage(attacker), 0);
    // An attacker who has struck no blow at this defender, here the hero himself, reads as zero
    // damage.
    EXPECT_EQ(hero->GetPreDefinedDamage(hero), 0);
}

// Despite the threshold's name, it is the defender's health that is held against it, and it must
// be strictly below: 29.5 against 30 turns a blow of 1 into UNLIMITED, while exactly 30 leaves it
// at 1. The second result replaces the first for the same attacker.
TEST_F(CharacterComponentTest, StrikeDownFinishesAWeakenedDefenderOutright) {
    const Ref<EnemyComponent> defender = AddEnemy("Defender", {0, 0, 2});
    hero->isOnStrikeDownMode = true;
    hero->strikeDownModeKiThreshold = 30;
    defender->health = 29.5f;
    defender->DefineAttackResult(hero, true, 1);
    EXPECT_EQ(defender->GetPreDefinedDamage(hero), UNLIMITED);
    defender->health = 30;
    defender->DefineAttackResult(hero, true, 1);
    EXPECT_EQ(defender->GetPreDefinedDamage(hero), 1);
}

// The victim has 10 health and takes 11, so the blow kills in every case; what varies is whether
// the hero has lost more than a quarter of his health and whether another foe is near. A squared
// distance of 100, or 10 units, is near, and 120, about 10.95 units, is not.
TEST_F(CharacterComponentTest, AKillingBlowPlaysInSlowMotionWhenTheHeroIsHardPressedAndAlone) {
    Make<TimeScaleManager>();
    struct Case {
        const char* what;
        float healthLost;
        std::optional<Vec3> otherFoe;
        bool victimLocked;
        float expectedScale;
    };
    const std::vector<Case> cases{
        {"a quarter is not enough", 25, {}, false, 1},
        {"alone after losing more", 26, {}, false, 0.15f},
        {"a foe at squared distance 100 spoils it", 26, Vec3{10, 0, 0}, false, 1},
        {"one at 120 does not", 26, Vec3{std::sqrt(120.0f), 0, 0}, false, 0.15f},
        {"longer when the victim had a lock", 26, {}, true, 0.15f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const Ref<EnemyComponent> victim = AddEnemy("Victim", {0, 0, 2});
        const Ref<EnemyComponent> other = each.otherFoe ? AddEnemy("Other", *each.otherFoe) : nullptr;
        hero->health = 100;
        hero->SetLockTarget(victim);
        hero->health -= each.healthLost;
        if (each.victimLocked) victim->SetLockTarget(hero);
        victim->health = 10;
        victim->DefineAttackResult(hero, true, 11);
        // DefineAttackResult starts the slow motion itself, so the scale is read before any frame
        // has run.
        EXPECT_FLOAT_EQ(Time::Scale(), each.expectedScale);
        world.RunFor(1.5s);
        // By now the plain slow motion is over and the scale is back at 1, while the longer one,
        // for a victim with a lock of its own, still holds.
        EXPECT_FLOAT_EQ(Time::Scale(), each.victimLocked ? each.expectedScale : 1);
        world.RunFor(3s);
        hero->SetLockTarget({});
        // A victim left standing 2 units away would be the near foe that spoils the next case.
        victim->GetObject().SetActive(false);
        if (other) other->GetObject().SetActive(false);
    }
}

TEST_F(CharacterComponentTest, AKillingSwingWithoutASwordIsReportedAndPlaysNoSlowMotion) {
    Make<TimeScaleManager>();
    const Ref<EnemyComponent> victim = AddEnemy("Victim", {0, 0, 2});
    hero->SetLockTarget(victim);
    hero->health = 10;
    hero->isOnStrikeDownMode = true;
    // Health of 20 is below the threshold of 50, so the swing kills even with a damage of 0. The
    // hero's own 10 health is low enough for slow motion, which leaves the missing weapon as what
    // prevents it.
    hero->strikeDownModeKiThreshold = 50;
    victim->health = 20;
    victim->DefineAttackResult(hero, false, 0);
    EXPECT_EQ(victim->GetPreDefinedDamage(hero), UNLIMITED);
    EXPECT_EQ(log.TakeErrors("currentWeapon is null!"), 1);
    EXPECT_EQ(log.TakeErrors("On DefineAttackResult but attacker has no weapon!"), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CharacterComponentTest, NoSlowMotionWhileTwoEnemiesTargetTheHero) {
    Make<TimeScaleManager>();
    const Ref<EnemyComponent> victim = AddEnemy("Victim", {0, 0, 2});
    // At 30 units this enemy is far beyond the distance at which a bystander spoils the slow
    // motion, so what prevents it here is its lock on the hero.
    const Ref<EnemyComponent> other = AddEnemy("Other", {0, 0, 30});
    victim->SetLockTarget(hero);
    other->SetLockTarget(hero);
    hero->SetLockTarget(victim);
    hero->health = 10;
    victim->health = 1;
    victim->DefineAttackResult(hero, true, 5);
    EXPECT_EQ(Time::Scale(), 1);
}

// Skills, Ki and money.

TEST_F(CharacterComponentTest, SkillLevelsGrantTheirDefences) {
    struct Case {
        SkillId skill;
        int level;
        bool blocksProjectiles, avoidsDefencelessProjectiles, avoidsDefencelessMelee;
    };
    // One hero goes through the cases in order, so the row with DeflectArrows at 0 also checks
    // that the defences gained at level 2 are taken away again, before the QuickDraw rows expect
    // them to be absent.
    const std::vector<Case> cases{
        {SkillId::DeflectArrows, 1, true, false, false},  {SkillId::DeflectArrows, 2, true, true, false},
        {SkillId::DeflectArrows, 0, false, false, false}, {SkillId::QuickDraw, 1, false, false, false},
        {SkillId::QuickDraw, 2, false, false, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(each.skill), each.level));
        hero->SetSkillLevel(each.skill, each.level);
        EXPECT_EQ(hero->GetSkillLevel(each.skill), each.level);
        EXPECT_EQ(hero->canBlockProjectile, each.blocksProjectiles);
        EXPECT_EQ(hero->canAvoidDefenselessProjectile, each.avoidsDefencelessProjectiles);
        EXPECT_EQ(hero->canAvoidDefenselessMelee, each.avoidsDefencelessMelee);
    }
    // The last case left QuickDraw at level 2, so the skill is not what is lacking.
    EXPECT_FALSE(hero->CanAttackOnDrawWeapon()) << "no weapon, no target";
}

TEST_F(CharacterComponentTest, AQuickDrawAttackNeedsTheSkillATwoHandedSwiftBladeAndATargetInReach) {
    const Ref<EnemyComponent> foe = AddEnemy("Foe", {0, 0, 2});
    hero->SetCurrentMeleeWeapon(AddSword(1, 1, WeaponData::ClassEnum::TwoHandedSwift, 0.5f));
    hero->SetLockTarget(foe);
    EXPECT_FALSE(hero->CanAttackOnDrawWeapon()) << "not learnt";
    hero->SetSkillLevel(SkillId::QuickDraw, 1);
    // The reach comes to 2.475, which puts the foe inside at 2 and just outside at 2.5.
    EXPECT_TRUE(hero->CanAttackOnDrawWeapon()) << "2 is within 1.5 x 1.65";
    foe->GetTransform().SetPosition({0, 0, 2.5f});
    EXPECT_FALSE(hero->CanAttackOnDrawWeapon()) << "2.5 is not";
    // Back within reach, so that the class of the blade is the one thing left to refuse the
    // attack.
    foe->GetTransform().SetPosition({0, 0, 2});
    hero->SetCurrentMeleeWeapon(AddSword(1, 1, WeaponData::ClassEnum::OneHandedSwift, 0.5f));
    EXPECT_FALSE(hero->CanAttackOnDrawWeapon()) << "the wrong kind of blade";
    EXPECT_EQ(log.TakeErrors("should have AbstractCharacterController"), 2) << "a bodiless wielder";
}

TEST_F(CharacterComponentTest, SwimmingTakesItsTimeFromTheCatalogue) {
    const Ref<SkillsManager> catalogue = Make<SkillsManager>();
    SkillData& swimming = catalogue->skills[SkillId::Swimming];
    // Values are listed from level 1: level 2 takes the second, 8, and level 3 has none, which is
    // logged as an error. Level 0 takes away both the ability and the time.
    swimming.levelCustomValue = {5, 8};
    hero->SetSkillLevel(SkillId::Swimming, 2);
    EXPECT_TRUE(hero->HasTheAbilityToSwim());
    EXPECT_EQ(hero->howMuchTimeCanSwim, 8);
    hero->SetSkillLevel(SkillId::Swimming, 3);
    EXPECT_EQ(log.TakeErrors("no value for Swimming at level 3"), 1);
    hero->SetSkillLevel(SkillId::Swimming, 0);
    EXPECT_FALSE(hero->HasTheAbilityToSwim());
    EXPECT_EQ(hero->howMuchTimeCanSwim, 0);
}

TEST_F(CharacterComponentTest, ItOwnsTheKiPowersItStartsWithAndEachOnlyOnce) {
    world.LoadObjects(R"(<Object name="Monk"><CharacterComponent><myKiPowersSetup>
        <Power id="WarShout" level="2"/><Power id="FoxWits" level="1"/><Power id="WarShout" level="3"/>
      </myKiPowersSetup></CharacterComponent></Object>)");
    EXPECT_EQ(log.TakeErrors("starts with the Ki power WarShout twice"), 1);
    const CharacterComponent& monk = ComponentAt<CharacterComponent>("Monk");
    EXPECT_TRUE(monk.HasKiPower(KiPowers::KiPowerId::FoxWits));
    EXPECT_FALSE(monk.HasKiPower(KiPowers::KiPowerId::NoMind));
    // The first entry for a repeated power holds: WarShout stays at 2, and the later 3 is reported
    // and dropped.
    EXPECT_EQ(monk.myKiPowersDictionary.At(KiPowers::KiPowerId::WarShout), 2);
}

// The share is a twentieth, 200 / 20 = 10, and is taken from the total, not from the Ki left at
// the moment.
TEST_F(CharacterComponentTest, ADodgeCostsAShareOfTotalKi) {
    hero->totalKi = 200;
    EXPECT_FLOAT_EQ(hero->DodgeKiCost(), 10);
}

// A negative amount may be added and the balance may fall below zero: 30 - 5 = 25, then 25 - 50 =
// -25.
TEST_F(CharacterComponentTest, MoneyHasNoBounds) {
    const Ref<EnemyComponent> trader = AddEnemy("Trader", {0, 0, 2});
    trader->SetMon(30);
    trader->AddMon(-5);
    trader->SubtractMon(50);
    EXPECT_EQ(trader->GetMon(), -25);
}

TEST_F(CharacterComponentTest, OthersStartWithFullHealthAndKiOutsideADuel) {
    for (const bool duel : {false, true}) {
        Service<GameState>().state = duel ? GameState::STATE::DuelMode : GameState::STATE::SETTINGS;
        const Ref<EnemyComponent> foe = AddEnemy("Foe", {0, 0, 2});
        foe->health = 30;
        foe->ki = 5;
        hero->health = 40;
        // The filling up happens in the first frame after the foe is added and overwrites what was
        // set before it, so 30 health becomes 100. In a duel the values set beforehand survive.
        world.RunFrames(1);
        EXPECT_EQ(foe->health, duel ? 30 : 100) << duel;
        EXPECT_EQ(foe->ki, duel ? 5 : 100) << duel;
        EXPECT_EQ(hero->health, 40) << "the hero keeps his own";
    }
}

TEST_F(CharacterComponentTest, AParriedAttackerIsPenalisedForThreeSeconds) {
    EXPECT_FALSE(hero->IsOverParryNegativeEffect());
    hero->StartParryNegativeEffect();
    world.RunFor(2.9s);
    EXPECT_TRUE(hero->IsOverParryNegativeEffect());
    world.RunFor(0.2s);
    EXPECT_FALSE(hero->IsOverParryNegativeEffect());
}

// Nothing releases the lock by hand: the death itself must clear it, end combat mode and free the
// hero from being targeted, and the announcement must come exactly once.
TEST_F(CharacterComponentTest, DeathDropsTheLockAndIsAnnounced) {
    const Ref<EnemyComponent> foe = AddEnemy("Foe", {0, 0, 2});
    foe->SetLockTarget(hero);
    int announced = 0;
    foe->OnDeathAction.Add(foe, [&announced] { ++announced; });
    Kill(*foe);
    EXPECT_FALSE(foe->HasLockTarget());
    EXPECT_FALSE(foe->InCombatMode());
    EXPECT_FALSE(hero->IsBeingTargeted());
    EXPECT_EQ(announced, 1);
}

}  // namespace
