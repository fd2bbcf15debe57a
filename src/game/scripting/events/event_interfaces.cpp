/*
 * Joins triggers to handlers through EventsManager::instance, keyed by event id, so neither side
 * holds a reference to the other. With no manager present, firing, registering and unregistering
 * all do nothing.
 */
#include "game/scripting/events/event_interfaces.h"

#include "game/scripting/events/events_manager.h"

namespace EventsSystem {

void IEventTrigger::ActivateEvent() const {
    if (const Ref<EventsManager> manager = EventsManager::instance) manager->ActivateEvent(eventId);
}

void IEventTrigger::TriggerEvent() const {
    if (const Ref<EventsManager> manager = EventsManager::instance) manager->TriggerEvent(eventId);
}

void IEventTrigger::Fire() const {
    if (activate) ActivateEvent();
    TriggerEvent();
}

void IEventHandler::RegisterCallbackActions() {
    if (const Ref<EventsManager> manager = EventsManager::instance) {
        manager->RegisterCallbackActionsFor(eventId, {this, &IEventHandler::EventTriggeredAction},
                                            {this, &IEventHandler::EventTriggeredImmediateAction});
    }
}

// Removal is asked for under the current eventId and with the same two callbacks as at
// registration, so eventId must stay unchanged from creation to destruction.
void IEventHandler::UnregisterCallbackActions() {
    if (const Ref<EventsManager> manager = EventsManager::instance) {
        manager->UnregisterCallbackActionsFor(eventId, {this, &IEventHandler::EventTriggeredAction},
                                              {this, &IEventHandler::EventTriggeredImmediateAction});
    }
}

void IEventHandler::OnCreate() {
    RegisterCallbackActions();
}

void IEventHandler::OnDestroy() {
    UnregisterCallbackActions();
}

}  // namespace EventsSystem
