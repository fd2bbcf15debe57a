/*
 * Checks how enemies guard, notice the hero, measure their reach, signal their attacks and hand
 * out rewards, and how the hero's lock follows them. The first group adds enemies from code, each
 * test placing its own at chosen distances. The second loads one scene with a hero, two enemies
 * and a wall, because markers, drops and level gains come from attributes and templates set there.
 * Tests change state through the component's own calls, then read the result from its fields, the
 * hero's lock target, the scene tree or the log.
 */
#include "game/characters/enemy_component.h"

#include <set>

#include "game/characters/fighters.h"
#include "game/core/kavrel_collision.h"

namespace {

class EnemyComponentTest : public FightersTest {};

// The two calls in a row must add 50 once, not 100. The mode lasts about 4 seconds: it is still on
// after 3.9 and gone after 4.1, and by then the defence must be back at its starting value.
TEST_F(EnemyComponentTest, DefensiveModeRaisesDefenceOnceUntilItEnds) {
    world.RunFrames(1);
    const Ref<EnemyComponent> enemy = AddEnemy("Enemy", {0, 0, 2});
    const int defence = enemy->baseDefence;
    const auto expect = [&](bool on) {
        EXPECT_EQ(enemy->defensiveModeOn, on);
        EXPECT_EQ(enemy->baseDefence, on ? defence + 50 : defence);
    };

    enemy->TurnOnDefensiveMode(true);
    enemy->TurnOnDefensiveMode(true);
    expect(true);
    world.RunFor(3.9s);
    expect(true);
    world.RunFor(0.2s);
    expect(false);

    // Damage by itself leaves the guard up; the hit whose last argument is true breaks it and
    // takes the 50 back at once, with no wait for the timer.
    enemy->TurnOnDefensiveMode(true);
    enemy->DealDamage(1, {}, false);
    expect(true);
    enemy->DealDamage(1, {}, true);
    expect(false);

    // Death has to end the mode as well, or the raised defence would outlive the enemy's guard.
    enemy->TurnOnDefensiveMode(true);
    Kill(*enemy);
    expect(false);
}

// Far is added before Next, yet Next is chosen first, so distance decides and not the order of
// creation: 3 against 9 from the origin. OutOfReach, at 12.5, is still alive at the end but is not
// picked, which leaves the hero without a target and takes him out of combat mode.
TEST_F(EnemyComponentTest, TheKillOfHisTargetMovesTheHeroToTheNearestOtherFoe) {
    const Ref<EnemyComponent> first = AddEnemy("First", {0, 0, 2});
    const Ref<EnemyComponent> far = AddEnemy("Far", {0, 0, 9});
    const Ref<EnemyComponent> next = AddEnemy("Next", {3, 0, 0});
    AddEnemy("OutOfReach", {0, 0, 12.5f});
    hero->SetLockTarget(first);

    Kill(*first);
    EXPECT_EQ(hero->LockTarget(), next);
    Kill(*next);
    EXPECT_EQ(hero->LockTarget(), far);
    Kill(*far);
    EXPECT_FALSE(hero->HasLockTarget());
    EXPECT_FALSE(hero->InCombatMode());
}

TEST_F(EnemyComponentTest, ItBecomesAwareOfTheHeroOnlyThroughHisCharacter) {
    const Ref<EnemyComponent> enemy = AddEnemy("Enemy", {0, 0, 2});
    EXPECT_FALSE(enemy->IsAwareOfAnEnemy());
    // An object without a character is refused with one logged error, and the awareness stays as
    // it was.
    enemy->OnPlayerIdentification(SceneObject::Create("Rock"));
    EXPECT_EQ(log.TakeErrors("has no CharacterComponent on it."), 1);
    EXPECT_FALSE(enemy->IsAwareOfAnEnemy());

    enemy->OnPlayerIdentification(hero->GetObject());
    enemy->SetLockTarget(hero);
    EXPECT_TRUE(enemy->IsAwareOfAnEnemy());
    // Clearing drops the lock target together with the awareness. The flag set afterwards is
    // enough on its own, with no new identification.
    enemy->ClearPlayerAwareness();
    EXPECT_FALSE(enemy->IsAwareOfAnEnemy());
    EXPECT_FALSE(enemy->HasLockTarget());
    enemy->isAlwaysAwareOfPlayer = true;
    EXPECT_TRUE(enemy->IsAwareOfAnEnemy());
}

TEST_F(EnemyComponentTest, ItAttacksFromBeyondItsLeastDistanceAndWithinItsReach) {
    const Ref<EnemyComponent> enemy = AddEnemy("Enemy", {0, 0, 0});
    enemy->attackRange = 3;  // and no weapon: a reach of 3, of which it stands at 0.95
    const Ref<SceneObject> target = SceneObject::Create("Target");
    // With a relaxation of 1 the far limit is 0.95 * 3 = 2.85, so 2.8 is within and 2.9 is not. A
    // relaxation of 1.2 stretches it to 3.42, which lets 3.1 in. The near limit lies above 1.4 and
    // no higher than 1.5.
    for (const auto& [distance, relaxation, within] : std::vector<std::tuple<float, float, bool>>{
             {1.4f, 1, false}, {1.5f, 1, true}, {2.8f, 1, true}, {2.9f, 1, false}, {3.1f, 1.2f, true}}) {
        target->GetTransform().SetPosition({distance, 0, 0});
        EXPECT_EQ(enemy->IsWithinRangeOfAttack(target->GetTransform(), relaxation), within) << distance;
    }
    EXPECT_FLOAT_EQ(enemy->GetMeleeDistance(), 2.85f);
}

TEST_F(EnemyComponentTest, ItsParryMessageHasTheHeroLockOnAndReadyHisParry) {
    const Ref<EnemyComponent> enemy = AddEnemy("Enemy", {0, 0, 2});
    enemy->ChangeAttackState(CharacterComponent::AttackState::CAN_RECEIVE_PERFECT_PARRY);
    // The test never sets the hero's lock itself, so both the lock and the readiness to parry this
    // very enemy are expected to follow from the message.
    enemy->SendParryMessage();
    EXPECT_EQ(hero->LockTarget(), enemy);
    EXPECT_TRUE(hero->CanPerfectParry(enemy->GetObject()));
}

class EnemyTemplateTest : public WorldTest {
protected:
    void SetUp() override {
        // The root name of each template is the name its marker bears under the head, which is how
        // the marker test tells them apart.
        for (const char* name : {"warning", "guard", "stun"}) {
            world.AddFile(fmt::format("templates/test/{}.xml", name), fmt::format(R"(<Object name="{}"/>)", name));
        }
        world.LoadObjects(R"(
            <Object name="Managers">
              <ProgressionManager baseAttackAdd="2" frequencyOfBaseAttackAdd="PerLevel"/>
              <ParticlesController><particleDataList>
                <Row particleType="ATTACK_WARNING" particleTemplate="@test/warning"/>
                <Row particleType="DEFENSIVE_SIGNAL" particleTemplate="@test/guard"/>
                <Row particleType="STUN_SIGNAL" particleTemplate="@test/stun"/>
              </particleDataList></ParticlesController>
            </Object>
            <Object name="Hero" tag="Player"><PlayerComponent/></Object>
            <Object name="Enemy" tag="Enemy" position="0 0 3">
              <EnemyComponent level="3" addPlayerAsHostile="true" onTargetIndicator="./Marker" headPivot="./Head"
                              minKiDropAmout="2" maxKiDropAmout="5" minMonDropAmount="2" maxMonDropAmount="5"/>
              <Object name="Marker"/>
              <Object name="Head" position="0 1.7 0.1"/>
            </Object>
            <Object name="Still" tag="Enemy"><EnemyComponent minKiDropAmout="3" maxKiDropAmout="3"/></Object>
            <Object name="Wall" layer="Ground" position="0 1 -3"><BoxCollider size="4 4 0.5"/></Object>)");
        world.RunFrames(1);
    }
};

// Ki is drawn from 2 up to but not including 5, mon from 2 up to and including 5. The sets discard
// repeats, and 200 draws make a value that never turns up very unlikely. Equal bounds, as on
// Still, give that one value and not an empty range.
TEST_F(EnemyTemplateTest, ItDropsKiBelowTheUpperBoundAndMonUpToIt) {
    const EnemyComponent& enemy = ComponentAt<EnemyComponent>("Enemy");
    std::set<int> ki;
    std::set<int> mon;
    for (int draw = 0; draw < 200; ++draw) {
        ki.insert(enemy.GetKiDropAmount());
        mon.insert(enemy.GetMonDropAmount());
    }
    EXPECT_EQ(ki, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(mon, (std::set<int>{2, 3, 4, 5}));
    EXPECT_EQ(ComponentAt<EnemyComponent>("Still").GetKiDropAmount(), 3);
}

TEST_F(EnemyTemplateTest, ItsMarkerShowsWhileTheHeroIsLockedOnIt) {
    PlayerComponent& hero = ComponentAt<PlayerComponent>("Hero");
    EnemyComponent& enemy = ComponentAt<EnemyComponent>("Enemy");
    SceneObject& marker = ObjectAt("Enemy/Marker");
    // Of the two enemies in the scene, only this one sets addPlayerAsHostile, and the lock must
    // fall on it.
    EXPECT_TRUE(hero.SetNearestLockTarget()) << "it took the hero for a foe";
    EXPECT_EQ(hero.LockTarget(), Ref<EnemyComponent>(enemy));
    EXPECT_TRUE(marker.IsActive());
    hero.SetLockTarget({});
    EXPECT_FALSE(marker.IsActive());
}

TEST_F(EnemyTemplateTest, AnnouncedAttacksAndTheGuardHangTheirMarkersOnTheHead) {
    using enum CharacterComponent::AttackState;
    EnemyComponent& enemy = ComponentAt<EnemyComponent>("Enemy");
    // A frame runs before the children are read, so that markers made or removed by the last call
    // have settled. The whole list is compared, so a duplicate or a leftover marker fails too.
    const auto expectOnHead = [&](std::vector<std::string> expected, const char* when) {
        world.RunFrames(1);
        std::vector<std::string> names;
        for (const Ref<SceneObject>& child : ObjectAt("Enemy/Head").Children()) names.push_back(child->name);
        EXPECT_EQ(names, expected) << when;
    };
    enemy.ChangeAttackState(CAN_RECEIVE_PARRY);
    expectOnHead({"warning"}, "announced, parryable");
    // The head's offset adds to the enemy's position: 0 0 3 plus 0 1.7 0.1 gives 0 1.7 3.1.
    EXPECT_TRUE(IsNear(ObjectAt("Enemy/Head/warning").GetTransform().Position(), {0, 1.7f, 3.1f}));
    enemy.ChangeAttackState(CAN_RECEIVE_PERFECT_PARRY);
    expectOnHead({"warning"}, "the perfect window keeps it");
    enemy.ChangeAttackState(CONTINUE_ATTACK_WITH_COMBO);
    expectOnHead({}, "dealt");
    // The state is reset first, so that the perfect window is entered without an announcement
    // before it. The marker belongs to the announcement; the window only keeps one that is already
    // there.
    enemy.ChangeAttackState(NOT_ATTACKING);
    enemy.ChangeAttackState(CAN_RECEIVE_PERFECT_PARRY);
    expectOnHead({}, "a perfect window alone makes none");
    enemy.ChangeAttackState(CANNOT_RECEIVE_PARRY);
    expectOnHead({"warning"}, "announced, unparryable");
    enemy.ChangeAttackState(NOT_ATTACKING);
    expectOnHead({}, "cleared");

    enemy.TurnOnDefensiveMode(true);
    enemy.CreateStunSignalUi();
    // A second request while the signal is showing must not add another: the list expects a single
    // stun beside the guard.
    enemy.CreateStunSignalUi();
    expectOnHead({"guard", "stun"}, "on guard and stunned");
    EXPECT_TRUE(IsNear(ObjectAt("Enemy/Head/stun").GetTransform().Position(), {0, 1.7f, 3.1f}));
    enemy.CleanStunSignalUi();
    enemy.TurnOnDefensiveMode(false);
    expectOnHead({}, "all over");

    PlayerComponent& hero = ComponentAt<PlayerComponent>("Hero");
    hero.ChangeAttackState(CAN_RECEIVE_PARRY);
    world.RunFrames(1);
    EXPECT_EQ(ObjectAt("Hero").ChildCount(), 1) << "the hero shows no marker; only his parry icon's pivot";
}

TEST_F(EnemyTemplateTest, AWallBlocksTheHerosSightAndHisWay) {
    const PlayerComponent& hero = ComponentAt<PlayerComponent>("Hero");
    EXPECT_TRUE(IsNear(hero.GetVisionPosition(), {0, 1, 0}));
    // The wall is centred at z = -3 and 0.5 deep, so it fills z from -3.25 to -2.75 and x from -2
    // to 2. A line to z = -6 has to cross it, while one to x = 4 stays at z = 0 and passes clear.
    EXPECT_FALSE(hero.ThereIsALineOfSightTo({0, 1, -6}));
    EXPECT_TRUE(hero.ThereIsALineOfSightTo({4, 1, 0}));
    EXPECT_FALSE(hero.ThereIsFreeWalkSpaceTo({0, 0, -6}, KavrelCollision::GroundLayer, true));
    EXPECT_TRUE(log.Has("Hero Capsule Cast collided on Wall"));
    EXPECT_TRUE(hero.ThereIsFreeWalkSpaceTo({4, 0, 0}, KavrelCollision::GroundLayer, false));
}

// Still, which is given no level, serves as the baseline. Initialising the same level again does
// not start afresh but stacks: a gain of 4 over Still, say, would become 8, while the level stays
// 3.
TEST_F(EnemyTemplateTest, EachLevelInitialisationAddsItsGainsAgain) {
    EnemyComponent& enemy = ComponentAt<EnemyComponent>("Enemy");
    const int gains = enemy.baseAttack - ComponentAt<EnemyComponent>("Still").baseAttack;
    EXPECT_GT(gains, 0);
    enemy.InitializeLevel(3);
    EXPECT_EQ(enemy.GetLevel(), 3);
    EXPECT_EQ(enemy.baseAttack, ComponentAt<EnemyComponent>("Still").baseAttack + 2 * gains);
}

}  // namespace
