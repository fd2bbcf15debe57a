/*
 * Tutorial points run lists of calls on scene objects, and the tests let those calls ring a bell
 * that notes what was called and when. Load() writes a point, the bell and a behaviour tree whose
 * variables the tests set by hand; the point's start and end events are gathered in `events`.
 * Lists for start and end run in order with delays, while behaviour entries wait for the tree's
 * booleans. A last test walks two bodies into a trigger volume and looks whether the side tutorial
 * opens.
 */
#include "engine/behaviour/behaviour_tree.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/scripting/tutorial/tutorial_manager.h"
#include "game/scripting/tutorial/tutorial_point_component.h"
#include "game/scripting/tutorial/tutorial_trigger_component.h"
#include "support/world_test.h"

namespace {

/// What a point's entries call: it notes each ring with the scaled time it came at.
struct Bell : Component {
    // Entries find these operations by name, so the names must match the methodName values that
    // Entry() writes.
    static void Describe(Type<Bell>& type) {
        type.Operation("Ring", &Bell::Ring);
        type.Operation("Knock", &Bell::Knock);
        type.Operation("Chime", &Bell::Chime);
    }

    void Ring() { Note("ring"); }
    void Knock() { Note("knock"); }
    void Chime() { Note("chime"); }
    // Both lists grow together, so heard[i] came at times[i] until one of them is cleared alone.
    void Note(std::string what) {
        heard.push_back(std::move(what));
        times.push_back(Time::Now());
    }

    std::vector<std::string> heard;
    std::vector<float> times;  // scaled seconds
};

/// An entry that calls the bell's operation at `index` of Ring, Knock and Chime, after `delay` seconds.
std::string Entry(int index, float delay, std::string_view conditions = {}) {
    // The index counts from 0 in the three methods written here. The value 3 points past them,
    // which the test of the end list uses on purpose.
    return fmt::format(R"(<Entry targetObject="/Bell:Bell" className="Bell" selectedIndex="{}" yieldTimeToBegin="{}">
          <methodElement><Method targetObject="/Bell:Bell" methodName="Ring"/>
            <Method targetObject="/Bell:Bell" methodName="Knock"/><Method targetObject="/Bell:Bell" methodName="Chime"/>
          </methodElement><boolComponents>{}</boolComponents></Entry>)",
                       index, delay, conditions);
}

std::string Condition(std::string_view name, bool value) {
    return fmt::format(R"(<Bool boolName="{}" boolValue="{}"/>)", name, value);
}

class TutorialPointTest : public WorldTest {
protected:
    void Load(std::string_view point) {
        Service<TypeRegistry>().Add<Bell>();
        // The tree does nothing but wait for 1000 s, so it stays running and its variables change
        // only when a test sets them.
        world.AddFile("trees/lesson.xml", R"(
            <Tree><Variables><Bool name="sawEnemy"/><Bool name="drewSword"/><Int name="count"/></Variables>
              <Delay seconds="1000"/></Tree>)");
        world.LoadObjects(fmt::format(R"(
            <Object name="Bell"><Bell/></Object>
            <Object name="Lesson"><BehaviourTree tree="lesson"/></Object>
            <Object name="Point">
              <TutorialPointComponent considerDistanceToCamera="false" treeBehaviour="/Lesson">{}</TutorialPointComponent>
            </Object>)",
                                      point));
        world.RunFrames();
        bell = &ComponentAt<Bell>("Bell");
        tutorial = &ComponentAt<TutorialPointComponent>("Point");
        tree = &ComponentAt<BehaviourTree>("Lesson");
        // Added after the first frame, so `events` holds what the test itself sets off.
        tutorial->onStartEndEvent.Add([this] { events.push_back("started"); });
        tutorial->onFinishedEvent.Add([this] { events.push_back("finished"); });
    }

    Bell* bell = nullptr;
    TutorialPointComponent* tutorial = nullptr;
    BehaviourTree* tree = nullptr;
    std::vector<std::string> events;
};

