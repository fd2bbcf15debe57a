/*
 * Gathers triangles and prepares them for use. AddPolygon, Append and CalculateNormals change only
 * the arrays, so Commit must follow the last change to renew the version and the bounds and to
 * check the indices. Clear commits by itself.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    materialStarts.clear();
    Commit();
}

void Mesh::AddPolygon(std::span<const Vertex> corners) {
    if (corners.size() < 3) return;
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // A fan around the first corner, so the polygon should be convex: four corners give the
    // triangles 0 1 2 and 0 2 3.
    for (uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

void Mesh::Append(const Mesh& other, const Mat4& matrix) {
    const bool mirrored = IsMirroring(matrix);
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    // Cross products of the axes keep normals perpendicular under uneven scale, without an
    // inverse. Scale (2, 1, 1) turns the normal (1, 1, 0) into (1, 2, 0) before it is normalized.
    // Mirroring flips their sign, which the factor undoes.
    const glm::mat3 normalMatrix = glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * (mirrored ? -1.0f : 1.0f);

    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (Vertex& vertex : std::span(vertices).subspan(first)) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        const Vec3 normal = normalMatrix * vertex.normal;
        if (const float length = Length(normal); length > 0) vertex.normal = normal / length;
    }
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(first + other.indices[i]);
        // Mirroring also reverses the winding; swapping two corners restores it.
        indices.push_back(first + other.indices[i + (mirrored ? 2 : 1)]);
        indices.push_back(first + other.indices[i + (mirrored ? 1 : 2)]);
    }
}

void Mesh::CalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = {};
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex &a = vertices.at(indices[i]), &b = vertices.at(indices[i + 1]), &c = vertices.at(indices[i + 2]);
        // Its length is twice the triangle's area, so larger triangles weigh more at a shared
        // vertex.
        const Vec3 normal = Cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (Vertex& vertex : vertices) {
        const float length = Length(vertex.normal);
        vertex.normal = length > 0 ? vertex.normal / length : WORLD_UP;
    }
}

void Mesh::Commit() {
    static uint64_t commits = 0;
    // The count is shared by all meshes, so no two commits have the same version, and none has the
    // 0 that a GpuMesh starts with.
    version = ++commits;
    bounds = {};
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    if (!indices.empty() && std::ranges::max(indices) >= vertices.size()) {
        // Without its indices the mesh has no triangles left that could reach past the vertices,
        // even if the exception is caught.
        indices.clear();
        throw std::out_of_range("a triangle uses a vertex that its mesh does not have");
    }
}

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
    if (bounds.IsEmpty()) return bounds;
    const Vec3 center = matrix * Vec4(bounds.Center(), 1);
    const Vec3 half = bounds.Size() / 2.0f;
    // Absolute values add up what each axis contributes, so the new box encloses the turned one:
    // half sizes of 1, turned 45 degrees about y, reach about 1.41 in x and z.
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

bool IsMirroring(const Mat4& matrix) {
    // Scale (-1, 1, 1) mirrors, while (-1, -1, 1) is only a half turn and does not.
    return glm::determinant(glm::mat3(matrix)) < 0;
}
