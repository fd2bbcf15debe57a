/*
 * Conditions placed beside a loop group decide whether it starts another pass or reports done, and
 * the tests check this with a bandit whose fights they watch. Load() builds the scene, and Pass()
 * then starts the group if it is idle, delivers blows, finishes the strike and compares the
 * group's reports. The order matters: the conditions answer when the strike is finished, so blows
 * must come before that.
 */
#include "game/scripting/loop_conditions.h"

#include "game/characters/combat/melee_weapon.h"
#include "game/characters/controllers/abstract_character_controller.h"
#include "game/characters/enemy_component.h"
#include "game/characters/fighters.h"
#include "game/scripting/group_game_action.h"
#include "game/scripting/steps_test.h"
#include "support/fighters_field.h"

namespace {

/// A staged strike that repeats in a loop group "Drill", watched by the conditions given, on a bandit.
class LoopConditionsTest : public StepsTest {
protected:
    void Load(std::string_view conditions) {
        world.LoadObjects(fmt::format(R"({}{}
            <Object name="Managers"><TimeScaleManager/><GameManager/></Object>
            <Object name="Drill"><GameAction/><GroupGameAction isLoopGroup="true"/>{}{}</Object>)",
                                      FLAT_GROUND, BanditFigure(), conditions, Probes({"Strike"})));
        world.RunFrames(2);
        bandit = ComponentAt<AbstractCharacterController>("Bandit");
        drill = ComponentAt<GroupGameAction>("Drill");
        ends = CountDone(SwitchAt("Drill"));
    }
    /// One pass, with these blows taken by the bandit: whether the drill then ended.
    bool Pass(std::initializer_list<std::pair<bool, bool>> blows = {}) {
        const int before = *ends;
        // A group that goes on has started the strike again by itself, so only the first pass and
        // one after an end need an activation.
        if (!Probe("Drill/Strike").IsRunning()) SwitchAt("Drill").Activate();
        for (const auto& [blocked, parried] : blows) bandit->OnReceiveAttack(blocked, parried);
        Probe("Drill/Strike").Finish();
        return *ends > before;
    }

    Ref<AbstractCharacterController> bandit;
    Ref<GroupGameAction> drill;
    std::shared_ptr<int> ends;
};

TEST_F(LoopConditionsTest, ABlockedBlowEndsTheLoopAndIsRememberedForTheNextRun) {
    Load(R"(<LastAttackWasBlockedGroupGameActionCondition characterWillBlockAttack="/Bandit"/>)");
    EXPECT_FALSE(Pass());
    EXPECT_FALSE(Pass({{true, false}, {false, true}})) << "the last blow counts";
    EXPECT_TRUE(Pass({{false, false}, {true, false}}));

    // The pass before ended the run, so this unblocked blow falls between two runs and the block
    // heard earlier still stands.
    bandit->OnReceiveAttack(false, false);
    EXPECT_TRUE(Pass()) << "unheard between runs, and not cleared as a run begins";
}

TEST_F(LoopConditionsTest, OfTwoConditionsTheOneAddedLastDecides) {
    Load(R"(<LastAttackWasBlockedGroupGameActionCondition characterWillBlockAttack="/Bandit"/>
            <LastAttackWasParryedGroupGameActionCondition characterWillParryAttack="/Bandit"/>)");
    // The first condition would end the loop here, but the second heard no parry, and its answer
    // holds.
    EXPECT_FALSE(Pass({{true, false}}));
    EXPECT_TRUE(Pass({{false, true}}));
}

TEST_F(LoopConditionsTest, ADodgeOfTheBladeTheCharacterHeldAsTheRunBeganEndsOnePassOnly) {
    Load(R"(<LastAttackWasDodgedGroupGameActionCondition characterWillAttack="/Bandit"/>)");
    EXPECT_FALSE(Pass());
    const Ref<MeleeWeapon> sword = MakeSword(0.5f, 1, WeaponData::ClassEnum::OneHandedSwift).As<MeleeWeapon>();
    ComponentAt<CharacterComponent>("Bandit").SetCurrentMeleeWeapon(sword);
    sword->OnAttackBeDodged();
    EXPECT_FALSE(Pass()) << "a blade taken up during the run is not watched";
    drill->ForceStop();
    Probe("Drill/Strike").Finish();

    // Started by hand, because the dodge must fall inside the run; Pass() then finds the strike
    // running and only finishes it.
    SwitchAt("Drill").Activate();
    sword->OnAttackBeDodged();
    EXPECT_TRUE(Pass());
    EXPECT_FALSE(Pass()) << "the answer used the dodge up";
}

}  // namespace
