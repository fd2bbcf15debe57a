#pragma once

#include "engine/core.h"
#include "game/scripting/events/event_id.h"

class PersistenceStateData;

namespace EventsSystem {

/// One story event: whether it has happened, and what the scene's parts do about it.
struct EventData {
    EventIdEnum id{};
    Event<> OnTriggerAction;           // the animated actions, when a trigger fires the event
    Event<> OnTriggerImmediateAction;  // the same effects at once, when a level starts with the event active
    bool isActive = false;             // the flag that the save keeps
};

/// The story's memory in a level: a flag for each event, saved by name, and the callbacks that triggers fire. As the
/// level starts, the immediate callbacks of every active event run, in ascending id order, so that the scene shows
/// what the story has reached.
///
/// The order matters, and the hook table gives it: the save service exists before this is created, and this before
/// the handlers, which register as they are created; the automatic load and every step worker start before this
/// does, so the replay finds the loaded flags and steps that listen.
class EventsManager : public Component, public Singleton<EventsManager> {
public:
    /// Sets the flag and runs nothing.
    void ActivateEvent(EventIdEnum eventId);
    /// Clears the flag. Nothing in the game calls it.
    void DeactivateEvent(EventIdEnum eventId);
    bool IsEventActive(EventIdEnum eventId) const;
    /// Runs the animated actions in the order they were registered; the flag is neither read nor changed.
    void TriggerEvent(EventIdEnum eventId);
    void TriggerEventImediate(EventIdEnum eventId);
    /// Appends each callback that is set to its list. The same callback twice runs twice.
    void RegisterCallbackActionsFor(EventIdEnum eventId, Callback<void()> triggerAction,
                                    Callback<void()> triggerImmediateAction);
    /// Takes one registration of each callback that is set out of its list.
    void UnregisterCallbackActionsFor(EventIdEnum eventId, Callback<void()> triggerAction,
                                      Callback<void()> triggerImmediateAction);

    /// One entry for each event, in ascending order, made at creation and never changed.
    OrderedMap<EventIdEnum, EventData> events;

private:
    /// A second manager warns and stays inert. Subscribes to the save and builds `events`.
    void OnCreate() override;
    /// The replay of the active events' immediate callbacks.
    void OnStart() override;
    void OnDestroy() override;

    /// Appends the name of each active event, in id order, to the record's list.
    void WillSaveDataPersistence(PersistenceStateData& data);
    /// Clears every flag, then sets those the record names, in any letter case. A name that is no event is reported
    /// to the save service, which logs it and keeps a copy of the file aside, and the rest of the list still loads.
    void StateDataLoaded(const PersistenceStateData& data);
};

}  // namespace EventsSystem
