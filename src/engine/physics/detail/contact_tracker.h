#pragma once

#include "engine/physics/detail/collider_index.h"

class PhysicsRules;

/// Finds which colliders touch, and turns the difference from the last step into enters, stays and exits.
///
/// Only colliders that some hook waits for go looking, so the rest cost next to nothing.
class ContactTracker {
public:
    /// Counts two colliders as touching in this step because one has flown into the other, `distance` into its flight.
    void AddPassing(const ColliderProxy& a, const ColliderProxy& b, Vec3 point, float distance);
    /// Delivers by the age of the colliders, and a flight's contacts in the order it made them.
    void Step(ColliderIndex& index, const PhysicsRules& rules);

private:
    enum class Phase { Exit, Stay, Enter };

    struct Contact {
        Contact(const ColliderProxy& a, const ColliderProxy& b, Vec3 point, float distance);

        auto Key() const { return std::tuple(serials[0], serials[1], isTrigger); }
        /// False once either collider has been switched off, even if it is on again.
        bool IsCurrent() const;

        std::array<Ref<Collider>, 2> colliders;
        std::array<std::uint32_t, 2> serials;
        bool isTrigger;
        Vec3 point;
        float distance;
        Phase phase = Phase::Enter;
    };

    void FindContactsOf(const ColliderProxy& proxy, ColliderIndex& index, const PhysicsRules& rules);
    void QueueChanges();
    static void Deliver(const Contact& contact, int side);

    ColliderIndex::Found listeners;
    std::vector<Contact> previous;
    std::vector<Contact> current;
    std::vector<Contact> queue;
};
