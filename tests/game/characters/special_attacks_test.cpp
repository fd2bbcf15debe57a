#include <functional>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/combat/melee_weapon.h"
#include "game/characters/special_attacks/special_attack_base.h"
#include "game/characters/special_attacks/special_attack_controller.h"
#include "game/characters/special_attacks/special_attacks_manager.h"
#include "ki_fight.h"

namespace {

using SpecialAttack::SpecialAttackController;
using SpecialAttack::SpecialAttackType;

/// What makes a bandit a heavy who knows three moves, each of which passes at any distance under 10 unless a test
/// changes it.
constexpr std::string_view MOVES = R"(
      <SpecialAttackController startTestAtIndex="{}" testAllSpecialAttackCriterias="{}">
        <specialAttackCharacterData>
          <Record specialAttackType="{}" chance="1"/>
          <Record specialAttackType="SMASH" chance="1"/>
          <Record specialAttackType="THRUST" chance="1" maxDistance="{}"/>
        </specialAttackCharacterData>
      </SpecialAttackController>)";

class SpecialAttacksTest : public KiFightTest {
protected:
    void LoadHeavy(int startAt = 0, bool testAll = true, float thrustReach = 10, std::string_view extra = {},
                   SpecialAttackType first = SpecialAttackType::SPIN) {
        const std::string moveList = fmt::format(MOVES, startAt, testAll, EnumName(first), thrustReach);
        Load({}, Fighter("Heavy", 0, 3, moveList) + std::string(extra));
        heavy = &ComponentAt<EnemyComponent>("Heavy");
        moves = &ComponentAt<SpecialAttackController>("Heavy");
        heavyController = &ComponentAt<CharacterBaseController>("Heavy");
    }

    SpecialAttackType Choose() {
        return moves->RunSpecialAttacksTestCriterias(heavyController, heavy, player->GetTransform());
    }

    /// The katana in the heavy's hand, his eyes on the hero.
    void ArmHeavy() {
        const Ref<Item> katana = ItemsManager::instance->InstantiateItem("W_Katana");
        const Ref<WeaponBase> blade = katana->GetComponent<WeaponBase>();
        heavy->primaryWeapon = blade;
        heavy->SetCurrentMeleeWeapon(blade);
        heavy->Wield(blade);
        heavy->SetLockTarget(player);
        world.RunFrames(2);
    }

    /// The hero knows the thrust, armed and locked on a bandit in his reach who can take many blows.
    EnemyComponent& FaceABanditWithTheThrust(float cooldown) {
        Load({{"Bandit", 0, 1.8f}}, {},
             fmt::format(R"(
            <SpecialAttackController>
              <specialAttackCharacterData>
                <Record specialAttackType="THRUST" chance="1" cooldownTime="{}"/>
              </specialAttackCharacterData>
            </SpecialAttackController>)",
                         cooldown));
        Arm();
        EnemyComponent& bandit = ComponentAt<EnemyComponent>("Bandit");
        bandit.totalHealth = bandit.health = 1000;
        player->SetLockTarget(bandit);
        world.RunFrames(2);
        return bandit;
    }

    EnemyComponent* heavy = nullptr;
    SpecialAttackController* moves = nullptr;
    CharacterBaseController* heavyController = nullptr;
};

TEST_F(SpecialAttacksTest, TheChoiceTestsEachRecordOnceInCircularOrderFromItsStart) {
    // From the third record, which fails on distance, the next in turn is the first.
    LoadHeavy(2, true, 1);
    EXPECT_EQ(Choose(), SpecialAttackType::SPIN);
    // Without going on, the failing start is the answer.
    LoadHeavy(2, false, 1);
    EXPECT_EQ(Choose(), SpecialAttackType::NONE);
    // None passes: each is tested once and the answer is none.
    LoadHeavy(1, true, 10);
    for (SpecialAttack::SpecialAttackCharacterData& data : moves->specialAttackCharacterData) data.chance = 0;
    EXPECT_EQ(Choose(), SpecialAttackType::NONE);
    moves->specialAttackCharacterData[1].chance = 1;
    EXPECT_EQ(Choose(), SpecialAttackType::SMASH);
    // The squares are taken when the controller is made.
    EXPECT_FLOAT_EQ(moves->specialAttackCharacterData[2].maxSqrDistance, 100);
    // A start beyond the records is a fault of the data, and chooses nothing.
    LoadHeavy(3);
    EXPECT_EQ(Choose(), SpecialAttackType::NONE);
    EXPECT_EQ(log.TakeErrors("Heavy starts its tests at record 3 of 3"), 1);
}

