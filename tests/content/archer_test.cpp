#include <gmock/gmock.h>

#include "game/characters/combat/long_range_weapon.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "support/fighters_field.h"
#include "support/world_test.h"

namespace {

class ArcherTest : public WorldTest {};

// An arrow finds an unguarded hero defenceless, and so deals four times its bow's damage: it used to kill him whole,
// and then took a third of his health every few seconds, more than a crowd around him left him the time to answer.
TEST_F(ArcherTest, AnArrowOfTheRoadsArchersCostsTheHeroAboutAFifthOfHisHealth) {
    world.LoadObjects(fmt::format(R"(
        <Object template="managers/level"/>{}{}
        <Object template="characters/hero" position="0 0 0"/>
        <Object name="Archer2" template="characters/enemy_archer" position="-2 0 12" rotation="0 180 0"/>
        <Object name="Archer3" template="characters/enemy_archer" position="2 0 12" rotation="0 180 0"/>)",
                                  FLAT_GROUND, FIELD_EYE));
    world.RunFrames(2);
    PlayerComponent& hero = ComponentAt<PlayerComponent>("Hero");
    hero.InitializeLevel(1);
    ASSERT_EQ(hero.totalHealth, 110);
    // Of the level that the road's camp and clearing give them, and the next.
    for (const int level : {2, 3}) {
        SCOPED_TRACE(level);
        EnemyComponent& archer = ComponentAt<EnemyComponent>(fmt::format("Archer{}", level));
        archer.InitializeLevel(level);
        hero.health = hero.totalHealth;
        const Ref<LongRangeWeapon> bow = archer.GetLongRangeWeaponAvailable();
        ASSERT_TRUE(bow);
        bow->SetWielder(&archer);  // as he takes it in hand
        bow->OnPreparation();
        const Vec3 from = archer.GetTransform().Position() + Vec3{0, 1.2f, -1};
        bow->Shoot(from, Normalized(Vec3{0, 1.2f, 0} - from));
        ASSERT_TRUE(world.RunUntil([&] { return hero.health < hero.totalHealth; }, 2s));
        EXPECT_THAT(1 - hero.health / hero.totalHealth, testing::AllOf(testing::Ge(0.15f), testing::Le(0.25f)));
    }
}

}  // namespace
