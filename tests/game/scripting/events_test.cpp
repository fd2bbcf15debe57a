// The story's event flags: what is saved of them, what a level replays as it starts, and the triggers that set and
// fire them.

#include "engine/physics/colliders.h"
#include "engine/platform/files.h"
#include "game/characters/character_component.h"
#include "game/items/backpack.h"
#include "game/items/item.h"
#include "game/items/item_data.h"
#include "game/items/items_manager.h"
#include "game/level_objects/pickups/key_to_activate_logic.h"
#include "game/level_objects/routes/object_displacer.h"
#include "game/level_objects/smart_objects/smart_object.h"
#include "game/level_objects/spawners/spawner_component.h"
#include "game/persistence/persistence_manager.h"
#include "game/scripting/cutscene_manager.h"
#include "game/scripting/events/event_triggers.h"
#include "game/scripting/events/events_manager.h"
#include "game/scripting/game_action.h"
#include "support/world_test.h"

namespace {

using EventsSystem::EventIdEnum;
using EventsSystem::EventsManager;

/// A scene that loads the save as it starts, with the story's manager, and switches a lantern on one event and off
/// on a later one, so that the order of a replay shows in the lantern.
constexpr std::string_view STORY = R"(
    <Object template="managers/persistence"><AutoLoad/></Object>
    <Object name="Events"><EventsManager/></Object>
    <Object name="Lantern" active="false"/>
    <Object name="Gate"/>
    <Object name="LightLantern"><ActivateDeactivateObjectsEventHandler eventId="Event_02" objectsToActivate="../Lantern"/></Object>
    <Object name="DouseLantern"><ActivateDeactivateObjectsEventHandler eventId="Zud_Castle_FirstTime" objectsToDeactivate="../Lantern"/></Object>
    <Object name="OpenGate"><ActivateDeactivateObjectsEventHandler eventId="Event_40" objectsToDeactivate="../Gate"/></Object>)";

// Both STORY scenes and the save file are shared by these tests: a test loads the scene, changes
// flags through `events`, then either asks what a save would hold or loads again to see what the
// start replays into the lantern and the gate.
class EventFlagsTest : public WorldTest {
protected:
    // The frames let the managers start, which is when the save is loaded and its events are
    // replayed. `events` is fetched again because a second Load builds another manager.
    void Load() {
        world.LoadObjects(STORY);
        world.RunFrames();
        events = EventsManager::instance;
    }

    /// Starts the scene anew over a save whose list of events is this.
    void LoadSaved(std::vector<std::string> activeEvents) {
        // This first start only provides a persistence manager through which the save can be
        // rewritten; the second Load is the one under test.
        Load();
        // The whole record is read and written back so that nothing but its list of events
        // changes.
        PersistenceStateData record = PersistenceManager::instance->SilentlyLoadStateData();
        record.activeEvents = std::move(activeEvents);
        PersistenceManager::instance->SilentlySaveStateData(std::move(record));
        Load();
    }

    // Hands an empty record to the listeners of OnWillSaveStateData, as a save would, and returns
    // what they filled in. The helper itself writes no file, so a test can call it between
    // changes.
    static std::vector<std::string> SavedEvents() {
        PersistenceStateData record;
        PersistenceManager::instance->OnWillSaveStateData(record);
        return record.activeEvents;
    }

    // Belongs to the latest Load; a test that starts the scene itself has to set it again.
    Ref<EventsManager> events;
};

// Activation runs in the order castle, 40, 02, 40 again, while the list comes out as 02, 40,
// castle. Event_07 is fired only, so it has no place in the list.
TEST_F(EventFlagsTest, ASaveNamesTheActiveEventsOnceEachInIdOrder) {
    Load();
    events->ActivateEvent(EventIdEnum::Zud_Castle_FirstTime);
    events->ActivateEvent(EventIdEnum::Event_40);
    events->ActivateEvent(EventIdEnum::Event_02);
    events->ActivateEvent(EventIdEnum::Event_40);
    events->TriggerEvent(EventIdEnum::Event_07);  // fired without its flag
    EXPECT_EQ(SavedEvents(), std::vector<std::string>({"Event_02", "Event_40", "Zud_Castle_FirstTime"}));

    // One deactivation is enough although Event_40 was activated twice: a flag is on or off, not a
    // count.
    events->DeactivateEvent(EventIdEnum::Event_40);
    EXPECT_EQ(SavedEvents(), std::vector<std::string>({"Event_02", "Zud_Castle_FirstTime"}));
}