TEST_F(TutorialPointTest, EachEntryOfTheStartAndEndListsRunsOnceAfterItsOwnDelay) {
    Load(fmt::format("<startEvents>{}{}{}</startEvents><onDoneEvents>{}</onDoneEvents>", Entry(0, 1), Entry(1, 0),
                     Entry(2, 2), Entry(3, 0.5f)));
    const float begun = Time::Now();
    // The delays add up: the ring comes at 1 s, the knock in the frame after it and the chime 2 s
    // after the knock, at about 3 s. If each delay counted from the start, the knock would be
    // heard first.
    tutorial->onEventStarted();
    // The point is disabled while a list runs and enabled again once the list is through, as the
    // check after the chime shows.
    EXPECT_FALSE(tutorial->isEnable);
    world.RunFor(0.95s);
    EXPECT_TRUE(bell->heard.empty());
    ASSERT_TRUE(world.RunUntil([&] { return !bell->heard.empty(); }, 0.1s));
    EXPECT_EQ(bell->heard.size(), 1u);
    world.RunFrames();
    EXPECT_EQ(bell->heard.size(), 2u) << "a delay of nothing is the next frame";
    world.RunFor(2.2s);
    EXPECT_EQ(bell->heard, (std::vector<std::string>{"ring", "knock", "chime"}));
    EXPECT_NEAR(bell->times[0] - begun, 1, 0.02f);
    EXPECT_NEAR(bell->times[2] - bell->times[1], 2, 0.02f) << "each delay counts from the call before";
    EXPECT_EQ(events, std::vector<std::string>{"started"});
    EXPECT_TRUE(tutorial->isEnable);
    EXPECT_EQ(log.CountOf("onEventStarted is not completely implemented"), 1);

    // The end list's entry points past the operations: it runs nothing and says so.
    bell->heard.clear();
    tutorial->onEnd();
    EXPECT_FALSE(tutorial->isEnable);
    world.RunFor(0.6s);
    EXPECT_TRUE(bell->heard.empty());
    // Valid indices for three methods are 0 to 2, so index 3 is refused with this message. The
    // list still counts as run: the finished event comes and the point is enabled again.
    EXPECT_TRUE(log.Has("allMethods is 3 and element method is3"));
    EXPECT_EQ(events, (std::vector<std::string>{"started", "finished"}));
    EXPECT_TRUE(tutorial->isEnable);
}

TEST_F(TutorialPointTest, APointWithoutListsEndsAtOnceAndAGoAndBackStaysAvailable) {
    Load("");
    tutorial->onEventStarted();
    // With no list to wait for, the event is raised inside the call and no frame has to pass.
    EXPECT_EQ(events, std::vector<std::string>{"started"});
    EXPECT_TRUE(tutorial->isEnable);
    EXPECT_EQ(log.CountOf("onEventStarted is not completely implemented"), 1);
    tutorial->type = TouchEventType::CameraGoAndBack;
    tutorial->onEnd();
    EXPECT_TRUE(tutorial->isEnable);
    // With no end list to run, the type decides: a point for combat stays disabled after its end,
    // while the one that goes and comes back did not.
    tutorial->type = TouchEventType::Combat;
    tutorial->onEnd();
    EXPECT_FALSE(tutorial->isEnable);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "finished", "finished"}));
}

TEST_F(TutorialPointTest, BehaviourEntriesRunOnceWhenTheTreeAgreesOnePerCheck) {
    // Of the five entries the first two can run. The third begins with a name the tree lacks, the
    // fourth wants `sawEnemy` false and `drewSword` true together, and the last has no conditions
    // and is not run for that. In the second entry the unknown name comes after one that agrees,
    // and there it does no harm.
    Load(fmt::format("<behaviourEvents>{}{}{}{}{}</behaviourEvents>", Entry(0, 0, Condition("sawEnemy", true)),
                     Entry(1, 0, Condition("drewSword", true) + Condition("unknown", true)),
                     Entry(2, 0, Condition("unknown", true) + Condition("sawEnemy", true)),
                     Entry(2, 0, Condition("sawEnemy", false) + Condition("drewSword", true)), Entry(2, 0)));
    world.RunFor(1s);
    EXPECT_TRUE(bell->heard.empty());
    // Both entries agree from now on, yet a check starts just one of them, so the knock follows
    // the ring one check period later.
    tree->SetVariable("sawEnemy", true);
    tree->SetVariable("drewSword", true);
    world.RunFor(2s);
    EXPECT_EQ(bell->heard, (std::vector<std::string>{"ring", "knock"}))
        << "a first condition on no variable fails, as does one of another value";
    ASSERT_EQ(bell->times.size(), 2u);
    EXPECT_NEAR(bell->times[1] - bell->times[0], TutorialPointComponent::CONDITION_CHECK_PERIOD, 0.02f);

    // Turning the variable off and on makes the second entry's condition come true anew, which
    // would ring again if entries were not marked.
    tree->SetVariable("drewSword", false);
    world.RunFor(1s);
    tree->SetVariable("drewSword", true);
    world.RunFor(1s);
    EXPECT_EQ(bell->heard.size(), 2u) << "an entry that ran is marked and never queued again";
}

