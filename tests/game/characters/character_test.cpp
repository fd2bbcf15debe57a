/*
 * Checks weapon choice, wielding, reach, damage, respawn, sight, the range ring and a minion's
 * facing on small scenes built from XML. CharacterTest loads two characters; its tests make
 * weapons by hand, give them to a character and read back what his methods choose, while lists
 * record what is announced or broken. The sight, ring and minion tests load scenes of their own
 * and move or lock targets. What follows from a direct call is read at once, but whatever changes
 * with time, such as the ring's colour and scale, needs frames to run first.
 */
#include "engine/render/renderer.h"
#include "game/characters/character_component.h"
#include "game/characters/combat/long_range_weapon.h"
#include "game/characters/combat/melee_weapon.h"
#include "game/characters/controllers/neutral_character_controller.h"
#include "game/characters/controllers/range_size_component.h"
#include "game/characters/enemy_component.h"
#include "game/core/utils/transform_utils.h"
#include "game/items/item_records.h"
#include "support/world_test.h"

namespace {

/// Notes its broken weapons in place of switching.
class Switcher : public CharacterComponent {
public:
    // Overriding the handler keeps the base class's reaction out of the test, so the list counts
    // how many breaks reached the character.
    void OnCurrentMeleeWeaponBroken(Ref<Item> item) override { broken.push_back(item); }
    std::vector<Ref<Item>> broken;
};

class CharacterTest : public WorldTest {
protected:
    CharacterTest() {
        // Switcher has to be registered before the scene is loaded, since the XML names it as an
        // element.
        Service<TypeRegistry>().Add<Switcher>();
        world.LoadObjects(R"(
            <Object name="Samurai" template="characters/figure_villager">
              <NavAgent/><CharacterComponent name="Kenji"/><NeutralCharacterController/><CharacterAudioController/>
              <Object name="GripR" position="0.4 1 0"/><Object name="GripL" position="-0.4 1 0"/></Object>
            <Object name="Ronin" template="characters/figure_villager" position="5 0 0">
              <NavAgent/><Switcher/><NeutralCharacterController/><CharacterAudioController/></Object>)");
        samurai = &ComponentAt<CharacterComponent>("Samurai");
        samurai->rightHand = ObjectAt("Samurai/GripR");
        samurai->leftHand = ObjectAt("Samurai/GripL");
        samurai->OnNewMeleeWeaponSet.Add(samurai, [this](Ref<WeaponBase> weapon) { announced.push_back(weapon); });
    }

    template <class Kind>
    Ref<WeaponBase> MakeWeapon(std::string name, float damage = 2, float range = 0.5f) {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name));
        // Item and data go on the same object before the weapon component: nothing here assigns
        // weapon->item, which Break reads later, so the weapon has to find it there itself.
        const Ref<Item> item = object->AddComponent<Item>();
        item->weaponData = object->AddComponent<WeaponData>();
        item->weaponData->damage = damage;
        item->weaponData->range = range;
        item->weaponData->critical = 1.5f;
        item->weaponData->weaponClass = WeaponData::ClassEnum::TwoHandedSwift;
        item->attritionData = object->AddComponent<AttritionData>();
        return object->AddComponent<Kind>();
    }

    /// Three swords, one in each slot.
    std::array<Ref<WeaponBase>, 3> FillSlots() {
        samurai->primaryWeapon = MakeWeapon<MeleeWeapon>("Katana");
        samurai->secondaryWeapon = MakeWeapon<MeleeWeapon>("Wakizashi");
        samurai->terciaryWeapon = MakeWeapon<MeleeWeapon>("Fists");
        return {samurai->primaryWeapon, samurai->secondaryWeapon, samurai->terciaryWeapon};
    }

    static void Break(const Ref<WeaponBase>& weapon) { weapon->item->attritionData->isBroken = true; }

    CharacterComponent* samurai = nullptr;
    std::vector<Ref<WeaponBase>> announced;
};

