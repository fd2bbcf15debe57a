#pragma once

#include "engine/core.h"
#include "game/scripting/cutscene_enum.h"
#include "game/scripting/events/event_interfaces.h"
#include "game/scripting/game_action.h"

class Backpack;
class CharacterComponent;
class Collider;
class GameActionsComposer;
class Healthable;
class Item;
class KeyToActivateLogic;
class ObjectDisplacer;
class SpawnerComponent;

namespace SmartObjects {
class SmartObject;
}

// Each trigger watches one thing in the level and fires its event when it happens: the flag first, when `activate`
// is on, then the event's actions, inside the watched part's own raise.

namespace EventsSystem {

/// The kinds that watch one of a part's events, chosen by a type field: they attach as they are created and detach
/// when destroyed. A type outside its list attaches to nothing.
class ChosenCallbackEventTrigger : public Component, public IEventTrigger {
protected:
    virtual Event<>* Watched() const = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnWatched() { Fire(); }
};

/// The hero walking into the volume on its object, at every entry.
class ColliderEventTrigger : public Component, public IEventTrigger {
public:
    static void Describe(Type<ColliderEventTrigger>& type) { DescribeTrigger(type); }

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A composer beginning or ending its run, every time.
class ComposerEventTrigger : public ChosenCallbackEventTrigger {
public:
    enum class ComposerCallbackTypeEnum { On_Activate, On_Done };

    static void Describe(Type<ComposerEventTrigger>& type);

    Ref<GameActionsComposer> theComposer;
    ComposerCallbackTypeEnum callbackType = ComposerCallbackTypeEnum::On_Activate;

private:
    Event<>* Watched() const override;
};

/// The end of one cutscene, every time it ends.
class CutsceneEventTrigger : public Component, public IEventTrigger {
public:
    static void Describe(Type<CutsceneEventTrigger>& type);

    CutsceneEnum cutsceneId{};

private:
    void OnStart() override;

    void OnCutsceneFinish(CutsceneEnum finished);
};

/// A lock that opens, once.
class KeyLogicActivatedByEventTrigger : public Component, public IEventTrigger {
public:
    static void Describe(Type<KeyLogicActivatedByEventTrigger>& type);

    Ref<KeyToActivateLogic> objectToObserve;

private:
    void OnCreate() override;

    void OnLogicActivated();
};

/// Every frame in which a fighter's health is below the mark, until the trigger or its object is switched off. The
/// name is old: it is health that counts, not Ki.
class KiMetricEventTrigger : public Component, public IEventTrigger {
public:
    static void Describe(Type<KiMetricEventTrigger>& type);

    Ref<Healthable> healthableToObserve;
    float kiMetric = 0;  // health exactly at it does not fire

private:
    void OnFrame() override;
};

/// A displacer that completes a movement, every time.
class ObjectDisplacerEventTrigger : public Component, public IEventTrigger {
public:
    static void Describe(Type<ObjectDisplacerEventTrigger>& type);

    Ref<ObjectDisplacer> objectDisplacerToObserve;

private:
    void OnStart() override;

    void OnWatched() { Fire(); }
};

/// A quest item with this catalogue id, spelt exactly so, arriving in the backpack.
class ReceivedQuestItemEventTrigger : public Component, public IEventTrigger {
public:
    static void Describe(Type<ReceivedQuestItemEventTrigger>& type);

    std::string questItemId;
    Ref<Backpack> backpackToObserve;

private:
    void OnStart() override;

    void OnReceivedQuestItem(Ref<Item> item);
};

/// A guide reaching the end of its route, once.
class RouteGuideEndedGuideEventTrigger : public Component, public IEventTrigger {
public:
    static void Describe(Type<RouteGuideEndedGuideEventTrigger>& type);

    Ref<CharacterComponent> characterToObserve;

private:
    void OnCreate() override;

    void OnEndedGuide();
};

/// A guide whose charge falls out of its range, every time.
class RouteGuideLostGuidedEventTrigger : public Component, public IEventTrigger {
public:
    static void Describe(Type<RouteGuideLostGuidedEventTrigger>& type);

    Ref<CharacterComponent> characterToObserve;

private:
    void OnCreate() override;

    void OnWatched() { Fire(); }
};

/// One moment of a smart object's interaction, every time.
class SmartObjectCallbackEventTrigger : public ChosenCallbackEventTrigger {
public:
    enum class SmartObjectCallbackTypeEnum { On_Play_Interaction, On_Free_Interaction, On_End_Interaction };

    static void Describe(Type<SmartObjectCallbackEventTrigger>& type);

    Ref<SmartObjects::SmartObject> smartObject;
    SmartObjectCallbackTypeEnum callbackType = SmartObjectCallbackTypeEnum::On_Play_Interaction;

private:
    Event<>* Watched() const override;
};

/// A spawner that is switched on, or that has seen all it made fall, every time.
class SpawnerCallbackEventTrigger : public ChosenCallbackEventTrigger {
public:
    enum class SpawnerCallbackTypeEnum { On_Activated, On_Done };

    static void Describe(Type<SpawnerCallbackEventTrigger>& type);

    Ref<SpawnerComponent> spawner;
    SpawnerCallbackTypeEnum callbackType = SpawnerCallbackTypeEnum::On_Activated;

private:
    Event<>* Watched() const override;
};

}  // namespace EventsSystem

/// A step that fires an event from inside a sequence. The flag is set before the step reports done, so that a save
/// or a level's end right after it keeps the event; the actions run after the report, once the sequence has gone on.
/// With `justSave` only the flag is set, and the handlers act at the next start of a level.
class EventTriggerGameAction : public GameActionWorker, public EventsSystem::IEventTrigger {
public:
    static void Describe(Type<EventTriggerGameAction>& type);

    bool justSave = false;

private:
    void OnActivated() override;
};