struct Criterion {
    std::string_view what;
    std::function<void(SpecialAttack::SpecialAttackCharacterData&, EnemyComponent&, PlayerComponent&)> set;
    bool passes;
};

TEST_F(SpecialAttacksTest, EachCriterionDecidesAtItsEdge) {
    using Data = SpecialAttack::SpecialAttackCharacterData;
    const std::vector<Criterion> criteria{
        {"cooldown not over",
         [](Data& d, EnemyComponent&, PlayerComponent&) {
             d.cooldownTime = 5;
             d.lastTimeUsed = Time::Now() - 4.99f;
         },
         false},
        {"cooldown over",
         [](Data& d, EnemyComponent&, PlayerComponent&) {
             d.cooldownTime = 5;
             d.lastTimeUsed = Time::Now() - 5.01f;
         },
         true},
        {"another weapon",
         [](Data& d, EnemyComponent&, PlayerComponent&) {
             d.onlyWithWeaponType = WeaponData::ClassEnum::TwoHandedBulky;
         },
         false},
        {"never by chance", [](Data& d, EnemyComponent&, PlayerComponent&) { d.chance = 0; }, false},
        {"above the health band", [](Data& d, EnemyComponent&, PlayerComponent&) { d.maxHealth = 0.5f; }, false},
        {"at the band's edge",
         [](Data& d, EnemyComponent& h, PlayerComponent&) {
             d.maxHealth = 0.5f;
             h.health = 50;
         },
         true},
        {"below the health band",
         [](Data& d, EnemyComponent& h, PlayerComponent&) {
             d.minHealth = 0.6f;
             h.health = 50;
         },
         false},
        {"needs a stun", [](Data& d, EnemyComponent&, PlayerComponent&) { d.targetNeedToBeStunned = true; }, false},
        {"exactly at the reach, high up",
         [](Data& d, EnemyComponent&, PlayerComponent& p) {
             d.maxSqrDistance = 9;
             p.GetTransform().SetPosition({0, 5, 0});
         },
         false},
        {"within the reach, high up",
         [](Data& d, EnemyComponent&, PlayerComponent& p) {
             d.maxSqrDistance = 9.1f;
             p.GetTransform().SetPosition({0, 5, 0});
         },
         true},
        {"too close", [](Data& d, EnemyComponent&, PlayerComponent&) { d.minSqrDistance = 9; }, false},
    };
    LoadHeavy();
    ArmHeavy();
    Data& spin = *moves->GetSpecialAttackDataOf(SpecialAttackType::SPIN);
    const Data fresh = spin;
    for (const Criterion& criterion : criteria) {
        SCOPED_TRACE(criterion.what);
        spin = fresh;
        heavy->health = heavy->totalHealth;
        player->GetTransform().SetPosition({});
        criterion.set(spin, *heavy, *player);
        EXPECT_EQ(
            moves->TestCriteriasAndChanceFor(SpecialAttackType::SPIN, heavyController, heavy, player->GetTransform()),
            criterion.passes);
    }
    // A move that he does not know is an error of the data.
    EXPECT_FALSE(
        moves->TestCriteriasAndChanceFor(SpecialAttackType::SMITE, heavyController, heavy, player->GetTransform()));
    EXPECT_EQ(log.TakeErrors("SMITE is not specified on dictionary"), 1);
    EXPECT_EQ(log.TakeErrors("Criteria not defined for SMITE"), 1);
}