// GetMeleeWeaponAvailable takes a weapon to leave out and goes by the order of the slots. A broken
// weapon in the first or second slot is passed over, while the third is returned broken or not,
// unless it is the one left out.
TEST_F(CharacterTest, TheThirdSlotIsTheFallbackEvenWhenBroken) {
    const auto [first, second, third] = FillSlots();
    EXPECT_EQ(samurai->GetMeleeWeaponAvailable({}), first);
    EXPECT_TRUE(samurai->HasAllMeleeWeaponsAvailable());

    Break(first);
    EXPECT_EQ(samurai->GetMeleeWeaponAvailable({}), second);
    EXPECT_FALSE(samurai->HasAllMeleeWeaponsAvailable());
    EXPECT_FALSE(samurai->OnlyTerciaryWeaponAvailable());
    Break(third);
    // The first is broken and the second left out, so the search ends at the third, broken though
    // it is.
    EXPECT_EQ(samurai->GetMeleeWeaponAvailable(second), third);
    Break(second);
    EXPECT_TRUE(samurai->OnlyTerciaryWeaponAvailable());
    EXPECT_EQ(samurai->GetMeleeWeaponAvailable({}), third);
    EXPECT_FALSE(samurai->GetMeleeWeaponAvailable(third));
}

TEST_F(CharacterTest, AlternatingSwitchesBetweenTheFirstTwoAndFallsBackLast) {
    const auto [first, second, third] = FillSlots();
    samurai->SetAvailableMeleeWeapon();
    EXPECT_EQ(samurai->GetCurrentMeleeWeapon(), first);
    samurai->AlternateAvailableMeleeWeapon();
    EXPECT_EQ(samurai->GetCurrentMeleeWeapon(), second);
    samurai->AlternateAvailableMeleeWeapon();
    EXPECT_EQ(samurai->GetCurrentMeleeWeapon(), first);

    // With only the current one sound, the third is not taken.
    Break(second);
    samurai->AlternateAvailableMeleeWeapon();
    EXPECT_EQ(samurai->GetCurrentMeleeWeapon(), first);
    Break(first);
    samurai->AlternateAvailableMeleeWeapon();
    EXPECT_EQ(samurai->GetCurrentMeleeWeapon(), third);
    // Five calls give four entries: the alternation that kept the first sword announced nothing.
    EXPECT_EQ(announced, (std::vector<Ref<WeaponBase>>{first, second, first, third}));
    EXPECT_EQ(third->GetWielder(), samurai);
}

TEST_F(CharacterTest, ALongRangeWeaponIsNeverTheMeleeOneAndGoesToTheLeftHand) {
    const Ref<WeaponBase> bow = MakeWeapon<LongRangeWeapon>("Bow", 1, 12);
    const Ref<WeaponBase> sword = MakeWeapon<MeleeWeapon>("Katana");
    // The bow sits in the primary slot, ahead of the sword, so getting the sword shows that the
    // kind of weapon counts before the slot order.
    samurai->primaryWeapon = bow;
    samurai->secondaryWeapon = sword;
    EXPECT_EQ(samurai->GetMeleeWeaponAvailable({}), sword);
    EXPECT_EQ(samurai->GetLongRangeWeaponAvailable(), bow);
    EXPECT_EQ(samurai->GetLongRangeWeapon(), bow);
    Break(bow);
    EXPECT_FALSE(samurai->GetLongRangeWeaponAvailable());
    // GetLongRangeWeapon still gives the broken bow; it is the Available variant that asks for a
    // sound one.
    EXPECT_EQ(samurai->GetLongRangeWeapon(), bow);

    samurai->Wield(bow);
    EXPECT_EQ(bow->GetObject().Parent(), samurai->leftHand);
    EXPECT_TRUE(IsNear(bow->GetTransform().Position(), samurai->leftHand->GetTransform().Position()));
    samurai->SetCurrentMeleeWeapon(sword);
    // Being current and being in hand are separate states: SetCurrentMeleeWeapon brings about the
    // first, and Wield the second.
    EXPECT_FALSE(samurai->IsCurrentMeleeWeaponWielded());
    samurai->Wield(sword);
    EXPECT_EQ(sword->GetObject().Parent(), samurai->rightHand);
    EXPECT_TRUE(samurai->IsCurrentMeleeWeaponWielded());

    samurai->rightHand = {};
    const Ref<WeaponBase> spare = MakeWeapon<MeleeWeapon>("Spare");
    samurai->Wield(spare);
    EXPECT_EQ(log.TakeErrors("[Character] handToWield is null"), 1);
    EXPECT_FALSE(spare->GetObject().Parent());
}

