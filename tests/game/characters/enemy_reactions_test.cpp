/*
 * Plays the hero and two bandits with real bodies through short scenes and checks how one side
 * reacts to what the other does. SetUp loads the same scene for each test, fills health and Ki,
 * and locks both bandits onto the hero. A test then changes a state or sends a signal such as
 * InformEnemyOfImminentAttack, and reads the outcome at once or after RunFor or RunUntil has let
 * frames pass. Where the hero signals a blow, he is locked onto the bandit first, since the signal
 * names no receiver.
 */
#include "engine/navigation/nav_agent.h"
#include "game/characters/controllers/character_base_controller.h"
#include "game/characters/controllers/player_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/items/skills_manager.h"
#include "support/fighters_field.h"
#include "support/world_test.h"

namespace {

/// The hero and two bandits with their bodies, on open ground.
const std::string FIELD = fmt::format("{}{}{}{}", FLAT_GROUND, FIELD_EYE, R"(
    <Object name="Managers"><TimeScaleManager/><GameManager/></Object>)",
                                      HeroFigure(""));

// The two bandits differ in name and position alone, so a difference in their behaviour comes from
// what the test did to them.
std::string Bandit(std::string_view name, std::string_view position) {
    return BanditFigure(
        {.name = name, .position = position, .enemy = R"(addPlayerAsHostile="true" canDodgeOverParry="false")"});
}

class EnemyReactionsTest : public WorldTest {
protected:
    void SetUp() override {
        world.LoadObjects(fmt::format("{}{}{}", FIELD, Bandit("Bandit", "0 0 2"), Bandit("Other", "1.5 0 2")));
        hero = ComponentAt<PlayerComponent>("Hero");
        bandit = ComponentAt<EnemyComponent>("Bandit");
        other = ComponentAt<EnemyComponent>("Other");
        banditBody = ComponentAt<CharacterBaseController>("Bandit");
        // The element type is spelled out because the hero and the bandits are of different
        // classes and share only this base.
        for (const Ref<CharacterComponent>& each : std::array<Ref<CharacterComponent>, 3>{hero, bandit, other}) {
            each->totalHealth = each->health = 100;
            each->totalKi = each->ki = 100;
        }
        world.RunFrames(2);
        bandit->SetLockTarget(hero);
        other->SetLockTarget(hero);
        // The locks get half a second to take effect before the test body begins.
        world.RunFor(0.5s);
    }

    Ref<PlayerComponent> hero;
    Ref<EnemyComponent> bandit;
    Ref<EnemyComponent> other;
    Ref<AbstractCharacterController> banditBody;
};

TEST_F(EnemyReactionsTest, ABanditLowersItsGuardWhenTheBlowEndsAfterTheHeroTurnedAway) {
    bandit->StartDefense();
    ASSERT_TRUE(banditBody->IsDefending());
    hero->SetLockTarget(bandit);
    hero->ChangeAttackState(CharacterComponent::AttackState::CAN_RECEIVE_PARRY);
    hero->InformEnemyOfImminentAttack(true);
    // The hero looks elsewhere before the blow ends. The end signal must still reach the bandit
    // that was warned, not the target he has now, or its guard would stay up.
    hero->SetLockTarget(other);
    hero->InformEnemyOfImminentAttack(false);
    EXPECT_FALSE(banditBody->IsDefending());
}

TEST_F(EnemyReactionsTest, ABanditThatWillParryReadiesItAndParriesAsTheBlowComes) {
    // Makes the decision below come out as PARRY without depending on chance.
    bandit->parryAllAttacksOnCinematic = true;
    hero->SetLockTarget(bandit);
    hero->ChangeAttackState(CharacterComponent::AttackState::CAN_RECEIVE_PARRY);
    bandit->DefineAttackResult(hero, true, 5);
    ASSERT_EQ(bandit->GetPreDefinedAttackedResult(hero), AttackResult::PARRY);
    // The warning turns the stored decision into readiness. It is an ordinary parry, as the hero's
    // state is CAN_RECEIVE_PARRY and not the perfect one.
    hero->InformEnemyOfImminentAttack(true);
    EXPECT_TRUE(bandit->CanParry(hero->GetObject()));
    EXPECT_FALSE(bandit->CanPerfectParry(hero->GetObject()));
    EXPECT_TRUE(world.RunUntil([&] { return banditBody->IsParrying(); }, 0.5s));

    // The end of the blow withdraws the readiness at once; no frame runs before the check.
    hero->InformEnemyOfImminentAttack(false);
    EXPECT_FALSE(bandit->CanParry(hero->GetObject()));
}

