#pragma once

#include <optional>

#include "engine/base/math.h"

struct Ray {
    Vec3 origin;
    Vec3 direction = WORLD_FORWARD;  // of length 1

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An endless flat surface: the points p with dot(normal, p) + distance = 0.
struct Plane {
    Plane() = default;
    Plane(Vec3 normal, Vec3 point) : normal(glm::length(normal) > 0 ? glm::normalize(normal) : normal) {
        distance = -glm::dot(this->normal, point);
    }

    /// How far along the ray it meets the plane; nothing when it runs alongside. A plane behind the ray's origin is
    /// met at a negative distance, and that counts as a miss.
    std::optional<float> Raycast(const Ray& ray) const {
        const float along = glm::dot(ray.direction, normal);
        if (std::abs(along) < 1e-6f) return std::nullopt;
        const float enter = -(glm::dot(ray.origin, normal) + distance) / along;
        if (enter < 0) return std::nullopt;
        return enter;
    }

    Vec3 normal{};
    float distance = 0;
};

/// An upright rectangle, by its lower left and upper right corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const { return glm::clamp(point, min, max) == point && !IsEmpty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. It starts empty and grows around what it is given.
struct Bounds {
    Vec3 min{UNLIMITED};
    Vec3 max{-UNLIMITED};

    bool IsEmpty() const { return max.x < min.x; }
    Vec3 Size() const { return IsEmpty() ? Vec3{} : max - min; }
    Vec3 Center() const { return IsEmpty() ? Vec3{} : (min + max) * 0.5f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(glm::max(min, other.min), glm::min(max, other.max)));
    }
    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
};
