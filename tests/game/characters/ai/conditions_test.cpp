/*
 * Tests condition nodes by running them inside real behaviour trees and reading back what the
 * trees wrote. Each fixture builds a small probe tree around the conditions under test, gives it
 * to one or two bandits and loads them beside the hero. The test then changes the world, and Holds
 * runs a frame so that the tree judges the new state before its variable is read. One fixture
 * places two bandits at different distances; the other has a single bandit with a body that can
 * guard, swing and die.
 */
#include "engine/behaviour/behaviour_tree.h"
#include "game/characters/ai/ai_manager.h"
#include "game/characters/combat/melee_weapon.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/player_component.h"
#include "game/core/game_manager.h"
#include "game/input_camera/hero_field.h"
#include "game/items/item.h"
#include "game/items/items_manager.h"
#include "support/world_test.h"

namespace {

/// Two bandits whose trees write down whether a condition holds for them; the hero stands at the centre.
class TreeConditionsTest : public WorldTest {
protected:
    // The Priority tries the When first and falls back to writing false if the condition fails, so
    // the variable does not keep a true from an earlier frame. The tree file is added before the
    // objects because they refer to it by name. Near stands 3 from the hero and Far 30.
    void Load(std::string_view condition) {
        world.AddFile("trees/condition_probe.xml", fmt::format(R"(
            <Tree>
              <Variables><Bool name="holds"/></Variables>
              <Priority>
                <When>{}<SetBool variable="$holds" value="true"/></When>
                <SetBool variable="$holds" value="false"/>
              </Priority>
            </Tree>)",
                                                               condition));
        world.LoadObjects(fmt::format(R"({}{}
            <Object name="AI">
              <AIManager initialTactic="DEFAULT"><tacticsStack><Tactic tacticName="DEFAULT" x1SingleAttack="1"/></tacticsStack></AIManager>
            </Object>
            <Object name="Near" tag="Enemy" position="0 0 3">
              <EnemyComponent totalHealth="100" health="100"/><BehaviourTree tree="condition_probe"/>
            </Object>
            <Object name="Far" tag="Enemy" position="0 0 30">
              <EnemyComponent totalHealth="100" health="100"/><BehaviourTree tree="condition_probe"/>
            </Object>)",
                                      HERO_FIELD, HERO));
        world.RunFrames(2);
    }

    // Reading costs a frame: without it the variable would still hold the answer from before the
    // test's last change.
    bool Holds(std::string_view bandit) {
        world.RunFrames();
        return std::get<bool>(*ComponentAt<BehaviourTree>(bandit).FindVariable("holds"));
    }
};

/// A bandit with his body, whose tree writes down, each frame, which of several conditions hold for him.
class BodyConditionsTest : public WorldTest {
protected:
    // Builds one variable and one Priority for each condition, named after the condition itself,
    // so Holds can look it up by that name. The conditions must therefore be plain node names
    // without attributes. The fallback that writes false also lets its Priority succeed, which
    // matters because a Sequence stops at the first child that fails and would leave the later
    // variables stale.
    void Load(const std::vector<std::string_view>& conditions) {
        std::string variables;
        std::string checks;
        for (const std::string_view condition : conditions) {
            variables += fmt::format(R"(<Bool name="{}"/>)", condition);
            checks += fmt::format(R"(
                <Priority>
                  <When><{0}/><SetBool variable="${0}" value="true"/></When>
                  <SetBool variable="${0}" value="false"/>
                </Priority>)",
                                  condition);
        }
        world.AddFile("trees/conditions_probe.xml",
                      fmt::format("<Tree><Variables>{}</Variables><Sequence>{}</Sequence></Tree>", variables, checks));
        world.LoadObjects(fmt::format(
            R"({}{}<Object template="managers/items"/>{})", HERO_FIELD, HERO,
            BanditFigure({.enemy = R"(totalHealth="100" health="100" addPlayerAsHostile="true" waist="./Body/Hips/Waist"
                                      leftHand="./Body/Hips/Chest/LeftArm/LeftForearm/LeftHand"
                                      rightHand="./Body/Hips/Chest/RightArm/RightForearm/RightHand")",
                          .children = R"(<BehaviourTree tree="conditions_probe"/>)"})));
        world.RunFrames(2);
        // Both references are empty until Load has run, so a test calls it first.
        bandit = ComponentAt<EnemyComponent>("Bandit");
        body = bandit->characterController;
    }

    bool Holds(std::string_view condition) {
        world.RunFrames();
        return std::get<bool>(*ComponentAt<BehaviourTree>("Bandit").FindVariable(condition));
    }

    Ref<EnemyComponent> bandit;
    Ref<AbstractCharacterController> body;
};

