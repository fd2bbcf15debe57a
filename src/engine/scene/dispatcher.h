#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

/// Takes components through their life and calls their hooks in order. A service.
class Dispatcher {
public:
    /// Components gathered for calls that may change the scene under them. Batches nest on one shared stack, so
    /// they do not allocate.
    class Batch {
    public:
        explicit Batch(Dispatcher& dispatcher) : stack(dispatcher.batchStack), first(stack.size()) {}
        ~Batch() { stack.resize(first); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        void Add(Component& component) const { stack.push_back(&component); }
        bool IsEmpty() const { return stack.size() == first; }
        void SortFor(Hook hook) const;

        /// Passes over those that were destroyed meanwhile.
        template <class Action>
        void ForEach(Action action) const {
            for (std::size_t i = first; i < stack.size(); ++i) {
                if (stack[i]->GetObjectId().IsAlive()) action(*stack[i]);
            }
        }

    private:
        std::vector<Component*>& stack;
        std::size_t first;
    };

    /// Gives a component that enters the scene its place in the order.
    void Admit(Component& component);
    /// Sends whichever of create, enable and disable the component's switches now call for. Safe to call at any time.
    void Reconcile(Component& component);
    /// Disables all, then sends `OnDestroy` to all.
    void Finish(const Batch& batch);

    void RunStarts();
    /// For the three hooks that repeat. Whatever waits for its start gets that first.
    void Run(Hook hook);
    /// For the hooks of the application.
    void Broadcast(Hook hook, bool value = false);

private:
    /// The components that get one repeating hook, sorted. Changes wait for the next run, so one in progress is safe.
    struct Listeners {
        struct Entry {
            std::int64_t order;
            Component* component;  // null once it has left
        };

        void Add(Entry entry);
        void Remove(std::int64_t order);
        void Settle();

        std::vector<Entry> entries;
        std::vector<Entry> arrivals;
        bool hasGaps = false;
    };

    static std::int64_t OrderOf(const Component& component, Hook hook);
    template <void (Component::*Call)()>
    static void CallAll(Listeners& listeners);
    Listeners& ListenersOf(Hook hook);
    void SetListening(Component& component, bool isListening);

    std::array<Listeners, 3> listeners;
    std::vector<Ref<Component>> unstarted;
    std::vector<Component*> batchStack;
    std::uint32_t arrivals = 0;
};
