/*
 * Checks the steps that wait for a swipe, a block or a dodge, and the listener that stops a group
 * when such an input comes. The tests raise the touch listener's events by hand instead of
 * simulating a finger, so they control exactly when a swipe begins and when it ends. A swipe
 * counts only at its end event, and the first direction reported is the one kept. The second
 * fixture nests a drill group in a lesson, so that a stop too many would show as a skipped lesson
 * step.
 */
#include "game/scripting/input_listeners.h"

#include "game/input_camera/input/touch_move_listener.h"
#include "game/scripting/group_game_action.h"
#include "game/scripting/steps/character_steps.h"
#include "game/scripting/steps_test.h"

namespace {

using Input = PlayerInput;

/// The touch listener, raised by hand, and the steps or groups that listen to it.
class InputListenersTest : public StepsTest {
protected:
    void Load(std::string_view steps) {
        world.LoadObjects(fmt::format(R"(<Object name="Touch"><TouchMoveListener/></Object>{})", steps));
        world.RunFrames();
        touch = TouchMoveListener::instance;
    }
    // A swipe is given as two directions followed by its end, so one call also checks that a swipe
    // with several direction events counts once.
    void Give(Input input) const {
        switch (input) {
            case Input::SwipeAttackInput:
                touch->OnSwipeAttack(AttackDirection::Left);
                touch->OnSwipeAttack(AttackDirection::Right);
                return touch->OnSwipeAttackEnd();
            case Input::BlockInput: return touch->OnBlockInput();
            case Input::DodgeInput: return touch->OnDodgeInput();
            case Input::None: return;
        }
    }
    bool ShowsTouchUi() const { return touch->CanShowTouchUiOnCinematic(); }

    Ref<TouchMoveListener> touch;
};

TEST_F(InputListenersTest, AStepWaitsForItsInputAndShowsTheTouchFeedbackMeanwhile) {
    struct Case {
        Input input;
        bool shows;  // the touch feedback while it waits
    };
    // The last column shows that waiting for a dodge does not bring up the touch feedback, while
    // the other two inputs do.
    for (const auto& [input, shows] :
         std::vector<Case>{{Input::SwipeAttackInput, true}, {Input::BlockInput, true}, {Input::DodgeInput, false}}) {
        SCOPED_TRACE(EnumName(input));
        Load(fmt::format(R"(<Object name="Wait"><GameAction/><InputListenerGameAction inputs="{}"/></Object>)",
                         EnumName(input)));
        const auto reports = CountDone(SwitchAt("Wait"));
        SwitchAt("Wait").Activate();
        EXPECT_EQ(ShowsTouchUi(), shows);
        // The inputs the step does not wait for come first and must leave it waiting.
        for (const Input other : {Input::SwipeAttackInput, Input::BlockInput, Input::DodgeInput}) {
            if (other != input) Give(other);
        }
        EXPECT_EQ(*reports, 0);
        if (input == Input::SwipeAttackInput) {
            // Two different directions are sent: the step must keep UpLeft, the first, and ignore
            // Down.
            touch->OnSwipeAttack(AttackDirection::UpLeft);
            touch->OnSwipeAttack(AttackDirection::Down);
            EXPECT_EQ(*reports, 0) << "the finger is still down";
            touch->OnSwipeAttackEnd();
            EXPECT_EQ(ComponentAt<InputListenerGameAction>("Wait").attackDirection, AttackDirection::UpLeft);
        } else {
            Give(input);
        }
        EXPECT_EQ(*reports, 1);
        EXPECT_FALSE(ShowsTouchUi());
        // The same input comes again after the end. A step still listening would report a second
        // time.
        Give(input);
        EXPECT_EQ(*reports, 1);
    }
}

TEST_F(InputListenersTest, TheSwipedDirectionGoesToTheAttackStepAsTheFingerLifts) {
    Load(R"(<Object name="Bandit"><EnemyComponent/></Object>
            <Object name="Swing"><GameAction/><AttackCharacterGameAction characterComponent="/Bandit"/></Object>
            <Object name="Wait"><GameAction/>
              <InputListenerGameAction inputs="SwipeAttackInput" attackCharacterGameAction="/Swing"/></Object>)");
    const AttackCharacterGameAction& swing = ComponentAt<AttackCharacterGameAction>("Swing");
    SwitchAt("Wait").Activate();
    touch->OnSwipeAttack(AttackDirection::UpRight);
    // Down is the attack step's direction before the swipe, so the change to UpRight can only come
    // from the lifted finger.
    EXPECT_EQ(swing.attackDirection, AttackDirection::Down) << "not before the finger lifts";
    touch->OnSwipeAttackEnd();
    EXPECT_EQ(swing.attackDirection, AttackDirection::UpRight);
}

TEST_F(InputListenersTest, AStepThatWaitsForNothingIsDoneAtOnce) {
    Load(R"(<Object name="Wait"><GameAction/><InputListenerGameAction/></Object>)");
    // The counter has to be attached before the activation, because the report comes within that
    // call.
    const auto reports = CountDone(SwitchAt("Wait"));
    SwitchAt("Wait").Activate();
    EXPECT_EQ(*reports, 1);
}

/// A sequence whose first step is a loop group "Drill" that a block stops, then "Next" and "Last".
class ForceStopTest : public InputListenersTest {
protected:
    // Hides the base fixture's Load and builds on it. The listener sits on the drill object
    // itself, beside the group it stops. Both counters are attached before the lesson is
    // activated, so a stop during the drill's very start is counted too.
    void Load(std::string_view drill, std::string_view input = "BlockInput") {
        InputListenersTest::Load(fmt::format(R"(<Object name="Lesson"><GameAction/><GroupGameAction/>
              <Object name="Drill"><GameAction/><GroupGameAction {}/>
                <InputListenerForceStopGameAction inputs="{}"/>{}</Object>
              {}</Object>)",
                                             drill, input, Probes({"Strike"}), Probes({"Next", "Last"})));
        lessonReports = CountDone(SwitchAt("Lesson"));
        drillReports = CountDone(SwitchAt("Lesson/Drill"));
        SwitchAt("Lesson").Activate();
    }
    // Ends the drill's only step, and with it the current pass.
    static void Strike() { Probe("Lesson/Drill/Strike").Finish(); }

