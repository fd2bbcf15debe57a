/*
 * Helpers for turning, measuring and searching in the scene, which keep no state of their own. The
 * searches by name and by tag share one depth-first walk and differ in the test they hand to it.
 * The two character searches likewise share one physics sphere query and differ in radius and
 * filter. The sight test builds on the same local angle that AngleToTarget gives.
 */
#include "game/core/utils/transform_utils.h"

#include <any>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/characters/character.h"
#include "game/core/tags.h"
#include "game/core/utils/dictionary_commander.h"

namespace TransformUtils {

namespace {

constexpr float GROUND_RAY_LENGTH = 200;

Quat LookAlong(Vec3 direction) {
    return LookRotation(direction, WORLD_UP);
}

/// The parent itself, then its active descendants depth first.
template <class Test>
Ref<SceneObject> FindActive(SceneObject& object, const Test& test) {
    // An inactive object ends the walk here, so nothing below it is considered either.
    if (!object.IsActiveInHierarchy()) return {};
    if (test(object)) return object;
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (const Ref<SceneObject> found = FindActive(object.Child(index), test)) return found;
    }
    return {};
}

template <class Test>
Ref<SceneObject> FindBelow(Ref<SceneObject> parent, const Test& test) {
    if (!parent || parent->ChildCount() == 0) return {};
    return FindActive(*parent, test);
}

std::optional<std::string> AsText(const std::any& value) {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so the
    // types can be tried in turn. The match must be exact: a string literal is stored as const
    // char*, not as std::string.
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* view = std::any_cast<std::string_view>(&value)) return std::string(*view);
    if (const auto* chars = std::any_cast<const char*>(&value)) return std::string(*chars);
    if (const auto* tag = std::any_cast<Tags>(&value)) return std::string(EnumName(*tag));
    return std::nullopt;
}

/// Living characters other than the actor, once for each of their colliders in the sphere.
template <class Test>
std::vector<Ref<Character>> CharactersAround(const Character& actor, float radius, const Test& accepts) {
    const Vec3 centre = actor.GetTransform().Position() + WORLD_UP * actor.getHeight();
    std::vector<Ref<Character>> found;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, radius, LayerMask::All())) {
        const Ref<Character> character = collider->GetComponent<Character>();
        // The null test must come first, since the later ones dereference the character. A
        // collider whose own object carries no Character is passed over.
        if (!character || character == &actor || character->IsDead() || !accepts(*character)) continue;
        found.push_back(character);
    }
    return found;
}

// The parameters are taken by value so that the coroutine's frame owns them while it is suspended.
Routine onRelease(Callback<void()> callback, float time) {
    co_await Seconds(time);
    callback();
}

}  // namespace

Quat smothRotation(Quat curretnRotation, Vec3 targetDirection, float smoothFactor) {
    float lerpValue = 0;
    return smothRotation(curretnRotation, targetDirection, smoothFactor, lerpValue);
}

Quat smothRotation(Quat curretnRotation, Vec3 targetDirection, float smoothFactor, float& lerpValue) {
    // With a frame of 0.02 s and a factor of 5 the share is 0.1, so each frame covers a tenth of
    // the angle still left and the turn slows as it nears the target. A share above 1 is clamped
    // and lands on the target.
    lerpValue = Time::Delta() * smoothFactor;
    return Slerp(curretnRotation, LookAlong(targetDirection), Clamp01(lerpValue));
}

Quat immediateRotation(Quat /*curretnRotation*/, Vec3 targetDirection, float /*smoothFactor*/) {
    return LookAlong(targetDirection);
}

float AngleToTarget(Ref<Transform> obj, Vec3 position) {
    const Vec3 local = obj->PointToLocal(position);
    // Measured from the local z axis, so height plays no part: a local point with x 1 and z 1
    // gives 45, and one with x -1 and z 0 gives -90.
    return std::atan2(local.x, local.z) * RADIANS_TO_DEGREES;
}

float AngleToTarget(Ref<Transform> obj, Ref<Transform> target) {
    return AngleToTarget(obj, target->Position());
}

float Distance(Ref<Character> character1, Ref<Character> character2) {
    return ::Distance(character1->GetTransform().Position(), character2->GetTransform().Position());
}

float distanceFromFloat(float c1, float c2, float amount) {
    return std::abs(c1 + amount - c2);
}

