/*
 * Runs behaviour trees written as XML inside a test world and compares what their tasks did with
 * an expected string. Start adds a tree file, loads an agent that uses it and clears the trace.
 * Tick then runs frames, in which each Probe writes its start, updates and end to the shared Trace
 * service, and hands back what was written since the last call. The string thus shows both the
 * order of the tasks and the frame each step fell in. A final case puts a faulty tree through the
 * content check without running it.
 */
#include "engine/behaviour/behaviour_tree.h"

#include <gmock/gmock.h>

#include "engine/data/content_check.h"
#include "support/world_test.h"

namespace {

using Behaviour::Shared;
using Behaviour::Status;

/// What the tasks did: "+a" for a start, "a" for an update, "-a" for an end. A service.
struct Trace {
    std::string text;
    int creations = 0;
};

/// Runs for `ticks` updates and then gives `result`.
class Probe : public Behaviour::Task {
public:
    enum class Mischief { None, Disable, Destroy, Throw };

    static void Describe(Type<Probe>& type) {
        type.Field("id", &Probe::id).Required();
        type.Field("ticks", &Probe::ticks);
        type.Field("result", &Probe::result);
        type.Field("mischief", &Probe::mischief);
    }

private:
    void OnCreate() override { ++Service<Trace>().creations; }
    void OnStart() override {
        // The same task object runs again when the tree restarts, so without this reset a second
        // run would end too early. With ticks at 2 the first update counts 1 and stays Running,
        // the second counts 2 and gives the result.
        updates = 0;
        Note("+");
    }
    Status OnUpdate() override {
        Note("");
        if (mischief == Mischief::Disable) GetTree().SetEnabled(false);
        // The task still reads its own fields after this call, so it must not be freed before the
        // update returns.
        if (mischief == Mischief::Destroy) DestroyNow(GetObject());
        if (mischief == Mischief::Throw) throw std::runtime_error("mischief");
        return ++updates < ticks ? Status::Running : result;
    }
    void OnEnd() override { Note("-"); }
    void Note(std::string_view mark) const { Service<Trace>().text += fmt::format("{}{} ", mark, id); }

    std::string id;
    int ticks = 1;
    Status result = Status::Success;
    Mischief mischief = Mischief::None;
    int updates = 0;
};

class JumpTo : public Behaviour::Task {
public:
    static void Describe(Type<JumpTo>& type) {
        type.Field("place", &JumpTo::place);
        type.Field("reached", &JumpTo::reached);
    }

private:
    Status OnUpdate() override {
        GetTransform().SetPosition(Get(place)->Position());
        Set(reached, Get(place));
        return Status::Success;
    }

    Shared<Ref<Transform>> place;
    Shared<Ref<Transform>> reached;
};

class BehaviourTreeTest : public WorldTest {
protected:
    BehaviourTreeTest() { Service<TypeRegistry>().Add<Probe, JumpTo>(); }

    void AddTree(std::string_view name, std::string_view task) {
        constexpr auto VARIABLES = R"(<Bool name="dead"/><Bool name="seen"/><Reference name="post"/>)";
        world.AddFile(fmt::format("trees/{}.xml", name),
                      fmt::format("<Tree><Variables>{}</Variables>\n{}</Tree>", VARIABLES, task));
    }

    BehaviourTree& Start(std::string_view task) {
        const std::string name = fmt::format("test{}", ++treeCount);
        AddTree(name, task);
        world.LoadObjects(fmt::format(R"(<Object name="Agent"><BehaviourTree tree="{}"/></Object>)", name));
        // Cleared after the load, so the trace and the count of creations cover what happens from
        // here on.
        Service<Trace>() = {};
        return ComponentAt<BehaviourTree>("Agent");
    }

    /// The trace since the last call, with "|" between frames.
    std::string Tick(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            // Written between frames, so a frame in which no probe acts still shows as a lone "|".
            if (frame > 0) Service<Trace>().text += "| ";
            world.RunFrames();
        }
        return std::string(Trim(std::exchange(Service<Trace>().text, {})));
    }

    int treeCount = 0;
};