// Bare reach is 1, and the weapon's range is added to it: 1 + 0.5 = 1.5. A weapon damage of 2
// comes out as 120, and as 120 * 1.5 = 180 for a critical hit.
TEST_F(CharacterTest, MeleeDamageAndReachComeFromTheWeaponInHand) {
    EXPECT_FLOAT_EQ(samurai->GetMeleeAttackRange(), 1);
    EXPECT_EQ(samurai->GetCurrentMeleeWeaponClassEnum(), WeaponData::ClassEnum::Unarmed);
    EXPECT_FLOAT_EQ(samurai->GetCurrentMeleeWeaponDamage(AttackResult::NORMAL), 0);
    // The three queries without a weapon log this error once between them, and still return
    // defaults: 1, Unarmed and 0.
    EXPECT_EQ(log.TakeErrors("[Character] currentWeapon is null!"), 1);

    samurai->SetCurrentMeleeWeapon(MakeWeapon<MeleeWeapon>("Katana", 2, 0.5f));
    EXPECT_FLOAT_EQ(samurai->GetMeleeAttackRange(), 1.5f);
    EXPECT_EQ(samurai->GetCurrentMeleeWeaponClassEnum(), WeaponData::ClassEnum::TwoHandedSwift);
    EXPECT_FLOAT_EQ(samurai->GetCurrentMeleeWeaponDamage(AttackResult::NORMAL), 120);
    EXPECT_FLOAT_EQ(samurai->GetCurrentMeleeWeaponDamage(AttackResult::CRITICAL), 180);
}

// Setting a current weapon makes the character listen to its item's OnBroken, and clearing it ends
// that. Otherwise the second call, on a sword already put away, would bring the count to 2.
TEST_F(CharacterTest, ABrokenWeaponInHandIsReportedUntilItIsPutAway) {
    auto* switcher = &ComponentAt<Switcher>("Ronin");
    const Ref<WeaponBase> sword = MakeWeapon<MeleeWeapon>("Katana");
    switcher->SetCurrentMeleeWeapon(sword);
    sword->item->OnBroken(sword->item);
    EXPECT_EQ(switcher->broken.size(), 1u);

    switcher->SetCurrentMeleeWeapon({});
    sword->item->OnBroken(sword->item);
    EXPECT_EQ(switcher->broken.size(), 1u);
    EXPECT_FALSE(switcher->HasCurrentMeleeWeapon());
}

TEST_F(CharacterTest, ACharacterWithoutAControllerIsReported) {
    world.LoadObjects(R"(<Object name="Statue"><CharacterComponent name="Jizo"/></Object>)");
    EXPECT_TRUE(log.Has("[Character] No AbstractCharacterController component found on Jizo"));
}

// Respawning sets health to a fifth of the total, 200 / 5 = 40, and does not build on the old
// value; adding to the -3 would give 37.
TEST_F(CharacterTest, ARespawnBringsBackAFifth) {
    samurai->totalHealth = 200;
    samurai->health = -3;
    samurai->respawn();
    EXPECT_FLOAT_EQ(samurai->GetHealth(), 40);
    samurai->GetTransform().SetLocalScale({1, 1.7f, 1});
    EXPECT_FLOAT_EQ(samurai->getHeight(), 1.7f);
}

}  // namespace

