#pragma once

#include "engine/physics/collider.h"

/// Where a cast met a collider.
struct CastHit {
    SceneObject& GetObject() const { return collider->GetObject(); }

    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;  // how far the cast had come
};

/// Questions about the colliders that are switched on, as they stand at this moment.
///
/// All of them find triggers too. A cast ignores the colliders it starts inside, and its direction may have any length;
/// with none it hits nothing. Lists are nearest first.
namespace Physics {

std::optional<CastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);
std::vector<CastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers);
std::optional<CastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers);
std::optional<CastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers);
/// `end1` and `end2` are the centres of the capsule's two caps.
std::optional<CastHit> CapsuleCast(Vec3 end1, Vec3 end2, float radius, Vec3 direction, float maxDistance,
                                   LayerMask layers);

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers);
std::vector<Ref<Collider>> OverlapCapsule(Vec3 end1, Vec3 end2, float radius, LayerMask layers);
/// Whether any collider within the sphere is accepted, in no particular order: it stops at the first, sorts nothing
/// and keeps no list. `accepts` is asked before the exact test and must not ask the physics itself.
bool AnyOverlapSphere(Vec3 center, float radius, LayerMask layers, const std::function<bool(Collider&)>& accepts);

}  // namespace Physics