TEST_F(BehaviourTreeTest, CompositesRunTheirChildrenAndTheRootRestarts) {
    // In the first case a ends in frame 2 and b starts in that same frame; b fails, so c never
    // starts, and frame 3 begins again at the root. In the first Parallel, b's failure ends c
    // without another update. The Priority case runs the guard g again in each frame, and when a
    // fails the lower branch b is not tried: a guard that passed settles the choice.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<Sequence><Probe id="a" ticks="2"/><Probe id="b" result="Failure"/><Probe id="c"/></Sequence>)",
         "+a a | a -a +b b -b | +a a"},
        {R"(<Selector><Probe id="a" result="Failure"/><Probe id="b" ticks="2"/><Probe id="c"/></Selector>)",
         "+a a -a +b b | b -b | +a a -a +b b"},
        {R"(<Parallel><Probe id="a"/><Probe id="b" ticks="2" result="Failure"/><Probe id="c" ticks="9"/></Parallel>)",
         "+a a -a +b b +c c | b -b -c | +a a -a +b b +c c"},
        {R"(<Sequence><Parallel><Probe id="a" ticks="3"/><Probe id="b"/></Parallel><Probe id="c"/></Sequence>)",
         "+a a +b b -b | a | a -a +c c -c"},
        {R"(<Selector><Not><Probe id="a" ticks="3"/></Not><Probe id="b"/></Selector>)", "+a a | a | a -a +b b -b"},
        {R"(<Sequence><Succeed><Probe id="a" result="Failure"/></Succeed><Loop><Probe id="b"/></Loop></Sequence>)",
         "+a a -a +b b -b | +b b -b | +b b -b"},
        {R"(<Sequence><Delay seconds="0.03"/><Probe id="a"/></Sequence>)", "| | +a a -a"},
        {R"(<Priority><When><Probe id="g"/><Probe id="a" ticks="2" result="Failure"/></When><Probe id="b"/></Priority>)",
         "+g g -g +a a | +g g -g a -a | +g g -g +a a"},
    };
    for (const auto& [task, trace] : cases) {
        Start(task);
        EXPECT_EQ(Tick(3), trace) << task;
    }
}

TEST_F(BehaviourTreeTest, AGuardThatTurnsFalseAbortsTheRunningTask) {
    BehaviourTree& tree = Start(R"(
        <Selector>
          <When><Not><IsTrue variable="$dead"/></Not><Sequence><Probe id="walk" ticks="9"/></Sequence></When>
          <Probe id="fall" ticks="9"/>
        </Selector>)");
    EXPECT_EQ(Tick(2), "+walk walk | walk");
    tree.SetVariable("dead", true);
    // The guard is asked again before walk gets its update, so the trace has "-walk" with no
    // "walk" before it.
    EXPECT_EQ(Tick(), "-walk +fall fall");
}

TEST_F(BehaviourTreeTest, AHigherBranchTakesOverAfterTheLowerHasEnded) {
    // The guard sits inside the subtree, yet Priority must see it there and pass over the branch
    // while it is false. A variable set on the agent's tree reaches the subtree by its name.
    AddTree("fight", R"(<When><IsTrue variable="$seen"/><Probe id="fight" ticks="9"/></When>)");
    BehaviourTree& tree = Start(R"(
        <Priority>
          <When><IsTrue variable="$dead"/><Probe id="fade" ticks="9"/></When>
          <Subtree tree="fight"/>
          <Probe id="idle" ticks="9"/>
        </Priority>)");
    EXPECT_EQ(Tick(), "+idle idle");
    tree.SetVariable("seen", true);
    EXPECT_EQ(Tick(2), "-idle +fight fight | fight");
    tree.SetVariable("dead", true);
    EXPECT_EQ(Tick(), "-fight +fade fade");
    tree.SetVariable("dead", false);
    tree.SetVariable("seen", false);
    EXPECT_EQ(Tick(), "-fade +idle idle");
}

TEST_F(BehaviourTreeTest, SwitchingOffAbortsAndSwitchingOnStartsFromTheRoot) {
    BehaviourTree& tree = Start(R"(<Sequence><Probe id="a"/><Probe id="b" ticks="9"/></Sequence>)");
    Tick();
    tree.SetEnabled(false);
    EXPECT_EQ(Tick(), "-b");
    tree.SetEnabled(true);
    EXPECT_EQ(Tick(), "+a a -a +b b");
    // Two probes, two creations: the restart runs the same task objects again.
    EXPECT_EQ(Service<Trace>().creations, 2);
    Destroy(tree.GetObject());
    // Destroy does not act at once, so b gets one more update before it ends in the same frame.
    EXPECT_EQ(Tick(), "b -b");
}