float distanceBetweenVectors(Vec3 b, Vec3 a) {
    return ::Distance(b, a);
}

float distanceFromCamera(Ref<Transform> transf) {
    return ::Distance(Camera::Main()->GetTransform().Position(), transf->Position());
}

Vec3 positionAround3D(Vec3 orbit, Vec3 target, float radius, float angle) {
    // Angle 0 lies on the +x side of the orbit and a quarter turn, pi / 2, on the +z side.
    return {orbit.x + radius * std::cos(angle), target.y, orbit.z + radius * std::sin(angle)};
}

Vec3 positionAround2D(Ref<Transform> orbit, Ref<Transform> /*target*/, float radius, float angle) {
    const Vec3 centre = orbit->Position();
    return {centre.x + radius * std::cos(angle), centre.z + radius * std::sin(angle), 0};
}

bool inPositionInArea(Vec3 position, Vec3 min, Vec3 max) {
    if (position.x != 0 && (position.x < min.x || position.x > max.x)) return false;
    if (min.y != 0 && max.y != 0 && (position.y < min.y || position.y > max.y)) return false;
    return position.z == 0 || (position.z >= min.z && position.z <= max.z);
}

float DistanceToGround(Ref<SceneObject> gObject, LayerMask layerMask) {
    const Ray down{gObject->GetTransform().Position(), -WORLD_UP};
    const std::optional<CastHit> hit = Physics::Raycast(down, GROUND_RAY_LENGTH, layerMask);
    return hit ? hit->distance : -1;
}

Ref<SceneObject> getChildByName(Ref<SceneObject> parent, std::string_view objectName) {
    return FindBelow(parent, [&](const SceneObject& object) { return object.name == objectName; });
}

Ref<SceneObject> getChildWithTagRecursive(Ref<SceneObject> parent, std::string_view tag) {
    return FindBelow(parent, [&](const SceneObject& object) { return object.tag == tag; });
}

bool compareTags(Ref<Transform> target, const PropertySource& args) {
    const std::string& tag = target->GetObject().tag;
    return std::ranges::any_of(args.GetProperties(), [&](const PropertyValue& property) {
        const std::optional<std::string> text = AsText(property.value);
        // A property of some other type yields no text and so cannot match.
        return text && *text == tag;
    });
}

bool isObjectInSight(Ref<Transform> actor, Ref<Transform> target, float visionAngle) {
    const float angle = AngleToTarget(actor, target);
    // The angle is counted to each side, so 60 covers a cone 120 degrees wide. A target at exactly
    // 60 is out of sight.
    return angle > -visionAngle && angle < visionAngle;
}

std::vector<Ref<Character>> findAllEnemiesInSight(Ref<Character> actor, float range, float angle) {
    return CharactersAround(*actor, range, [&](const Character& character) {
        return isObjectInSight(actor->GetTransform(), character.GetTransform(), angle);
    });
}

std::vector<Ref<Character>> findAllAffectedTargetsInRange(Ref<Character> actor, float range) {
    // The range is treated here as a diameter: 10 searches a sphere of radius 5, whereas
    // findAllEnemiesInSight uses its range as the radius.
    return CharactersAround(*actor, range * 0.5f, [](const Character&) { return true; });
}

void quickSortTransform(int left, int right, std::vector<Ref<Transform>>& array) {
    // Names compare as numbers, so "9" comes before "10". std::stoi throws for a name that does
    // not start with a number or does not fit an int.
    const auto value = [&](int index) { return std::stoi(array.at(index)->GetObject().name); };
    while (left < right) {
        const int pivot = value(left + (right - left) / 2);
        int i = left;
        int j = right;
        while (i <= j) {
            while (value(i) < pivot) ++i;
            while (value(j) > pivot) --j;
            // Both indices move on after a swap, even between equal values, which guarantees that
            // the loop ends. Equal names may therefore change their order.
            if (i <= j) std::swap(array[i++], array[j--]);
        }
        if (left < j) quickSortTransform(left, j, array);
        // The left part is sorted by recursion and the right part by another pass of this loop.
        // Names 3, 1, 2 have pivot 1 and become 1, 3, 2; the next pass starts at index 1 and swaps
        // the last two.
        left = i;
    }
}

void waitForSeconds(Callback<void()> callback, float time, Ref<Component> behavior) {
    behavior->StartRoutine(onRelease(std::move(callback), time));
}

}  // namespace TransformUtils
