#pragma once

#include "engine/core.h"
#include "game/scripting/events/event_id.h"

namespace EventsSystem {

/// What every event trigger has, written once for all of them: the event it fires, and whether it also makes the
/// event lasting. It stands beside `Component`, since one trigger is also a scripted step.
class IEventTrigger {
public:
    /// Sets the event's flag on the scene's manager.
    void ActivateEvent() const;
    /// Runs the event's animated actions.
    void TriggerEvent() const;
    /// What a trigger does when the thing it watches happens: the flag when `activate` is on, then the actions.
    void Fire() const;

    EventIdEnum eventId{};
    bool activate = false;

protected:
    ~IEventTrigger() = default;

    /// For the `Describe` of each kind.
    template <class T>
    static void DescribeTrigger(Type<T>& type) {
        type.Field("eventId", &T::eventId);
        type.Field("activate", &T::activate);
    }
};

/// Base of every event handler. It registers its two callbacks for `eventId` as it is created, if the scene has an
/// event manager by then, and takes them back when it is destroyed; switching its object off does not stop it. Both
/// callbacks run the kind's one apply operation, so an active event's effect comes back each time a level starts.
class IEventHandler : public Component {
public:
    static void Describe(Type<IEventHandler>& type) { type.Field("eventId", &IEventHandler::eventId); }

    void RegisterCallbackActions();
    void UnregisterCallbackActions();
    /// When a trigger fires the event.
    void EventTriggeredAction() { Apply(); }
    /// When a level starts with the event active.
    void EventTriggeredImmediateAction() { Apply(); }

    EventIdEnum eventId{};

protected:
    /// Runs the kind's apply operation, which has a name of its own in the kind and in the registry.
    virtual void Apply() = 0;

    /// A kind that takes something at creation does so before it calls this.
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace EventsSystem