// The castle event is activated before Event_02 on purpose. Replayed in that order, the lantern
// would be doused and then lit, ending active; in id order it is lit and then doused, ending
// inactive.
TEST_F(EventFlagsTest, ALevelStartReplaysTheSavedEventsInIdOrderAndNothingElse) {
    Load();
    events->ActivateEvent(EventIdEnum::Zud_Castle_FirstTime);
    events->ActivateEvent(EventIdEnum::Event_02);
    // The handler shuts off the gate now, but with no flag set nothing reaches the save, so the
    // gate is back after the next Load.
    events->TriggerEvent(EventIdEnum::Event_40);  // runs, but is not kept
    EXPECT_FALSE(ObjectAt("Gate").IsActive());
    PersistenceManager::instance->SaveStateData();

    Load();
    // Lit by the lower id, then doused by the higher, whatever order they happened in.
    EXPECT_FALSE(ObjectAt("Lantern").IsActive());
    EXPECT_TRUE(ObjectAt("Gate").IsActive());
    EXPECT_TRUE(events->IsEventActive(EventIdEnum::Event_02));
    EXPECT_FALSE(events->IsEventActive(EventIdEnum::Event_40));

    // Once only: the replay is the start's, not each frame's.
    ObjectAt("Lantern").SetActive(true);
    world.RunFrames(3);
    EXPECT_TRUE(ObjectAt("Lantern").IsActive());
}

// The lantern shows that the name was not only read into a flag but also replayed to its handler.
TEST_F(EventFlagsTest, ASavedNameIsReadInAnyLetterCase) {
    LoadSaved({"event_02"});
    EXPECT_TRUE(events->IsEventActive(EventIdEnum::Event_02));
    EXPECT_TRUE(ObjectAt("Lantern").IsActive());
}

// Of the four saved names, Event_99 and 40 are refused, one error each, while Event_02 and
// Event_40 take effect. The refused names must not stop the load for other listeners, and the file
// that held them must survive as a copy.
TEST_F(EventFlagsTest, ASavedNameThatIsNoEventIsLeftOutAndTheFileKeptWhileTheRestLoads) {
    int laterLoads = 0;
    Load();
    PersistenceStateData record = PersistenceManager::instance->SilentlyLoadStateData();
    record.activeEvents = {"Event_99", "40", "Event_02", "Event_40"};
    PersistenceManager::instance->SilentlySaveStateData(std::move(record));
    const std::string saveFile = Files::InSaveFolder("StateData.xml");
    // Taken before the scene starts, as the reference for the copy; the save at the end of the
    // test writes the file anew.
    const std::string written = Files::ReadBytes(saveFile);

    // Load is not used here because the extra listener has to be added after the objects exist but
    // before the first frames, in which the save is loaded.
    world.LoadObjects(STORY);
    // Subscribed after the manager: the load goes on past it.
    PersistenceManager::instance->OnStateDataLoaded.Add(&ObjectAt("Gate"),
                                                        [&](const PersistenceStateData&) { ++laterLoads; });
    world.RunFrames();
    events = EventsManager::instance;

    EXPECT_EQ(log.TakeErrors("is no event of the story"), 2);  // a number is no name
    EXPECT_EQ(laterLoads, 1);
    EXPECT_TRUE(events->IsEventActive(EventIdEnum::Event_02));
    EXPECT_TRUE(events->IsEventActive(EventIdEnum::Event_40));
    EXPECT_TRUE(ObjectAt("Lantern").IsActive());
    EXPECT_FALSE(ObjectAt("Gate").IsActive());
    // ASSERT stops the test here if there is no copy, since the next line reads it.
    ASSERT_TRUE(Files::Exists(saveFile + ".unreadable-1"));
    EXPECT_EQ(Files::ReadBytes(saveFile + ".unreadable-1"), written);
    // The game saves again, without the name.
    PersistenceManager::instance->SaveStateData();
    // The new list is made from the active flags, so names that matched no event cannot come back.
    EXPECT_EQ(PersistenceManager::instance->SilentlyLoadStateData().activeEvents,
              std::vector<std::string>({"Event_02", "Event_40"}));
}

