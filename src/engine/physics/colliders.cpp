/*
 * Builds the collision shapes of boxes, spheres, capsules and model meshes. Each MakeShape works
 * the world scale into the geometry but stays in the object's space, and Collider places the
 * result afterwards. Edits to what MakeShape reads must be followed by Reshape, or an enabled
 * collider keeps its old shape.
 */
#include "engine/physics/colliders.h"

#include "engine/physics/detail/collision_shape.h"
#include "engine/render/model.h"

namespace {

std::vector<Vec3> SolidTriangles(const Mesh& mesh) {
    std::vector<Vec3> corners;
    for (size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto triangle = std::span(mesh.indices).subspan(first, 3);
        // One vertex that is not solid drops the whole triangle. What remains is three corners per
        // triangle, in the mesh's own winding.
        if (!std::ranges::all_of(triangle, [&](std::uint32_t index) { return mesh.vertices[index].isSolid; })) continue;
        for (std::uint32_t index : triangle) corners.push_back(mesh.vertices[index].position);
    }
    return corners;
}

}  // namespace

void PrimitiveCollider::Describe(Type<PrimitiveCollider>& type) {
    type.Base<Collider>();
    type.Field("center", &PrimitiveCollider::center);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<PrimitiveCollider>();
    type.CreatedFirst();
    type.Field("size", &BoxCollider::size);
}

void BoxCollider::SetSize(Vec3 newSize) {
    size = newSize;
    Reshape();
}

std::unique_ptr<CollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
    return std::make_unique<CollisionShape>(Convex::Box(Center() * scale, size * scale));
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<PrimitiveCollider>();
    type.CreatedFirst();
    type.Field("radius", &SphereCollider::radius);
}

std::unique_ptr<CollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
    // Mirrored scales count by size: a radius of 0.5 under (1, -3, 2) gives 0.5, 1.5 and 1, so the
    // sphere has radius 1.5.
    const Vec3 radii = glm::abs(scale * radius);
    return std::make_unique<CollisionShape>(Convex::Sphere(Center() * scale, std::max({radii.x, radii.y, radii.z})));
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<PrimitiveCollider>();
    type.CreatedFirst();
    type.Field("radius", &CapsuleCollider::radius);
    type.Field("height", &CapsuleCollider::height);
    type.Field("direction", &CapsuleCollider::direction);
}

std::unique_ptr<CollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    // The enum's order must match the vector's components, X being 0.
    const int axis = static_cast<int>(direction);
    const Vec3 radii = glm::abs(scale * radius);
    // Only the two axes across the capsule widen it: for Y these are Z and X.
    const float scaledRadius = std::max(radii[(axis + 1) % 3], radii[(axis + 2) % 3]);
    Convex capsule = Convex::Sphere(Center() * scale, scaledRadius);
    // Half the straight part between the round ends. Height 2 and radius 0.5 leave 1 - 0.5 = 0.5;
    // a height below twice the radius leaves 0, which is a sphere.
    capsule.half[axis] = std::max(std::abs(height * scale[axis]) / 2 - scaledRadius, 0.0f);
    return std::make_unique<CollisionShape>(capsule);
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>();
    type.CreatedFirst();
    type.Field("convex", &MeshCollider::convex);
}

std::unique_ptr<CollisionShape> MeshCollider::MakeShape(Vec3 scale) const {
    const Ref<Model> model = GetComponent<Model>();
    std::vector<Vec3> corners = model ? SolidTriangles(model->GetMesh()) : std::vector<Vec3>();
    // A model without a single wholly solid triangle ends here as well, and the collider then has
    // no geometry.
    if (corners.empty()) {
        Log::Error("[MeshCollider] There is no model on {}.", GetObject().Path());
        return nullptr;
    }
    for (Vec3& corner : corners) corner *= scale;
    // A mirror image would face inwards.
    if (scale.x * scale.y * scale.z < 0) std::ranges::reverse(corners);
    return std::make_unique<CollisionShape>(std::move(corners), convex);
}
