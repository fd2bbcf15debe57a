/*
 * Plays the scripted steps that act on a character and checks both their effect on a bandit and
 * the moment they report that they are done. Most steps finish on activation; a waiting attack or
 * a walk stays active until the bandit's body has finished, or until he dies or is removed. Load
 * builds the scene and refreshes the three references, ArmBandit makes him ready to strike where a
 * test needs blows, and Activate and DoneCount start a step and count its ends. Several tests give
 * a step values that it must ignore, so that a wrong write shows.
 */
#include "game/scripting/steps/character_steps.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/controllers/character_base_controller.h"
#include "game/characters/fighters.h"
#include "game/core/tags.h"
#include "game/input_camera/hero_field.h"
#include "game/input_camera/input/tap_receiver.h"
#include "game/level_objects/routes/patrol_route.h"
#include "game/scripting/steps_test.h"

namespace {

using AttackState = CharacterComponent::AttackState;

/// The hero and a bandit with their bodies, 4 m apart, the bandit with a tap collider of his own, and the steps a
/// test gives.
class CharacterStepsTest : public StepsTest {
protected:
    void Load(std::string_view steps) {
        // Comes first because one test loads a scene for every case and expects the counts to
        // start from zero again.
        ForgetSteps();
        world.LoadObjects(fmt::format("{}{}{}{}{}", HERO_FIELD, HERO, GAME_CAMERA, BanditFigure({.children = R"(
            <Object name="Tap" tag="Enemy" layer="ClickableInvisible">
              <SphereCollider radius="0.8" center="0 1 0"/><TapReceiver characterComponent=".."/>
            </Object>)"}),
                                      fmt::format(R"(<Object name="Rules"><CombatService/><CombatAnimationController/>
                                                     </Object>{})",
                                                  steps)));
        // Fetched anew on each load, since the characters of an earlier scene may be dead or
        // destroyed.
        hero = ComponentAt<PlayerComponent>("Hero");
        bandit = ComponentAt<EnemyComponent>("Bandit");
        banditBody = ComponentAt<CharacterBaseController>("Bandit");
        world.RunFor(0.5s);
    }

    /// A blade in his hand and the hero as his target, so that his blows start.
    void ArmBandit() {
        // One object serves as both hands; the test needs only a place to hold the sword.
        bandit->rightHand = bandit->leftHand = SceneObject::Create("Hand", bandit->GetObject());
        const Ref<WeaponBase> sword = MakeSword(0.1f, 1, WeaponData::ClassEnum::OneHandedSwift);
        sword->GetComponent<WeaponData>()->speed = 1;
        bandit->SetCurrentMeleeWeapon(sword);
        bandit->SetLockTarget(hero);
        // He has to stand in his combat idle before a blow is asked of him.
        ASSERT_TRUE(world.RunUntil([&] { return banditBody->isIdleCombat(); }, 3s));
        world.RunFor(0.8s);
    }

    Ref<PlayerComponent> hero;
    Ref<EnemyComponent> bandit;
    Ref<CharacterBaseController> banditBody;
};

// The two steps differ in direction, so a test can tell whose blow is under way, and only Staged
// waits for the end.
constexpr std::string_view ATTACKS = R"(
    <Object name="Swing"><GameAction/><AttackCharacterGameAction characterComponent="/Bandit" attackDirection="Left"/>
    </Object>
    <Object name="Staged"><GameAction/>
      <AttackCharacterGameAction characterComponent="/Bandit" attackDirection="UpRight" waitEndOfAttack="true"/>
    </Object>)";