// TriggerEvent runs the first callback of a registration and TriggerEventImediate the second.
// Neither sets the flag.
TEST_F(EventFlagsTest, EachRegistrationRunsOnceAFiringAndFiringLeavesTheFlag) {
    Load();
    const Ref<SceneObject> owner = SceneObject::Create("Listener");
    int animated = 0;
    int immediate = 0;
    const Callback<void()> onAnimated(owner, [&] { ++animated; });
    const Callback<void()> onImmediate(owner, [&] { ++immediate; });
    events->RegisterCallbackActionsFor(EventIdEnum::Event_09, onAnimated, onImmediate);
    // The same callback registered again counts as a second registration, so one firing adds 2 to
    // `animated`. Its immediate callback is left empty, so an immediate firing later adds just 1
    // to `immediate`.
    events->RegisterCallbackActionsFor(EventIdEnum::Event_09, onAnimated, {});

    events->TriggerEvent(EventIdEnum::Event_09);
    EXPECT_EQ(animated, 2);
    EXPECT_EQ(immediate, 0);
    EXPECT_FALSE(events->IsEventActive(EventIdEnum::Event_09));
    events->TriggerEventImediate(EventIdEnum::Event_09);
    EXPECT_EQ(immediate, 1);

    // Takes away one of the two equal registrations, not both. The count then goes from 2 to 3:
    // the immediate firing added nothing to it, and the one registration left adds 1.
    events->UnregisterCallbackActionsFor(EventIdEnum::Event_09, onAnimated, {});
    events->TriggerEvent(EventIdEnum::Event_09);
    EXPECT_EQ(animated, 3);
    events->TriggerEvent(EventIdEnum::Event_10);  // nobody listens
    EXPECT_EQ(animated, 3);

    // A second manager stays out of it.
    SceneObject::Create("Copy")->AddComponent<EventsManager>();
    EXPECT_TRUE(log.Has("[EventsManager] EventsManager has multiple instances and it should have only one."));
    EXPECT_EQ(EventsManager::instance, events);
}

/// The story's manager, a listener counting each event's firings, and the things that triggers watch.
class EventTriggersTest : public WorldTest {
protected:
    // The triggers are placed beside the objects they watch, so they name them by paths such as
    // "../Lock". The counting callbacks are registered for each id of the enum after the start, as
    // normal callbacks only, so immediate firings are not counted.
    void Load(std::string_view triggers) {
        world.LoadObjects(fmt::format(R"(
            <Object name="Events"><EventsManager/></Object>
            <Object name="Cutscenes"><CutsceneManager/></Object>
            <Object name="Lock"><KeyToActivateLogic/></Object>
            <Object name="Guide"><CharacterComponent totalHealth="100" health="100"/></Object>
            <Object name="Bag"><Backpack/></Object>
            <Object name="Slide"><ObjectDisplacer/></Object>
            <Object name="Door"><SmartObject useInteractionIcon="false"/></Object>
            <Object name="Spawner"><SpawnerComponent/></Object>
            {})",
                                      triggers));
        world.RunFrames();
        events = EventsManager::instance;
        // A new listener for each Load, because the callbacks are owned by it and the manager they
        // are registered with is new too. The counts in `fired` are not reset here.
        listener = SceneObject::Create("Listener");
        for (const EventIdEnum id : EnumValues<EventIdEnum>()) {
            events->RegisterCallbackActionsFor(id, {listener, [this, id] { ++fired[id]; }}, {});
        }
    }

    // Looking up an id that has not fired inserts it with 0, so a silent event reads as 0.
    int Fired(EventIdEnum id) { return fired[id]; }

    Ref<EventsManager> events;
    Ref<SceneObject> listener;
    // Kept across Loads; a test that loads more than once has to clear it.
    std::map<EventIdEnum, int> fired;
};

