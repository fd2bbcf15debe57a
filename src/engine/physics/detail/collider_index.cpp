/*
 * Keeps a proxy for each collider that is switched on and files those with geometry in one of two
 * trees: scenery for what has stayed put, mobile for what has moved or has a mover. A pose change
 * only puts the proxy on the stale list. Every search calls Refresh first, which brings shape,
 * pose and leaf up to date, and then fills the one shared result list.
 */
#include "engine/physics/detail/collider_index.h"

namespace {

/// A scale that is worked out anew from a turning parent's may differ in its last digits.
constexpr float SCALE_TOLERANCE = 1e-4f;

void FindMover(ColliderProxy& proxy) {
    const Ref<Mover> mover = proxy.collider.GetComponentInParents<Mover>();
    proxy.root = proxy.collider.GetObject().Root();
    proxy.carrier = mover ? &mover->GetObject() : nullptr;
    proxy.body = mover ? mover->GetComponent<RigidBody>() : nullptr;
}

}  // namespace

void ColliderProxy::OnPoseChanged() {
    index.MarkStale(*this);
}

void ColliderIndex::Add(Collider& collider) {
    collider.proxy = std::make_unique<ColliderProxy>(*this, collider);
    ColliderProxy& proxy = *collider.proxy;
    // A collider that is switched off and on again gets a new serial, by which ContactTracker sees
    // that an older contact no longer holds.
    proxy.serial = ++lastSerial;
    proxy.slot = Count(proxies);
    // Refresh compares against this pose, so a new collider does not count as moved and can start
    // out as scenery.
    proxy.position = collider.GetTransform().Position();
    proxy.rotation = collider.GetTransform().Rotation();
    proxies.push_back(&proxy);
    collider.GetTransform().AddWatcher(proxy);
    MarkStale(proxy);
}

void ColliderIndex::Remove(Collider& collider) {
    const std::unique_ptr<ColliderProxy> proxy = std::move(collider.proxy);
    if (!proxy) return;
    collider.GetTransform().RemoveWatcher(*proxy);
    // Refresh would otherwise follow a pointer to a proxy that is destroyed at the end of this
    // method.
    if (proxy->isStale) RemoveFirst(stale, proxy.get());
    RemoveLeaf(*proxy);
    // The last proxy takes over the free slot, which spares shifting the rest but changes the
    // order of the list.
    proxies.back()->slot = proxy->slot;
    proxies[proxy->slot] = proxies.back();
    proxies.pop_back();
}

void ColliderIndex::MarkStale(ColliderProxy& proxy) {
    if (!std::exchange(proxy.isStale, true)) stale.push_back(&proxy);
}

void ColliderIndex::Refresh() {
    for (ColliderProxy* proxy : stale) Refresh(*proxy);
    stale.clear();
}

void ColliderIndex::Balance() {
    Refresh();
    scenery.Balance();
    mobile.Balance();
}

ColliderIndex::Found& ColliderIndex::FindInside(const Bounds& bounds) {
    // The argument is worked out first: it refreshes, clears the list and adds the mobile ones,
    // and scenery then appends to the same list.
    scenery.FindInside(bounds, FindMobileInside(bounds));
    return found;
}

ColliderIndex::Found& ColliderIndex::FindMobileInside(const Bounds& bounds) {
    Refresh();
    found.clear();
    mobile.FindInside(bounds, found);
    return found;
}

ColliderIndex::Found& ColliderIndex::FindAlong(const Bounds& bounds, Vec3 direction, float distance) {
    Refresh();
    found.clear();
    mobile.FindAlong(bounds, direction, distance, found);
    scenery.FindAlong(bounds, direction, distance, found);
    return found;
}

void ColliderIndex::Refresh(ColliderProxy& proxy) {
    proxy.isStale = false;
    Collider& collider = proxy.collider;
    const Transform& transform = collider.GetTransform();
    if (proxy.root != &collider.GetObject().Root()) FindMover(proxy);

    const bool hasMoved = proxy.position != transform.Position() || proxy.rotation != transform.Rotation();
    proxy.position = transform.Position();
    proxy.rotation = transform.Rotation();
    if (!proxy.isMobile && (hasMoved || proxy.carrier)) {
        // The leaf must go before the flag changes, because TreeOf picks the tree by that flag.
        // Nothing turns it back, so a collider that has moved once stays mobile.
        RemoveLeaf(proxy);
        proxy.isMobile = true;
    }

    if (!proxy.shape || Distance(proxy.scale, transform.Scale()) > SCALE_TOLERANCE) {
        proxy.scale = transform.Scale();
        collider.Guarded([&] { proxy.shape = collider.MakeShape(proxy.scale); });
    }
    // One lost pose must not poison the bounds of the whole tree.
    if (!std::isfinite(SqrLength(proxy.position) + proxy.rotation.w)) proxy.shape = nullptr;
    // The proxy stays listed but no search finds it. As its shape is null, the next refresh tries
    // to make one again.
    if (!proxy.shape) return RemoveLeaf(proxy);

    proxy.shape->Place(proxy.position, proxy.rotation);
    if (proxy.leaf) {
        TreeOf(proxy).Move(proxy.leaf, proxy.shape->WorldBounds());
    } else {
        proxy.leaf = TreeOf(proxy).Insert(proxy, proxy.shape->WorldBounds());
    }
}

void ColliderIndex::RemoveLeaf(ColliderProxy& proxy) {
    if (proxy.leaf) TreeOf(proxy).Remove(std::exchange(proxy.leaf, nullptr));
}
