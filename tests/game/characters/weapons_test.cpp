/*
 * Checks weapons, armour and thrown or shot projectiles against a live scene, reading both the
 * item and the hero after each step. A test loads the scene, gets an item through Make, or through
 * Wear when it must sit in an equipment slot, and then works on the component it carries. Wearing
 * a weapon fills a field of the hero but does not name its wielder, so tests that aim or shoot
 * call SetWielder themselves. Projectiles come from a weapon's preparation or straight from
 * ProjectilesManager, and need world frames to fly and strike.
 */
#include "../items/inventory_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/characters/combat/armor.h"
#include "game/characters/combat/long_range_projectile.h"
#include "game/characters/combat/long_range_weapon.h"
#include "game/characters/combat/melee_weapon.h"
#include "game/characters/combat/projectiles_manager.h"
#include "game/characters/combat/weapon_graphic_controller.h"
#include "game/characters/enemy_component.h"
#include "game/input_camera/effects/rotate_object.h"

class WeaponsTest : public InventoryTest {
protected:
    // Stands straight ahead of the hero, who is at (3, 0, 1) facing +Z, and is turned to face him.
    // Shots between the two therefore run along the Z axis.
    static constexpr std::string_view BANDIT = R"(
        <Object name="Bandit" tag="Enemy" layer="Character" position="3 0 8" rotation="0 180 0">
          <CapsuleCollider radius="0.35" height="1.8" center="0 0.9 0"/>
          <EnemyComponent/>
        </Object>)";
};

TEST_F(WeaponsTest, AnEquippedWeaponTakesTheOwnersSlotOfItsIndexAndLeavesItOnUnequip) {
    Load();
    const Ref<Item> katana = Wear("W_Katana", 0);
    const Ref<Item> yari = Wear("W_Yari", 1);
    const Ref<Item> tanto = Wear("W_Tanto", 2);
    EXPECT_EQ(hero->primaryWeapon, katana->GetComponent<WeaponBase>());
    EXPECT_EQ(hero->secondaryWeapon, yari->GetComponent<WeaponBase>());
    EXPECT_EQ(hero->terciaryWeapon, tanto->GetComponent<WeaponBase>());
    // Only the middle slot is emptied, and the yari stays a child of the hero: unequipping hides
    // its graphic but does not drop the item.
    equipment->Unequip(yari);
    EXPECT_FALSE(hero->secondaryWeapon);
    EXPECT_EQ(yari->GetObject().Parent(), &ObjectAt("Hero"));
    EXPECT_FALSE(yari->GetComponent<WeaponBase>()->GetGraphicController()->GetObject().IsActive());
    EXPECT_EQ(tanto->GetComponent<WeaponBase>()->GetGraphicController()->GetName(), "Graphic1");
}

TEST_F(WeaponsTest, ASwungWeaponTakesTheNearestDirectionAndAChainHasNone) {
    Load();
    const auto katana = Make("W_Katana")->GetComponent<MeleeWeapon>();
    // Positive y means up. (1, 0.1) lies about 6 degrees above right, and (-0.9, 1) at about 132
    // degrees, close to the 135 of UpLeft.
    EXPECT_EQ(katana->GetNearestAttackDirectionAvailable({1, 0.1f}), AttackDirection::Right);
    EXPECT_EQ(katana->GetNearestAttackDirectionAvailable({-0.9f, 1}), AttackDirection::UpLeft);
    EXPECT_TRUE(katana->IsAvailableAttackDirection(katana->PickRandomAvailableAttackDirection()));
    // Total has the value 8, one past the real directions 0 to 7, so it is refused with an error
    // rather than treated as a direction.
    EXPECT_FALSE(katana->IsAvailableAttackDirection(AttackDirection::Total));
    EXPECT_EQ(log.TakeErrors("[WeaponComponent] AttackDirection given (8) is invalid."), 1);

    const auto chain = Make("W_Kusarigama")->GetComponent<MeleeWeapon>();
    // With no direction to choose from, the answer falls back to Down, although the input points
    // right, and an error is logged.
    EXPECT_EQ(chain->GetNearestAttackDirectionAvailable({1, 0}), AttackDirection::Down);
    EXPECT_EQ(log.TakeErrors("[WeaponComponent] Could not find AttackDirection close to input given!"), 1);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(chain->IsAvailableAttackDirection(static_cast<AttackDirection>(i)));
}

