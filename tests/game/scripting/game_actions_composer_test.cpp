/*
 * Checks a composer that runs the steps under its "Main" object as one scene and takes the game in
 * and out of its cinematic state around them. A run is started by the hero entering the trigger
 * volume, by a direct Activate, by a story event or by another component's start; it ends when the
 * steps have finished. The tests follow it through the gameplay state, the camera's animation
 * flag, the probes' journal and the composer's own OnActivate and OnDone. Activate's argument says
 * whether the run raises the cinematic, and a composer not marked reusable runs just once.
 */
#include "game/scripting/game_actions_composer.h"

#include "game/core/game_manager.h"
#include "game/input_camera/camera/camera_controller.h"
#include "game/input_camera/hero_field.h"
#include "game/scripting/events/event_handlers.h"
#include "game/scripting/events/event_triggers.h"
#include "game/scripting/events/events_manager.h"
#include "game/scripting/steps_test.h"

namespace {

/// Starts a composer as the scene starts, after the steps before it have started: as a saved event is replayed.
class Replayer : public Component {
public:
    static void Describe(Type<Replayer>& type) { type.Field("composer", &Replayer::composer); }
    Ref<GameActionsComposer> composer;

private:
    // Runs in the middle of the scene's start, so the order of the objects matters: this one has
    // to come after the composer and its steps.
    void OnStart() override { composer->Activate(true); }
};

/// The hero on his field under the game camera, with a composer "Scene" in front of him over one probe step, "Glide".
class ComposerTest : public StepsTest {
protected:
    // `composer` is the attribute text of the composer, `steps` go under "Main", and `extra` comes
    // last in the scene, so its objects start after the steps.
    void Load(std::string_view composer, std::string_view steps = Probes({"Glide"}), std::string_view extra = {}) {
        world.LoadObjects(fmt::format(R"({}{}{}
            <Object name="Scene" position="0 0 6"><BoxCollider size="2 3 2" center="0 1.5 0" isTrigger="true"/>
              <GameActionsComposer {}/>
              <Object name="Main"><GameAction/><GroupGameAction/>{}</Object>
            </Object>{})",
                                      HERO_FIELD, HERO, GAME_CAMERA, composer, steps, extra));
        world.RunFrames(2);
        scene = ComponentAt<GameActionsComposer>("Scene");
    }
    // The short run gives the physics time to notice that the object has entered or left the
    // volume.
    void MoveTo(std::string_view path, Vec3 position) {
        ObjectAt(path).GetTransform().SetPosition(position);
        world.RunFor(0.1s);
    }
    static GameplayState State() { return GameManager::GetGameplayState(); }
    static bool CameraIsAnimated() { return CameraController::instance->isPlayingAnimation; }

    Ref<GameActionsComposer> scene;
};

TEST_F(ComposerTest, OnlyTheHeroStartsItAndARunThatCannotBeRepeatedGivesHimBackForGood) {
    Load(R"(activateOnTriggerEnter="true")", Probes({"Glide"}),
         R"(<Object name="Cart" tag="Enemy" position="5 0 0"><SphereCollider/></Object>)");
    // Puts the cart well inside the volume, which spans x -1 to 1, y 0 to 3 and z 5 to 7. Its tag
    // is not the hero's, so nothing may start.
    MoveTo("Cart", {0, 1, 6});
    EXPECT_TRUE(StepProbe::journal.empty());

    MoveTo("Hero", {0, 0, 6});
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"Glide"});
    EXPECT_EQ(State(), GameplayState::CINEMATIC);
    EXPECT_TRUE(CameraIsAnimated());
    // Leaves and enters again, which is a fresh entry while the first run is still going.
    MoveTo("Hero", {0, 0, 0});
    MoveTo("Hero", {0, 0, 6});
    EXPECT_TRUE(StepProbe::journal.empty()) << "it runs already";

    Probe("Scene/Main/Glide").Finish();
    EXPECT_EQ(State(), GameplayState::NORMAL);
    EXPECT_FALSE(CameraIsAnimated());
    EXPECT_TRUE(scene->IsDone());
    EXPECT_FALSE(ObjectAt("Scene").IsActive());
    // Even a direct call must do nothing once a composer that cannot be repeated is done; the
    // state would otherwise stay CINEMATIC.
    scene->Activate(true);
    EXPECT_TRUE(StepProbe::journal.empty());
    EXPECT_EQ(State(), GameplayState::NORMAL);
}

