#pragma once

#include "engine/core.h"

class CharacterComponent;

/// The switch of one scripted step. A composer, a group or another step activates it; the worker beside it on the
/// same object does the step's job and reports the end through it.
class GameAction : public Component {
public:
    /// Nothing while it is activated; otherwise marks it and raises `OnActivate`.
    void Activate() {
        if (activated) return;
        activated = true;
        OnActivate(this);
    }
    /// Clears the mark and raises `OnDone`, which may start the next step before this returns. It is not guarded: a
    /// second call raises `OnDone` again, also for a step that was never activated.
    void Done() {
        activated = false;
        OnDone(this);
    }
    bool IsActivated() const { return activated; }

    Event<Ref<GameAction>> OnDone;
    Event<Ref<GameAction>> OnActivate;

private:
    bool activated = false;
};

/// Base of every step kind, the worker beside a `GameAction`: the one shape that every kind shares, so that a kind is
/// little more than its own work. The worker takes the switch on its own object as it is created and listens to its
/// activation from its start on; a step activated before its worker has started does nothing and stays marked active.
///
/// A kind does its job in `OnActivated` and ends it with `Done`, at once or later. What it waits for meanwhile it
/// subscribes with `Await` and runs with `StartWait`, and `Done` drops all of that before it reports, because the
/// report may start the next step at once, and perhaps this one again. A kind's own state is likewise cleared before
/// its `Done`.
class GameActionWorker : public Component {
protected:
    /// When a kind begins to listen. One kind answers already from its creation.
    enum class Listening { FromStart, FromCreation };

    explicit GameActionWorker(Listening listening = Listening::FromStart) : listening(listening) {}

    /// The step's job, at each activation.
    virtual void OnActivated() = 0;
    /// Drops every wait of this activation, then reports done through the switch.
    void Done();

    /// Subscribes the handler to a source's event until the step reports done. The source may be gone by then.
    template <class Source, class Owner, class... Args>
    void Await(const Ref<Source>& source, Event<Args...> Owner::* event,
               std::type_identity_t<Callback<void(Args...)>> handler) {
        ((*source).*event).Add(handler);
        drops.emplace_back(this, [source, event, handler] {
            if (source) ((*source).*event).Remove(handler);
        });
    }
    /// Runs a routine of the step until it reports done.
    void StartWait(Routine routine);
    /// Ends the step, once, if the character dies or is destroyed before it has reported done, so that a scene that
    /// waits for someone who is gone still gives the hero back. `OnAwaitedGone` runs first.
    void DoneIfGone(Ref<CharacterComponent> character);
    /// What a kind undoes when the one it waits for is gone, before the step reports done.
    virtual void OnAwaitedGone() {}

    void OnCreate() override;
    void OnStart() override;

    Ref<GameAction> gameAction;  // the switch on this object

private:
    void OnSwitchActivated(Ref<GameAction> action);

    Listening listening;
    std::vector<Callback<void()>> drops;  // each takes one subscription of `Await` back
    std::vector<RoutineHandle> waits;
};