TEST_F(BehaviourTreeTest, ATaskMayStopOrDestroyItsOwnTreeOrThrow) {
    for (const auto mischief : {"Disable", "Destroy"}) {
        Start(fmt::format(
            R"(<Parallel><Probe id="a" ticks="9"/><Probe id="b" mischief="{}"/><Probe id="c"/></Parallel>)", mischief));
        // b is ended first, then a, which started before it; c never starts, and the second frame
        // adds nothing after the "|".
        EXPECT_EQ(Tick(2), "+a a +b b -b -a |") << mischief;
    }
    BehaviourTree& tree = Start(R"(<Probe id="a" mischief="Throw"/>)");
    Tick();
    EXPECT_EQ(log.TakeErrors("mischief"), 1);
    tree.SetEnabled(false);
    // The exception leaves the task started; its end comes when the tree is switched off.
    EXPECT_EQ(Tick(), "-a");
}

TEST_F(BehaviourTreeTest, EachAgentHasItsOwnVariablesAndACopyItsOwnReferences) {
    world.AddFile("trees/sentry.xml", R"(
        <Tree>
          <Variables><Reference name="post"/><Reference name="last"/><Bool name="done"/></Variables>
          <Sequence><JumpTo place="$post" reached="$last"/><SetBool variable="$done"/></Sequence>
        </Tree>)");
    // Camp is inactive, so its own agent does not run and its "done" stays false. The copy's Post
    // lies at 3 0 0 moved by 0 0 10, and the copied agent's "post" must lead there, not to the
    // original.
    world.LoadObjects(R"(
        <Object name="Camp" active="false">
          <Object name="Post" position="3 0 0"/>
          <Object name="Agent"><BehaviourTree tree="sentry"><Reference name="post" value="../Post"/></BehaviourTree></Object>
        </Object>)");
    const Ref<SceneObject> copy = Instantiate(ObjectAt("Camp"), Vec3{0, 0, 10}, Quat{});
    copy->SetActive(true);
    Tick();

    BehaviourTree& tree = *copy->GetComponentInChildren<BehaviourTree>();
    EXPECT_TRUE(IsNear(tree.GetTransform().Position(), {3, 0, 10}));
    EXPECT_TRUE(std::get<Ref<Object>>(*tree.FindVariable("last")) == &copy->FindChild("Post")->GetTransform());
    EXPECT_TRUE(std::get<bool>(*tree.FindVariable("done")));
    EXPECT_FALSE(std::get<bool>(*ComponentAt<BehaviourTree>("Camp/Agent").FindVariable("done")));
    EXPECT_FALSE(tree.FindVariable("unknown"));
    tree.SetVariable("done", 3);
    EXPECT_EQ(log.TakeErrors("no variable \"done\" of that type"), 1);
}

TEST_F(BehaviourTreeTest, TheContentCheckNamesEachFaultWithItsLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<Dance/>", "no such class"},
        {"<BehaviourTree/>", "cannot be made as a Task"},
        {"<Probe/>", "\"id\" is missing"},
        {R"(<Probe id="a" speed="1"/>)", "no field \"speed\""},
        {R"(<IsTrue variable="$asleep"/>)", "declares no variable $asleep"},
        {R"(<IsTrue variable="$post"/>)", "another type"},
        {"<Sequence/>", "needs a task"},
        {"<Not><Delay/><Delay/></Not>", "exactly one"},
        {"<When><Delay/></When>", "at least one guard"},
        {R"(<Subtree tree="nowhere"/>)", "no tree \"nowhere\""},
        {R"(<Subtree tree="faulty"/>)", "includes itself"},
    };
    std::string tasks;
    for (const auto& [task, fault] : cases) tasks += fmt::format("{}\n", task);
    AddTree("faulty", fmt::format("<Sequence>{}</Sequence>", tasks));

    const std::vector<std::string> faults = CheckContent();
    int line = 2;
    for (const auto& [task, fault] : cases) {
        const auto place = testing::StartsWith(fmt::format("trees/faulty.xml:{}:", line++));
        EXPECT_THAT(faults, testing::Contains(testing::AllOf(place, testing::HasSubstr(fault))));
    }
}

}  // namespace
