/*
 * Runs groups of probe steps and checks which steps start, in what order, and when the group
 * counts as finished. A test loads a scene, begins the group through the GameAction beside it,
 * ends probes by hand with Finish and compares the journal of started probes. Taking the journal
 * also empties it, so an expectation covers only what has started since the previous take. Three
 * counters stay apart: reports follows the GameAction's done signal, while runs and ends follow
 * the group's own OnActivate and OnDone.
 */
#include "game/scripting/group_game_action.h"

#include "game/scripting/steps_test.h"

namespace {

/// A group named "Group" over probes, and what it reports.
class GroupTest : public StepsTest {
protected:
    // The parameter hides the member of the same name: here it holds the group's attributes, and
    // Watch sets the member once a frame has passed.
    void Load(std::string_view group, std::string_view children) {
        world.LoadObjects(
            fmt::format(R"(<Object name="Group"><GameAction/><GroupGameAction {}/>{}</Object>)", group, children));
        world.RunFrames();
        Watch(ComponentAt<GroupGameAction>("Group"));
    }
    // Resets the counters, since a test may load several scenes. Watching the same group twice
    // would add the callbacks twice and count its runs and ends double.
    void Watch(GroupGameAction& watched) {
        group = &watched;
        reports = CountDone(*watched.GetComponent<GameAction>());
        runs = ends = 0;
        group->OnActivate.Add([this] { ++runs; });
        group->OnDone.Add([this] { ++ends; });
    }
    void Start() const { group->GetComponent<GameAction>()->Activate(); }

    Ref<GroupGameAction> group;
    std::shared_ptr<int> reports;
    int runs = 0;  // its OnActivate
    int ends = 0;  // its OnDone
};

TEST_F(GroupTest, ItStartsSoManyStepsAtATimeInOrder) {
    struct Case {
        std::string_view group;
        std::vector<std::string> started;
    };
    // Zero and -3 still start one step, 7 is limited by the three children, and activateAll
    // overrides a limit of 1.
    for (const auto& [attributes, started] :
         std::vector<Case>{{R"(numberOfSimultaneousActions="0")", {"A"}},
                           {R"(numberOfSimultaneousActions="-3")", {"A"}},
                           {R"(numberOfSimultaneousActions="2")", {"A", "B"}},
                           {R"(numberOfSimultaneousActions="7")", {"A", "B", "C"}},
                           {R"(numberOfSimultaneousActions="1" activateAll="true")", {"A", "B", "C"}}}) {
        SCOPED_TRACE(attributes);
        Load(attributes, Probes({"A", "B", "C"}));
        Start();
        EXPECT_EQ(TakeJournal(), started);
    }
}

TEST_F(GroupTest, AStepThatEndsStartsTheNextAndTheLastReportEndsTheGroup) {
    Load(
        R"(numberOfSimultaneousActions="2")",
        Probes({"A", "B"}) + R"(<Object name="Off" active="false"><GameAction/><StepProbe/></Object>)" + Probes({"C"}));
    Start();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A", "B"}));
    Probe("Group/B").Finish();
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"C"}) << "an inactive child is not one of its steps";
    // C still runs and no step is left to start, so the group waits: its report needs the last
    // running step to end, not the last one to start.
    Probe("Group/A").Finish();
    EXPECT_EQ(*reports, 0);
    Probe("Group/C").Finish();
    EXPECT_EQ(*reports, 1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ends, 0) << "only a loop raises its own end";

    Start();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(runs, 1) << "a group that is not a loop begins one run only";
}

TEST_F(GroupTest, StepsThatEndInsideTheirStartEachRunOnceInOrder) {
    // These probes end while the group is still starting them, so it hears an end in the middle of
    // its own start. It must not start a step twice or out of turn because of that.
    Load(R"(numberOfSimultaneousActions="2")", Probes({"A", "B", "C", "D"}, R"(instant="true")"));
    Start();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(*reports, 1);
}