TEST_F(WeaponsTest, AWeaponReachesStrictlyLessThanItsRange) {
    Load(R"(<Object name="Target" position="3 0 1"/>)");
    const Ref<Item> katana = Wear("W_Katana", 0);
    const auto weapon = katana->GetComponent<MeleeWeapon>();
    // Equipping alone leaves the wielder unset, so the weapon reports no hit and logs it instead
    // of measuring from nobody.
    EXPECT_FALSE(weapon->CanHit(ObjectAt("Target").GetTransform()));
    EXPECT_TRUE(log.Has("[WeaponComponent] wielder is null on CanHit call!"));
    weapon->SetWielder(hero);
    // The extra 2.35 is added to the squared range, not to the range itself: a range of 2 would
    // give the root of 6.35, about 2.52. The two positions below lie 0.1 percent either side of
    // this limit, which avoids relying on exact float equality.
    const float limit = std::sqrt(hero->GetMeleeAttackRange() * hero->GetMeleeAttackRange() + 2.35f);
    Transform& target = ObjectAt("Target").GetTransform();
    target.SetPosition({3, 0, 1 + limit * 0.999f});
    EXPECT_TRUE(weapon->CanHit(target));
    target.SetPosition({3, 0, 1 + limit * 1.001f});
    EXPECT_FALSE(weapon->CanHit(target));
    // Half the limit is well within reach, so only the direction can make this a miss.
    target.SetPosition({3, 0, 1 - limit * 0.5f});  // behind him
    EXPECT_FALSE(weapon->CanHit(target));
}

TEST_F(WeaponsTest, WearBreaksAtZeroOnceAndBelowTheBreakPointByAGrowingChance) {
    Load();
    const Ref<Item> katana = Make("W_Katana");
    int broken = 0;
    int weakened = 0;
    katana->OnBroken.Add([&](Ref<Item>) { ++broken; });
    katana->OnWeakened.Add([&](Ref<Item>) { ++weakened; });
    // At 1 the katana is already under its break point, so the blow that takes it to 0 crosses no
    // threshold and OnWeakened stays silent.
    katana->attritionData->SetCurrentDurability(1);
    katana->GetComponent<WeaponBase>()->DealDurabilityDamage(1);
    EXPECT_TRUE(katana->IsBroken());
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(weakened, 0);  // weak already

    // At 30 of 200, with its break point at 40, a blow breaks it one time in four.
    int breaks = 0;
    // The chance grows with the depth below the break point: (40 - 30) / 40 is one in four, so
    // about 100 of 400 blades should break. The bounds of 70 and 130 are roughly three and a half
    // standard deviations away, which keeps a random failure rare.
    for (int trial = 0; trial < 400; ++trial) {
        const Ref<Item> blade = Make("W_Katana");
        // Wear is taken off before the chance is drawn, so 31 less 1 gives the 30 the odds are
        // based on.
        blade->attritionData->SetCurrentDurability(31);
        blade->GetComponent<WeaponBase>()->DealDurabilityDamage(1);
        breaks += blade->IsBroken() ? 1 : 0;
        if (!blade->IsBroken()) EXPECT_EQ(blade->attritionData->GetCurrentDurability(), 30);
        // Removes each blade at once so that hundreds of them do not pile up in the scene.
        DestroyNow(blade->GetObject());
    }
    EXPECT_GT(breaks, 70);
    EXPECT_LT(breaks, 130);

    // Above the break point no chance is taken.
    const Ref<Item> sound = Make("W_Katana");
    // 150 blows take it from 200 to 50, still above the break point of 40, so this result does not
    // depend on luck.
    for (int blow = 0; blow < 150; ++blow) sound->GetComponent<WeaponBase>()->DealDurabilityDamage(1);
    EXPECT_EQ(sound->attritionData->GetCurrentDurability(), 50);
}