TEST_F(CharacterStepsTest, AWaitingAttackIsDoneOnceItsBlowHasStartedAndEndedAndAPlainOneAtOnce) {
    Load(ATTACKS);
    ArmBandit();
    Activate("Staged");
    // The attack state changes on activation, while the body reports the attack only some frames
    // later. In between the step must not take "not attacking yet" for "finished".
    EXPECT_EQ(bandit->GetAttackState(), AttackState::CAN_RECEIVE_PARRY);
    ASSERT_TRUE(world.RunUntil([&] { return banditBody->IsAttacking(); }, 1s));
    EXPECT_EQ(banditBody->GetCurrentAttackDirection(), AttackDirection::UpRight);
    // The blow has started but not ended, so the step is still waiting.
    EXPECT_EQ(DoneCount("Staged"), 0);
    ASSERT_TRUE(world.RunUntil([&] { return DoneCount("Staged") == 1; }, 3s));
    EXPECT_EQ(bandit->GetAttackState(), AttackState::NOT_ATTACKING);

    // It heard no more of him once done.
    ASSERT_TRUE(world.RunUntil([&] { return banditBody->isIdleCombat(); }, 3s));
    world.RunFor(0.8s);
    // A plain attack is done as soon as it is asked for; the blow itself is seen only afterwards.
    Activate("Swing");
    EXPECT_EQ(DoneCount("Swing"), 1);
    ASSERT_TRUE(world.RunUntil([&] { return banditBody->IsAttacking(); }, 1s));
    EXPECT_EQ(banditBody->GetCurrentAttackDirection(), AttackDirection::Left);
    ASSERT_TRUE(world.RunUntil([&] { return !banditBody->IsAttacking(); }, 3s));
    // The end of Swing's blow must not finish Staged a second time.
    EXPECT_EQ(DoneCount("Staged"), 1);
}

TEST_F(CharacterStepsTest, AWaitingAttackThatCouldNotStartWaitsForHisNextBlowAndNotForTheEndOfAnother) {
    Load(ATTACKS);
    // He has a target but no weapon, so the step's request leads to no blow and the step stays
    // active.
    bandit->SetLockTarget(hero);
    world.RunFor(0.5s);
    Activate("Staged");  // without a blade he strikes nothing
    world.RunFor(1s);
    banditBody->ClearAttackState();  // what a flinch does: the end of no blow of his
    world.RunFrames();
    // An end counts only after a start. A step that took any cleared attack state as its end would
    // be done here.
    EXPECT_EQ(DoneCount("Staged"), 0);

    // Dropped first, so that ArmBandit sets the target again with the blade already in his hand.
    bandit->SetLockTarget({});
    ArmBandit();
    // Struck through the body and not through a step, and in another direction than Staged asked
    // for: the waiting step accepts any blow that starts and ends.
    banditBody->AttackAnimation(AttackDirection::Down);
    ASSERT_TRUE(world.RunUntil([&] { return banditBody->IsAttacking(); }, 1s));
    EXPECT_EQ(DoneCount("Staged"), 0);
    EXPECT_TRUE(world.RunUntil([&] { return DoneCount("Staged") == 1; }, 3s));
}

