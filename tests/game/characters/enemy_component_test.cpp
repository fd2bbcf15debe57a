#include "game/characters/enemy_component.h"

#include <set>

#include "game/characters/fighters.h"

namespace {

class EnemyComponentTest : public FightersTest {};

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

    enemy->TurnOnDefensiveMode(true);
    enemy->DealDamage(1, {}, false);
    expect(true);
    enemy->DealDamage(1, {}, true);
    expect(false);

    enemy->TurnOnDefensiveMode(true);
    Kill(*enemy);
    expect(false);
}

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
    enemy->OnPlayerIdentification(SceneObject::Create("Rock"));
    EXPECT_EQ(log.TakeErrors("has no CharacterComponent on it."), 1);
    EXPECT_FALSE(enemy->IsAwareOfAnEnemy());

    enemy->OnPlayerIdentification(hero->GetObject());
    enemy->SetLockTarget(hero);
    EXPECT_TRUE(enemy->IsAwareOfAnEnemy());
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
    enemy->SendParryMessage();
    EXPECT_EQ(hero->LockTarget(), enemy);
    EXPECT_TRUE(hero->CanPerfectParry(enemy->GetObject()));
}

class EnemyTemplateTest : public WorldTest {
protected:
    void SetUp() override {
        world.LoadObjects(R"(
            <Object name="Hero" tag="Player"><PlayerComponent/></Object>
            <Object name="Enemy" tag="Enemy">
              <EnemyComponent addPlayerAsHostile="true" onTargetIndicator="./Marker" minKiDropAmout="2"
                              maxKiDropAmout="5" minMonDropAmount="2" maxMonDropAmount="5"/>
              <Object name="Marker"/>
            </Object>
            <Object name="Still" tag="Enemy"><EnemyComponent minKiDropAmout="3" maxKiDropAmout="3"/></Object>)");
        world.RunFrames(1);
    }
};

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
    EXPECT_TRUE(hero.SetNearestLockTarget()) << "it took the hero for a foe";
    EXPECT_EQ(hero.LockTarget(), Ref<EnemyComponent>(enemy));
    EXPECT_TRUE(marker.IsActive());
    hero.SetLockTarget({});
    EXPECT_FALSE(marker.IsActive());
}

}  // namespace
