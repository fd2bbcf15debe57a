/*
 * Finds which colliders touch in each step, compares that with the step before, and calls the
 * enter, stay and exit hooks. Step gathers the proxies whose object or body has such hooks, and
 * FindContactsOf adds their contacts to those that AddPassing has left in the current list.
 * QueueChanges turns the difference into a queue, and Deliver tells both sides. Hooks may switch
 * colliders off while the queue is being worked through, so contacts are checked again before each
 * call.
 */
#include "engine/physics/detail/contact_tracker.h"

#include "engine/physics/detail/physics_rules.h"

namespace {

/// Solid things at rest hover or sink by a hair, and must count as touching throughout.
constexpr float SOLID_SKIN = 0.03f;

// By phase.
constexpr std::array TRIGGER_HOOK{Hook::TriggerExit, Hook::TriggerStay, Hook::TriggerEnter};
// The phase is the index, and QueueChanges also sorts by it, which is what puts exits first.
constexpr std::array SOLID_HOOK{Hook::CollisionExit, Hook::CollisionStay, Hook::CollisionEnter};

constexpr HookSet SetOf(const std::array<Hook, 3>& hooks) {
    return HookBit(hooks[0]) | HookBit(hooks[1]) | HookBit(hooks[2]);
}

constexpr HookSet TRIGGER_HOOKS = SetOf(TRIGGER_HOOK);
constexpr HookSet SOLID_HOOKS = SetOf(SOLID_HOOK);

HookSet ContactHooksOf(const SceneObject& object) {
    // One hook of a kind brings in the whole set: an object that only waits for exits must still
    // have its contacts followed from the start.
    return (object.HasAnyHook(TRIGGER_HOOKS) ? TRIGGER_HOOKS : 0) | (object.HasAnyHook(SOLID_HOOKS) ? SOLID_HOOKS : 0);
}

}  // namespace

ContactTracker::Contact::Contact(const ColliderProxy& a, const ColliderProxy& b, Vec3 point, float distance)
    : colliders{a.collider, b.collider},
      serials{a.serial, b.serial},
      isTrigger(a.collider.isTrigger || b.collider.isTrigger),
      point(point),
      distance(distance) {
    // The lower serial goes first, so a pair looks the same whichever side found it.
    if (a.serial < b.serial) return;
    std::swap(colliders[0], colliders[1]);
    std::swap(serials[0], serials[1]);
}

bool ContactTracker::Contact::IsCurrent() const {
    return std::ranges::equal(colliders, serials, [](const Ref<Collider>& collider, std::uint32_t serial) {
        // A collider that was switched off has no proxy, and one that came back has a new serial.
        // Either way the old contact is void, and its exit is not delivered.
        const ColliderProxy* proxy = collider ? ColliderIndex::ProxyOf(*collider) : nullptr;
        return proxy && proxy->serial == serial;
    });
}

void ContactTracker::AddPassing(const ColliderProxy& a, const ColliderProxy& b, Vec3 point, float distance) {
    current.emplace_back(a, b, point, distance);
}

void ContactTracker::Step(ColliderIndex& index, const PhysicsRules& rules) {
    index.Refresh();
    listeners.clear();
    for (ColliderProxy* proxy : index.All()) {
        proxy->contactHooks = ContactHooksOf(proxy->collider.GetObject());
        if (proxy->body) proxy->contactHooks |= ContactHooksOf(proxy->body->GetObject());
        if (proxy->contactHooks != 0 && proxy->shape) listeners.push_back(proxy);
    }
    // Starts only after the loop above has set the hooks of every proxy, because the other side's
    // hooks are read as well.
    for (const ColliderProxy* listener : listeners) FindContactsOf(*listener, index, rules);
    QueueChanges();
    // The current list is empty again by now, so a contact added by a hook waits for the next step
    // and leaves this queue alone.
    for (const Contact& contact : queue) {
        Deliver(contact, 0);
        Deliver(contact, 1);
    }
}

void ContactTracker::FindContactsOf(const ColliderProxy& proxy, ColliderIndex& index, const PhysicsRules& rules) {
    const Bounds near = Grown(proxy.shape->WorldBounds(), Vec3(SOLID_SKIN));
    // Scenery only looks among the mobile ones, so two pieces of scenery never make contact.
    for (const ColliderProxy* other : proxy.isMobile ? index.FindInside(near) : index.FindMobileInside(near)) {
        const bool isTrigger = proxy.collider.isTrigger || other->collider.isTrigger;
        const HookSet hooks = isTrigger ? TRIGGER_HOOKS : SOLID_HOOKS;
        // When serials 3 and 7 both listen, 3 reports the pair and 7 skips it.
        const bool isFoundFromTheOtherSide = (other->contactHooks & hooks) != 0 && other->serial < proxy.serial;
        if ((proxy.contactHooks & hooks) == 0 || isFoundFromTheOtherSide || !rules.CanMeet(proxy, *other)) continue;
        // The tree's boxes have slack, so this cheap test on the real bounds comes before the
        // exact one.
        if (!near.Overlaps(other->shape->WorldBounds())) continue;
        if (const auto touch = proxy.shape->Touch(*other->shape, isTrigger ? 0 : SOLID_SKIN)) {
            current.emplace_back(proxy, *other, touch->point, 0);
        }
    }
}

void ContactTracker::QueueChanges() {
    // Among entries for the same pair the greatest distance comes first and survives the next
    // line, so a passing contact at 2 wins over a plain touch at 0.
    std::ranges::sort(current, {}, [](const Contact& contact) { return std::pair(contact.Key(), -contact.distance); });
    current.erase(std::ranges::unique(current, {}, &Contact::Key).begin(), current.end());

    queue.clear();
    const auto enqueue = [&](const Contact& contact, Phase phase) { queue.emplace_back(contact).phase = phase; };
    auto old = previous.begin();
    // Walks two lists sorted by key side by side. With A and B before and B and C now, A exits, B
    // stays and C enters.
    for (const Contact& contact : current) {
        while (old != previous.end() && old->Key() < contact.Key()) enqueue(*old++, Phase::Exit);
        const bool isKnown = old != previous.end() && old->Key() == contact.Key();
        enqueue(contact, isKnown ? Phase::Stay : Phase::Enter);
        if (isKnown) ++old;
    }
    while (old != previous.end()) enqueue(*old++, Phase::Exit);

    // Exits go first, so that who steps from one volume into the next ends up inside.
    std::ranges::sort(
        queue, {}, [](const Contact& contact) { return std::tuple(contact.phase, contact.distance, contact.Key()); });
    // Swapped before anything is delivered and still sorted by key, as the next comparison needs
    // it.
    previous.swap(current);
    current.clear();
}

void ContactTracker::Deliver(const Contact& contact, int side) {
    // Whether it still stands is asked before each call, since the last one may have ended it.
    const auto sendTo = [&](SceneObject& object) {
        Collider& other = *contact.colliders[1 - side];
        const int phase = static_cast<int>(contact.phase);
        contact.isTrigger ? object.SendTrigger(TRIGGER_HOOK[phase], other)
                          : object.SendCollision(SOLID_HOOK[phase], {other, contact.point});
    };
    if (!contact.IsCurrent()) return;
    SceneObject& object = contact.colliders[side]->GetObject();
    // Fetched before the first call, since a hook may switch the collider off and its proxy is
    // then gone.
    const Ref<RigidBody> body = ColliderIndex::ProxyOf(*contact.colliders[side])->body;
    sendTo(object);
    // A body on the collider's own object has just been told, so it is not called twice.
    if (body && &body->GetObject() != &object && contact.IsCurrent()) sendTo(body->GetObject());
}