TEST_F(CharacterStepsTest, AStepThatWaitsForACharacterIsDoneOnceWhenHeDiesOrIsGone) {
    struct Case {
        std::string_view step;
        bool destroyed;
    };
    // Both waiting steps are tried against both ways of losing the character: killed, with his
    // object still there, and destroyed.
    for (const Case& each : {Case{"Staged", false}, {"Staged", true}, {"Walk", false}, {"Walk", true}}) {
        // A fresh scene for each case, because the one before it left the bandit dead or gone.
        Load(fmt::format("{}{}", ATTACKS, R"(
            <Object name="Spot" position="3 0 4"/>
            <Object name="Walk"><GameAction/>
              <AutomoveCharacterGameAction characterToPerformMovement="/Bandit" transformDestination="/Spot"/>
            </Object>)"));
        bandit->SetLockTarget(hero);
        // Ten seconds outlast the whole case, so only his death or removal can end the step.
        banditBody->ApplyStunEffect(10);  // he can neither strike nor walk
        world.RunFrames();
        // Held from before the loss, so that the step's own state can be read after it.
        const Ref<GameAction> step = ComponentAt<GameAction>(each.step);
        Activate(each.step);
        world.RunFor(0.5s);
        // Makes sure the step is really waiting; otherwise the count of 1 below would prove
        // nothing about the loss.
        ASSERT_EQ(DoneCount(each.step), 0) << each.step;

        if (each.destroyed) {
            Destroy(bandit->GetObject());
        } else {
            // One point more than his health, so the blow kills whatever he has left.
            bandit->DealDamage(bandit->health + 1, {}, false);
        }
        world.RunFrames(3);
        EXPECT_EQ(DoneCount(each.step), 1) << each.step << " " << each.destroyed;
        EXPECT_FALSE(step->IsActivated()) << each.step << " " << each.destroyed;
        // A further second shows that the step is not done again once it has noticed the loss.
        world.RunFor(1s);
        EXPECT_EQ(DoneCount(each.step), 1) << each.step << " " << each.destroyed;
    }
}

TEST_F(CharacterStepsTest, AWalkWaitsUntilHeCanMoveAndEndsWhenHeStandsIdleAtThePlaceOrCannotGoThere) {
    Load(R"(
        <Object name="Spot" position="3 0 6"/>
        <Object name="Nowhere" position="0 0 60"/>
        <Object name="Walk"><GameAction/>
          <AutomoveCharacterGameAction characterToPerformMovement="/Bandit" transformDestination="/Spot"/>
        </Object>
        <Object name="Astray"><GameAction/>
          <AutomoveCharacterGameAction characterToPerformMovement="/Bandit" transformDestination="/Nowhere"/>
        </Object>)");
    const Vec3 start = bandit->GetTransform().Position();
    // Holds him for half a second. One frame and 0.4 seconds later he is still stunned, so the
    // walk must not have begun.
    banditBody->ApplyStunEffect(0.5f);
    world.RunFrames();
    Activate("Walk");
    world.RunFor(0.4s);
    EXPECT_FALSE(banditBody->IsInAutoMove());
    EXPECT_TRUE(IsNear(bandit->GetTransform().Position(), start, 0.05f));
    // The walk starts by itself when the stun ends, without a second activation.
    ASSERT_TRUE(world.RunUntil([&] { return banditBody->IsInAutoMove(); }, 1s));
    EXPECT_EQ(DoneCount("Walk"), 0);
    ASSERT_TRUE(world.RunUntil([&] { return DoneCount("Walk") == 1; }, 6s));
    EXPECT_LT(Distance(bandit->GetTransform().Position(), {3, 0, 6}), 0.3f);
    // Reaching the place is not enough: the step is done only when he has also come to a stand.
    EXPECT_TRUE(banditBody->isIdle() || banditBody->isIdleCombat());

    const Vec3 there = bandit->GetTransform().Position();
    // Nowhere lies at z = 60, where he cannot go. The step gives up within half a second and
    // leaves him where he stood, so a script does not hang on it.
    Activate("Astray");
    world.RunFor(0.5s);
    EXPECT_EQ(DoneCount("Astray"), 1);
    EXPECT_TRUE(IsNear(bandit->GetTransform().Position(), there, 0.05f));
}

TEST_F(CharacterStepsTest, APlaceStepPutsHimThereAndATurnStepIsDoneBeforeTheTurnEnds) {
    Load(R"(
        <Object name="Spot" position="-3 0 2"/>
        <Object name="Mark" position="-3 0 8"/>
        <Object name="Place"><GameAction/>
          <MoveCharacterGameAction abstractCharacterController="/Bandit" target="/Spot"/></Object>
        <Object name="Turn"><GameAction/>
          <RotateToTransformGameAction characterToPerformRotation="/Bandit" transformToLook="/Mark"/></Object>)");
    // Position and count are both checked without running a frame, since the step moves him on
    // activation.
    Activate("Place");
    EXPECT_EQ(DoneCount("Place"), 1);
    EXPECT_TRUE(IsNear(bandit->GetTransform().Position(), {-3, 0, 2}, 0.05f));
    EXPECT_TRUE(IsNear(bandit->GetTransform().Forward(), {0, 0, -1}, 0.01f)) << "not turned";

    // He stands at (-3, 0, 2) facing -z and the mark is at z = 8, straight behind him, so this is
    // the longest turn there is.
    Activate("Turn");
    EXPECT_EQ(DoneCount("Turn"), 1);
    // Halfway through the turn he must not face the mark yet; a step that snapped him round would
    // give a dot product of 1. After 0.75 seconds in all the turn is over.
    world.RunFor(0.25s);
    EXPECT_LT(Dot(bandit->GetTransform().Forward(), {0, 0, 1}), 0.9f) << "180 degrees take half a second";
    world.RunFor(0.5s);
    EXPECT_GT(Dot(bandit->GetTransform().Forward(), {0, 0, 1}), 0.99f);
}

TEST_F(CharacterStepsTest, ABanditTurnsFoeWhomTheHeroLocksOntoAndThenFriendWhomATapTalksTo) {
    Load(R"(
        <Object name="Route"><PatrolRoute/></Object>
        <Object name="Foe"><GameAction/>
          <BecomeEnemyGameAction characterThatWillBecomeEnemy="/Bandit" characterToAddAsHostile="/Hero"/></Object>
        <Object name="Lock"><GameAction/><SetLockTargetGameAction character="/Bandit" target="/Hero"/></Object>
        <Object name="Unlock"><GameAction/><RemoveTargetGameAction character="/Bandit"/></Object>
        <Object name="Tactic"><GameAction/><SetCombatTacticGameAction combatTactic="TUTORIAL_TURTLE"/></Object>
        <Object name="Friend"><GameAction/>
          <BecomeInteractionNpcGameAction characterThatWillBecomeFriendly="/Bandit" characterToRemoveFromHostiles="/Hero"/>
        </Object>
        <Object name="Nobody"><GameAction/><BecomeInteractionNpcGameAction/></Object>
        <Object name="Guide"><GameAction/>
          <ActivateRouteGuideGameAction characterComponent="/Bandit" characterWillBeGuided="/Hero" routeToGuide="/Route"
                                        maxDistanceToGuide="6"/>
        </Object>)");
    TapReceiver& tap = ComponentAt<TapReceiver>("Bandit/Tap");
    // Starts him as no foe and with a tap that names nobody, so Foe has both to change.
    bandit->SetHostile(hero, false);
    tap.characterComponent = {};

    // One step does three things: it makes him hostile to the hero, makes a tap on him mean the
    // character again, and makes the hero lock onto him.
    Activate("Foe");
    EXPECT_TRUE(bandit->IsCharacterHostile(hero));
    EXPECT_EQ(tap.characterComponent, Ref<CharacterComponent>(bandit));
    EXPECT_FALSE(tap.smartObject);
    EXPECT_EQ(hero->LockTarget(), Ref<CharacterComponent>(bandit));
    for (const std::string_view step : {"Lock", "Tactic"}) Activate(step);
    EXPECT_EQ(bandit->LockTarget(), Ref<CharacterComponent>(hero));
    Activate("Unlock");
    EXPECT_FALSE(bandit->HasLockTarget());
    // Locked again only so that Friend finds a target to clear; this is why Lock is counted twice
    // at the end.
    Activate("Lock");

    // Undoes what Foe did and more: the hostility goes, the tap now counts as a smart object and
    // no longer as a character, and both sides lose their lock.
    Activate("Friend");
    EXPECT_FALSE(bandit->IsCharacterHostile(hero));
    EXPECT_EQ(tap.GetObject().tag, "SmartObject");
    EXPECT_FALSE(tap.characterComponent);
    EXPECT_FALSE(bandit->HasLockTarget());
    EXPECT_FALSE(hero->HasLockTarget());

    // With no character given, the step logs an error and still reports that it is done, so a
    // script goes on.
    Activate("Nobody");
    EXPECT_EQ(log.TakeErrors("[BecomeInteractionNpcGameAction] characterThatWillBecomeFriendly is null!"), 1);

    Activate("Guide");
    EXPECT_TRUE(bandit->isGuiding);
    EXPECT_EQ(bandit->characterWillBeGuided, Ref<CharacterComponent>(hero));
    EXPECT_EQ(bandit->routeToGuide, Ref<PatrolRoute>(ComponentAt<PatrolRoute>("Route")));
    EXPECT_FLOAT_EQ(bandit->maxDistanceToGuide, 6);

    // Counted once at the end, which also shows that no step was finished by the work of another.
    for (const std::string_view step : {"Foe", "Lock", "Unlock", "Tactic", "Friend", "Nobody", "Guide"}) {
        EXPECT_EQ(DoneCount(step), step == "Lock" ? 2 : 1) << step;
    }
}

TEST_F(CharacterStepsTest, ATechniqueStepChangesOnlyTheValuesItsFlagsName) {
    // BaseAttack and Power carry values whose flags are not set, such as toughness 1 and
    // attackSpeed 9. If a step wrote one of them, the comparison would show it.
    Load(R"(
        <Object name="BaseAttack"><GameAction/>
          <ChangeCharacterTechniqueGameAction character="/Bandit" characterController="/Bandit" changeBaseAttack="true"
                                              baseAttack="90" attackPower="1" toughness="1" attackSpeed="9"/></Object>
        <Object name="Power"><GameAction/>
          <ChangeCharacterTechniqueGameAction character="/Bandit" changeAttackPower="true" attackPower="80"
                                              baseAttack="1"/></Object>
        <Object name="All"><GameAction/>
          <ChangeCharacterTechniqueGameAction character="/Bandit" characterController="/Bandit"
            changeToughness="true" toughness="3" changeAttackSpeed="true" attackSpeed="1.5"
            changeBaseDefense="true" baseDefense="40"/></Object>)");
    struct Values {
        float attackPower;
        int baseAttack;
        float toughness;
        int baseDefence;
        float attackSpeed;
    };
    // Reads the live values on each call; the attack speed sits on the body's controller, the
    // other four on the character.
    const auto now = [&] {
        return Values{bandit->attackPower, bandit->baseAttack, bandit->toughness, bandit->baseDefence,
                      banditBody->attackSpeed};
    };
    const Values before = now();
    struct Case {
        std::string_view step;
        Values after;
    };
    // The cases build on each other: the base attack of 90 from the first must still stand after
    // Power and All, and the power of 80 after All.
    for (const Case& each : {Case{"BaseAttack", {before.attackPower, 90, before.toughness, before.baseDefence, 1}},
                             {"Power", {80, 90, before.toughness, before.baseDefence, 1}},
                             {"All", {80, 90, 3, 40, 1.5f}}}) {
        Activate(each.step);
        EXPECT_EQ(DoneCount(each.step), 1);
        const Values after = now();
        EXPECT_FLOAT_EQ(after.attackPower, each.after.attackPower) << each.step;
        EXPECT_EQ(after.baseAttack, each.after.baseAttack) << each.step;
        EXPECT_FLOAT_EQ(after.toughness, each.after.toughness) << each.step;
        EXPECT_EQ(after.baseDefence, each.after.baseDefence) << each.step;
        EXPECT_FLOAT_EQ(after.attackSpeed, each.after.attackSpeed) << each.step;
    }
}

TEST_F(CharacterStepsTest, AHealthStepSetsHealthAndItsFloorOrLocksItWhereItIs) {
    Load(R"(
        <Object name="Set"><GameAction/>
          <ChangeHealthableGameAction targetHealthable="/Bandit" ki="40" lockKiAtMinValue="true" kiLockMinValue="10"/>
        </Object>
        <Object name="Keep"><GameAction/>
          <ChangeHealthableGameAction targetHealthable="/Bandit" ki="99" keepCurrentKiValue="true"
                                      lockKiAtMinValue="true" useCurrentAsKiLockMinValue="true" kiLockMinValue="5"/>
        </Object>
        <Object name="Free"><GameAction/><ChangeHealthableGameAction targetHealthable="/Bandit" keepCurrentKiValue="true"/>
        </Object>)");
    struct Case {
        std::string_view step;
        float health;
        bool locked;
        float floor;
    };
    // Without this his health could creep up between the steps and the exact values would not
    // hold.
    bandit->regenHealth = 0;
    // Set writes health 40 with a floor of 10. Keep ignores its 99 and its floor of 5 and takes
    // the current 30 for both. Free keeps the 30, but without the lock flag it removes the lock
    // and puts the floor back to 0.
    for (const Case& each : {Case{"Set", 40, true, 10}, {"Keep", 30, true, 30}, {"Free", 30, false, 0}}) {
        // Lowered to a value that no step names, so a floor of 30 can only come from his current
        // health.
        if (each.step == "Keep") bandit->health = 30;
        Activate(each.step);
        EXPECT_EQ(DoneCount(each.step), 1);
        EXPECT_FLOAT_EQ(bandit->health, each.health) << each.step;
        EXPECT_EQ(bandit->lockHealthAtMinValue, each.locked) << each.step;
        EXPECT_FLOAT_EQ(bandit->healthLockMinValue, each.floor) << each.step;
    }
}

TEST_F(CharacterStepsTest, AnAnimatorStepSetsAParameterOfEachKindOrFiresATrigger) {
    // Integer and Float each fill the other's field with 7 as well, so reading the wrong field
    // would show. Bool names no setType and gets the default kind.
    Load(R"(
        <Object name="Bool"><GameAction/>
          <SetAnimatorParameterGameAction targetAnimator="/Bandit" animHash="Praying" boolValue="true"/></Object>
        <Object name="Integer"><GameAction/>
          <SetAnimatorParameterGameAction targetAnimator="/Bandit" animHash="WeaponType" setType="Integer"
                                          integerValue="3" floatValue="7"/></Object>
        <Object name="Float"><GameAction/>
          <SetAnimatorParameterGameAction targetAnimator="/Bandit" animHash="IdleCombatFloat" setType="Float"
                                          floatValue="2.5" integerValue="7"/></Object>
        <Object name="Trigger"><GameAction/>
          <SetAnimatorParameterGameAction targetAnimator="/Bandit" animHash="GotHit" setType="Trigger"/></Object>)");
    Animator& animator = ComponentAt<Animator>("Bandit");
    struct Case {
        std::string_view step;
        std::string_view parameter;
        float value;
    };
    for (const Case& each : {Case{"Bool", "Praying", 1},
                             {"Integer", "WeaponType", 3},
                             {"Float", "IdleCombatFloat", 2.5f},
                             {"Trigger", "GotHit", 1}}) {
        Activate(each.step);
        EXPECT_EQ(DoneCount(each.step), 1);
        // GetFloat reads every kind as a number, with a true bool or a fired trigger as 1. No
        // frame runs in between, so no transition can have used up the trigger.
        EXPECT_FLOAT_EQ(animator.GetFloat(each.parameter), each.value) << each.step;
    }
}

TEST_F(CharacterStepsTest, AnAreaStepChangesTheAgentsMaskOnlyWhereItDiffers) {
    Load(R"(
        <Object name="AddJump"><GameAction/>
          <AddAndRemoveAreaMaskGameAction target="/Bandit" areaName="Jump" action="Add"/></Object>
        <Object name="RemoveJump"><GameAction/><AddAndRemoveAreaMaskGameAction target="/Bandit" areaName="Jump"/>
        </Object>
        <Object name="RemoveUnknown"><GameAction/><AddAndRemoveAreaMaskGameAction target="/Bandit" areaName="Moat"/>
        </Object>)");
    NavAgent& agent = ComponentAt<NavAgent>("Bandit");
    struct Case {
        AreaMask before;
        std::string_view step;
        AreaMask after;
    };
    // Jump is bit 2, so adding it turns 0b001 into 0b101 and removing it turns that back; a mask
    // that already fits stays as it is. The steps without an action remove. The unknown name Moat
    // takes only bit 31 away: ALL_AREAS becomes 0x7FFFFFFF, and a second removal changes nothing.
    for (const Case& each : std::vector<Case>{{0b001, "AddJump", 0b101},
                                              {0b101, "AddJump", 0b101},
                                              {0b101, "RemoveJump", 0b001},
                                              {0b001, "RemoveJump", 0b001},
                                              {Navigation::ALL_AREAS, "RemoveUnknown", 0x7FFFFFFF},
                                              {0x7FFFFFFF, "RemoveUnknown", 0x7FFFFFFF}}) {
        agent.areaMask = each.before;
        // Steps come up in more than one case, so the count is compared with the one before. A
        // step that has nothing to change is done all the same.
        const int before = DoneCount(each.step);
        Activate(each.step);
        EXPECT_EQ(DoneCount(each.step), before + 1);
        EXPECT_EQ(agent.areaMask, each.after) << each.step << " " << each.before;
    }
}

}  // namespace
