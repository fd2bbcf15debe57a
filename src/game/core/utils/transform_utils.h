#pragma once

#include "engine/core.h"

class Character;
class PropertySource;

/// Orientation, angles, distances and searches in the scene. Angles are in degrees unless said otherwise.
namespace TransformUtils {

/// One frame's step of a turn toward the direction.
Quat smothRotation(Quat curretnRotation, Vec3 targetDirection, float smoothFactor);
/// `lerpValue` gets the share of the turn, before it is clamped.
Quat smothRotation(Quat curretnRotation, Vec3 targetDirection, float smoothFactor, float& lerpValue);
Quat immediateRotation(Quat curretnRotation, Vec3 targetDirection, float smoothFactor);

/// 0 straight ahead, positive to the right.
float AngleToTarget(Ref<Transform> obj, Vec3 position);
float AngleToTarget(Ref<Transform> obj, Ref<Transform> target);
float Distance(Ref<Character> character1, Ref<Character> character2);
float distanceFromFloat(float c1, float c2, float amount);
float distanceBetweenVectors(Vec3 b, Vec3 a);
float distanceFromCamera(Ref<Transform> transf);
/// On a level circle round `orbit`, at the target's height. The angle is in radians.
Vec3 positionAround3D(Vec3 orbit, Vec3 target, float radius, float angle);
/// The same point seen from above: x and z as x and y.
Vec3 positionAround2D(Ref<Transform> orbit, Ref<Transform> target, float radius, float angle);
/// An x or z of 0 is not tested, nor y when either of its bounds is 0.
bool inPositionInArea(Vec3 position, Vec3 min, Vec3 max);
/// -1 when nothing lies within 200 units below.
float DistanceToGround(Ref<SceneObject> gObject, LayerMask layerMask);

// Active objects only: the parent itself, then depth first. A parent without children finds nothing.
Ref<SceneObject> getChildByName(Ref<SceneObject> parent, std::string_view objectName);
Ref<SceneObject> getChildWithTagRecursive(Ref<SceneObject> parent, std::string_view tag);
/// Whether any property of `args` that is a text or a `Tags` value is the target's tag.
bool compareTags(Ref<Transform> target, const PropertySource& args);

bool isObjectInSight(Ref<Transform> actor, Ref<Transform> target, float visionAngle);
// Living characters of either side around the actor's head, once for each of their colliders.
std::vector<Ref<Character>> findAllEnemiesInSight(Ref<Character> actor, float range, float angle);
std::vector<Ref<Character>> findAllAffectedTargetsInRange(Ref<Character> actor, float range);

/// Sorts from `left` to `right`, both included, by the objects' names, which must be integers.
void quickSortTransform(int left, int right, std::vector<Ref<Transform>>& array);

/// Calls back after scaled seconds, in a routine of `behavior`.
void waitForSeconds(Callback<void()> callback, float time, Ref<Component> behavior);

/// The same for a method, in a routine of its own component.
template <class Owner, class... Params, class... Args>
void waitForSeconds(Owner* owner, void (Owner::*method)(Params...), float time, Args... args) {
    static_assert(std::derived_from<Owner, Component>, "the callback must belong to a component");
    waitForSeconds([=] { (owner->*method)(args...); }, time, owner);
}

}  // namespace TransformUtils