    std::shared_ptr<int> lessonReports;
    std::shared_ptr<int> drillReports;
};

TEST_F(ForceStopTest, TheInputStopsEachRunOfTheLoop) {
    Load(R"(isLoopGroup="true" useConditionals="false")", "SwipeAttackInput");
    Strike();
    Strike();
    // One entry comes from the start and one from each of the two finished passes.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Strike", "Strike", "Strike"}));
    EXPECT_TRUE(ShowsTouchUi());
    touch->OnSwipeAttack(AttackDirection::Up);
    EXPECT_EQ(*drillReports, 0) << "it stops as the finger lifts";
    touch->OnSwipeAttackEnd();
    EXPECT_EQ(*drillReports, 1);
    EXPECT_FALSE(ShowsTouchUi());
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"Next"});

    // The stop left this probe running, so its end still arrives; it must not begin another pass.
    Strike();
    EXPECT_TRUE(StepProbe::journal.empty()) << "no pass after the stop";
    // The drill is activated directly, while the lesson stays at Next.
    SwitchAt("Lesson/Drill").Activate();
    Strike();
    Give(Input::SwipeAttackInput);
    EXPECT_EQ(*drillReports, 2) << "a new run listens again";
}

TEST_F(ForceStopTest, AListenerLeftWaitingByAGroupThatHasEndedStopsNothing) {
    // With no attributes the drill is a plain group: it ends with its one step, and the block it
    // listens for has not come.
    Load("");
    Strike();
    EXPECT_EQ(*drillReports, 1);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Strike", "Next"}));
    // If this late block still stopped the drill, it would report again, and the lesson would take
    // that for the end of Next and start Last.
    Give(Input::BlockInput);
    EXPECT_EQ(*drillReports, 1);
    EXPECT_TRUE(StepProbe::journal.empty()) << "the lesson does not skip a step";
    Probe("Lesson/Next").Finish();
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"Last"});
}

TEST_F(ForceStopTest, AListenerThatWaitsForNothingStopsTheGroupAsItBegins) {
    // Waiting for None is over at once, so the stop comes while the group is still beginning,
    // before Strike can start.
    Load(R"(isLoopGroup="true")", "None");
    EXPECT_EQ(*drillReports, 1);
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"Next"}) << "none of its steps runs";
    Probe("Lesson/Next").Finish();
    Probe("Lesson/Last").Finish();
    // A single report from the lesson shows that the early stop was passed on just once.
    EXPECT_EQ(*lessonReports, 1);
}

}  // namespace
