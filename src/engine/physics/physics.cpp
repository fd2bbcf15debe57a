/*
 * Answers casts and overlap questions from the colliders in the PhysicsSystem service. A query
 * builds a convex probe, the index narrows the candidates by the probe's bounds, and the exact
 * shape test comes last, after the layer filter. Rays and lines are spheres of radius 0 and so
 * share the path of the thicker casts.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_system.h"

namespace {

/// Hits that are equally far are ordered by the age of their colliders, never by where the index happens to hold them.
auto Nearness(const CastHit& hit) {
    return std::pair(hit.distance, ColliderIndex::ProxyOf(*hit.collider)->serial);
}

// Hits are visited in the order the index yields them, so callers must compare or sort them. The
// direction is brought to length 1 because Sweep measures its distance in multiples of it.
template <class Visit>
void ForEachHit(const Convex& probe, Vec3 direction, float maxDistance, LayerMask layers, Visit visit) {
    direction = Normalized(direction);
    // Written as a negation so that a maxDistance that is not a number is turned away too.
    if (direction == Vec3{} || !(maxDistance > 0)) return;
    ColliderIndex& index = Service<PhysicsSystem>().colliders;
    for (const ColliderProxy* proxy : index.FindAlong(probe.WorldBounds(), direction, maxDistance)) {
        if (!layers.Has(proxy->collider.GetLayer())) continue;
        if (const auto hit = proxy->shape->Sweep(probe, direction, maxDistance)) {
            visit(CastHit{proxy->collider, hit->point, hit->normal, hit->distance});
        }
    }
}

std::optional<CastHit> FirstHit(const Convex& probe, Vec3 direction, float maxDistance, LayerMask layers) {
    std::optional<CastHit> first;
    ForEachHit(probe, direction, maxDistance, layers, [&](const CastHit& hit) {
        if (!first || Nearness(hit) < Nearness(*first)) first = hit;
    });
    return first;
}

void Overlap(const Convex& probe, LayerMask layers, std::vector<Ref<Collider>>& found) {
    ColliderIndex::Found& near = Service<PhysicsSystem>().colliders.FindInside(probe.WorldBounds());
    // Filters the list in place through the reference; the survivors are copied to `found` at the
    // end.
    std::erase_if(near, [&](const ColliderProxy* proxy) {
        return !layers.Has(proxy->collider.GetLayer()) || !proxy->shape->Nearest(probe, 0);
    });
    // Nearest here goes by the centre of a collider's bounds, not by its surface, so a large floor
    // underfoot can come after a small box further off. The serial settles ties and keeps the
    // order repeatable.
    std::ranges::sort(near, {}, [&](const ColliderProxy* proxy) {
        return std::pair(SqrDistance(proxy->shape->WorldBounds().Center(), probe.center), proxy->serial);
    });
    found.clear();
    for (const ColliderProxy* proxy : near) found.emplace_back(proxy->collider);
}

}  // namespace

namespace Physics {

std::optional<CastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return SphereCast(ray, 0, maxDistance, layers);
}

std::vector<CastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<CastHit> hits;
    ForEachHit(Convex::Sphere(ray.origin, 0), ray.direction, maxDistance, layers,
               [&](const CastHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, {}, Nearness);
    return hits;
}

std::optional<CastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers) {
    // Equal ends give a distance of 0, which ForEachHit answers with no hit.
    return FirstHit(Convex::Sphere(from, 0), to - from, Distance(from, to), layers);
}

std::optional<CastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    return FirstHit(Convex::Sphere(ray.origin, radius), ray.direction, maxDistance, layers);
}

std::optional<CastHit> CapsuleCast(Vec3 end1, Vec3 end2, float radius, Vec3 direction, float maxDistance,
                                   LayerMask layers) {
    return FirstHit(Convex::Capsule(end1, end2, radius), direction, maxDistance, layers);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return OverlapCapsule(center, center, radius, layers);
}

bool AnyOverlapSphere(Vec3 center, float radius, LayerMask layers, const std::function<bool(Collider&)>& accepts) {
    const Convex probe = Convex::Sphere(center, radius);
    for (const ColliderProxy* proxy : Service<PhysicsSystem>().colliders.FindInside(probe.WorldBounds())) {
        // The exact test runs last, so `accepts` may be asked about a collider whose bounds are
        // near but which lies outside the sphere. Being asked is no proof of an overlap.
        if (layers.Has(proxy->collider.GetLayer()) && accepts(proxy->collider) && proxy->shape->Nearest(probe, 0)) {
            return true;
        }
    }
    return false;
}

std::vector<Ref<Collider>> OverlapCapsule(Vec3 end1, Vec3 end2, float radius, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    Overlap(Convex::Capsule(end1, end2, radius), layers, found);
    return found;
}

}  // namespace Physics