// Each trigger watches one object, and the test raises that object's own event by hand instead of
// playing the situation out. Only T0 and T6 carry activate="true", so only Event_00 and Event_06
// may end with their flags set.
TEST_F(EventTriggersTest, EachKindFiresWhenWhatItWatchesHappensAndSetsTheFlagOnlyWhenAsked) {
    Load(R"(
        <Object template="managers/items"/>
        <Object name="T0"><CutsceneEventTrigger eventId="Event_00" cutsceneId="Intro" activate="true"/></Object>
        <Object name="T1"><KeyLogicActivatedByEventTrigger eventId="Event_01" objectToObserve="../Lock"/></Object>
        <Object name="T2"><ObjectDisplacerEventTrigger eventId="Event_02" objectDisplacerToObserve="../Slide"/></Object>
        <Object name="T3"><ReceivedQuestItemEventTrigger eventId="Event_03" questItemId="Q_Sealed_Letter" backpackToObserve="../Bag"/></Object>
        <Object name="T4"><RouteGuideEndedGuideEventTrigger eventId="Event_04" characterToObserve="../Guide"/></Object>
        <Object name="T5"><RouteGuideLostGuidedEventTrigger eventId="Event_05" characterToObserve="../Guide"/></Object>
        <Object name="T6"><SmartObjectCallbackEventTrigger eventId="Event_06" smartObject="../Door" callbackType="On_End_Interaction" activate="true"/></Object>
        <Object name="T7"><SpawnerCallbackEventTrigger eventId="Event_07" spawner="../Spawner" callbackType="On_Done"/></Object>)");
    // The letter has the id that T3 asks for; the katana is a received item that must not count.
    const Ref<Item> letter = ItemsManager::instance->InstantiateItem("Q_Sealed_Letter");
    const Ref<Item> katana = ItemsManager::instance->InstantiateItem("W_Katana");
    struct Case {
        EventIdEnum id;
        std::function<void()> happen;  // twice
        std::function<void()> other;   // something it must not take for it
        // Count after `happen` has run twice: 2 where the trigger answers each time, 1 where it
        // answers the first time only.
        int firings;
        // Whether the event's flag is set once it has fired.
        bool flag;
    };
    // The components are looked up when a case runs, not when the table is built. Cases with {}
    // have nothing similar to be confused with.
    const std::vector<Case> cases{
        {EventIdEnum::Event_00, [] { CutsceneManager::instance->OnCutsceneFinish(CutsceneEnum::Intro); },
         [] { CutsceneManager::instance->OnCutsceneFinish(CutsceneEnum::Ozaren); }, 2, true},
        {EventIdEnum::Event_01, [] { ComponentAt<KeyToActivateLogic>("Lock").OnLogicActivated(); }, {}, 1, false},
        {EventIdEnum::Event_02, [] { ComponentAt<ObjectDisplacer>("Slide").OnCompletedMovement(); }, {}, 2, false},
        {EventIdEnum::Event_03, [&] { ComponentAt<Backpack>("Bag").OnReceivedQuestItem(letter); },
         [&] {
             ComponentAt<Backpack>("Bag").OnReceivedQuestItem(katana);
             // The quest id is compared with its letter case, unlike the event names in a save. It
             // is put back afterwards because `happen` hands over this same letter.
             letter->itemData->id = "q_sealed_letter";
             ComponentAt<Backpack>("Bag").OnReceivedQuestItem(letter);
             letter->itemData->id = "Q_Sealed_Letter";
         },
         2, false},
        {EventIdEnum::Event_04, [] { ComponentAt<CharacterComponent>("Guide").OnEndedGuide(); }, {}, 1, false},
        {EventIdEnum::Event_05, [] { ComponentAt<CharacterComponent>("Guide").OnLostGuided(); }, {}, 2, false},
        {EventIdEnum::Event_06, [] { ComponentAt<SmartObjects::SmartObject>("Door").OnEndInteraction(); },
         [] {
             // T6 listens for the end of the interaction only, so neither playing nor freeing may
             // fire it.
             ComponentAt<SmartObjects::SmartObject>("Door").OnPlayInteraction();
             ComponentAt<SmartObjects::SmartObject>("Door").OnFreeInteraction();
         },
         2, true},
        {EventIdEnum::Event_07, [] { ComponentAt<SpawnerComponent>("Spawner").OnDoneCustomAction(); },
         [] { ComponentAt<SpawnerComponent>("Spawner").OnActivatedCustomAction(); }, 2, false},
    };
    for (const Case& c : cases) {
        // `other` goes first, so that a count of 0 proves it was ignored. The check is needed
        // because calling an empty std::function throws.
        if (c.other) c.other();
        EXPECT_EQ(Fired(c.id), 0) << EnumName(c.id);
        c.happen();
        c.happen();
        EXPECT_EQ(Fired(c.id), c.firings) << EnumName(c.id);
        EXPECT_EQ(events->IsEventActive(c.id), c.flag) << EnumName(c.id);
    }
}