namespace {

using SightTest = WorldTest;

// Each extra object tests one condition: Fallen is in range and in the cone but has negative
// health, Far is alive but 9 away, and Rock is near but is no character. The watcher himself is
// not in the results either.
TEST_F(SightTest, FindsTheLivingAroundTheHeadWithinTheCone) {
    world.LoadObjects(R"(
        <Object name="Watcher" scale="1 1.8 1"><CharacterComponent/><SphereCollider radius="0.4"/></Object>
        <Object name="Ahead" position="0 1 3"><CharacterComponent/><SphereCollider radius="0.4"/></Object>
        <Object name="Behind" position="0.5 1 -3"><CharacterComponent/><SphereCollider radius="0.4"/></Object>
        <Object name="Fallen" position="1 1 3"><CharacterComponent health="-1"/><SphereCollider radius="0.4"/></Object>
        <Object name="Far" position="0 1 9"><CharacterComponent/><SphereCollider radius="0.4"/></Object>
        <Object name="Rock" position="0 1 2"><SphereCollider radius="0.4"/></Object>)");
    const Ref<Character> watcher = ComponentAt<Character>("Watcher");
    const auto names = [](const std::vector<Ref<Character>>& found) {
        std::vector<std::string> result;
        result.reserve(found.size());
        for (const Ref<Character>& each : found) result.push_back(each->GetObject().name);
        std::ranges::sort(result);
        return result;
    };
    EXPECT_EQ(names(TransformUtils::findAllEnemiesInSight(watcher, 5, 60)), std::vector<std::string>{"Ahead"});
    // The angle is measured to either side of forward: Behind is well over 90 degrees off, so a
    // full width of 180 would still miss it.
    EXPECT_EQ(names(TransformUtils::findAllEnemiesInSight(watcher, 5, 180)),
              (std::vector<std::string>{"Ahead", "Behind"}));
    // This search has no cone, since Behind is found. Its range is not a plain radius either:
    // Ahead and Behind are about 3 away, inside a range of 8 but outside one of 4.
    EXPECT_EQ(names(TransformUtils::findAllAffectedTargetsInRange(watcher, 8)),
              (std::vector<std::string>{"Ahead", "Behind"}));
    EXPECT_TRUE(TransformUtils::findAllAffectedTargetsInRange(watcher, 4).empty());
    // Distance runs between the objects' positions, here (0, 0, 0) and (0, 1, 9): the root of 1 +
    // 81 = 82.
    EXPECT_NEAR(TransformUtils::Distance(watcher, ComponentAt<Character>("Far")), std::sqrt(82.0f), 1e-4f);
}

}  // namespace

namespace {

class RangeRingTest : public WorldTest {
protected:
    RangeRingTest() {
        world.LoadObjects(R"(
            <Object name="Samurai" template="characters/figure_villager">
              <NavAgent/><CharacterComponent/><NeutralCharacterController/><CharacterAudioController/>
              <Object name="Ring"><MeshRenderer/><RangeSizeComponent/></Object></Object>
            <Object name="Bandit" template="characters/figure_bandit" position="0 0 20">
              <NavAgent/><EnemyComponent totalHealth="100" health="100"/><CharacterBaseController/>
              <CharacterAudioController/></Object>
            <Object name="Archer" template="characters/figure_bandit" position="0 0 -20">
              <NavAgent/><EnemyComponent totalHealth="100" health="100"/><CharacterBaseController/>
              <CharacterAudioController/></Object>)");
        samurai = &ComponentAt<CharacterComponent>("Samurai");
        ring = &ComponentAt<RangeSizeComponent>("Samurai/Ring");
        renderer = &ComponentAt<MeshRenderer>("Samurai/Ring");
    }

    Ref<WeaponBase> Sword(float range) {
        const Ref<SceneObject> object = SceneObject::Create("Katana");
        const Ref<Item> item = object->AddComponent<Item>();
        item->weaponData = object->AddComponent<WeaponData>();
        item->weaponData->range = range;
        return object->AddComponent<MeleeWeapon>();
    }

    Color RingColour() const { return renderer->GetMaterial().GetColor(); }