TEST_F(WeaponsTest, ArmourThatBreaksWhileWornIsUndoneWhenTakenOff) {
    Load();
    // Kept from before the armour goes on. Each later removal must bring the hero back to exactly
    // these values.
    const float toughness = hero->toughness;
    const int defence = hero->baseDefence;
    const Ref<Item> tatami = Wear("A_Tatami", ARMOR_SLOT);
    EXPECT_EQ(hero->GetArmor(), tatami->GetComponent<Armor>());
    EXPECT_FLOAT_EQ(hero->toughness, toughness * 1.2f);
    EXPECT_EQ(hero->baseDefence, defence + 5);
    tatami->GetComponent<Armor>()->DealDurabilityDamage(3000);  // the whole damage of a blow wears it
    ASSERT_TRUE(tatami->IsBroken());
    // Taking it off must undo the bonus that was really applied, even though the armour is broken
    // by now. Going by its present condition would leave the hero with the extra toughness and
    // defence.
    equipment->Unequip(tatami);
    EXPECT_FALSE(hero->HasArmor());
    EXPECT_FLOAT_EQ(hero->toughness, toughness);
    EXPECT_EQ(hero->baseDefence, defence);

    // Broken when put on, it does nothing, and taking it off undoes nothing.
    equipment->Equip(tatami, ARMOR_SLOT);
    EXPECT_FLOAT_EQ(hero->toughness, toughness);
    // The reverse case: the armour is whole when it comes off but gave nothing when put on.
    // Undoing a bonus here would leave toughness divided by 1.2 and defence 5 too low.
    tatami->attritionData->SetCurrentDurability(3000);  // mended while worn
    equipment->Unequip(tatami);
    EXPECT_FLOAT_EQ(hero->toughness, toughness);
    EXPECT_EQ(hero->baseDefence, defence);

    // Put on while hidden, it cannot apply its effect, so shown again and taken off it undoes nothing.
    tatami->GetObject().SetActive(false);
    equipment->Equip(tatami, ARMOR_SLOT);
    tatami->GetObject().SetActive(true);
    equipment->Unequip(tatami);
    EXPECT_FLOAT_EQ(hero->toughness, toughness);
    EXPECT_EQ(hero->baseDefence, defence);
}

TEST_F(WeaponsTest, TheLastStarThrownTakesItsStackWithIt) {
    Load(BANDIT);
    hero->rightHand = ObjectAt("Hero").FindDescendant("RightHand");
    const Ref<Item> stars = Wear("W_Shuriken", 1);
    // A single star, so the one shot below empties the stack.
    stars->itemData->quantity = 1;
    const auto weapon = stars->GetComponent<LongRangeWeapon>();
    weapon->SetWielder(hero);
    weapon->OnPreparation();
    ASSERT_TRUE(weapon->longRangeProjectile);
    // Held separately because the weapon goes away with its stack while the star is still flying.
    const Ref<LongRangeProjectile> star = weapon->longRangeProjectile;
    const Ref<RotateObject> spin = star->GetComponentInChildren<RotateObject>(Search::IncludeInactive);
    ASSERT_TRUE(spin);
    // A star in the hand is harmless and still; Shoot is what arms it.
    EXPECT_FALSE(star->ableToHit);
    EXPECT_FALSE(spin->IsEnabled());
    weapon->Shoot({3, 1, 1.5f}, {0, 0, 1});
    EXPECT_TRUE(star->ableToHit);
    EXPECT_EQ(star->creator, hero);
    EXPECT_TRUE(log.Has("[LongRangeWeapon]Weapon destroyed, it is over."));
    // The log line comes at once, but the item is only checked after a frame has run. Its
    // reference then reads as empty, and so does the hero's slot.
    world.RunFrames();
    EXPECT_FALSE(stars);
    EXPECT_FALSE(hero->secondaryWeapon);

    // It spins in flight, and stops once it has struck.
    EXPECT_TRUE(spin->IsEnabled());
    // The dot product of two unit quaternions is the cosine of half the angle between them, and
    // its sign carries no meaning, hence the absolute value. Below 0.999 means a turn of more than
    // about 5 degrees.
    const Quat before = spin->GetTransform().Rotation();
    world.RunFrames(3);
    EXPECT_LT(std::abs(glm::dot(spin->GetTransform().Rotation(), before)), 0.999f);
    ASSERT_TRUE(world.RunUntil([&] { return !star->ableToHit; }, 2s));
    EXPECT_FALSE(spin->IsEnabled());
}