// The volume reaches 1 unit from the origin on each axis and both walkers wait at z = 10, well
// outside it. They differ only in their tags, so the tag decides who fires the event.
TEST_F(EventTriggersTest, TheHeroWalkingIntoTheVolumeFiresItsEventAtEveryEntry) {
    Load(R"(
        <Object name="Volume"><BoxCollider isTrigger="true" size="2 2 2"/><ColliderEventTrigger eventId="Event_12"/></Object>
        <Object name="Walker" tag="Player" position="0 0 10"><SphereCollider radius="0.3"/></Object>
        <Object name="Bandit" tag="Enemy" position="0 0 10"><SphereCollider radius="0.3"/></Object>)");
    // Moves to the centre of the volume and back out, with frames after each move so that the
    // physics sees both. Without the way out, the second walk would be no new entry.
    const auto walkIn = [this](std::string_view who) {
        ObjectAt(who).GetTransform().SetPosition({});
        world.RunFrames(3);
        ObjectAt(who).GetTransform().SetPosition({0, 0, 10});
        world.RunFrames(3);
    };
    walkIn("Bandit");
    EXPECT_EQ(Fired(EventIdEnum::Event_12), 0);
    walkIn("Walker");
    walkIn("Walker");
    EXPECT_EQ(Fired(EventIdEnum::Event_12), 2);
}

// The mark is 30 and the comparison is strict: at 30 nothing fires, at 29.5 each of the three
// frames fires once, giving 3. There is no memory of having fired, so only disabling the trigger,
// or health back at the mark, ends it.
TEST_F(EventTriggersTest, AFallingHealthFiresEveryFrameBelowTheMarkUntilTheTriggerIsSwitchedOff) {
    Load(
        R"(<Object name="Watch"><KiMetricEventTrigger eventId="Event_20" healthableToObserve="../Guide" kiMetric="30"/></Object>)");
    CharacterComponent& guide = ComponentAt<CharacterComponent>("Guide");
    guide.SetHealth(30);
    world.RunFrames(2);
    EXPECT_EQ(Fired(EventIdEnum::Event_20), 0);
    guide.SetHealth(29.5f);
    world.RunFrames(3);
    EXPECT_EQ(Fired(EventIdEnum::Event_20), 3);
    ComponentAt<EventsSystem::KiMetricEventTrigger>("Watch").SetEnabled(false);
    world.RunFrames(2);
    EXPECT_EQ(Fired(EventIdEnum::Event_20), 3);
}

/// A step that sets or fires an event, and what the step after it would find as the sequence goes on.
TEST_F(EventTriggersTest, AStepSetsTheFlagBeforeTheSequenceGoesOnAndFiresTheEventAfter) {
    // The first two results are read inside OnDone, which is where a following step would start;
    // the last is read once Activate has returned. With both fields set, justSave wins: the flag
    // is set and the event never fires.
    struct Case {
        std::string_view fields;
        bool flagAtDone;
        int firedAtDone;
        int firedAfter;
    };
    for (const Case& c : std::vector<Case>{
             {R"(activate="true")", true, 0, 1},
             {R"(justSave="true")", true, 0, 0},
             {R"(activate="true" justSave="true")", true, 0, 0},
             {"", false, 0, 1},
         }) {
        // Load keeps the counts, so without this the firing of the first case would show up in the
        // later ones.
        fired.clear();
        Load(fmt::format(R"(<Object name="Step"><GameAction/><EventTriggerGameAction eventId="Event_30" {}/></Object>)",
                         c.fields));
        world.RunFrames();
        GameAction& step = ComponentAt<GameAction>("Step");
        bool flagAtDone = false;
        // -1 is no possible count, so a step that never reports done fails the check instead of
        // passing as 0.
        int firedAtDone = -1;
        // Added after Load, which has just replaced both the listener and the step.
        step.OnDone.Add(listener, [&](Ref<GameAction>) {
            flagAtDone = events->IsEventActive(EventIdEnum::Event_30);
            firedAtDone = Fired(EventIdEnum::Event_30);
        });
        // No frame is run before the checks: setting the flag, reporting done and firing all
        // happen within this call.
        step.Activate();
        EXPECT_EQ(flagAtDone, c.flagAtDone) << c.fields;
        EXPECT_EQ(firedAtDone, c.firedAtDone) << c.fields;
        EXPECT_EQ(Fired(EventIdEnum::Event_30), c.firedAfter) << c.fields;
        // The firing that follows the report leaves the flag as it was when the step was done.
        EXPECT_EQ(events->IsEventActive(EventIdEnum::Event_30), c.flagAtDone) << c.fields;
        EXPECT_FALSE(step.IsActivated()) << c.fields;
    }
}

}  // namespace
