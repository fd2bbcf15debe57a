/*
 * Pins down the order in which components hear their life-cycle hooks, and what happens when
 * objects are destroyed, scenes are loaded or handlers throw in the middle of a frame. Tracer
 * components append each hook and their object's name to one shared Trace text; the fixture
 * empties it, steps the world and returns what was added. Because the text is shared, what setup
 * wrote has to be taken before the next step is judged. Walker counts physics steps instead and
 * moves with each.
 */
#include "engine/scene/hook_order.h"
#include "support/world_test.h"

namespace {

struct Trace {
    std::string text;
};

class Tracer : public Component {
public:
    static void Describe(Type<Tracer>& type) { type.Field("other", &Tracer::other); }

    Ref<Tracer> other;
    std::function<void()> onFrame;
    std::function<void()> onDestroy;

private:
    void Note(std::string_view hook) const { Service<Trace>().text += fmt::format("{}:{} ", hook, GetName()); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override {
        Note("frame");
        if (onFrame) onFrame();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
};

// Adds nothing of its own, but as a separate type it can be given another place in the hook order,
// and it is still found by ComponentAt<Tracer>.
class EagerTracer : public Tracer {};
class Idle : public Component {};

class Walker : public Component {
public:
    int steps = 0;

    void OnPhysicsStep() override {
        ++steps;
        GetTransform().Translate(WORLD_FORWARD * Time::Delta());
    }
};

static_assert(Component::HooksOf<Idle>() == 0);
static_assert(Component::HooksOf<Walker>() == HookBit(Hook::PhysicsStep));
// The overrides are inherited from Tracer and still count. Create, enable, disable, destroy and
// focus are overridden too but are not in the mask.
static_assert(Component::HooksOf<EagerTracer>() == (HookBit(Hook::Start) | HookBit(Hook::Frame)));

class LifeCycleTest : public WorldTest {
protected:
    LifeCycleTest() { Service<TypeRegistry>().Add<Tracer, EagerTracer>(); }

    static std::string Take() { return std::string(Trim(std::exchange(Service<Trace>().text, {}))); }
    std::string Frame() {
        // Drops what was noted since the last look, such as the disable that SetEnabled(false)
        // sets off, so the result holds this frame alone.
        Take();
        world.RunFrames();
        return Take();
    }
    void LoadFamily() {
        world.LoadObjects(R"(<Object name="A"><Tracer/><Object name="B"><Tracer/></Object></Object>
                             <Object name="C"><EagerTracer/></Object>)");
    }
};

}  // namespace

TEST_F(LifeCycleTest, TheTableOrdersEachHookAndTheHierarchyDecidesTheRest) {
    // Both rules concern Start alone: C starts ahead of A and B, while the frame hooks keep the
    // order of the hierarchy.
    Service<HookOrder>().Early<EagerTracer>(Hook::Start);
    Service<HookOrder>().Late<Tracer>(Hook::Start);
    Scenes::OnLoaded().Add([](const std::string&) { Service<Trace>().text += "loaded"; });
    LoadFamily();
    EXPECT_EQ(Take(), "create:A enable:A create:B enable:B create:C enable:C loaded");
    EXPECT_EQ(Frame(), "start:C start:A start:B frame:A frame:B frame:C");

    ComponentAt<Tracer>("A").SetEnabled(false);
    EXPECT_EQ(Frame(), "frame:B frame:C");
    ComponentAt<Tracer>("A").SetEnabled(true);
    EXPECT_EQ(Frame(), "frame:A frame:B frame:C");
}

TEST_F(LifeCycleTest, AnInactiveObjectIsCreatedInsideItsFirstActivation) {
    world.LoadObjects(R"(<Object name="A" active="false"><Tracer enabled="false"/><Object name="B"><Tracer/></Object>
                         </Object><Object name="Never" active="false"><Tracer/></Object>)");
    EXPECT_EQ(Take(), "");
    // A's tracer is switched off, so it is created but not enabled. It therefore hears no disable
    // later, and the tracer on Never, which is not activated, hears nothing even when the scene is
    // replaced.
    ObjectAt("A").SetActive(true);
    EXPECT_EQ(Take(), "create:A create:B enable:B");
    world.LoadObjects("");
    EXPECT_EQ(Take(), "disable:B destroy:A destroy:B");
}

TEST_F(LifeCycleTest, DestructionWaitsForTheEndOfTheFrameOrTheDelay) {
    LoadFamily();
    world.RunFrames();
    const Ref<Tracer> delayed = ComponentAt<Tracer>("C");
    ComponentAt<Tracer>("A").onFrame = [] { Destroy(ObjectAt("A")); };
    // This names the component, not its object, so C must remain with no components. The frame and
    // the 0.4 s stay below the delay of 0.5 s; the next 0.2 s pass it.
    Destroy(delayed, 0.5f);
    EXPECT_EQ(Frame(), "frame:A frame:B frame:C disable:A disable:B destroy:A destroy:B");

    world.RunFor(0.4s);
    EXPECT_TRUE(delayed);
    world.RunFor(0.2s);
    EXPECT_FALSE(delayed);
    EXPECT_EQ(ObjectAt("C").ComponentCount(), 0);
}

TEST_F(LifeCycleTest, AHandlerMayDestroyItsOwnObjectAndItsParent) {
    LoadFamily();
    world.RunFrames();
    Tracer& child = ComponentAt<Tracer>("A/B");
    Event<> event;
    event.Add(&child, [&] {
        DestroyNow(child.GetObject());
        // Still readable until the frame ends.
        Service<Trace>().text += fmt::format("gone:{} ", child.GetObject().name);
    });
    event.Add(&child, [] { ADD_FAILURE() << "a destroyed owner was called"; });
    // B's destroy hook takes down its parent while B is itself being destroyed, so A's teardown
    // must not reach B a second time.
    child.onDestroy = [] { DestroyNow(ObjectAt("A")); };
    child.onFrame = [&] { event(); };

    EXPECT_EQ(Frame(), "frame:A frame:B disable:B destroy:B disable:A destroy:A gone:B frame:C");
    EXPECT_EQ(Frame(), "frame:C");
}

TEST_F(LifeCycleTest, ASceneAskedForInsideAnEventComesAfterTheFrameAndSparesSurvivors) {
    world.AddFile("scenes/Next.xml", R"(<Scene><Object name="N"><Tracer/></Object></Scene>)");
    LoadFamily();
    world.RunFrames();
    // C stays through the load: it gets no second start and, in the next frame, comes before the
    // new N.
    ObjectAt("C").SurviveSceneLoads();
    Event<> event;
    event.Add([] { Scenes::Load("Next"); });
    ComponentAt<Tracer>("A").onFrame = [&] { event(); };

    EXPECT_EQ(Frame(), "frame:A frame:B frame:C disable:A disable:B destroy:A destroy:B create:N enable:N");
    EXPECT_EQ(Frame(), "start:N frame:C frame:N");
    EXPECT_EQ(Scenes::CurrentName(), "Next");
}

TEST_F(LifeCycleTest, ABackgroundLoadHoldsUntilItMayActivate) {
    world.AddFile("scenes/Next.xml", "<Scene/>");
    LoadFamily();
    const Ref<BackgroundLoad> load = Scenes::LoadInBackground("Next");
    load->allowActivation = false;
    world.RunFrames(10);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_EQ(Scenes::CurrentName(), "Test");
    load->allowActivation = true;
    world.RunFrames();
    EXPECT_EQ(Scenes::CurrentName(), "Next");
}

TEST_F(LifeCycleTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    LoadFamily();
    world.RunFrames();
    Tracer& thrower = ComponentAt<Tracer>("A/B");
    // The other reference was left empty, and using it throws inside B's frame hook; C must still
    // get its frame.
    thrower.onFrame = [&] { thrower.other->SetEnabled(false); };
    EXPECT_EQ(Frame(), "frame:A frame:B frame:C");
    EXPECT_EQ(log.TakeErrors("[Tracer] Exception on /A/B: a reference to Tracer is empty"), 1);
}

TEST_F(LifeCycleTest, FocusIsSentOnAChangeOnly) {
    Make<Tracer>("A");
    Take();
    for (const bool focused : {true, false, false, true}) world.SetFocused(focused);
    EXPECT_EQ(Take(), "blur:A focus:A");
}

TEST_F(LifeCycleTest, LookupAmongChildrenIsDepthFirstAndActiveOnly) {
    world.LoadObjects(R"(<Object name="Top">
        <Object name="Off" active="false"><Tracer/></Object>
        <Object name="Arm"><Object name="Hand"><EagerTracer/></Object></Object>
        <Object name="Leg"><Tracer/></Object></Object>)");
    // Off comes first but is inactive, and Hand lies deeper than Leg but in an earlier branch, so
    // it wins.
    EXPECT_EQ(ObjectAt("Top").GetComponentInChildren<Tracer>()->GetName(), "Hand");
    EXPECT_EQ(ObjectAt("Top").GetComponentsInChildren<Tracer>(Search::IncludeInactive).size(), 3u);
    EXPECT_TRUE(ObjectAt("Top/Off").GetComponent<Tracer>());
}

TEST_F(LifeCycleTest, ReparentingKeepsTheWorldPoseAndTakesOnTheParentsActivity) {
    world.LoadObjects(R"(<Object name="Holder" position="5 0 0" rotation="0 90 0" scale="2" active="false"/>
                         <Object name="A" position="1 2 3"><Tracer/></Object>)");
    Take();
    SceneObject& moved = ObjectAt("A");
    // The local pose has to be worked out anew: under a holder scaled by 2, A keeps a world scale
    // of 1 only with a local scale of 0.5.
    moved.SetParent(ObjectAt("Holder"));
    EXPECT_EQ(Take(), "disable:A");
    EXPECT_TRUE(IsNear(moved.GetTransform().Position(), {1, 2, 3}));
    EXPECT_TRUE(IsNear(moved.GetTransform().Forward(), WORLD_FORWARD));
    EXPECT_TRUE(IsNear(moved.GetTransform().Scale(), Vec3{1}));
    ObjectAt("Holder").GetTransform().Translate(WORLD_UP);
    EXPECT_TRUE(IsNear(moved.GetTransform().Position(), {1, 3, 3}));
    EXPECT_THROW(ObjectAt("Holder").SetParent(moved), std::invalid_argument);
}

TEST_F(LifeCycleTest, PhysicsStepsFollowScaledTime) {
    const Ref<Walker> walker = Make<Walker>();
    world.RunFor(1s);
    EXPECT_EQ(walker->steps, 50);
    // 50 steps a second make 0.02 s a step; at half speed a second holds 25 more, hence 75. A step
    // of 0 stops them.
    Time::SetScale(0.5f);
    world.RunFor(1s);
    EXPECT_EQ(walker->steps, 75);
    Time::SetPhysicsStep(0);
    world.RunFor(1s);
    EXPECT_EQ(walker->steps, 75);
}

TEST_F(LifeCycleTest, WhatMovesInPhysicsStepsIsDrawnMovingEvenly) {
    const Transform& transform = Make<Walker>()->GetTransform();
    std::vector<float> drawn;
    world.RunFrames(3);
    // Inside the draw the position must advance by one frame's length each time, though steps of
    // 0.02 s do not line up with frames. Outside it the stepped position is read: 15 frames of
    // 1/60 s are 0.25 s, which hold 12 whole steps.
    world.drawFrame = [&] { drawn.push_back(transform.Position().z); };
    world.RunFrames(12);

    for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i] - drawn[i - 1], TestWorld::FRAME, 1e-4f);
    EXPECT_NEAR(transform.Position().z, 12 * 0.02f, 1e-5f);
}