TEST_F(EnemyReactionsTest, AnUnawareBanditTurnsToAnUnseenAttackerAndAlertsOneNeighbour) {
    // Compares directions on the ground. A dot product above 0.9 allows about 26 degrees to either
    // side.
    const auto facesHero = [&](const Ref<EnemyComponent>& enemy) {
        const Vec3 toHero = Normalized(Flat(hero->GetTransform().Position() - enemy->GetTransform().Position()));
        return Dot(enemy->GetTransform().Forward(), toHero) > 0.9f;
    };
    // Removes the locks made in SetUp and turns both backs to the hero. The half second proves
    // that they do not turn round again by themselves, so a later turn is the answer to a blow.
    const auto turnAway = [&] {
        for (const Ref<EnemyComponent>& each : {bandit, other}) {
            each->SetLockTarget({});
            each->GetTransform().SetRotation(Euler(0, 0, 0));
        }
        world.RunFor(0.5s);
        ASSERT_FALSE(facesHero(bandit));
        ASSERT_FALSE(facesHero(other));
    };

    turnAway();
    // The bandit must know of the hero before it is struck: damage to an aware bandit neither
    // turns it nor stamps timeOfLastDamageWhenUnaware.
    bandit->OnPlayerIdentification(hero->GetObject());
    bandit->DealDamage(1, hero->GetObject(), false);
    world.RunFor(0.7s);
    EXPECT_FALSE(facesHero(bandit)) << "it knows where he is";
    EXPECT_FALSE(facesHero(other));
    EXPECT_EQ(bandit->timeOfLastDamageWhenUnaware, -UNLIMITED);

    // Forgetting the hero makes the bandit open to an alert again. It is not struck after this, so
    // if it turns, the blow on its neighbour is the cause.
    bandit->ClearPlayerAwareness();
    other->DealDamage(1, hero->GetObject(), false);
    EXPECT_FLOAT_EQ(other->timeOfLastDamageWhenUnaware, Time::Now());
    world.RunFor(0.7s);
    EXPECT_TRUE(facesHero(other));
    EXPECT_TRUE(facesHero(bandit));
}

TEST_F(EnemyReactionsTest, ItsOwnAttackEndsItsGuardAndDefensiveMode) {
    bandit->StartDefense();
    bandit->TurnOnDefensiveMode(true);
    // Guard and mode are both on by now, and this one command has to end both without a frame in
    // between.
    banditBody->OnAttackCommand();
    EXPECT_FALSE(bandit->defensiveModeOn);
    EXPECT_FALSE(banditBody->IsDefending());
}

TEST_F(EnemyReactionsTest, TheHeroDropsAFarTargetAfterWalkingAwayFromItForAWhile) {
    // Leaves the far bandit as the one enemy in play, so the check on combat mode at the end
    // depends on it alone.
    other->GetObject().SetActive(false);
    hero->SetLockTarget(bandit);
    bandit->GetTransform().SetPosition({0, 0, 13});
    // The navigation agent is put on the same point as the transform, so that body and agent agree
    // on where the bandit stands.
    ASSERT_TRUE(banditBody->navMeshAgent->Warp({0, 0, 13}));
    const float start = Time::Now();
    AbstractCharacterController& heroBody = *hero->characterController;
    heroBody.AutoMove(Vec3{0, 0, -15});
    ASSERT_TRUE(world.RunUntil([&] { return !hero->HasLockTarget(); }, 3s));
    // RunUntil sets the upper limit of 3 s and this the lower one: distance alone must not drop
    // the target at once.
    EXPECT_GT(Time::Now() - start, 1.2f);
    EXPECT_FALSE(hero->InCombatMode());
}

TEST_F(EnemyReactionsTest, TheHeroParriesABlowHeWasReadyForAsItComes) {
    bandit->ChangeAttackState(CharacterComponent::AttackState::CAN_RECEIVE_PARRY);
    // With false this readies an ordinary parry; true would ready a perfect one.
    hero->SetParryTo(bandit, false);
    world.RunFor(0.2s);
    EXPECT_FALSE(hero->characterController->IsParrying()) << "not before the blow";
    bandit->InformEnemyOfImminentAttack(true);
    EXPECT_TRUE(world.RunUntil([&] { return hero->characterController->IsParrying(); }, 0.5s));
}

TEST_F(EnemyReactionsTest, LightfootedSetsTheWalkingSpeedAndUnlearningItKeepsIt) {
    // Level n reads entry n - 1, so level 2 gives 5. Setting level 0 writes no speed, which is why
    // the 5 remains afterwards.
    Make<SkillsManager>()->skills[SkillId::Lightfooted].levelCustomValue = {4.5f, 5};
    const float speed = banditBody->GetNormalMoveSpeed();
    bandit->SetSkillLevel(SkillId::Swimming, 0);
    EXPECT_EQ(banditBody->GetNormalMoveSpeed(), speed);
    bandit->SetSkillLevel(SkillId::Lightfooted, 2);
    EXPECT_EQ(banditBody->GetNormalMoveSpeed(), 5);
    bandit->SetSkillLevel(SkillId::Lightfooted, 0);
    EXPECT_EQ(banditBody->GetNormalMoveSpeed(), 5);
}

}  // namespace
