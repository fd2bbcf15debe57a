/*
 * Drives components through their life by comparing flags with switches. Admit must come first,
 * because every sort reads the rank and arrival number it sets. Reconcile then creates, enables or
 * disables, and queues a newly enabled component for its start. RunStarts empties that queue and
 * enters components in the listener lists, which Run walks for the repeating hooks. Flags are set
 * before the hook they describe, since hooks may call back into this class.
 */
#include "engine/scene/dispatcher.h"

#include "engine/data/type.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/hook_order.h"
#include "engine/scene/world.h"

void Dispatcher::Batch::SortFor(Hook hook) const {
    std::ranges::sort(std::span(stack).subspan(first), {}, [hook](Component* each) { return OrderOf(*each, hook); });
}

void Dispatcher::Listeners::Add(Entry entry) {
    const auto place = std::ranges::lower_bound(entries, entry.order, {}, &Entry::order);
    // Arrival numbers differ, so an equal order means the same component, back before its gap was
    // cleared. It refills its old place.
    if (place != entries.end() && place->order == entry.order) {
        *place = entry;
    } else {
        // A run may be looping over the entries, and growing that vector would invalidate its
        // iterators.
        arrivals.push_back(entry);
    }
}

void Dispatcher::Listeners::Remove(std::int64_t order) {
    const auto place = std::ranges::lower_bound(entries, order, {}, &Entry::order);
    if (place != entries.end() && place->order == order) {
        // The entry keeps its order, so the binary search still works and a run in progress keeps
        // its position.
        place->component = nullptr;
        hasGaps = true;
    } else {
        std::erase_if(arrivals, [order](const Entry& entry) { return entry.order == order; });
    }
}

void Dispatcher::Listeners::Settle() {
    if (std::exchange(hasGaps, false)) std::erase_if(entries, [](const Entry& entry) { return !entry.component; });
    std::ranges::sort(arrivals, {}, &Entry::order);
    for (const Entry& entry : arrivals) {
        entries.insert(std::ranges::lower_bound(entries, entry.order, {}, &Entry::order), entry);
    }
    arrivals.clear();
}

void Dispatcher::Admit(Component& component) {
    component.arrivalNumber = ++arrivals;
    component.hookRanks = &Service<HookOrder>().RanksOf(component);
}

void Dispatcher::Reconcile(Component& component) {
    auto& stage = component.lifeStage;
    const SceneObject& object = component.GetObject();
    if (!stage.isCreated) {
        // A component that dies before its object was ever active gets neither OnCreate nor,
        // later, OnDestroy.
        if (!object.isActiveInHierarchy || stage.isDying) return;
        stage.isCreated = true;
        component.Guarded([&] { component.OnCreate(); });
    }

    // Worked out after OnCreate, which may itself have flipped the switch or deactivated the
    // object.
    const bool shouldRun = component.IsActiveAndEnabled() && !stage.isDying;
    if (shouldRun == stage.isRunning) return;
    stage.isRunning = shouldRun;
    if (stage.isStarted) {
        SetListening(component, shouldRun);
    } else if (shouldRun) {
        // Switching on, off and on again before the start queues the component twice; RunStarts
        // sorts that out.
        unstarted.emplace_back(component);
    }
    component.Guarded([&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

void Dispatcher::Finish(const Batch& batch) {
    batch.SortFor(Hook::Destroy);
    // All are marked before any hook runs, so no OnDisable or OnDestroy can enable another member
    // of the batch again.
    batch.ForEach([](Component& component) { component.lifeStage.isDying = true; });
    batch.ForEach([this](Component& component) { Reconcile(component); });
    batch.ForEach([](Component& component) {
        // A hook may have destroyed an ancestor, and that nested Finish has then already dealt
        // with this component.
        if (component.lifeStage.isFinished) return;
        component.lifeStage.isFinished = true;
        if (component.lifeStage.isCreated) component.Guarded([&] { component.OnDestroy(); });
    });
}

void Dispatcher::RunStarts() {
    while (!unstarted.empty()) {
        const Batch batch(*this);
        for (const Ref<Component>& component : unstarted) {
            if (component) batch.Add(*component);
        }
        // Cleared before the calls, because an OnStart may queue more components; the outer loop
        // picks those up.
        unstarted.clear();
        batch.SortFor(Hook::Start);
        batch.ForEach([this](Component& component) {
            // Skips second entries and components disabled since they were queued. The latter are
            // queued again when next enabled.
            if (!component.lifeStage.isRunning || component.lifeStage.isStarted) return;
            component.lifeStage.isStarted = true;
            // Comes before OnStart, so that a component disabling itself there is taken off the
            // lists again.
            SetListening(component, true);
            component.Guarded([&] { component.OnStart(); });
        });
    }
}

template <void (Component::*Call)()>
void Dispatcher::CallAll(Listeners& listeners) {
    // Reshapes the entries, so it must finish before the loop; during the loop, hooks only
    // overwrite entries in place.
    listeners.Settle();
    for (const Listeners::Entry& entry : listeners.entries) {
        if (Component* component = entry.component) component->Guarded([component] { (component->*Call)(); });
    }
}

void Dispatcher::Run(Hook hook) {
    RunStarts();
    if (hook == Hook::PhysicsStep) CallAll<&Component::OnPhysicsStep>(ListenersOf(hook));
    if (hook == Hook::Frame) CallAll<&Component::OnFrame>(ListenersOf(hook));
    if (hook == Hook::LateFrame) CallAll<&Component::OnLateFrame>(ListenersOf(hook));
}

void Dispatcher::Broadcast(Hook hook, bool value) {
    const Batch batch(*this);
    for (const auto& root : Service<Hierarchy>().Roots()) {
        for (const Ref<Component>& component : root->GetComponentsInChildren<Component>()) batch.Add(*component);
    }
    batch.SortFor(hook);
    batch.ForEach([hook, value](Component& component) {
        // Tested at the time of the call, since an earlier hook of this broadcast may have
        // deactivated the object.
        if (!component.GetObject().isActiveInHierarchy) return;
        component.Guarded([&] {
            if (hook == Hook::ApplicationFocus) component.OnApplicationFocus(value);
            if (hook == Hook::ApplicationPause) component.OnApplicationPause(value);
            if (hook == Hook::ApplicationQuit) component.OnApplicationQuit();
        });
    });
}

std::int64_t Dispatcher::OrderOf(const Component& component, Hook hook) {
    // The rank fills the high part and the arrival number breaks ties: rank 1 with arrival 3 gives
    // 4294967299, after anything of rank 0.
    return (*component.hookRanks)[static_cast<int>(hook)] * (std::int64_t{1} << 32) + component.arrivalNumber;
}

Dispatcher::Listeners& Dispatcher::ListenersOf(Hook hook) {
    // Relies on PhysicsStep, Frame and LateFrame being neighbours in the enum, giving 0, 1 and 2.
    // Other hooks would index outside the array.
    return listeners[static_cast<int>(hook) - static_cast<int>(Hook::PhysicsStep)];
}

void Dispatcher::SetListening(Component& component, bool isListening) {
    for (const Hook hook : {Hook::PhysicsStep, Hook::Frame, Hook::LateFrame}) {
        if ((component.GetType().hooks & HookBit(hook)) == 0) continue;
        if (isListening) {
            ListenersOf(hook).Add({OrderOf(component, hook), &component});
        } else {
            // Finds the entry by recomputing its order, so rank and arrival number must not change
            // while the component listens.
            ListenersOf(hook).Remove(OrderOf(component, hook));
        }
    }
}
