#pragma once

#include "engine/physics/collider.h"

/// A collider of a simple form around a point of its object.
class PrimitiveCollider : public Collider {
public:
    static void Describe(Type<PrimitiveCollider>& type);

    Vec3 Center() const { return center; }

private:
    Vec3 center;
};

class BoxCollider : public PrimitiveCollider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 newSize);

private:
    std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) const override;

    Vec3 size{1};
};

/// Stays round under an uneven scale: the largest factor counts.
class SphereCollider : public PrimitiveCollider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return radius; }

private:
    std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) const override;

    float radius = 0.5f;
};

class CapsuleCollider : public PrimitiveCollider {
public:
    enum class Direction { X, Y, Z };

    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return radius; }
    float Height() const { return height; }

private:
    std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2;  // from tip to tip
    Direction direction = Direction::Y;
};

/// The triangles of the model on the same object. They are a surface with no inside, unless `convex` is set.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

private:
    std::unique_ptr<CollisionShape> MakeShape(Vec3 scale) const override;

    bool convex = false;  // the solid around the model, which a trigger or a falling body needs
};