TEST_F(ComposerTest, EveryEndClearsTheCinematicAndAReusableOneRunsAgain) {
    Load(R"(isReusable="true" manualCameraAnimationModeChange="true")");
    // The cinematic and the camera mode are raised by hand here, and the run is then started as no
    // cinematic. Its end still sets the state to NORMAL but leaves the camera alone, because of
    // manualCameraAnimationModeChange.
    GameManager::instance->StartCinematic();
    CameraController::instance->SetPlayingAnimationModeTo(true);
    scene->Activate(false);
    Probe("Scene/Main/Glide").Finish();
    EXPECT_EQ(State(), GameplayState::NORMAL) << "also a run that did not raise it, and another's";
    EXPECT_TRUE(CameraIsAnimated()) << "the steps see to the camera";
    EXPECT_FALSE(scene->IsActivated());

    // Now from the other side: with the camera mode off, a cinematic run must not leave it on.
    CameraController::instance->SetPlayingAnimationModeTo(false);
    scene->Activate(true);
    EXPECT_EQ(State(), GameplayState::CINEMATIC);
    Probe("Scene/Main/Glide").Finish();
    EXPECT_EQ(State(), GameplayState::NORMAL);
    EXPECT_FALSE(CameraIsAnimated());
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Glide", "Glide"}));
}

// The instant probe finishes while Activate is still at work, so the whole run is over before
// OnActivate is told. Listeners therefore hear "done" first, with the state still CINEMATIC, and
// "start" second, with it already NORMAL.
TEST_F(ComposerTest, ASequenceOverAtOnceEndsItsRunBeforeItTellsOfItsStart) {
    Load(R"(isReusable="true")", Probes({"Glide"}, R"(instant="true")"));
    std::vector<std::string> told;
    scene->OnActivate.Add([&] { told.push_back(fmt::format("start {}", EnumName(State()))); });
    scene->OnDone.Add([&] { told.push_back(fmt::format("done {}", EnumName(State()))); });
    scene->Activate(true);
    EXPECT_EQ(told, (std::vector<std::string>{"done CINEMATIC", "start NORMAL"}));
}

TEST_F(ComposerTest, OneStartedAsTheSceneStartsAfterItsStepsRunsAndGivesTheHeroBack) {
    Service<TypeRegistry>().Add<Replayer>();
    // The timer is a real step that must have started to hear its activation. Replayer sits in the
    // last part of the scene for that reason.
    Load({}, R"(<Object name="Wait"><GameAction/><TimerGameAction seconds="0.5"/></Object>)",
         R"(<Object name="Events"><Replayer composer="/Scene"/></Object>)");
    EXPECT_TRUE(scene->IsActivated());
    EXPECT_EQ(State(), GameplayState::CINEMATIC);
    // The two frames in Load have already used a little of the timer's 0.5 s, so this is enough to
    // finish it.
    world.RunFor(0.5s);
    EXPECT_EQ(State(), GameplayState::NORMAL);
    EXPECT_TRUE(scene->IsDone());
}

// Event_20 starts the composer, and two triggers on that composer answer with events of their own.
// The one without a callbackType answers the beginning, the one with On_Done the end.
TEST_F(ComposerTest, AStoryEventStartsTheSceneAndOthersFireAsItBeginsAndEnds) {
    using EventsSystem::EventIdEnum;
    Load(R"(isReusable="true")", Probes({"Glide"}), R"(
        <Object name="Events"><EventsManager/></Object>
        <Object name="Start"><ActivateComposerEventHandler eventId="Event_20" composerToActivate="../Scene"
                                                           composerIsCinematic="false"/></Object>
        <Object name="Began"><ComposerEventTrigger eventId="Event_21" theComposer="../Scene"/></Object>
        <Object name="Ended"><ComposerEventTrigger eventId="Event_22" theComposer="../Scene" callbackType="On_Done"
                                                   activate="true"/></Object>)");
    const Ref<EventsSystem::EventsManager> events = EventsSystem::EventsManager::instance;
    std::map<EventIdEnum, int> fired;
    const Ref<SceneObject> listener = SceneObject::Create("Listener");
    for (const EventIdEnum id : {EventIdEnum::Event_21, EventIdEnum::Event_22}) {
        events->RegisterCallbackActionsFor(id, {listener, [&fired, id] { ++fired[id]; }}, {});
    }

    // The chain runs within this call: the handler starts the composer, the probe is activated and
    // the trigger fires Event_21, with no frame in between.
    events->TriggerEvent(EventIdEnum::Event_20);
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"Glide"});
    EXPECT_EQ(State(), GameplayState::NORMAL) << "started as no cinematic";
    EXPECT_EQ(fired[EventIdEnum::Event_21], 1);
    EXPECT_EQ(fired[EventIdEnum::Event_22], 0);
    events->TriggerEvent(EventIdEnum::Event_20);
    EXPECT_TRUE(StepProbe::journal.empty()) << "it runs already";

    Probe("Scene/Main/Glide").Finish();
    // Still 1: neither the second start, which was ignored, nor the end fires the event of the
    // beginning.
    EXPECT_EQ(fired[EventIdEnum::Event_21], 1);
    EXPECT_EQ(fired[EventIdEnum::Event_22], 1);
    // Only this trigger has activate="true", so its event is flagged while Event_21 was merely
    // fired.
    EXPECT_TRUE(events->IsEventActive(EventIdEnum::Event_22));
    EXPECT_FALSE(events->IsEventActive(EventIdEnum::Event_21));
}

}  // namespace