    CharacterComponent* samurai = nullptr;
    RangeSizeComponent* ring = nullptr;
    MeshRenderer* renderer = nullptr;
};

TEST_F(RangeRingTest, TheRingGrowsToTheReachAndReddensStrictlyInsideIt) {
    EXPECT_FALSE(renderer->IsEnabled());  // no weapon yet
    samurai->SetCurrentMeleeWeapon(Sword(0.5f));
    EXPECT_TRUE(renderer->IsEnabled());
    // The ring's reach is the samurai's own 1, plus the sword's 0.5, plus 1.5 more: 3 in all.
    EXPECT_FLOAT_EQ(ring->attackRange, 1 + 0.5f + 1.5f);
    // The scale approaches the reach over time instead of jumping to it, so it gets 3 s and a
    // tolerance.
    world.RunFor(3s);
    EXPECT_NEAR(ring->GetTransform().LocalScale().x, 3, 0.01f);

    auto& bandit = ComponentAt<EnemyComponent>("Bandit");
    samurai->SetLockTarget(bandit);
    // Placed relative to the ring, the bandit stands at exactly 3, and a distance equal to the
    // reach does not count as inside.
    bandit.GetTransform().SetPosition(ring->GetTransform().Position() + Vec3(0, 0, 3));
    world.RunFrames();
    EXPECT_FALSE(ring->isEnemyOnRange);
    EXPECT_EQ(RingColour(), Color::WHITE);
    bandit.GetTransform().SetPosition(ring->GetTransform().Position() + Vec3(0, 0, 2.9f));
    world.RunFrames();
    EXPECT_TRUE(ring->isEnemyOnRange);
    EXPECT_EQ(RingColour(), Color(1, 0, 0));

    // A new target out of reach does not keep the red of the one before.
    samurai->SetLockTarget(ComponentAt<EnemyComponent>("Archer"));
    world.RunFrames();
    EXPECT_FALSE(ring->isEnemyOnRange);
    EXPECT_EQ(RingColour(), Color::WHITE);
    samurai->SetLockTarget(bandit);
    world.RunFrames();
    EXPECT_EQ(RingColour(), Color(1, 0, 0));

    samurai->SetLockTarget({});
    world.RunFrames();
    EXPECT_FALSE(ring->isEnemyOnRange);
    EXPECT_EQ(RingColour(), Color::WHITE);

    // Losing the weapon hides the ring at once, with no frame run in between; taking one up showed
    // it in the same way.
    samurai->SetCurrentMeleeWeapon({});
    EXPECT_FALSE(renderer->IsEnabled());
}

}  // namespace

namespace {

using MinionTest = WorldTest;

// The minion turns only on the level and holds still while the target is near: he keeps facing +x
// with the target 2 away towards +z, but turns round when it is 6 away towards -z.
TEST_F(MinionTest, AMinionFacesItsTargetUnlessItIsClose) {
    world.LoadObjects(R"(
        <Object name="Target" position="6 3 0"/>
        <Object name="Minion" template="characters/figure_villager">
          <NavAgent/><CharacterComponent/><NeutralCharacterController/><CharacterAudioController/>
          <MinionFollowComponent target="/Target"/></Object>)");
    const Transform& minion = ObjectAt("Minion").GetTransform();
    world.RunFor(0.7s);
    EXPECT_GT(Dot(minion.Forward(), {1, 0, 0}), 0.99f);
    EXPECT_NEAR(minion.Forward().y, 0, 1e-4f);  // level, though the target stands higher

    ObjectAt("Target").GetTransform().SetPosition({0, 0, 2});
    world.RunFor(0.5s);
    EXPECT_GT(Dot(minion.Forward(), {1, 0, 0}), 0.99f);
    ObjectAt("Target").GetTransform().SetPosition({0, 0, -6});
    world.RunFor(0.5s);
    EXPECT_GT(Dot(minion.Forward(), {0, 0, -1}), 0.99f);
}

}  // namespace