TEST_F(WeaponsTest, ABowShootsOnlyWithArrowsAndSpendsOne) {
    Load();
    hero->rightHand = ObjectAt("Hero").FindDescendant("RightHand");
    const auto bow = Wear("W_Yumi", 1)->GetComponent<LongRangeWeapon>();
    bow->SetWielder(hero);
    EXPECT_FALSE(bow->HasAmmunition());
    const Ref<Item> arrows = Wear("M_Arrows", 3);
    EXPECT_TRUE(bow->HasAmmunition());
    // Preparation readies the arrow that Shoot then sends off. One shot costs one arrow of the
    // stack and one point of the bow's durability.
    bow->OnPreparation();
    bow->Shoot({3, 1, 1.5f}, {0, 0, 1});
    EXPECT_EQ(arrows->itemData->quantity, 19);
    EXPECT_EQ(bow->item->attritionData->GetCurrentDurability(), 149);
}

TEST_F(WeaponsTest, AnArrowWhoseArcherIsGoneHitsNobodyAndRestsWhereItStruck) {
    Load(BANDIT);
    const Ref<SceneObject> arrow = ProjectilesManager::instance->InstantiateProjectile("Arrow");
    ASSERT_TRUE(arrow);
    EXPECT_FALSE(ProjectilesManager::instance->InstantiateProjectile("Bolt"));
    const auto projectile = arrow->GetComponent<LongRangeProjectile>();
    projectile->LaunchMe(&ComponentAt<EnemyComponent>("Bandit"), {3, 1, 6}, {0, 0, -1}, 30, 10, 50);
    // The archer goes after the launch, so the arrow is already in flight when its creator
    // disappears.
    DestroyNow(ObjectAt("Bandit"));
    ASSERT_TRUE(world.RunUntil([&] { return !projectile->ableToHit; }, 2s));
    EXPECT_EQ(arrow->Parent(), ProjectilesManager::instance->projectilesHolder);  // not stuck in the hero
    // The arrow ends as a solid, kinematic body, so gravity cannot pull it away from the spot
    // checked below.
    EXPECT_FALSE(arrow->GetComponent<Collider>()->isTrigger);
    EXPECT_TRUE(arrow->GetComponent<RigidBody>()->isKinematic);
    const Vec3 where = arrow->GetTransform().Position();
    world.RunFrames(10);
    EXPECT_TRUE(IsNear(arrow->GetTransform().Position(), where));
}

TEST_F(WeaponsTest, AnArrowStrikesOnceAndSticksInWhomItHits) {
    Load(BANDIT);
    const Ref<SceneObject> arrow = ProjectilesManager::instance->InstantiateProjectile("Arrow");
    const auto projectile = arrow->GetComponent<LongRangeProjectile>();
    projectile->LaunchMe(&ComponentAt<EnemyComponent>("Bandit"), {3, 1, 6}, {0, 0, -1}, 30, 10, 50);
    ASSERT_TRUE(world.RunUntil([&] { return !projectile->ableToHit; }, 2s));
    // The hero has no waist set, which is logged, so the arrow hangs on his own object. Its rigid
    // body is gone, leaving it to follow him as a child.
    EXPECT_EQ(arrow->Parent(), &ObjectAt("Hero"));
    EXPECT_FALSE(arrow->GetComponent<RigidBody>());
    EXPECT_TRUE(log.Has("[LongRangeProjectile] Waist not set on"));
}