TEST_F(SpecialAttacksTest, ASpinPlaysItsLookHitsTheHeroInItsAreaAndEndsOnTime) {
    LoadHeavy();
    heavyController->navMeshAgent->Warp({0, 0, 1.8f});
    ArmHeavy();
    ASSERT_TRUE(heavyController->DefineIfNextAttackIsSpecialAttack());
    ASSERT_EQ(heavyController->NextSpecialAttackSet()->specialAttackType, SpecialAttackType::SPIN);
    // A spin can be parried; the scheduler reads that from the registry.
    EXPECT_TRUE(AbstractCharacterController::WillBeParryable(heavyController));

    heavyController->AttackAnimation(AttackDirection::Down);
    ASSERT_TRUE(heavyController->IsInSpecialAttack());
    EXPECT_TRUE(heavyController->CanRotateOnSpecialAttack());
    EXPECT_FALSE(heavyController->IsSpecialAttackInvulnerable());
    const Ref<SpecialAttack::SpecialAttackBase> spin = moves->GetMostRecentSpecialAttack();
    EXPECT_EQ(&spin->GetObject().Parent()->GetTransform(), &ObjectAt("Heavy/Moves").GetTransform());
    // A second move cannot start while it runs.
    EXPECT_EQ(Choose(), SpecialAttackType::NONE);

    // The blade glows in his hand, the ring sweeps out where he stands, and the hero in reach is cut.
    Animator& animator = ComponentAt<Animator>("Heavy");
    ASSERT_TRUE(world.RunUntil([&] { return player->health < 100; }, 2s)) << animator.CurrentStatePath(0);
    EXPECT_TRUE(animator.CurrentStatePath(0).ends_with("Spin")) << animator.CurrentStatePath(0);
    const Ref<SceneObject> glow = heavy->rightHand->FindChild("BladeGlow");
    ASSERT_TRUE(glow);
    EXPECT_TRUE(glow->IsActiveInHierarchy());
    // Left in the world where it swept.
    EXPECT_TRUE(ObjectAt("SpinRing").IsActiveInHierarchy());

    // It lives for its duration and takes its effects along.
    ASSERT_TRUE(world.RunUntil([&] { return !heavyController->IsInSpecialAttack(); }, 2s));
    world.RunFrames();
    EXPECT_FALSE(spin);
    EXPECT_FALSE(glow);
}

TEST_F(SpecialAttacksTest, AnAreaHitsOnlyTheHostilesStillInside) {
    LoadHeavy(0, true, 10, R"(
        <Object name="Ally" tag="Enemy" layer="Character" position="1.2 0 3">
          <CapsuleCollider radius="0.35" height="1.8" center="0 0.9 0"/><NavAgent radius="0.35"/>
          <EnemyComponent totalHealth="100" health="100"/>
        </Object>)");
    ArmHeavy();
    moves->StartSpecialAttack(SpecialAttackType::SPIN);
    world.RunFrames(3);
    const Ref<SpecialAttack::SpecialAttackBase> spin = moves->GetMostRecentSpecialAttack();
    ASSERT_TRUE(spin);
    // The hero steps out before the blow: nobody is hit, not even his fellow bandit.
    player->GetTransform().SetPosition({0, 0, -4});
    hero->navMeshAgent->Warp({0, 0, -4});
    world.RunFrames(3);
    const float health = player->health;
    spin->CauseHitOnAllWithinHitTrigger();
    EXPECT_EQ(player->health, health);
    EXPECT_EQ(ComponentAt<EnemyComponent>("Ally").health, 100);
}

TEST_F(SpecialAttacksTest, TheHeroTriesHisMoveOnAnAttackAndThrustsInsteadOfCutting) {
    Load({{"Bandit", 0, 1.8f}}, {}, R"(
        <SpecialAttackController>
          <specialAttackCharacterData><Record specialAttackType="THRUST" chance="1" cooldownTime="3"/></specialAttackCharacterData>
        </SpecialAttackController>)");
    Arm();
    // On guard and hale enough to take the thrust and stay for the cut.
    EnemyComponent& bandit = ComponentAt<EnemyComponent>("Bandit");
    bandit.canAvoidDefenselessMelee = true;
    bandit.totalHealth = bandit.health = 1000;
    player->SetLockTarget(bandit);
    world.RunFrames(2);
    hero->AttackAnimation(AttackDirection::Down, {0, -1});
    ASSERT_TRUE(hero->IsInSpecialAttack());
    EXPECT_FALSE(hero->CanRotateOnSpecialAttack());
    Animator& animator = ComponentAt<Animator>("Hero");
    ASSERT_TRUE(world.RunUntil([&] { return animator.CurrentStatePath(0).ends_with("Thrust"); }, 1s))
        << animator.CurrentStatePath(0);
    ASSERT_TRUE(world.RunUntil([&] { return !hero->IsInSpecialAttack(); }, 2s));
    // Within its cooldown his next attack is an ordinary cut.
    world.RunFor(0.5s);
    hero->AttackAnimation(AttackDirection::Down, {0, -1});
    EXPECT_FALSE(hero->IsInSpecialAttack());
    EXPECT_TRUE(world.RunUntil([&] { return animator.CurrentStatePath(0).ends_with("CutDown"); }, 1s))
        << animator.CurrentStatePath(0);
}

