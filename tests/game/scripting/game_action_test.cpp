/*
 * Checks the contract between a step's switch, GameAction, and the worker beside it, played here
 * by a probe. Activating the switch runs the probe's onActivated, which may listen to the bell,
 * start a timed wait or watch the bandit; Finish then reports through OnDone and drops whatever
 * that run was awaiting. The tests observe this through the count of reports and the probe's
 * static journal, which has to be emptied between runs. A worker hears its switch only once it has
 * started, so a frame must pass before the first activation.
 */
#include "game/scripting/game_action.h"

#include "game/characters/fighters.h"
#include "game/scripting/steps_test.h"

namespace {

class Bell : public Component {
public:
    Event<> OnRing;
};

/// One probe step, started, with a bell it may listen to and a bandit it may wait for.
class WorkerTest : public FightersTest {
protected:
    // Member initialisers run before this body, so the bell and the bandit already exist when the
    // frames are run. The journal is static and would otherwise carry over entries from an earlier
    // test.
    WorkerTest() {
        Service<TypeRegistry>().Add<StepProbe>();
        StepProbe::journal.clear();
        const Ref<SceneObject> object = SceneObject::Create("Step");
        object->AddComponent<GameAction>();
        step = object->AddComponent<StepProbe>();
        world.RunFrames();
        // Added first, so `reports` already includes the current report when a handler added by a
        // test reads it.
        object->GetComponent<GameAction>()->OnDone.Add([this](Ref<GameAction>) { ++reports; });
    }

    void Activate() const { step->Switch().Activate(); }
    /// Rings the bell, and ends the step when it rings while the step listens.
    void EndOnRing() {
        step->onActivated = [this](StepProbe& self) {
            self.Await(bell, &Bell::OnRing, {&self, [&self] { self.Finish(); }});
        };
    }