TEST_F(TreeConditionsTest, ARangeOfItsOwnIsMeasuredToTheHero) {
    Load(R"(<InCustomRange custonRange="5"/>)");
    EXPECT_TRUE(Holds("Near"));
    EXPECT_FALSE(Holds("Far"));
}

// The condition answers for the bandit who asks: during a duel it is false for the duellist
// himself and true for the others, and without a duel it is false for both.
TEST_F(TreeConditionsTest, ADuelHoldsBackEveryoneButTheDuellist) {
    Load("<IsDuelModeActive/>");
    EXPECT_FALSE(Holds("Near"));
    EXPECT_FALSE(Holds("Far"));
    AIManager::instance->StartDuel(Ref<EnemyComponent>(ComponentAt<EnemyComponent>("Near")));
    EXPECT_FALSE(Holds("Near"));
    EXPECT_TRUE(Holds("Far"));
    AIManager::instance->StopDuel();
    EXPECT_FALSE(Holds("Far"));
}

TEST_F(BodyConditionsTest, AGuardIsNoTimeToAttackAndASwingCountsOnlyWhileItPlays) {
    Load({"CanAttack", "IsDefending", "IsAttacking"});
    EXPECT_TRUE(Holds("CanAttack"));
    EXPECT_FALSE(Holds("IsDefending"));

    const Ref<Item> katana = ItemsManager::instance->InstantiateItem("W_Katana");
    bandit->primaryWeapon = katana->GetComponent<MeleeWeapon>();
    bandit->SetLockTarget(PlayerComponent::instance);
    world.RunFor(0.5s);
    bandit->StartDefense();
    EXPECT_TRUE(Holds("IsDefending"));
    EXPECT_FALSE(Holds("CanAttack"));
    bandit->FinishDefense();
    // Attacking becomes possible again within a second, not necessarily in the next frame. Holds
    // runs a frame of its own, so time also passes inside this predicate.
    EXPECT_TRUE(world.RunUntil([&] { return Holds("CanAttack"); }, 1s));

    // The swing is started straight on the body, so he has to be in his combat idle first; the
    // assertion ends the test if he never gets there.
    ASSERT_TRUE(world.RunUntil([&] { return body->isIdleCombat(); }, 3s));
    EXPECT_FALSE(Holds("IsAttacking"));
    body->AttackAnimation(AttackDirection::Down);
    EXPECT_TRUE(world.RunUntil([&] { return Holds("IsAttacking"); }, 1s));
    EXPECT_TRUE(world.RunUntil([&] { return !Holds("IsAttacking"); }, 3s));

    // One more than his health kills him, and a dead bandit cannot attack.
    bandit->DealDamage(bandit->health + 1, {}, false);
    EXPECT_FALSE(Holds("CanAttack"));
}

TEST_F(BodyConditionsTest, TheCinematicConditionsAskTheCharactersOwnLeaveOnlyDuringACinematic) {
    Load({"IsGameplayOnCinematic", "CanDetectEnemyOnCinematic", "CanEngageInCombatOnCinematic"});
    // Both permissions are granted before the cinematic starts, so the two false answers that
    // follow can only come from the game's state.
    bandit->canDetectEnemyOnCinematic = true;
    bandit->canEngageInCombatOnCinematic = true;
    EXPECT_FALSE(Holds("CanDetectEnemyOnCinematic"));
    EXPECT_FALSE(Holds("CanEngageInCombatOnCinematic"));
    const std::string_view outside = "[CanEngageInCombatOnCinematic] Need the cinematic gamestate to be used";
    EXPECT_TRUE(log.Has(outside));

    GameManager::instance->StartCinematic();
    EXPECT_TRUE(Holds("IsGameplayOnCinematic"));
    // Counted after a frame inside the cinematic, so the warnings from the frames before it are
    // included. The equal count at the end shows that the conditions no longer warn, even when
    // they answer false because the permission is gone.
    const int warned = log.CountOf(outside);
    EXPECT_TRUE(Holds("CanDetectEnemyOnCinematic"));
    EXPECT_TRUE(Holds("CanEngageInCombatOnCinematic"));
    bandit->canDetectEnemyOnCinematic = false;
    bandit->canEngageInCombatOnCinematic = false;
    EXPECT_FALSE(Holds("CanDetectEnemyOnCinematic"));
    EXPECT_FALSE(Holds("CanEngageInCombatOnCinematic"));
    EXPECT_EQ(log.CountOf(outside), warned);
}

}  // namespace