TEST_F(SpecialAttacksTest, AMoveHeldBackByParriesUntilItsTimeIsUpIsNotPlayedAfterThem) {
    FaceABanditWithTheThrust(30);
    Animator& animator = ComponentAt<Animator>("Hero");
    bool thrust = false;
    const auto watch = [&] {
        thrust |= animator.CurrentStatePath(0).ends_with("Thrust");
        return false;
    };
    // He asks for his move while he parries, and parries again and again until its time is up.
    hero->PlayParryAnimation();
    world.RunFrames(2);
    hero->AttackAnimation(AttackDirection::Down, {0, -1});
    ASSERT_TRUE(hero->IsInSpecialAttack());
    for (int parry = 0; parry < 20 && hero->IsInSpecialAttack(); ++parry) {
        hero->PlayParryAnimation();
        (void)world.RunUntil(watch, 0.1s);
    }
    ASSERT_FALSE(hero->IsInSpecialAttack());
    // Then the parries end, and the thrust is not played: its hits would find no move (an error).
    (void)world.RunUntil(watch, 2s);
    EXPECT_FALSE(thrust);
}

TEST_F(SpecialAttacksTest, AMoveWhoseClipBeganLateStrikesOnlyWhileItLasts) {
    EnemyComponent& bandit = FaceABanditWithTheThrust(0);
    Animator& animator = ComponentAt<Animator>("Hero");
    const auto thrusting = [&] { return animator.CurrentStatePath(0).ends_with("Thrust"); };
    // He asks for his move while he parries, and parries on for most of its time: the thrust begins with its blow
    // due after the move is over.
    hero->PlayParryAnimation();
    world.RunFrames(2);
    hero->AttackAnimation(AttackDirection::Down, {0, -1});
    ASSERT_TRUE(hero->IsInSpecialAttack());
    for (int parry = 0; parry < 7; ++parry) {
        hero->PlayParryAnimation();
        world.RunFor(0.1s);
    }
    ASSERT_TRUE(world.RunUntil(thrusting, 1s)) << animator.CurrentStatePath(0);
    ASSERT_TRUE(hero->IsInSpecialAttack());
    // The move's time runs out while the clip plays on, and the blow it comes to is not dealt (nor an error).
    ASSERT_TRUE(world.RunUntil([&] { return !hero->IsInSpecialAttack(); }, 1s));
    EXPECT_TRUE(thrusting());
    ASSERT_TRUE(world.RunUntil([&] { return !thrusting(); }, 2s));
    EXPECT_EQ(bandit.health, 1000);

    // His next thrust, begun on time, strikes.
    world.RunFor(0.3s);
    hero->AttackAnimation(AttackDirection::Down, {0, -1});
    ASSERT_TRUE(hero->IsInSpecialAttack());
    EXPECT_TRUE(world.RunUntil([&] { return bandit.health < 1000; }, 1.3s));
}

TEST_F(SpecialAttacksTest, AQueuedMoveThatCannotBeParriedIsAnnouncedSo) {
    LoadHeavy(1);  // the smash first
    ArmHeavy();
    ASSERT_TRUE(heavyController->DefineIfNextAttackIsSpecialAttack());
    ASSERT_EQ(heavyController->NextSpecialAttackSet()->specialAttackType, SpecialAttackType::SMASH);
    EXPECT_FALSE(AbstractCharacterController::WillBeParryable(heavyController));
    heavyController->ClearSpecialAttack();
    EXPECT_TRUE(AbstractCharacterController::WillBeParryable(heavyController));
}

