#include <cmath>

#include "game/characters/combat/combat_service.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "support/world_test.h"

namespace {

using AttackResult = CombatService::AttackResult;

/// The Aioi road's foes weighed against a hero who sets out on it: what each blow of theirs takes from him, what a
/// guarded one costs him, and how many of his cuts each takes.
class RoadFightTest : public WorldTest {
protected:
    void SetUp() override {
        world.LoadScene("Level_001");
        world.RunFrames(2);
    }

    /// One of the road's foes at the level that his group's spawner gives him.
    EnemyComponent& Foe(std::string_view name, int level) {
        const Ref<SceneObject> foe =
            Instantiate(LoadTemplate(fmt::format("characters/{}", name)), Vec3{0, 0, -140}, Quat{});
        world.RunFrames();
        EnemyComponent& enemy = *foe->GetComponent<EnemyComponent>();
        enemy.InitializeLevel(level);
        // The sword he draws as he closes in.
        if (!enemy.HasCurrentMeleeWeapon()) enemy.SetAvailableMeleeWeapon();
        return enemy;
    }

    /// What a melee blow of that result takes, after every factor.
    static float Blow(CharacterComponent& attacker, CharacterComponent& defender, AttackResult result) {
        const float damage = CombatService::instance->CalculateFinalDamageAppliedAttackResult(
            attacker, defender, result, attacker.GetCurrentMeleeWeaponDamage(result));
        return CombatService::ModifyDamageByToughness(damage, defender, result);
    }
};

TEST_F(RoadFightTest, NoBlowFellsANewHeroAndEachFoeTakesSeveralCuts) {
    PlayerComponent& hero = *PlayerComponent::instance;
    if (!hero.HasCurrentMeleeWeapon()) hero.SetAvailableMeleeWeapon();
    ASSERT_TRUE(hero.HasCurrentMeleeWeapon());
    ASSERT_EQ(hero.level, 0);
    struct Case {
        std::string_view foe;
        int level;         // that of the group he comes with
        float worstShare;  // of the hero's health, that his hardest plain blow may take
        int fewestCuts, mostCuts;
    };
    // The patrol comes first, to a hero who does not parry yet; the camp and the clearing later, in fives.
    for (const Case& each : {Case{"enemy_swordsman", 1, 0.5f, 2, 5}, Case{"enemy_spearman", 1, 0.5f, 2, 5},
                             Case{"enemy_swordsman", 3, 0.6f, 2, 5}, Case{"enemy_heavy", 2, 0.75f, 4, 8},
                             Case{"enemy_heavy", 3, 0.75f, 4, 8}}) {
        SCOPED_TRACE(fmt::format("{} of level {}", each.foe, each.level));
        EnemyComponent& foe = Foe(each.foe, each.level);
        ASSERT_TRUE(foe.HasCurrentMeleeWeapon());

        // From the front, at his back, at his best, and on a hero who has not drawn yet.
        const float plain = Blow(foe, hero, AttackResult::NORMAL);
        EXPECT_GT(plain, 0);
        for (const AttackResult worst : {AttackResult::REAR, AttackResult::CRITICAL, AttackResult::DEFENCELESS}) {
            EXPECT_LE(Blow(foe, hero, worst), each.worstShare * hero.totalHealth) << static_cast<int>(worst);
        }
        // A guarded blow costs Ki, and never more than it would have cost health.
        const float guarded = Blow(foe, hero, AttackResult::BLOCK);
        EXPECT_GT(guarded, 0);
        EXPECT_LE(guarded, plain);

        const int cuts = static_cast<int>(std::ceil(foe.totalHealth / Blow(hero, foe, AttackResult::NORMAL)));
        EXPECT_GE(cuts, each.fewestCuts);
        EXPECT_LE(cuts, each.mostCuts);
        Destroy(foe.GetObject());
    }
}

}  // namespace
