#pragma once

#include "engine/physics/detail/bounds_tree.h"
#include "engine/physics/detail/collision_shape.h"
#include "engine/physics/rigid_body.h"

class ColliderIndex;
struct StandIn;

/// What the physics system knows of a collider that is switched on.
struct ColliderProxy final : PoseWatcher {
    ColliderProxy(ColliderIndex& index, Collider& collider) : index(index), collider(collider) {}

    void OnPoseChanged() override;

    ColliderIndex& index;
    Collider& collider;
    std::uint32_t serial = 0;  // rises with each collider switched on; the order of everything that has no other
    int slot = 0;

    std::shared_ptr<CollisionShape> shape;  // null while it has no geometry
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    btDbvtNode* leaf = nullptr;
    bool isStale = false;
    bool isMobile = false;

    Ref<SceneObject> root;     // when the two below were looked up
    Ref<SceneObject> carrier;  // the object of its mover
    Ref<RigidBody> body;

    HookSet contactHooks = 0;  // those that wait for its contacts, as of this step
    std::shared_ptr<StandIn> standIn;
};

/// All colliders that are switched on, sorted by place. Each search first catches up with those that have moved.
class ColliderIndex {
public:
    using Found = std::vector<ColliderProxy*>;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(ColliderProxy& proxy);
    void Refresh();
    void Balance();

    /// Null while the collider is switched off.
    static ColliderProxy* ProxyOf(const Collider& collider) { return collider.proxy.get(); }
    const Found& All() const { return proxies; }

    // What these find is in no reliable order, and lasts until the next search.
    Found& FindInside(const Bounds& bounds);
    Found& FindMobileInside(const Bounds& bounds);
    Found& FindAlong(const Bounds& bounds, Vec3 direction, float distance);

private:
    void Refresh(ColliderProxy& proxy);
    void RemoveLeaf(ColliderProxy& proxy);
    BoundsTree& TreeOf(const ColliderProxy& proxy) { return proxy.isMobile ? mobile : scenery; }

    Found proxies;
    Found stale;
    Found found;
    BoundsTree scenery;
    BoundsTree mobile;
    std::uint32_t lastSerial = 0;
};