TEST_F(SpecialAttacksTest, ALevelOutsideTheDataIsLoggedAndChangesNothing) {
    LoadHeavy();
    const Ref<SceneObject> smash = SpecialAttack::SpecialAttacksManager::instance->InstantiateSpecialAttack(
        SpecialAttackType::SMASH, 7, ObjectAt("Heavy"));
    EXPECT_EQ(log.TakeErrors("Level given (7) is out of bounds of level data assigned (size: 3)"), 1);
    const Ref<SpecialAttack::SpecialAttackBase> move = smash->GetComponent<SpecialAttack::SpecialAttackBase>();
    EXPECT_FLOAT_EQ(move->GetDamageMultiplier(), move->FirstLevel().damageMultiplier);
    // The registry answers by the first level: a smash is neither parried nor blocked.
    EXPECT_FALSE(SpecialAttack::SpecialAttacksManager::instance->CanSpecialAttackBeParried(SpecialAttackType::SMASH));
    EXPECT_FALSE(SpecialAttack::SpecialAttacksManager::instance->CanSpecialAttackBeBlocked(SpecialAttackType::SMASH));
    EXPECT_TRUE(SpecialAttack::SpecialAttacksManager::instance->CanSpecialAttackBeParried(SpecialAttackType::SPIN));
    // Starting a move he does not know only warns.
    moves->StartSpecialAttack(SpecialAttackType::THRUST_BOSS);
    EXPECT_FALSE(moves->IsInSpecialAttack());
}

}  // namespace

namespace {

/// Saves the next frame as a picture when the tour asks for pictures.
void Picture(TestWorld& world, std::string_view name) {
    if (const char* folder = std::getenv("KAVRELON_TOUR"))
        world.RequestScreenshot(fmt::format("{}/{}.png", folder, name));
    world.RunFrames();
}

TEST_F(SpecialAttacksTest, EveryMovePlaysItsClipAndLeavesItsMarkWhereItStruck) {
    for (const SpecialAttackType type :
         {SpecialAttackType::SWIFT_STRIKES, SpecialAttackType::SWIFT_STRIKES_BOSS, SpecialAttackType::THRUST,
          SpecialAttackType::THRUST_BOSS, SpecialAttackType::SMITE, SpecialAttackType::SMITE_BOSS,
          SpecialAttackType::SPIN, SpecialAttackType::SPIN_BOSS, SpecialAttackType::SMASH}) {
        SCOPED_TRACE(EnumName(type));
        LoadHeavy(0, true, 10, {}, type);
        log.TakeErrors("twice");  // the heavy's other records know two of these already
        heavyController->navMeshAgent->Warp({0, 0, 1.6f});
        ArmHeavy();
        ASSERT_TRUE(heavyController->DefineIfNextAttackIsSpecialAttack());
        heavyController->AttackAnimation(AttackDirection::Down);
        const Ref<SpecialAttack::SpecialAttackBase> move = moves->GetMostRecentSpecialAttack();
        ASSERT_TRUE(move);
        EXPECT_EQ(heavyController->IsSpecialAttackInvulnerable(), move->FirstLevel().invulnerable);

        // The glow goes to his hand and the strike's mark is left in the world: both leave the move.
        Animator& animator = ComponentAt<Animator>("Heavy");
        const std::string clip = std::string(EnumName(type));
        const int parts = move->GetObject().ChildCount();
        ASSERT_TRUE(world.RunUntil([&] { return move->GetObject().ChildCount() == parts - 2; }, 2s))
            << animator.CurrentStatePath(0);
        world.RunFor(0.15s);
        Picture(world, fmt::format("SpecialAttacks-{}", clip));
        const bool area = move->GetHitDetectitionType() == SpecialAttack::SpecialAttackHitDetection::AREA_DAMAGE;
        if (area) EXPECT_LT(player->health, 100);
        ASSERT_TRUE(world.RunUntil([&] { return !moves->IsInSpecialAttack(); }, 2s));
    }
}

}  // namespace