TEST_F(TutorialPointTest, ThePointsOwnConditionsHoldWithoutATreeOrWhenItsBooleansAgree) {
    Load(R"(<boolComponents><Bool boolName="sawEnemy" boolValue="true"/><Bool boolName="gone"/></boolComponents>)");
    // The tree is there and `sawEnemy` is still false in it, against the value the point asks for.
    EXPECT_FALSE(tutorial->clearBehaviorTasks());
    tree->SetVariable("sawEnemy", true);
    EXPECT_TRUE(tutorial->clearBehaviorTasks()) << "a name the tree lacks lets the test go on";
    // The tree has three variables, and the integer is left out of the count.
    EXPECT_EQ(tutorial->getAllSharedBoolInTree().size(), 2u);
    tutorial->treeBehaviour = {};
    // The boolean disagrees again, so the true below can only come from the point having no tree.
    tree->SetVariable("sawEnemy", false);
    EXPECT_TRUE(tutorial->clearBehaviorTasks());
}

using TutorialTriggerTest = WorldTest;

TEST_F(TutorialTriggerTest, OnlyTheHerosFirstEntryShowsItsTutorial) {
    world.LoadObjects(R"(
        <Object name="UI" template="ui/registry">
          <UIManager><listOfWindowsAsTemplates>
            <Window id="UITutorialWindow" theWindowObject="@ui/windows/tutorial"/>
          </listOfWindowsAsTemplates></UIManager>
        </Object>
        <Object name="Tutorials"><TutorialManager><tutorialData>
          <Tutorial id="CombatDodge"><Step sideTutorialText="Leap"/></Tutorial>
        </tutorialData></TutorialManager></Object>
        <Object name="Volume" position="0 0 5">
          <BoxCollider isTrigger="true" size="2 2 2"/><TutorialTriggerComponent tutorialId="CombatDodge"/>
        </Object>
        <Object name="Stranger"><SphereCollider radius="0.3"/><RigidBody isKinematic="true"/></Object>
        <Object name="Hero" tag="Player"><SphereCollider radius="0.3"/><RigidBody isKinematic="true"/></Object>)");
    world.RunFrames();
    TutorialManager& tutorials = *TutorialManager::instance;
    const auto walk = [&](std::string_view who, Vec3 to) {
        // The body is placed at its goal in one step, and the frames after it let physics notice
        // what it now touches. The volume reaches from z = 4 to z = 6, so 0 is outside and 5
        // inside.
        Scenes::FindObject(who)->GetTransform().SetPosition(to);
        world.RunFrames(3);
    };
    walk("Stranger", {0, 0, 5});
    EXPECT_FALSE(tutorials.IsSideTutorialOpen());
    walk("Hero", {0, 0, 5});
    EXPECT_TRUE(tutorials.IsSideTutorialOpen());
    // The tutorial has a single step, so this click closes it.
    tutorials.OnSideTutorialNextButtonClick();

    Scenes::Find<TutorialTriggerComponent>()->firstActive = true;  // only the manager would refuse it now
    // The hero has to leave first, since the trigger answers to an entry and he is still inside.
    walk("Hero", {0, 0, 0});
    walk("Hero", {0, 0, 5});
    EXPECT_FALSE(tutorials.IsSideTutorialOpen());
    // The trigger uses up its first entry even when the manager does not show the tutorial again.
    EXPECT_FALSE(Scenes::Find<TutorialTriggerComponent>()->firstActive);
}

}  // namespace
