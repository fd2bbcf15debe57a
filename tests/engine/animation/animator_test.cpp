/*
 * Tests the animator on a small doll whose clips and graph are written out below as text. Clip
 * events and the state behaviours both write to one diary on the doll, so a test can compare the
 * exact order of entering, leaving and events. The fixture runs one frame before each test, which
 * puts the doll in its first state. Tests then set parameters or force a state, run frames, and
 * read the diary, the state and the places of the arm and hand. The inverse kinematics test loads
 * a full figure instead.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/limb_solver.h"
#include "support/world_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Receives the notes of clips and behaviours. Clips reach Note by its registered name, so the name
// here has to match the one in CLIPS.
class Diary : public Component {
public:
    static void Describe(Type<Diary>& type) { type.Operation("Note", &Diary::Note); }

    void Note(const std::string& line) {
        // The line is stored before the listeners hear it, so whatever a listener sets off is
        // noted after it. Nothing may touch this object after the call below, as a listener may
        // destroy it.
        lines.push_back(line);
        OnNote(line);
    }

    std::vector<std::string> lines;
    Event<const std::string&> OnNote;
};

// Writes down when its state or group is entered and left. On a group it stays silent while the
// state changes within that group.
class Announcer : public StateBehaviour {
public:
    static void Describe(Type<Announcer>& type) { type.Field("label", &Announcer::label); }

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        animator.GetComponent<Diary>()->Note("enter " + label);
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&, int) override {
        animator.GetComponent<Diary>()->Note("exit " + label);
    }

    std::string label;
};

// Swing has no length of its own and ends with its last key, at 0.5 s. Both ways of raising an
// event end in Note: event passes its text to the receiver, while call names the operation itself.
constexpr const char* CLIPS = R"xml(<Clips receiver="Note">
  <Clip name="Rest" length="1" loop="true"><Key at="0"/></Clip>
  <Clip name="Swing">
    <Key at="0" Arm.move="1 0 0" event="begin"/> <Key at="0.1" event="early"/>
    <Key at="0.2" call="Note(late)" travel="0 0 1"/> <Key at="0.5"/>
  </Clip>
  <Clip name="Slow" length="0.2" loop="true" velocity="0 0 1"><Key at="0" event="slow"/></Clip>
  <Clip name="Fast" length="0.1" loop="true" velocity="0 0 3"><Key at="0" Arm.move="2 0 0" event="fast"/></Clip>
  <Clip name="Wave" length="1"><Key at="0" Arm.move="9 0 0" Hand.move="0 1 0"/></Clip>
</Clips>)xml";

// A state without a clip or motions plays the clip of its own name. Transitions without a from may
// start in any state. Hurt has no announcer, so entering and leaving it writes nothing in the
// diary.
constexpr const char* GRAPH = R"(<Graph clips="test">
  <Triggers names="Go Hurt"/> <Bools names="Waving"/> <Floats names="Pace"/> <Floats names="Rate" value="1"/>
  <Layer name="Base">
    <State name="Rest"><Announcer label="rest"/></State>
    <Group name="Moves" tag="Busy" speedBy="Rate">
      <Announcer label="move"/>
      <State name="Swing"/>
      <State name="Walk" blend="Pace"><Motion clip="Slow" at="0"/><Motion clip="Fast" at="1"/></State>
    </Group>
    <State name="Hurt" clip="Rest"/>
    <Transition from="Rest" to="Swing" if="Go" fade="0.2"/>
    <Transition from="Swing Hurt" to="Rest" after="1"/>
    <Transition to="Hurt" if="Hurt"/>
  </Layer>
  <Layer name="Top" mask="Hand" showsOver="Rest">
    <State name="Empty" clip=""/> <State name="Wave"/>
    <Transition to="Wave" if="Waving"/> <Transition to="Empty" if="!Waving"/>
  </Layer>
</Graph>)";

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() {
        // The types must be known before the graph and the objects that name them are read, and
        // the files must be there before the objects load.
        Service<TypeRegistry>().Add<Diary, Announcer>();
        world.AddFile("animation/test.clips.xml", CLIPS);
        world.AddFile("animation/test.graph.xml", GRAPH);
        world.LoadObjects(R"(<Object name="Doll"><Diary/><Animator graph="test"/>
            <Object name="Arm"><Object name="Hand"/></Object></Object>)");
        animator = ComponentAt<Animator>("Doll");
        diary = ComponentAt<Diary>("Doll");
        // The first frame enters Rest, so each test starts with "enter rest" in the diary unless
        // it takes the notes away.
        world.RunFrames();
    }

    // Empties the diary as it returns it; tests also call it just to drop the notes so far.
    std::vector<std::string> TakeNotes() { return std::exchange(diary->lines, {}); }
    static Vec3 PlaceOf(std::string_view path) { return ObjectAt(path).GetTransform().LocalPosition(); }

    Ref<Animator> animator;
    Ref<Diary> diary;
};

TEST_F(AnimatorTest, SwitchesAtOnceWhileOnlyThePictureFades) {
    EXPECT_THAT(TakeNotes(), ElementsAre("enter rest"));
    animator->SetTrigger("Go");
    EXPECT_TRUE(animator->GetBool("Go"));
    world.RunFrames();

    EXPECT_THAT(TakeNotes(), ElementsAre("exit rest", "enter move", "begin"));
    // The transition used the trigger up. Parameters can be asked for by name or by the hash of
    // the name.
    EXPECT_FALSE(animator->GetBool(HashName("Go")));
    EXPECT_EQ(animator->CurrentState().pathHash, HashName("Base.Moves.Swing"));
    // The tag stands on the group, and the state within reports it as its own.
    EXPECT_EQ(animator->CurrentState().tagHash, HashName("Busy"));
    EXPECT_TRUE(animator->IsInTransition());
    // One frame into a fade of 0.2 s, the arm has gone only a small part of the way to x = 1,
    // though the state has already changed.
    EXPECT_LT(PlaceOf("Doll/Arm").x, 0.3f);

    world.RunFor(0.25s);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(IsNear(PlaceOf("Doll/Arm"), {1, 0, 0}));
    world.RunFor(0.25s);
    // By now Swing has run a little over its 0.5 s, so the transition after one full length has
    // been taken.
    EXPECT_THAT(TakeNotes(), ElementsAre("early", "late", "exit move", "enter rest"));
}

TEST_F(AnimatorTest, TakesAnyStateTransitionsFirstAndOneAFrame) {
    animator->SetTrigger("Go");
    animator->SetTrigger("Hurt");
    world.RunFrames();
    EXPECT_EQ(animator->CurrentStatePath(), "Base.Hurt");

    ASSERT_TRUE(world.RunUntil([&] { return animator->CurrentStatePath() != "Base.Hurt"; }));
    EXPECT_EQ(animator->CurrentStatePath(), "Base.Rest");
    // Hurt won although Go was set too, and Go is still waiting: the step back to Rest was this
    // frame's one transition.
    EXPECT_TRUE(animator->GetBool("Go"));
}

TEST_F(AnimatorTest, FiresEveryEventOfALongFrameInOrder) {
    animator->CrossFade("Base.Moves.Swing", 0);
    // CrossFade leaves and enters at once, so those notes are dropped here; the event at time 0
    // comes only with the next frame.
    TakeNotes();
    world.RunFrame(0.3f);
    EXPECT_THAT(TakeNotes(), ElementsAre("begin", "early", "late"));

    animator->SetFloat("Pace", 1);
    animator->CrossFade("Base.Moves.Walk", 0);
    TakeNotes();
    world.RunFrame(0.25f);
    // At Pace 1 the blend is all Fast, 0.1 s long, so 0.25 s passes its start at 0, 0.1 and 0.2.
    // Slow has no weight and fires nothing. The normalized time counts whole loops, hence 2.5.
    EXPECT_THAT(TakeNotes(), ElementsAre("fast", "fast", "fast"));
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 2.5f, 1e-3f);
}

TEST_F(AnimatorTest, AStateThatWasLeftFiresNoMore) {
    animator->CrossFade("Base.Moves.Swing", 0);
    animator->SetTrigger("Hurt");
    TakeNotes();
    world.RunFrame(0.3f);
    // The transition comes before the events of the frame, so not even the event at time 0 is
    // fired.
    EXPECT_THAT(TakeNotes(), ElementsAre("exit move"));

    diary->OnNote.Add([&](const std::string& line) {
        if (line == "early") animator->CrossFade("Base.Hurt", 0);
    });
    animator->CrossFade("Base.Moves.Swing", 0);
    world.RunFrame(0.3f);
    // The listener leaves Swing at 0.1 s, so "late" at 0.2 s is not fired although the same frame
    // reaches past it.
    EXPECT_THAT(TakeNotes(), ElementsAre("enter move", "begin", "early", "exit move"));
}

TEST_F(AnimatorTest, AnEventMayDestroyTheObject) {
    int notes = 0;
    // Comes before the listener is added, so that the notes of leaving and entering do not destroy
    // the doll too soon.
    animator->CrossFade("Base.Moves.Swing", 0);
    diary->OnNote.Add([&](const std::string&) {
        ++notes;
        DestroyNow(Ref<SceneObject>(ObjectAt("Doll")));
    });
    world.RunFrame(0.3f);
    world.RunFrames();
    EXPECT_EQ(notes, 1);
}

TEST_F(AnimatorTest, ScrubbingTheCurrentStateCallsNothing) {
    animator->CrossFade("Base.Moves.Swing", 0);
    TakeNotes();
    // The last argument is a share of the length: 0.6 of 0.5 s is 0.3 s, past all of Swing's
    // events. None of them is made up for, and the state is neither left nor entered again.
    animator->CrossFade("Base.Moves.Swing", 0.05f, 0.6f);
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.6f);
    world.RunFrames();
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(AnimatorTest, BlendsAndReportsRootMotionWhetherOrNotItIsApplied) {
    ObjectAt("Doll").GetTransform().SetRotation(Euler(0, 90, 0));
    animator->SetFloat("Pace", 7);
    animator->SetFloat("Rate", 2);
    animator->CrossFade("Base.Moves.Walk", 0);
    world.RunFrames(5);
    // Pace 7 is held at the last motion, whose speed is 3; Rate doubles it to 6, and the doll's
    // turn points it along x. Rate also halves the reported length from 0.1 to 0.05.
    EXPECT_TRUE(IsNear(animator->Velocity(), {6, 0, 0}));
    EXPECT_TRUE(IsNear(PlaceOf("Doll"), {}));
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 0.05f);

    animator->applyRootMotion = true;
    world.RunFor(0.5s);
    EXPECT_TRUE(IsNear(PlaceOf("Doll"), {3, 0, 0}));

    animator->SetFloat("Pace", 0.25f);
    world.RunFrames();
    // A quarter of Fast's 2 gives 0.5, since Slow leaves the arm at rest.
    EXPECT_TRUE(IsNear(PlaceOf("Doll/Arm"), {0.5f, 0, 0}));
}

TEST_F(AnimatorTest, AnUpperLayerMovesOnlyItsMaskAndOnlyOverItsStates) {
    animator->SetBool("Waving", true);
    world.RunFor(0.2s);
    EXPECT_TRUE(IsNear(PlaceOf("Doll/Arm/Hand"), {0, 1, 0}));
    // Wave also moves the arm by 9, but the arm is outside the layer's mask.
    EXPECT_TRUE(IsNear(PlaceOf("Doll/Arm"), {}));
    animator->SetLayerWeight(1, 0.5f);
    world.RunFrames();
    EXPECT_TRUE(IsNear(PlaceOf("Doll/Arm/Hand"), {0, 0.5f, 0}));

    animator->SetTrigger("Hurt");
    world.RunFor(0.2s);
    EXPECT_EQ(animator->CurrentStatePath(1), "Top.Wave");
    // The layer is still in Wave but no longer shows, since it shows over the state Rest and not
    // over Hurt, even though Hurt plays the clip Rest.
    EXPECT_TRUE(IsNear(PlaceOf("Doll/Arm/Hand"), {}));
    EXPECT_EQ(animator->CurrentState(2).pathHash, 0);
}

TEST_F(AnimatorTest, FollowsItsSpeedItsSwitchAndTheTimeScaleUnlessUnscaled) {
    // Rest lasts 1 s, so the gain over one second equals the effective speed.
    const auto progress = [&] {
        const float before = animator->CurrentState().normalizedTime;
        world.RunFor(1s);
        return animator->CurrentState().normalizedTime - before;
    };
    animator->speed = 2;
    EXPECT_NEAR(progress(), 2, 1e-3f);
    animator->SetEnabled(false);
    EXPECT_EQ(progress(), 0);
    animator->SetEnabled(true);
    Time::SetScale(0);
    EXPECT_EQ(progress(), 0);
    animator->useUnscaledTime = true;
    EXPECT_NEAR(progress(), 2, 1e-3f);
}

TEST_F(AnimatorTest, IgnoresAParameterThatTheGraphLacks) {
    animator->SetBool("Flying", true);
    EXPECT_FALSE(animator->GetBool("Flying"));
}

TEST_F(AnimatorTest, TheIkPassPutsAHandOnItsGoalWithoutAddingUp) {
    world.LoadObjects(R"(<Object name="Man" template="characters/figure"/>)");
    Transform& hand = ObjectAt("Man").FindDescendant("LeftHand")->GetTransform();
    Transform& elbow = ObjectAt("Man").FindDescendant("LeftForearm")->GetTransform();
    world.RunFrames();
    const Vec3 animated = hand.Position();
    IkGoal goal{.position{-0.2f, 1.4f, 0.4f},
                .rotation = Euler(0, 90, 0),
                .rotationWeight = 1,
                .hint{-0.2f, 3, 0},
                .hintWeight = 1};
    // The goal is captured by reference, so the changes made to it below take effect from the next
    // frame.
    ComponentAt<Animator>("Man").OnIkPass.Add([&] { ReachFor(hand, goal); });

    world.RunFrames();
    EXPECT_TRUE(IsNear(hand.Position(), goal.position));
    EXPECT_TRUE(IsNear(hand.Forward(), WORLD_RIGHT));
    // The hint above the figure pulls the elbow higher than the hand, which is at 1.4.
    EXPECT_GT(elbow.Position().y, 1.55f);

    goal.positionWeight = 0.5f;
    world.RunFrames(3);
    // Each frame has to start again from the animated pose. If it started from the last result,
    // three frames at half weight would come to 0.875 of the way instead of 0.5.
    EXPECT_TRUE(IsNear(hand.Position(), Lerp(animated, goal.position, 0.5f), 0.01f));

    goal = {.position{-0.23f, 1.4f, 50}};
    world.RunFrames();
    // The goal is far out of reach, so the hand stops where the arm is at full stretch.
    EXPECT_TRUE(IsNear(hand.Position(), {-0.23f, 1.4f, 0.62f}, 0.02f));
}

TEST_F(AnimatorTest, AFaultNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<State name="Fly"/>)", "no clip \"Fly\""},
        {R"(<State name="Rest"/>)", "name is taken"},
        {R"(<State name="Swing"><Diary/></State>)", "StateBehaviour"},
        {R"(<Transition to="Nowhere"/>)", "no state \"Nowhere\""},
        {R"(<Transition to="Rest" if="Tired>1"/>)", "no parameter \"Tired\""},
    };
    for (const auto& [element, fault] : cases) {
        world.AddFile(
            "animation/bad.graph.xml",
            fmt::format("<Graph clips='test'><Layer name='L'><State name='Rest'/>\n{}</Layer></Graph>", element));
        EXPECT_THAT([] { Resource<AnimatorGraph>::Load("bad"); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("bad.graph.xml:2"), HasSubstr(fault))));
    }
}

}  // namespace