    Ref<StepProbe> step;
    Ref<Bell> bell = Make<Bell>();
    Ref<EnemyComponent> bandit = AddEnemy("Bandit", {0, 0, 3});
    int reports = 0;
};

TEST_F(WorkerTest, AStepHearsItsSwitchFromItsStartAndIgnoresActivationWhileItRuns) {
    const Ref<SceneObject> late = SceneObject::Create("Late");
    GameAction& lateSwitch = *late->AddComponent<GameAction>();
    late->AddComponent<StepProbe>()->instant = true;
    // Had the probe heard this, being instant, it would have written to the journal and switched
    // the action off again. The second activation does not help either, as the switch is already
    // marked.
    lateSwitch.Activate();
    world.RunFrames();
    lateSwitch.Activate();
    EXPECT_TRUE(StepProbe::journal.empty()) << "activated before its worker started: it stays marked and deaf";
    EXPECT_TRUE(lateSwitch.IsActivated());

    Activate();
    Activate();
    EXPECT_EQ(StepProbe::journal, std::vector<std::string>{"Step"});
    step->Finish();
    step->Finish();
    EXPECT_EQ(reports, 2) << "a report is not guarded";
    EXPECT_FALSE(step->IsRunning());
}

// One of the two awaited bells is destroyed before the step ends, so dropping the listeners has to
// cope with a source that no longer exists. The second ring finds nobody, which keeps the reports
// at 1.
TEST_F(WorkerTest, WhatAStepAwaitsIsDroppedAsItReportsDoneAlsoWhenItsSourceIsGone) {
    const Ref<Bell> gone = Make<Bell>();
    step->onActivated = [&](StepProbe& self) {
        self.Await(bell, &Bell::OnRing, {&self, [&self] { self.Finish(); }});
        self.Await(gone, &Bell::OnRing, {&self, [] {}});
    };
    Activate();
    DestroyNow(&gone->GetObject());
    bell->OnRing();
    bell->OnRing();
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(bell->OnRing) << "nobody listens any more";
}

TEST_F(WorkerTest, AStepStartedAgainByItsOwnReportKeepsWhatTheNewRunAwaits) {
    EndOnRing();
    // Activates the step from inside the report of its first run, so the old run's clean-up must
    // not take away what the new run has just begun to await. Ring one gives report 1 and the
    // restart, ring two report 2, and ring three goes unheard.
    step->Switch().OnDone.Add([this](Ref<GameAction> action) {
        if (reports == 1) action->Activate();
    });
    Activate();
    bell->OnRing();
    EXPECT_TRUE(step->IsRunning());
    bell->OnRing();
    bell->OnRing();
    EXPECT_EQ(reports, 2);

    // The same for a wait: the new run's goes on, the old one's ends with its run.
    step->onActivated = [](StepProbe& self) {
        // The lambda captures nothing and takes the probe as a parameter: a coroutine keeps its
        // parameters, but captures would die with this temporary lambda.
        self.StartWait([](Ref<StepProbe> probe) -> Routine {
            co_await Seconds(0.5f);
            StepProbe::journal.push_back("waited");
            probe->Finish();
        }(&self));
    };
    step->Switch().OnDone.Add([this](Ref<GameAction> action) {
        if (reports == 3) action->Activate();
    });
    Activate();
    // The first wait ends at about 0.5 s and starts the second, which ends at about 1 s, within
    // the 1.05 s run in all.
    world.RunFor(0.55s);
    EXPECT_EQ(reports, 3);
    EXPECT_TRUE(step->IsRunning());
    world.RunFor(0.5s);
    EXPECT_EQ(reports, 4);
    EXPECT_EQ(std::ranges::count(StepProbe::journal, "waited"), 2);
}

// The bell ends the step at 0.2 s. Were the one-second wait still alive, it would report again
// within the following 2 s and make the count 2.
TEST_F(WorkerTest, AWaitEndsWhenTheStepIsDoneByOtherMeans) {
    step->onActivated = [this](StepProbe& self) {
        self.Await(bell, &Bell::OnRing, {&self, [&self] { self.Finish(); }});
        self.StartWait([](Ref<StepProbe> probe) -> Routine {
            co_await Seconds(1);
            probe->Finish();
        }(&self));
    };
    Activate();
    world.RunFor(0.2s);
    bell->OnRing();
    world.RunFor(2s);
    EXPECT_EQ(reports, 1);
}

TEST_F(WorkerTest, AStepThatWaitsForSomeoneEndsOnceWhenHeDiesOrIsDestroyed) {
    enum class End { Dies, IsDestroyed, WasDeadAlready };
    for (const End end : {End::Dies, End::IsDestroyed, End::WasDeadAlready}) {
        SCOPED_TRACE(EnumName(end));
        reports = 0;
        StepProbe::journal.clear();
        // Each turn spoils its bandit, so a new one is needed, while the step is used again.
        bandit = AddEnemy("Bandit", {0, 0, 3});
        world.RunFrames();
        if (end == End::WasDeadAlready) Kill(*bandit);
        step->onActivated = [this](StepProbe& self) { self.DoneIfGone(bandit); };
        Activate();
        world.RunFrames();
        EXPECT_EQ(reports, end == End::WasDeadAlready ? 1 : 0) << "one who is gone already ends it a frame later";
        if (end == End::Dies) Kill(*bandit);
        if (end == End::IsDestroyed) Destroy(&bandit->GetObject());
        world.RunFrames(3);
        EXPECT_EQ(reports, 1);
        // "Step gone" marks an end caused by the loss of the awaited one; it must appear once,
        // even though frames go on after it.
        EXPECT_EQ(StepProbe::journal, (std::vector<std::string>{"Step", "Step gone"}));
    }
}

// The counterpart: the step finishes by itself first, so the later death adds neither a report nor
// a "Step gone".
TEST_F(WorkerTest, AStepDoneBeforeTheOneItWaitsForFallsHearsNothingOfIt) {
    step->onActivated = [this](StepProbe& self) { self.DoneIfGone(bandit); };
    Activate();
    step->Finish();
    Kill(*bandit);
    world.RunFrames(3);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(StepProbe::journal, std::vector<std::string>{"Step"});
}

}  // namespace