TEST_F(GroupTest, ALoopOfInstantStepsRunsAPassAFrameUntilItIsStopped) {
    Load(R"(isLoopGroup="true" useConditionals="false")", Probes({"A", "B"}, R"(instant="true")"));
    Start();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A", "B"}));
    world.RunFrames(3);
    // The first pass ran inside Start; three frames with a pass of two steps each then give 3 x 2
    // = 6 entries.
    EXPECT_EQ(TakeJournal().size(), 6u);
    EXPECT_EQ(runs, 1) << "a pass is not a run";

    group->ForceStop();
    // The second stop is deliberate: the counts below must stay at 1.
    group->ForceStop();
    world.RunFrames(3);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(*reports, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(GroupTest, ALoopWithoutConditionsEndsAfterOnePassAndBeginsANewRunEachTime) {
    // Here useConditionals keeps its default, unlike in the test above, so the loop stops after
    // one pass instead of going on.
    Load(R"(isLoopGroup="true")", Probes({"A"}));
    for (int run = 1; run <= 2; ++run) {
        Start();
        Probe("Group/A").Finish();
        EXPECT_EQ(*reports, run);
        EXPECT_EQ(ends, run);
        EXPECT_EQ(runs, run);
    }
}

TEST_F(GroupTest, AForcedStopLetsTheParentGoOnAtOnceAndOnceWhileThePassEnds) {
    for (const bool isLoop : {false, true}) {
        SCOPED_TRACE(isLoop ? "loop" : "plain");
        world.LoadObjects(fmt::format(R"(<Object name="Parent"><GameAction/><GroupGameAction/>
              <Object name="Inner"><GameAction/><GroupGameAction isLoopGroup="{}" useConditionals="false"/>{}</Object>
              {}</Object>)",
                                      isLoop, Probes({"A", "B"}), Probes({"Next", "Last"})));
        world.RunFrames();
        Watch(ComponentAt<GroupGameAction>("Parent/Inner"));
        const auto parentReports = CountDone(SwitchAt("Parent"));
        SwitchAt("Parent").Activate();
        EXPECT_EQ(TakeJournal(), std::vector<std::string>{"A"});

        group->ForceStop();
        EXPECT_EQ(TakeJournal(), std::vector<std::string>{"Next"});
        // A forced stop raises OnDone for the plain group too, although its natural end does not.
        EXPECT_EQ(ends, 1);
        Probe("Parent/Inner/A").Finish();
        EXPECT_EQ(TakeJournal(), std::vector<std::string>{"B"}) << "the pass goes on";
        Probe("Parent/Inner/B").Finish();
        // In the loop case B's end would otherwise lead back to A. The group has already reported,
        // so this stop must not push the parent past Next.
        group->ForceStop();
        world.RunFrames();
        EXPECT_TRUE(TakeJournal().empty()) << "no second report, no further pass";
        EXPECT_EQ(*reports, 1);

        Probe("Parent/Next").Finish();
        EXPECT_EQ(TakeJournal(), std::vector<std::string>{"Last"});
        Probe("Parent/Last").Finish();
        EXPECT_EQ(*parentReports, 1);
    }
}

TEST_F(GroupTest, ReturnToIndexGoesBackToAnEarlierStep) {
    Load("", Probes({"A", "B", "C"}));
    Start();
    Probe("Group/A").Finish();
    // B is running by now, so the jump takes effect when B ends: A, B, then A, B, C. The indexes 3
    // and -1 lie outside the three steps and must leave the request for 0 standing.
    group->ReturnToIndex(0);
    group->ReturnToIndex(3);
    group->ReturnToIndex(-1);
    Probe("Group/B").Finish();
    Probe("Group/A").Finish();
    Probe("Group/B").Finish();
    EXPECT_EQ(*reports, 0);
    Probe("Group/C").Finish();
    EXPECT_EQ(*reports, 1);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A", "B", "A", "B", "C"}));
}

TEST_F(GroupTest, AGroupSwitchedOffAndOnAgainStillHearsItsSteps) {
    Load("", Probes({"A", "B"}));
    ObjectAt("Group").SetActive(false);
    world.RunFrames();
    ObjectAt("Group").SetActive(true);
    Start();
    // If the group had lost its hold on its steps while it was off, B would not start here and the
    // report would not come.
    Probe("Group/A").Finish();
    Probe("Group/B").Finish();
    EXPECT_EQ(*reports, 1);
}

TEST_F(GroupTest, AddStepBuildsAStepOfAKindAtTheGroupsPlace) {
    Load("", Probes({"A"}));
    group->GetTransform().SetPose({1, 2, 3}, Euler(0, 90, 0));
    const Ref<SceneObject> timer = group->AddStep("TimerGameAction");
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->name, "TimerGameAction");
    EXPECT_TRUE(IsNear(timer->GetTransform().Position(), {1, 2, 3}));
    EXPECT_TRUE(timer->GetComponent<GameAction>());
    // StepProbe is a component that scenes can load, yet AddStep refuses it: the result is empty
    // and one error is logged.
    EXPECT_FALSE(group->AddStep("StepProbe"));
    EXPECT_EQ(log.TakeErrors("is not a step kind"), 1);

    world.RunFrames();
    Start();
    Probe("Group/A").Finish();
    world.RunFrames(2);
    EXPECT_EQ(*reports, 1) << "the new step is its last";
}

}  // namespace
