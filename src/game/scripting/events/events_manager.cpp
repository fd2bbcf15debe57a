/*
 * Keeps one active flag per story event and carries the flags in and out of the saved state as
 * names. Scene handlers register callbacks under an event id. Triggering an event runs its
 * animated list, while the start of the level runs the immediate list of those whose flag is set.
 * Flags and callbacks are separate: setting a flag runs no callback, and running callbacks sets no
 * flag. Everything rests on the `events` map, which is filled at creation, so registering or
 * loading before then has no entry to reach.
 */
#include "game/scripting/events/events_manager.h"

#include "game/core/utils/enum_utils.h"
#include "game/persistence/persistence_manager.h"

namespace EventsSystem {

namespace {

/// The event a saved name stands for, in any letter case. Only a name counts: a number or a list of names would
/// quietly stand for some other event.
std::optional<EventIdEnum> EventNamed(std::string_view name) {
    try {
        const auto id = EnumUtils::ParseEnum<EventIdEnum>(name);
        // The round trip through the name is what refuses text that parses without being a name:
        // if "2" parses to some id, that id's own name is not "2", so nothing is returned.
        if (EqualsIgnoringCase(EnumName(id), name)) return id;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

void EventsManager::OnCreate() {
    if (!ClaimInstance()) return;
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->OnWillSaveStateData.Add(this, &EventsManager::WillSaveDataPersistence);
        persistence->OnStateDataLoaded.Add(this, &EventsManager::StateDataLoaded);
    }
    for (const EventIdEnum id : EnumValues<EventIdEnum>()) events[id].id = id;
}

void EventsManager::OnStart() {
    if (instance != this) return;
    // The flag is read as the loop reaches each entry. A callback that activates a later id gets
    // that event replayed in this same loop; one that activates an earlier id does not.
    for (const auto& [id, data] : events) {
        if (data.isActive) TriggerEventImediate(id);
    }
}

void EventsManager::OnDestroy() {
    if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
        persistence->OnWillSaveStateData.Remove(this, &EventsManager::WillSaveDataPersistence);
        persistence->OnStateDataLoaded.Remove(this, &EventsManager::StateDataLoaded);
    }
}

void EventsManager::ActivateEvent(EventIdEnum eventId) {
    // An id without an entry is ignored, not added.
    if (EventData* data = events.Find(eventId)) data->isActive = true;
}

void EventsManager::DeactivateEvent(EventIdEnum eventId) {
    if (EventData* data = events.Find(eventId)) data->isActive = false;
}

bool EventsManager::IsEventActive(EventIdEnum eventId) const {
    const EventData* data = events.Find(eventId);
    return data && data->isActive;
}

void EventsManager::TriggerEvent(EventIdEnum eventId) {
    if (const EventData* data = events.Find(eventId)) data->OnTriggerAction();
}

void EventsManager::TriggerEventImediate(EventIdEnum eventId) {
    if (const EventData* data = events.Find(eventId)) data->OnTriggerImmediateAction();
}

void EventsManager::RegisterCallbackActionsFor(EventIdEnum eventId, Callback<void()> triggerAction,
                                               Callback<void()> triggerImmediateAction) {
    // With no entry the callbacks are dropped silently, so a handler must register after the
    // manager has built the map.
    EventData* data = events.Find(eventId);
    if (!data) return;
    if (triggerAction) data->OnTriggerAction.Add(triggerAction);
    if (triggerImmediateAction) data->OnTriggerImmediateAction.Add(triggerImmediateAction);
}

void EventsManager::UnregisterCallbackActionsFor(EventIdEnum eventId, Callback<void()> triggerAction,
                                                 Callback<void()> triggerImmediateAction) {
    EventData* data = events.Find(eventId);
    if (!data) return;
    if (triggerAction) data->OnTriggerAction.Remove(triggerAction);
    if (triggerImmediateAction) data->OnTriggerImmediateAction.Remove(triggerImmediateAction);
}

void EventsManager::WillSaveDataPersistence(PersistenceStateData& data) {
    for (const auto& [id, event] : events) {
        // Names keep a save valid when the enum values are renumbered, but renaming an event makes
        // older saves report it as unusable.
        if (event.isActive) data.activeEvents.push_back(EnumUtils::ParseToString(id));
    }
}

void EventsManager::StateDataLoaded(const PersistenceStateData& data) {
    // Clearing first keeps flags of the earlier state from surviving a load. No callback runs
    // here, so a load after the start changes flags but not the scene.
    for (auto& [id, event] : events) event.isActive = false;
    for (const std::string& name : data.activeEvents) {
        if (const std::optional<EventIdEnum> id = EventNamed(name)) {
            ActivateEvent(*id);
        } else {
            // The rest of the story still loads. The next save leaves the name out, so the file as it was is kept.
            const std::string what =
                fmt::format("[EventsManager] The saved event '{}' is no event of the story and is left out.", name);
            if (const Ref<PersistenceManager> persistence = PersistenceManager::instance) {
                persistence->ReportUnusableEntry(what);
            } else {
                Log::Error("{}", what);
            }
        }
    }
}

}  // namespace EventsSystem
