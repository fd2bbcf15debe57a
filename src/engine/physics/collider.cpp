/*
 * Registers a collider with the physics index while it is enabled and answers questions about its
 * geometry. An enabled collider uses the shape kept in its proxy, a disabled one builds a fresh
 * shape for the question. Changes only mark the proxy stale; the shape is renewed when the index
 * is next refreshed.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_system.h"

void Collider::Describe(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger);
    type.Field("material", &Collider::material);
}

Collider::Collider() = default;

Collider::~Collider() = default;

Bounds Collider::WorldBounds() const {
    const auto shape = CurrentShape();
    return shape ? shape->WorldBounds() : Bounds{GetTransform().Position(), GetTransform().Position()};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const auto shape = CurrentShape();
    if (!shape) return GetTransform().Position();
    // No point of the bounds is farther away than this. For a unit cube whose centre is 10 away
    // the reach is 10 + 1.73.
    const float reach = Distance(point, shape->WorldBounds().Center()) + Length(shape->WorldBounds().Size());
    const auto nearest = shape->Nearest(Convex::Sphere(point, 0), reach);
    return nearest && nearest->distance > 0 ? nearest->point : point;
}

std::unique_ptr<CollisionShape> Collider::Snapshot() const {
    std::unique_ptr<CollisionShape> shape = MakeShape(GetTransform().Scale());
    if (shape) shape->Place(GetTransform().Position(), GetTransform().Rotation());
    return shape;
}

void Collider::OnEnable() {
    Service<PhysicsSystem>().colliders.Add(*this);
}

void Collider::OnDisable() {
    Service<PhysicsSystem>().colliders.Remove(*this);
}

void Collider::Reshape() {
    if (!proxy) return;
    proxy->shape = nullptr;
    proxy->index.MarkStale(*proxy);
}

std::shared_ptr<const CollisionShape> Collider::CurrentShape() const {
    if (!proxy) return Snapshot();
    proxy->index.Refresh();
    return proxy->shape;
}

void Mover::NotifyColliders() const {
    for (const Ref<Collider>& collider : GetObject().GetComponentsInChildren<Collider>()) {
        if (!collider->proxy) continue;
        // A mover that comes or goes can change what `root` should be, so the kept one is dropped.
        collider->proxy->root = nullptr;
        collider->proxy->index.MarkStale(*collider->proxy);
    }
}
